#pragma once

// The root of the program's dialog tree: OK, "Abbruch" and help buttons and the tracking of the
// focused control. Concrete dialogs put their controls into Inhalt; master-data dialogs add their
// command buttons to SeitenLeiste.

#include <QDialog>
#include <QPointer>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

class TStandardDialog : public QDialog {
    Q_OBJECT
public:
    explicit TStandardDialog(QWidget* parent = nullptr);
    ~TStandardDialog() override;

    QPushButton* OkBtn = nullptr;     // "OK", the default button
    QPushButton* AbbruchBtn = nullptr; // "Abbruch"
    QPushButton* HilfeBtn = nullptr;

    bool IstAbbruch = false; // "Abbruch" was pressed
    // The dialog's focused control and the one focused before it.
    QPointer<QWidget> AktivControl;
    QPointer<QWidget> PreviousControl;

    // The area for the dialog's own controls, the column right of it and the row of OK and
    // "Abbruch" at the bottom.
    QWidget* Inhalt = nullptr;
    QVBoxLayout* SeitenLeiste = nullptr;
    QHBoxLayout* ButtonZeile = nullptr;

    // Every way of closing without OK (button, Escape, close box) ends here.
    void reject() override;

public slots:
    virtual void AbbruchBtnClick();

protected:
    // The result "Abbruch" closes with; the input branch uses the plain cancel.
    int AbbruchErgebnis = AbbruchResult;

public:
    // "abort" is distinct from QDialog::Rejected so that callers can tell the two apart.
    static constexpr int AbbruchResult = 3;

private:
    void FokusGeaendert(QWidget* alt, QWidget* neu);
    QMetaObject::Connection FFokusVerbindung;
};
