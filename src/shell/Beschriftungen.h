#pragma once

// Caption objects of the labelled lists. A list shows a status line under itself ("4 von 9
// Mannschaften ausgewählt", "12 Aktive [7 männlich, 5 weiblich / 10 aktiv, 2 inaktiv], 3 Aktive
// ausgewählt"); the words and counters of that line come from the caption object the owning dialog
// hands to the list. The captions read the list only through IBeschrifteteListe, so they hold no
// widgets and can be tested on a plain model.
//
// Counters that a dialog keeps are passed by reference and read each time a text is formed, so the
// line follows the dialog's count; such a caption must not outlive its dialog.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <vector>

#include "core/Feldtypen.h"

// What a caption reads of the list it labels. Rows are counted from 0. "Sub-item" i is the list
// view's column i + 1 (column 0 is the row's caption); check lists and list boxes have only the
// caption. A sub-item's object is the number (or record pointer) the dialog stored with it.
class IBeschrifteteListe {
public:
    virtual ~IBeschrifteteListe() = default;
    virtual int AnzahlEintraege() const = 0;
    virtual int AnzahlAusgewaehlt() const = 0; // selected rows
    virtual int AnzahlMarkiert() const = 0; // checked rows (a check list: its own count)
    virtual bool IstMarkiert(int zeile) const = 0;
    virtual QString EintragsText(int zeile) const = 0;
    virtual QString SpaltenText(int zeile, int unterpunkt) const = 0;
    virtual QVariant SpaltenObjekt(int zeile, int unterpunkt) const = 0;
    virtual QVariant EintragsDaten(int zeile) const = 0; // the row's own data
    // Sub-item index of the club column (VereinsSpalteEinfuegen); −1 without one.
    virtual int VereinsSpalte() const { return -1; }
};

// A list as plain values: for dialogs that count before a control exists, and for tests.
struct BeschriftungsListenZeile {
    QString text;
    QStringList spalten; // sub-item texts
    QList<QVariant> objekte; // sub-item objects
    QVariant daten;
    bool markiert = false;
    bool ausgewaehlt = false;
};
class BeschriftungsListenModell : public IBeschrifteteListe {
public:
    std::vector<BeschriftungsListenZeile> zeilen;
    int vereinsSpalte = -1;
    // Set (≥ 0) for a check list whose own counter differs from its check marks.
    int markiertZaehler = -1;

    BeschriftungsListenZeile& Neu(const QString& text = {});
    int AnzahlEintraege() const override { return static_cast<int>(zeilen.size()); }
    int AnzahlAusgewaehlt() const override;
    int AnzahlMarkiert() const override;
    bool IstMarkiert(int zeile) const override;
    QString EintragsText(int zeile) const override;
    QString SpaltenText(int zeile, int unterpunkt) const override;
    QVariant SpaltenObjekt(int zeile, int unterpunkt) const override;
    QVariant EintragsDaten(int zeile) const override;
    int VereinsSpalte() const override { return vereinsSpalte; }

private:
    const BeschriftungsListenZeile* Zeile(int zeile) const;
};

// What every caption kind shares: the list it labels and safe reads of it (no list: no rows).
class TListenBeschriftungBasis {
public:
    virtual ~TListenBeschriftungBasis() = default;
    // Set by the list when the caption is handed to it.
    void SetzeListe(const IBeschrifteteListe* liste) { FListe = liste; }
    const IBeschrifteteListe* Liste() const { return FListe; }

protected:
    const IBeschrifteteListe* FListe = nullptr;

    int Zeilen() const { return FListe ? FListe->AnzahlEintraege() : 0; }
    int Ausgewaehlt() const { return FListe ? FListe->AnzahlAusgewaehlt() : 0; }
    int Markiert() const { return FListe ? FListe->AnzahlMarkiert() : 0; }
    bool ZeileMarkiert(int zeile) const { return FListe && FListe->IstMarkiert(zeile); }
    QString Text(int zeile) const { return FListe ? FListe->EintragsText(zeile) : QString(); }
    QVariant Objekt(int zeile, int unterpunkt) const;
    // The object as a number; 0 for none or for something that is not a number.
    qint64 Zahl(int zeile, int unterpunkt) const;
};

