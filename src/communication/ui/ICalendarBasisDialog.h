#pragma once

// The common base of the iCalendar option dialogs: one row per kind of calendar entry with the
// entry's box, a reminder box, the lead time as count and unit and the label "vorher". The choices
// are settings: shown when the dialog opens, stored whenever it closes (OK or not). OK needs at
// least one entry box ticked; it is allowed without a change, and closing asks nothing.

#include <QList>
#include <QStringList>

#include "core/Feldtypen.h"
#include "shell/ui/EingabeStandardDialog.h"

class QComboBox;
class QCheckBox;
class QGridLayout;
class QLabel;
class TTavoCheck;
class TTavoCombo;

class TICalendarBasisDialog : public TEingabeStandardDialog {
    Q_OBJECT
public:
    explicit TICalendarBasisDialog(QWidget* parent = nullptr);

    QStringList FListe; // "1" … "9"
    QStringList FEinheitenListe; // "Tag(e)", "Woche(n)", "Monat(e)"

    // One item row and the three settings it stands for.
    struct ErinnerungsReihe {
        TTavoCheck* Eintrag = nullptr;
        TTavoCheck* Erinnerung = nullptr;
        TTavoCombo* Anzahl = nullptr;
        TTavoCombo* Einheit = nullptr;
        QLabel* Vorher = nullptr;
        bool* Anzeigen = nullptr;
        bool* MitErinnerung = nullptr;
        Byte* ErinnerungsCode = nullptr;
    };
    const QList<ErinnerungsReihe>& Reihen() const { return FReihen; }

    // Settings → controls, controls → settings, enabled states of every row. The base works on the
    // settings each row was bound to.
    virtual void OptionenAnzeigen();
    virtual void OptionenSpeichern();
    virtual void EingabenAktualisieren();

    // The settings byte of a lead time: count index + 10 × unit index.
    int ErinnerungAuslesen(const QComboBox* Anzahl, const QComboBox* Einheit) const;
    void ErinnerungSetzen(int Code, QComboBox* Anzahl, QComboBox* Einheit);
    // The reminder box by Aktiv, then count, unit and label by Aktiv and the box.
    void ErinnerungsOptionAktivieren(
        QCheckBox* Erinnerung, QComboBox* Anzahl, bool Aktiv, QLabel* Label, QComboBox* Einheit);
    void ErinnerungsEingabenAktivieren(QComboBox* Anzahl, QComboBox* Einheit, bool Aktiv, QLabel* Label);

protected:
    // Adds an item row; objectName of the entry box is name + "Check", the other controls carry the
    // same prefix.
    ErinnerungsReihe& NeueReihe(
        const QString& beschriftung, const QString& name, bool& anzeigen, bool& mitErinnerung, Byte& code);

    void FormShow() override;
    void hideEvent(QHideEvent* event) override;

private:
    bool IstEinEintragAngehakt() const;
    QList<ErinnerungsReihe> FReihen;
    QGridLayout* FRaster = nullptr;
};
