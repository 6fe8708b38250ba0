#pragma once

// The small non-modal progress window of long jobs and its place behind the core's progress seam.
// Jobs run on the user-interface thread: they clear G().AusgabeAbgebrochen, report each step, let
// the window handle its events between steps, and stop before the next step once "Abbrechen" has
// set the flag.

#include <QDialog>
#include <QPointer>

#include "core/Seams.h"

class QLabel;
class QProgressBar;
class QPushButton;

class TProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit TProgressDialog(QWidget* parent = nullptr);

    void SetMaximum(int value); // number of steps; resets the counter
    int GetMaximum() const { return FMaximum; }
    void SetProgress();         // one more step done
    void SetCounter(int count); // steps done, at most the maximum
    int Counter() const { return FCounter; }

    QLabel* BeschreibungLabel = nullptr;
    QLabel* ProzentLabel = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* AbbrechenBtn = nullptr;

public slots:
    void reject() override {} // no way out but "Abbrechen"

protected:
    void showEvent(QShowEvent* e) override; // FormShow

private:
    void AbbrechenBtnClick();
    void AktualisiereAnzeige();

    int FMaximum = 0;
    int FCounter = 0;
};

// The seam: each job gets a fresh window, shown at `beginne` and freed at `ende`.
class TFortschrittsFenster final : public IFortschritt {
public:
    ~TFortschrittsFenster() override;
    void beginne(const QString& status, int maximum) override;
    // `position`: the steps done so far; `status` goes into the description line.
    void schritt(int position, const QString& status) override;
    void ende() override;
    TProgressDialog* Dialog() const { return m_dialog; }

private:
    QPointer<TProgressDialog> m_dialog;
};