// "%d %s" and friends: the count followed by a blank and the noun.
QString AnzahlMitWort(qint64 anzahl, const QString& wort);
// Cents with two decimals ("12,50", "-0,05"), not cut however large the sum.
QString BetragText(qint64 cent);

// ---- List views ----------------------------------------------------------------------------

class TTavoLabeledListViewBeschriftung : public TListenBeschriftungBasis {
public:
    // "%d %s": the rows and the noun for that number.
    virtual QString GetGesamtAnzahlString() const;
    // "%d %s %sausgewählt": the selected rows, the noun for them and the addition.
    virtual QString GetAuswahlString() const;
    virtual QString GetSingularBezeichnung() const { return {}; }
    virtual QString GetPluralBezeichnung() const { return {}; }
    virtual QString GetAuswahlZusatz(int anzahl) const;
    // "%s, %s": total and selection.
    virtual QString GetStatusleisteString() const;
    QString GetTypenBezeichnung() const { return GetPluralBezeichnung(); }

protected:
    // The singular for exactly 1, else the plural.
    QString Wort(qint64 anzahl) const;
    QString AuswahlText(int anzahl) const; // the selection text for another count
};

// Declares a caption class that only names what its list holds (the same for every kind of list).
#define NAUTEX_NOMEN_BESCHRIFTUNG(Klasse, Basis, singular, plural)                                                     \
    class Klasse : public Basis {                                                                                      \
    public:                                                                                                            \
        using Basis::Basis;                                                                                            \
        QString GetSingularBezeichnung() const override { return QStringLiteral(singular); }                           \
        QString GetPluralBezeichnung() const override { return QStringLiteral(plural); }                               \
    }

NAUTEX_NOMEN_BESCHRIFTUNG(TAktivenEinfachBeschriftung, TTavoLabeledListViewBeschriftung, "Aktiver", "Aktive");
NAUTEX_NOMEN_BESCHRIFTUNG(TTrainerBeschriftung, TTavoLabeledListViewBeschriftung, "Trainer", "Trainer");
NAUTEX_NOMEN_BESCHRIFTUNG(TKampfrichterBeschriftung, TTavoLabeledListViewBeschriftung, "Kampfrichter", "Kampfrichter");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TTrainingszeitenEinfachBeschriftung, TTavoLabeledListViewBeschriftung, "Trainingszeit", "Trainingszeiten");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TMitgliedschaftenBeschriftung, TTavoLabeledListViewBeschriftung, "Mitgliedschaft", "Mitgliedschaften");
NAUTEX_NOMEN_BESCHRIFTUNG(TMannschaftenBeschriftung, TTavoLabeledListViewBeschriftung, "Mannschaft", "Mannschaften");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TMailinglistenBeschriftung, TTavoLabeledListViewBeschriftung, "Mailingliste", "Mailinglisten");
NAUTEX_NOMEN_BESCHRIFTUNG(TMailinglisteBeschriftung, TTavoLabeledListViewBeschriftung, "Mail-Adresse", "Mail-Adressen");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TKalenderEintraegeBeschriftung, TTavoLabeledListViewBeschriftung, "Kalendereintrag", "Kalendereinträge");
NAUTEX_NOMEN_BESCHRIFTUNG(TKaderTabellenBeschriftung, TTavoLabeledListViewBeschriftung, "Kader", "Kader");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TStaffelklassenBeschriftung, TTavoLabeledListViewBeschriftung, "Staffelklasse", "Staffelklassen");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TJahrgangsklassenBeschriftung, TTavoLabeledListViewBeschriftung, "Jahrgangsklasse", "Jahrgangsklassen");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TVeranstaltungenBeschriftung, TTavoLabeledListViewBeschriftung, "Veranstaltung", "Veranstaltungen");
NAUTEX_NOMEN_BESCHRIFTUNG(TMeldungenEinfachBeschriftung, TTavoLabeledListViewBeschriftung, "Meldung", "Meldungen");
NAUTEX_NOMEN_BESCHRIFTUNG(TEmpfaengerBeschriftung, TTavoLabeledListViewBeschriftung, "Empfänger", "Empfänger");
NAUTEX_NOMEN_BESCHRIFTUNG(TDateienBeschriftung, TTavoLabeledListViewBeschriftung, "Datei", "Dateien");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TEMailAuswahlBeschreibung, TTavoLabeledListViewBeschriftung, "E-Mail-Adresse", "E-Mail-Adressen");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TNeueVereinsRekordeBeschriftung, TTavoLabeledListViewBeschriftung, "Vereinsrekord", "Vereinsrekorde");
NAUTEX_NOMEN_BESCHRIFTUNG(TNeueAltersklassenRekordeBeschriftung, TTavoLabeledListViewBeschriftung,
    "Altersklassenrekord", "Altersklassenrekorde");
NAUTEX_NOMEN_BESCHRIFTUNG(TEMailProtokollEintraegeBeschriftung, TTavoLabeledListViewBeschriftung,
    "E-Mailversand-Protokolleintrag", "E-Mailversand-Protokolleinträge");
NAUTEX_NOMEN_BESCHRIFTUNG(TAusschlussIntervalleBeschriftung, TTavoLabeledListViewBeschriftung, "Ausschluss-Intervall",
    "Ausschluss-Intervalle");

// ---- Status line = the total alone -----------------------------------------------------------

class TNurGesamtAnzahlBeschriftung : public TTavoLabeledListViewBeschriftung {
public:
    QString GetStatusleisteString() const override { return GetGesamtAnzahlString(); }
};

NAUTEX_NOMEN_BESCHRIFTUNG(TAbschnitteBeschriftung, TNurGesamtAnzahlBeschriftung, "Abschnitt", "Abschnitte");
NAUTEX_NOMEN_BESCHRIFTUNG(TKalenderBeschriftung, TNurGesamtAnzahlBeschriftung, "Kalendereintrag", "Kalendereinträge");
NAUTEX_NOMEN_BESCHRIFTUNG(TSaisonBeschriftung, TNurGesamtAnzahlBeschriftung, "WK-Saison", "WK-Saisons");
NAUTEX_NOMEN_BESCHRIFTUNG(TUnterverzeichnisBeschriftung, TNurGesamtAnzahlBeschriftung, "Auswertungs-Verzeichnis",
    "Auswertungs-Verzeichnisse");
NAUTEX_NOMEN_BESCHRIFTUNG(TAdressenBeschriftung, TNurGesamtAnzahlBeschriftung, "Adresse", "Adressen");
NAUTEX_NOMEN_BESCHRIFTUNG(TPersonenBeschriftung, TNurGesamtAnzahlBeschriftung, "Person", "Personen");
NAUTEX_NOMEN_BESCHRIFTUNG(TMastersDMSVeranstaltungenBeschriftung, TNurGesamtAnzahlBeschriftung,
    "Masters-DMS-Veranstaltung", "Masters-DMS-Veranstaltungen");

// Time choice for qualifying proofs: with the flag, how many results may serve as proof.
class TZeitenAuswahlBeschriftung : public TNurGesamtAnzahlBeschriftung {
public:
    TZeitenAuswahlBeschriftung(int zulaessig, int unzulaessig, bool fuerPflichtzeiten);
    QString GetSingularBezeichnung() const override { return QStringLiteral("Ergebnis"); }
    QString GetPluralBezeichnung() const override { return QStringLiteral("Ergebnisse"); }
    QString GetGesamtAnzahlString() const override;

private:
    int FZulaessig;
    int FUnzulaessig;
    bool FFuerPflichtzeiten;
};

class TAktivenRekordBeschriftung : public TAktivenEinfachBeschriftung {
public:
    QString GetStatusleisteString() const override { return GetGesamtAnzahlString(); }
};
class TSingleTrainerBeschriftung : public TTrainerBeschriftung {
public:
    QString GetStatusleisteString() const override { return GetGesamtAnzahlString(); }
};
class TSingleKampfrichterBeschriftung : public TKampfrichterBeschriftung {
public:
    QString GetStatusleisteString() const override { return GetGesamtAnzahlString(); }
};

// The total counts the alternatives found, which may be more than the rows shown.
class TStaffelOptimierungsAlternativenBeschriftung : public TNurGesamtAnzahlBeschriftung {
public:
    explicit TStaffelOptimierungsAlternativenBeschriftung(int anzahl)
        : FAnzahl(anzahl)
    {
    }
    QString GetSingularBezeichnung() const override { return QStringLiteral("mögliche Ergebnis"); }
    QString GetPluralBezeichnung() const override { return QStringLiteral("mögliche Ergebnisse"); }
    QString GetGesamtAnzahlString() const override;

private:
    int FAnzahl;
};

// ---- Selection counted by the dialog -----------------------------------------------------------

class TAktivenImportExportBeschriftung : public TAktivenEinfachBeschriftung {
public:
    explicit TAktivenImportExportBeschriftung(const Word& anzahlMarkiert)
        : FAnzahlMarkiert(anzahlMarkiert)
    {
    }
    QString GetAuswahlString() const override { return AuswahlText(FAnzahlMarkiert); }

private:
    const Word& FAnzahlMarkiert;
};

class TTrainingszeitenBeschriftung : public TTrainingszeitenEinfachBeschriftung {
public:
    explicit TTrainingszeitenBeschriftung(const Byte& anzahlEinheiten)
        : FAnzahlEinheiten(anzahlEinheiten)
    {
    }
    QString GetAuswahlString() const override { return AuswahlText(FAnzahlEinheiten); }

private:
    const Byte& FAnzahlEinheiten;
};

class TAktivenAnzahlBeschriftung : public TAktivenEinfachBeschriftung {
public:
    explicit TAktivenAnzahlBeschriftung(const Word& anzahlMarkiert)
        : FAnzahlMarkiert(anzahlMarkiert)
    {
    }
    QString GetAuswahlString() const override { return AuswahlText(FAnzahlMarkiert); }

private:
    const Word& FAnzahlMarkiert;
};
NAUTEX_NOMEN_BESCHRIFTUNG(TTeilnehmerBeschriftung, TAktivenAnzahlBeschriftung, "Teilnehmer", "Teilnehmer");
NAUTEX_NOMEN_BESCHRIFTUNG(TStaffelnBeschriftung, TAktivenAnzahlBeschriftung, "Staffel", "Staffeln");
NAUTEX_NOMEN_BESCHRIFTUNG(TAbmeldungenBeschriftung, TAktivenAnzahlBeschriftung, "Abmeldung", "Abmeldungen");

class TMeldungenAktualisierenBeschriftung : public TMeldungenEinfachBeschriftung {
public:
    explicit TMeldungenAktualisierenBeschriftung(const Word& anzahlMarkiert)
        : FAnzahlMarkiert(anzahlMarkiert)
    {
    }
    QString GetAuswahlString() const override { return AuswahlText(FAnzahlMarkiert); }

private:
    const Word& FAnzahlMarkiert;
};
class TMeldungenStartkartenBeschriftung : public TMeldungenEinfachBeschriftung {
public:
    explicit TMeldungenStartkartenBeschriftung(const Word& anzahlMarkiert)
        : FAnzahlMarkiert(anzahlMarkiert)
    {
    }
    QString GetAuswahlString() const override { return AuswahlText(FAnzahlMarkiert); }

private:
    const Word& FAnzahlMarkiert;
};

class TRekordeUeberpruefenBeschriftung : public TTavoLabeledListViewBeschriftung {
public:
    explicit TRekordeUeberpruefenBeschriftung(const Word& anzahlMarkiert)
        : FAnzahlMarkiert(anzahlMarkiert)
    {
    }
    QString GetSingularBezeichnung() const override { return QStringLiteral("Ergebnis"); }
    QString GetPluralBezeichnung() const override { return QStringLiteral("Ergebnisse"); }
    QString GetAuswahlString() const override { return AuswahlText(FAnzahlMarkiert); }

private:
    const Word& FAnzahlMarkiert;
};

// Youth team championship: the marked teams, and of them how many take part.
class TDMSJMannschaftenBeschriftung : public TTavoLabeledListViewBeschriftung {
public:
    TDMSJMannschaftenBeschriftung(const Word& anzahlMarkiert, const Word& mitTeilnahme, const Word& ohneTeilnahme)
        : FAnzahlMarkiert(anzahlMarkiert)
        , FMitTeilnahme(mitTeilnahme)
        , FOhneTeilnahme(ohneTeilnahme)
    {
    }
    QString GetSingularBezeichnung() const override { return QStringLiteral("DMS-J Mannschaft"); }
    QString GetPluralBezeichnung() const override { return QStringLiteral("DMS-J Mannschaften"); }
    QString GetAuswahlString() const override;

private:
    const Word& FAnzahlMarkiert;
    const Word& FMitTeilnahme;
    const Word& FOhneTeilnahme;
};

// ---- Swimmers by sex and activity ------------------------------------------------------------

// The counters a swimmer dialog keeps while it fills its list.
struct AktivenZaehler {
    std::array<Word, 3> Geschlecht {}; // swimmers of sex 1, 2, 3
    Word Aktive = 0;
    Word Inaktive = 0;
};

// Name of a swimmer's sex in the swimmer captions: "männlich", "weiblich", "divers".
QString AktivenGeschlechtsName(int geschlecht);

class TAktivenBasisBeschriftung : public TAktivenEinfachBeschriftung {
public:
    explicit TAktivenBasisBeschriftung(const AktivenZaehler& zaehler)
        : FZaehler(zaehler)
    {
    }

protected:
    const AktivenZaehler& FZaehler;
};

// "12 Aktive [7 männlich, 5 weiblich / 10 aktiv, 2 inaktiv]"; sex 3 only while it is allowed.
class TAktivenBeschriftung : public TAktivenBasisBeschriftung {
public:
    using TAktivenBasisBeschriftung::TAktivenBasisBeschriftung;
    QString GetGesamtAnzahlString() const override;

protected:
    // The text between the brackets; a subclass may add to it.
    virtual QString Aufschluesselung() const;
};

// Adds the rows per club, " (A: 7, B: 5)", when rows of more than one club are listed. The club
// number is the object of sub-item 5.
class TAktivenMitStammvereinBeschriftung : public TAktivenBeschriftung {
public:
    using TAktivenBeschriftung::TAktivenBeschriftung;
    static constexpr int VereinsUnterpunkt = 5;

protected:
    QString Aufschluesselung() const override;
};

class TAktivenOhneSelektionBeschriftung : public TAktivenBeschriftung {
public:
    using TAktivenBeschriftung::TAktivenBeschriftung;
    QString GetStatusleisteString() const override { return GetGesamtAnzahlString(); }
};

// ---- One competition's results ----------------------------------------------------------------

// Each row's data is the result: a `const PErgebnisTyp*` or a `const PErgebnis*` in a QVariant.
// The counters and the name lists are rebuilt from the rows each time the total is formed.
class TEinzelAuswertungBeschriftung : public TTavoLabeledListViewBeschriftung {
public:
    explicit TEinzelAuswertungBeschriftung(bool ersterEintrag)
        : FErsterEintrag(ersterEintrag)
    {
    }
    QString GetSingularBezeichnung() const override { return QStringLiteral("Ergebnis"); }
    QString GetPluralBezeichnung() const override { return QStringLiteral("Ergebnisse"); }
    QString GetGesamtAnzahlString() const override;

    // Distinct participants of the last count.
    const QStringList& Schwimmer() const { return FSchwimmer; }
    const QStringList& Staffeln() const { return FStaffeln; }

private:
    bool FErsterEintrag;
    mutable QStringList FSchwimmer;
    mutable QStringList FStaffeln;
};

// ---- Competition lists with breakdowns --------------------------------------------------------

// The object of sub-item FBahnSpalte names the course: its position 1..7 in "KLO123X" (the course
// letter's character code is taken as well).
class TVeranstaltungenMitBahnlaengenBeschriftung : public TVeranstaltungenBeschriftung {
public:
    explicit TVeranstaltungenMitBahnlaengenBeschriftung(int bahnSpalte)
        : FBahnSpalte(bahnSpalte)
    {
    }
    QString GetGesamtAnzahlString() const override;

private:
    int FBahnSpalte;
};

// The object of sub-item 0 is the competition's statistics record (`const MeldungsStatistikTyp*`);
// its fee is summed per currency.
class TVeranstaltungenMitMeldegeldBeschriftung : public TVeranstaltungenBeschriftung {
public:
    QString GetGesamtAnzahlString() const override;
};

// Currency codes 1..9; empty for other numbers.
QString WaehrungsKuerzel(int waehrung);

// ---- Entries ---------------------------------------------------------------------------------

// Proposals: "%d %s ausgewählt [%s %s Meldegeld]" with the fee of the checked rows (sub-item 4, for
// relays 3).
class TMeldungsVorschlaegeBeschriftung : public TTavoLabeledListViewBeschriftung {
public:
    TMeldungsVorschlaegeBeschriftung(const Word& anzahl, const QString& waehrung, bool istStaffel)
        : FAnzahl(anzahl)
        , FWaehrung(waehrung.left(3))
        , FIstStaffel(istStaffel)
    {
    }
    QString GetSingularBezeichnung() const override { return QStringLiteral("Vorschlag"); }
    QString GetPluralBezeichnung() const override { return QStringLiteral("Vorschläge"); }
    QString GetAuswahlString() const override;

private:
    const Word& FAnzahl;
    QString FWaehrung;
    bool FIstStaffel;
};

// Entries of one swimmer or relay; the fee of the checked rows is kept in FMeldegeld for the dialog.
class TTeilnehmerMeldungenBeschriftung : public TTavoLabeledListViewBeschriftung {
public:
    TTeilnehmerMeldungenBeschriftung(const Word& anzahl, const QString& waehrung, int basisSpalte, bool istStaffel)
        : FAnzahl(anzahl)
        , FWaehrung(waehrung.left(3))
        , FBasisspalte(basisSpalte)
        , FIstStaffel(istStaffel)
    {
    }
    QString GetSingularBezeichnung() const override { return QStringLiteral("WK-Strecke"); }
    QString GetPluralBezeichnung() const override { return QStringLiteral("WK-Strecken"); }
    QString GetAuswahlString() const override;

    mutable qint64 FMeldegeld = 0; // cents, as of the last selection text

private:
    const Word& FAnzahl;
    QString FWaehrung;
    int FBasisspalte;
    bool FIstStaffel;
};
NAUTEX_NOMEN_BESCHRIFTUNG(TMannschaftMeldungenBeschriftung, TTeilnehmerMeldungenBeschriftung, "Aktiver", "Aktive");

// Entries of a competition. Objects: sub-item 2 the row's number of entries, sub-item 3 its fee.
class TMeldungenBeschriftung : public TMeldungenEinfachBeschriftung {
public:
    TMeldungenBeschriftung(bool einzelMoeglich, bool staffelMoeglich, const QString& waehrung)
        : FEinzelMoeglich(einzelMoeglich)
        , FStaffelMoeglich(staffelMoeglich)
        , FWaehrung(waehrung.left(3))
    {
    }
    QString GetGesamtAnzahlString() const override;
    QString GetAuswahlString() const override;

protected:
    bool FEinzelMoeglich;
    bool FStaffelMoeglich;
    QString FWaehrung;

    // "3 Einzelmeldungen, 2 Staffelmeldungen, " for the possible kinds.
    QString MeldungsTeile(qint64 einzel, qint64 staffel) const;
};

// All proposals: counted per row (a relay when the row's caption is a team name), fee in sub-item 4.
class TGesamtMeldungenVorschlaegeBeschriftung : public TMeldungenBeschriftung {
public:
    using TMeldungenBeschriftung::TMeldungenBeschriftung;
    QString GetSingularBezeichnung() const override { return QStringLiteral("Meldungsvorschlag"); }
    QString GetPluralBezeichnung() const override { return QStringLiteral("Meldungsvorschläge"); }
    QString GetGesamtAnzahlString() const override;
    QString GetAuswahlString() const override;
    QString GetAuswahlZusatz(int anzahl) const override;

private:
    QString Teile(bool nurMarkierte) const;
};

class TPflichtzeitenBeschriftung : public TTavoLabeledListViewBeschriftung {
public:
    explicit TPflichtzeitenBeschriftung(bool istPflichtzeiten)
        : FIstPflichtzeiten(istPflichtzeiten)
    {
    }
    QString GetSingularBezeichnung() const override;
    QString GetPluralBezeichnung() const override;

private:
    bool FIstPflichtzeiten;
};

class TStreckenBeschriftung : public TTavoLabeledListViewBeschriftung {
public:
    explicit TStreckenBeschriftung(bool manuell)
        : FManuell(manuell)
    {
    }
    QString GetSingularBezeichnung() const override { return QStringLiteral("Strecke"); }
    QString GetPluralBezeichnung() const override { return QStringLiteral("Strecken"); }
    QString GetStatusleisteString() const override;

private:
    bool FManuell;
};

class TMannschaftenMeldungenBeschriftung : public TTavoLabeledListViewBeschriftung {
public:
    explicit TMannschaftenMeldungenBeschriftung(const Word& anzahlMarkiert)
        : FAnzahlMarkiert(anzahlMarkiert)
    {
    }
    QString GetSingularBezeichnung() const override { return QStringLiteral("Kombination"); }
    QString GetPluralBezeichnung() const override { return QStringLiteral("Kombinationen"); }
    QString GetAuswahlString() const override;
    QString GetStatusleisteString() const override { return GetAuswahlString(); }

private:
    const Word& FAnzahlMarkiert;
};

// Squad table: the rows per sex, the object of sub-item 1 being 0 (male) or 1 (female).
class TKaderTabelleBeschriftung : public TTavoLabeledListViewBeschriftung {
public:
    QString GetSingularBezeichnung() const override { return QStringLiteral("Altersklasse"); }
    QString GetPluralBezeichnung() const override { return QStringLiteral("Altersklassen"); }
    QString GetGesamtAnzahlString() const override;
};

// ---- Check lists -------------------------------------------------------------------------------

class TLabeledCheckListeBeschriftung : public TListenBeschriftungBasis {
public:
    virtual QString GetSingularBezeichnung() const { return {}; }
    virtual QString GetPluralBezeichnung() const { return {}; }
    // "%d von %d %s ausgewählt": checked, items, the noun for the number of items.
    virtual QString GetStatusleisteString() const;

protected:
    QString Wort(qint64 anzahl) const;
};

// "%d von %d %s" without "ausgewählt", for narrow lists.
class TLabeledCheckListeKurzBeschriftung : public TLabeledCheckListeBeschriftung {
public:
    QString GetStatusleisteString() const override;
};

NAUTEX_NOMEN_BESCHRIFTUNG(TAktivenCheckBeschriftung, TLabeledCheckListeBeschriftung, "Aktiven", "Aktiven");
NAUTEX_NOMEN_BESCHRIFTUNG(TMannschaftenCheckBeschriftung, TLabeledCheckListeBeschriftung, "Mannschaft", "Mannschaften");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TMannschaftenCheckKurzBeschriftung, TLabeledCheckListeKurzBeschriftung, "Mannschaft", "Mannschaften");
NAUTEX_NOMEN_BESCHRIFTUNG(TTrainerCheckBeschriftung, TLabeledCheckListeBeschriftung, "Trainer", "Trainern");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TKampfrichterCheckBeschriftung, TLabeledCheckListeBeschriftung, "Kampfrichter", "Kampfrichtern");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TAltersklassenrekordeKurzBeschriftung, TLabeledCheckListeBeschriftung, "Alterskl.", "Alterskl.");
NAUTEX_NOMEN_BESCHRIFTUNG(TAltersklassenrekordeHistorieKurzBeschriftung, TLabeledCheckListeKurzBeschriftung,
    "Altersklassen", "Altersklassen");
NAUTEX_NOMEN_BESCHRIFTUNG(TZeitbezugCheckBeschriftung, TLabeledCheckListeBeschriftung, "Alterskl.", "Alterskl.");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TAbschnitteCheckKurzBeschriftung, TLabeledCheckListeKurzBeschriftung, "Abschnitt", "Abschnitten");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TWettkampfSaisonsCheckBeschriftung, TLabeledCheckListeBeschriftung, "Wettkampf-Saison", "Wettkampf-Saisons");
NAUTEX_NOMEN_BESCHRIFTUNG(TWKSaisonsCheckBeschriftung, TLabeledCheckListeBeschriftung, "WK-Saison", "WK-Saisons");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TJahrgangsklassenCheckBeschriftung, TLabeledCheckListeBeschriftung, "Jahrgangsklasse", "Jahrgangsklassen");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TVerzeichnisCheckBezeichnung, TLabeledCheckListeBeschriftung, "Verzeichnis", "Verzeichnissen");
NAUTEX_NOMEN_BESCHRIFTUNG(TTeilnehmerCheckBeschreibung, TLabeledCheckListeBeschriftung, "Teilnehmer", "Teilnehmern");
NAUTEX_NOMEN_BESCHRIFTUNG(TStreckenCheckKurzBeschriftung, TLabeledCheckListeKurzBeschriftung, "Strecke", "Strecken");
NAUTEX_NOMEN_BESCHRIFTUNG(TKaderCheckBeschriftung, TLabeledCheckListeBeschriftung, "Kader", "Kadern");
NAUTEX_NOMEN_BESCHRIFTUNG(TJahrgaengeCheckBeschriftung, TLabeledCheckListeKurzBeschriftung, "Jahrgang", "Jahrgängen");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TEigeneListenCheckBeschriftung, TLabeledCheckListeBeschriftung, "Eigenen Liste", "Eigenen Listen");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TJahrgangsklassenCheckKurzBeschriftung, TLabeledCheckListeKurzBeschriftung, "Jahrgangsklasse", "Jahrgangsklassen");
NAUTEX_NOMEN_BESCHRIFTUNG(TVereineCheckBeschriftung, TLabeledCheckListeBeschriftung, "Verein", "Vereinen");
NAUTEX_NOMEN_BESCHRIFTUNG(TOptionenCheckBeschriftung, TLabeledCheckListeBeschriftung, "Option", "Optionen");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TAnsprechparterCheckBeschriftung, TLabeledCheckListeBeschriftung, "Ansprechpartner", "Ansprechpartnern");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TGeschaeftsfuehrerCheckBeschriftung, TLabeledCheckListeBeschriftung, "Geschäftsführer", "Geschäftsführern");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TElternAdressenCheckBeschriftung, TLabeledCheckListeBeschriftung, "Eltern-Mail-Adresse", "Eltern-Mail-Adressen");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TAktivenAdressenCheckBeschriftung, TLabeledCheckListeBeschriftung, "Aktiven-Mail-Adresse", "Aktiven-Mail-Adressen");
NAUTEX_NOMEN_BESCHRIFTUNG(
    TTrainerAdressenCheckBeschriftung, TLabeledCheckListeBeschriftung, "Trainer-Mail-Adresse", "Trainer-Mail-Adressen");
NAUTEX_NOMEN_BESCHRIFTUNG(TKampfrichterAdressenCheckBeschriftung, TLabeledCheckListeBeschriftung,
    "Kampfrichter-Mail-Adresse", "Kampfrichter-Mail-Adressen");
NAUTEX_NOMEN_BESCHRIFTUNG(TAdressenCheckBeschriftung, TLabeledCheckListeBeschriftung, "Mail-Adresse", "Mail-Adressen");

// ---- List boxes ---------------------------------------------------------------------------------

class TLabeledListboxBeschriftung : public TListenBeschriftungBasis {
public:
    virtual QString GetSingularBezeichnung() const { return {}; }
    virtual QString GetPluralBezeichnung() const { return {}; }
    // "%d von %d %s ausgewählt": selected lines, lines, the noun for the number of lines.
    virtual QString GetStatusleisteString() const;
};

NAUTEX_NOMEN_BESCHRIFTUNG(TAdressenListboxBeschriftung, TLabeledListboxBeschriftung, "Mail-Adresse", "Mail-Adressen");
