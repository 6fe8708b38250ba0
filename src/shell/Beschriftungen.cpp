/*
 * Turns a labelled list's rows and a dialog's counters into the status-line texts shown under the
 * list. A plain vector-backed model implements IBeschrifteteListe, so captions can be fed without
 * widgets. The caption classes read rows only through the protected helpers of
 * TListenBeschriftungBasis, which yield zero or empty while no list is set. Each line is built on
 * demand: GetStatusleisteString joins GetGesamtAnzahlString and GetAuswahlString, and subclasses
 * override one of them to add a bracketed breakdown that walks all rows again. Money travels as
 * cents in qint64 and is formatted by BetragText.
 */
#include "shell/Beschriftungen.h"

#include <QMetaType>

#include "core/ErgebnisDateien.h"
#include "core/Global.h"
#include "core/Namen.h"
#include "core/Startklassen.h"
#include "core/Strecken.h"
#include "core/TabellenDateien.h"
#include "core/Vereine.h"

// ---- The plain model ------------------------------------------------------------------------------

BeschriftungsListenZeile& BeschriftungsListenModell::Neu(const QString& text)
{
    // The new row starts unmarked and unselected, with no sub-items. The returned reference points
    // into the vector and is invalidated by the next Neu call, so fill the row before adding
    // another.
    zeilen.push_back({});
    zeilen.back().text = text;
    return zeilen.back();
}

const BeschriftungsListenZeile* BeschriftungsListenModell::Zeile(int zeile) const
{
    // This is the one bounds check behind every accessor. Any index outside 0..size-1 yields
    // nullptr, which the accessors turn into false, empty text or an invalid QVariant.
    if (zeile < 0 || zeile >= AnzahlEintraege())
        return nullptr;
    return &zeilen[static_cast<size_t>(zeile)];
}

int BeschriftungsListenModell::AnzahlAusgewaehlt() const
{
    int n = 0;
    for (const auto& z : zeilen)
        n += z.ausgewaehlt ? 1 : 0;
    return n;
}

int BeschriftungsListenModell::AnzahlMarkiert() const
{
    // A non-negative markiertZaehler takes precedence over the check marks, so a model can report
    // a check list's own count. Only at the default of -1 are the marked rows counted.
    if (markiertZaehler >= 0)
        return markiertZaehler;
    int n = 0;
    for (const auto& z : zeilen)
        n += z.markiert ? 1 : 0;
    return n;
}

bool BeschriftungsListenModell::IstMarkiert(int zeile) const
{
    const auto* z = Zeile(zeile);
    return z && z->markiert;
}

QString BeschriftungsListenModell::EintragsText(int zeile) const
{
    const auto* z = Zeile(zeile);
    return z ? z->text : QString();
}

QString BeschriftungsListenModell::SpaltenText(int zeile, int unterpunkt) const
{
    const auto* z = Zeile(zeile);
    // Both the row and the sub-item index are checked. A row with fewer sub-item texts than
    // requested gives an empty string.
    return z && unterpunkt >= 0 && unterpunkt < z->spalten.size() ? z->spalten[unterpunkt] : QString();
}

QVariant BeschriftungsListenModell::SpaltenObjekt(int zeile, int unterpunkt) const
{
    const auto* z = Zeile(zeile);
    // Objects are kept in their own list, apart from the texts, so a row may carry an object
    // without a text or the reverse. A missing object gives an invalid QVariant.
    return z && unterpunkt >= 0 && unterpunkt < z->objekte.size() ? z->objekte[unterpunkt] : QVariant();
}

QVariant BeschriftungsListenModell::EintragsDaten(int zeile) const
{
    const auto* z = Zeile(zeile);
    return z ? z->daten : QVariant();
}

// ---- Shared helpers -------------------------------------------------------------------------------

QVariant TListenBeschriftungBasis::Objekt(int zeile, int unterpunkt) const
{
    return FListe ? FListe->SpaltenObjekt(zeile, unterpunkt) : QVariant();
}

qint64 TListenBeschriftungBasis::Zahl(int zeile, int unterpunkt) const
{
    bool ok = false;
    // toLongLong clears ok for an invalid QVariant and for contents it cannot convert, such as
    // stored record pointers, so those read as 0.
    const qint64 wert = Objekt(zeile, unterpunkt).toLongLong(&ok);
    return ok ? wert : 0;
}

QString AnzahlMitWort(qint64 anzahl, const QString& wort)
{
    // The caller picks the noun: AnzahlMitWort(3, Wort(3)) gives "3 Aktive".
    return QString::number(anzahl) + QLatin1Char(' ') + wort;
}

QString BetragText(qint64 cent)
{
    // The sign is split off first so the remainder is never negative. For cent -5: betrag is 5,
    // 5/100 = 0, and 5%100 = 5 is padded to "05", so the result is "-0,05". For 1250 the result is
    // "12,50".
    const qint64 betrag = cent < 0 ? -cent : cent;
    QString s = QString::number(betrag / 100) + QLatin1Char(',')
        + QString::number(betrag % 100).rightJustified(2, QLatin1Char('0'));
    if (cent < 0)
        s.prepend(QLatin1Char('-'));
    return s;
}

// ---- List views -----------------------------------------------------------------------------------

QString TTavoLabeledListViewBeschriftung::Wort(qint64 anzahl) const
{
    // Only exactly 1 takes the singular, so 0 rows read "0 Aktive".
    return anzahl == 1 ? GetSingularBezeichnung() : GetPluralBezeichnung();
}

QString TTavoLabeledListViewBeschriftung::GetGesamtAnzahlString() const
{
    // Counts every row in the list, whether or not it is selected or checked.
    return AnzahlMitWort(Zeilen(), Wort(Zeilen()));
}

QString TTavoLabeledListViewBeschriftung::AuswahlText(int anzahl) const
{
    // The addition sits between the noun and "ausgewählt" with no blank of its own, so a non-empty
    // GetAuswahlZusatz must end in a blank. With the default empty addition the result is e.g. "3
    // Aktive ausgewählt".
    return AnzahlMitWort(anzahl, Wort(anzahl)) + QLatin1Char(' ') + GetAuswahlZusatz(anzahl)
        + QStringLiteral("ausgewählt");
}

QString TTavoLabeledListViewBeschriftung::GetAuswahlString() const
{
    // Uses the list's selected rows. Captions that keep a dialog counter call AuswahlText with
    // that counter instead.
    return AuswahlText(Ausgewaehlt());
}

QString TTavoLabeledListViewBeschriftung::GetAuswahlZusatz(int) const
{
    return {};
}

QString TTavoLabeledListViewBeschriftung::GetStatusleisteString() const
{
    // Both parts go through the virtual getters, so overriding either one changes this line, e.g.
    // "12 Aktive, 3 Aktive ausgewählt".
    return GetGesamtAnzahlString() + QStringLiteral(", ") + GetAuswahlString();
}

// ---- Total alone ------------------------------------------------------------------------------------

TZeitenAuswahlBeschriftung::TZeitenAuswahlBeschriftung(int zulaessig, int unzulaessig, bool fuerPflichtzeiten)
    : FZulaessig(zulaessig)
    , FUnzulaessig(unzulaessig)
    , FFuerPflichtzeiten(fuerPflichtzeiten)
{
}

QString TZeitenAuswahlBeschriftung::GetGesamtAnzahlString() const
{
    // The base text counts the rows. The proof split uses the two counts fixed at construction and
    // is added only when the flag is set.
    QString s = TNurGesamtAnzahlBeschriftung::GetGesamtAnzahlString();
    if (FFuerPflichtzeiten)
        s += QStringLiteral(" [%1 als Nachweis zulässig, %2 als Nachweis unzulässig]")
                 .arg(FZulaessig)
                 .arg(FUnzulaessig);
    return s;
}

QString TStaffelOptimierungsAlternativenBeschriftung::GetGesamtAnzahlString() const
{
    // Both the number and the noun come from the count given at construction, not from the list's
    // rows.
    return AnzahlMitWort(FAnzahl, Wort(FAnzahl));
}

// ---- Selection by counter ------------------------------------------------------------------------

QString TDMSJMannschaftenBeschriftung::GetAuswahlString() const
{
    // The dialog's variable is read on each call. The participation split is appended only when at
    // least one team is marked.
    QString s = AuswahlText(FAnzahlMarkiert);
    if (FAnzahlMarkiert > 0)
        s += QStringLiteral(" [%1 mit Teilnahme, %2 ohne Teilnahme]").arg(FMitTeilnahme).arg(FOhneTeilnahme);
    return s;
}

// ---- Swimmers --------------------------------------------------------------------------------------

QString AktivenGeschlechtsName(int geschlecht)
{
    // The shared table says "gemischt" for sex 3, which fits relays but not a person.
    return geschlecht == 3 ? QStringLiteral("divers") : GeschlechtsName(geschlecht);
}

QString TAktivenBeschriftung::Aufschluesselung() const
{
    QStringList geschlechter;
    // Sex numbers 1..3 map to Geschlecht[g - 1]. A sex that IstGeschlechtErlaubt rejects is left
    // out of the text, not shown as 0.
    for (int g = 1; g <= 3; ++g) {
        if (IstGeschlechtErlaubt(g))
            geschlechter << AnzahlMitWort(FZaehler.Geschlecht[static_cast<size_t>(g - 1)], AktivenGeschlechtsName(g));
    }
    // Every figure here comes from the dialog's counters, not from the rows, so it is only as
    // current as the dialog keeps them.
    return geschlechter.join(QStringLiteral(", ")) + QStringLiteral(" / ") + QString::number(FZaehler.Aktive)
        + QStringLiteral(" aktiv, ") + QString::number(FZaehler.Inaktive) + QStringLiteral(" inaktiv");
}

QString TAktivenBeschriftung::GetGesamtAnzahlString() const
{
    QString s = TAktivenBasisBeschriftung::GetGesamtAnzahlString();
    // An empty list gets no bracket.
    if (Zeilen() > 0)
        s += QStringLiteral(" [") + Aufschluesselung() + QLatin1Char(']');
    return s;
}

QString TAktivenMitStammvereinBeschriftung::Aufschluesselung() const
{
    QString s = TAktivenBeschriftung::Aufschluesselung();
    if (!HatMehrereVereine())
        return s;
    const int vereine = G().AnzahlStartrechte;
    // Slot 0 stays unused so that a club number indexes directly. With AnzahlStartrechte = 2 the
    // vector has 3 entries, and numbers 1 and 2 are counted.
    std::vector<int> anzahl(static_cast<size_t>(vereine) + 1, 0);
    for (int z = 0; z < Zeilen(); ++z) {
        const qint64 verein = Zahl(z, VereinsUnterpunkt);
        if (verein >= 1 && verein <= vereine) // a row without a known club counts nowhere
            ++anzahl[static_cast<size_t>(verein)];
    }
    QStringList teile;
    for (int v = 1; v <= vereine; ++v) {
        if (anzahl[static_cast<size_t>(v)] > 0)
            teile << VereinsKuerzelZuNummer(v) + QStringLiteral(": ") + QString::number(anzahl[static_cast<size_t>(v)]);
    }
    // A single club with rows adds nothing. Rows from clubs 1 and 3 give two parts, so the
    // bracketed list appears.
    if (teile.size() > 1)
        s += QStringLiteral(" (") + teile.join(QStringLiteral(", ")) + QLatin1Char(')');
    return s;
}

// ---- One competition's results -------------------------------------------------------------------

namespace {

const PErgebnis* ErgebnisAus(const QVariant& daten)
{
    // Exactly four contents are accepted: const and non-const pointers to PErgebnisTyp (whose
    // Daten is used) and to PErgebnis. The metaType must match exactly, so any other content gives
    // nullptr.
    if (daten.metaType() == QMetaType::fromType<const PErgebnisTyp*>()) {
        const auto* e = daten.value<const PErgebnisTyp*>();
        return e ? &e->Daten : nullptr;
    }
    if (daten.metaType() == QMetaType::fromType<PErgebnisTyp*>()) {
        const auto* e = daten.value<PErgebnisTyp*>();
        return e ? &e->Daten : nullptr;
    }
    if (daten.metaType() == QMetaType::fromType<const PErgebnis*>())
        return daten.value<const PErgebnis*>();
    if (daten.metaType() == QMetaType::fromType<PErgebnis*>())
        return daten.value<PErgebnis*>();
    return nullptr;
}

// Entry k names status k + 2. Status 1 needs no name, because it is the only value that keeps
// alleOk true.
const char* const StatusNamen[] = {"Disq.", "N.a.St.", "Abgebr.", "Abgem.", "Krank", "Z-Über."}; // status 2..7

} // namespace

QString TEinzelAuswertungBeschriftung::GetGesamtAnzahlString() const
{
    QString s = TTavoLabeledListViewBeschriftung::GetGesamtAnzahlString();
    // The lists are cleared before the early return, so after a call on an empty list Schwimmer()
    // and Staffeln() are empty rather than stale. They are mutable because this getter is const.
    FSchwimmer.clear();
    FStaffeln.clear();
    if (Zeilen() == 0)
        return s;

    struct ProGeschlecht {
        int einzel = 0, staffel = 0, staffelzeit = 0, alle = 0;
    };
    // Index 0 stays unused so sex numbers index directly. A row with any other sex still counts
    // toward the total, statuses and records.
    std::array<ProGeschlecht, 4> geschlecht {}; // index 1..3
    std::array<int, 8> status {}; // index 1..7
    int akr = 0;
    int vr = 0;
    bool alleOk = true;
    bool mitStaffeln = false;

    for (int z = 0; z < Zeilen(); ++z) {
        const PErgebnis* e = ErgebnisAus(FListe->EintragsDaten(z));
        // A row whose data is not an accepted result pointer is skipped for every breakdown, but
        // it remains in the row total taken above.
        if (!e)
            continue;
        const bool staffelzeit = IstStaffelzeit(e->LagenStr.text());
        // The team-name test runs only when IstStaffelzeit is false, so each row lands in exactly
        // one of einzel, staffelzeit or staffel.
        const bool staffel = !staffelzeit && IstMannschaftsName(e->Vorname.text());
        mitStaffeln = mitStaffeln || staffel || staffelzeit;
        if (e->Geschlecht >= 1 && e->Geschlecht <= 3) {
            auto& g = geschlecht[e->Geschlecht];
            ++g.alle;
            if (staffelzeit)
                ++g.staffelzeit;
            else if (staffel)
                ++g.staffel;
            else
                ++g.einzel;
        }
        if (e->Status != 1)
            alleOk = false;
        // Status 1 is counted for every row, but 2..7 only for rows that are not relay times. A
        // relay-time row with such a status still clears alleOk, yet adds no named failure.
        if (e->Status == 1 || (!staffelzeit && e->Status >= 2 && e->Status <= 7))
            ++status[e->Status];
        if (e->VRArt == 4)
            ++akr;
        else if (e->VRArt == 6)
            ++vr;

        // Relays are keyed by their name with class and sex; everyone else by the display name.
        // Empty names are dropped and each name is kept once, so two results of one swimmer count
        // as one participant.
        if (staffel) {
            const QString name = StaffelNameMitKlasse(e->Vorname.text(), e->Von.text(), e->Bis.text(), e->Geschlecht);
            if (!name.isEmpty() && !FStaffeln.contains(name))
                FStaffeln << name;
        } else {
            const QString name = AnzeigeName(e->Vorname.text(), e->Nachname.text());
            if (!name.isEmpty() && !FSchwimmer.contains(name))
                FSchwimmer << name;
        }
    }

    QStringList teile;
    QStringList geschlechter;
    for (int g = 1; g <= 3; ++g) {
        const auto& p = geschlecht[static_cast<size_t>(g)];
        if (p.alle == 0)
            continue;
        QString t = AnzahlMitWort(p.alle, GeschlechtsName(g));
        // Once any row is a relay or relay time, every sex gets the split. For example, 2
        // individual, 1 relay-time and 1 relay row give "4 <sex> ( 2 + 1 + 1 )".
        if (mitStaffeln)
            t += QStringLiteral(" ( %1 + %2 + %3 )").arg(p.einzel).arg(p.staffelzeit).arg(p.staffel);
        geschlechter << t;
    }
    teile << geschlechter.join(QStringLiteral(", "));

    QStringList teilnehmer;
    if (!FSchwimmer.isEmpty())
        teilnehmer << AnzahlMitWort(FSchwimmer.size(), QStringLiteral("Teilnehmer"));
    if (!FStaffeln.isEmpty())
        teilnehmer << AnzahlMitWort(
            FStaffeln.size(), FStaffeln.size() == 1 ? QStringLiteral("Staffel") : QStringLiteral("Staffeln"));
    if (!teilnehmer.isEmpty())
        teile << teilnehmer.join(QStringLiteral(", "));

    // Record counts are left out when the caption was built with ersterEintrag set, and also when
    // there are none of either kind.
    if (!FErsterEintrag && (akr > 0 || vr > 0)) {
        QStringList rekorde;
        if (akr > 0)
            rekorde << AnzahlMitWort(akr, QStringLiteral("AKR"));
        if (vr > 0)
            rekorde << AnzahlMitWort(vr, QStringLiteral("VR"));
        teile << rekorde.join(QStringLiteral(", "));
    }

    if (!alleOk) {
        QStringList fehler;
        // Status st reads StatusNamen[st - 2].
        for (int st = 2; st <= 7; ++st) {
            if (status[static_cast<size_t>(st)] > 0)
                fehler << AnzahlMitWort(status[static_cast<size_t>(st)], QString::fromUtf8(StatusNamen[st - 2]));
        }
        if (!fehler.isEmpty()) // states outside 2..7 have no name to show
            teile << fehler.join(QStringLiteral(", "));
    }
    return s + QStringLiteral(" [") + teile.join(QStringLiteral(" / ")) + QLatin1Char(']');
}

// ---- Competition lists ------------------------------------------------------------------------------

QString TVeranstaltungenMitBahnlaengenBeschriftung::GetGesamtAnzahlString() const
{
    QString s = TVeranstaltungenBeschriftung::GetGesamtAnzahlString();
    if (Zeilen() == 0)
        return s;
    // The position in this string is the course index used both for counting and for naming;
    // BahnBezeichnung receives the character at that position.
    const QString bahnen = QStringLiteral("KLO123X");
    std::array<int, 7> anzahl {};
    for (int z = 0; z < Zeilen(); ++z) {
        const qint64 wert = Zahl(z, FBahnSpalte);
        qsizetype index = -1;
        // Values 1..7 are positions. Any other value below 128 is looked up as a character code,
        // so 79 (the code of 'O') lands at index 2, just as the value 3 does. A value matching
        // neither, including the 0 from a missing object, is not counted.
        if (wert >= 1 && wert <= 7)
            index = wert - 1;
        else if (wert > 0 && wert < 128)
            index = bahnen.indexOf(QChar(static_cast<char16_t>(wert)));
        if (index >= 0)
            ++anzahl[static_cast<size_t>(index)];
    }
    QStringList teile;
    for (int i = 0; i < 7; ++i) {
        if (anzahl[static_cast<size_t>(i)] > 0)
            teile << QString::number(anzahl[static_cast<size_t>(i)]) + QLatin1Char('x') + BahnBezeichnung(bahnen[i]);
    }
    // Courses appear in string order as count, "x" and name. A row without a recognised course
    // still counts in the total.
    return s + QStringLiteral(" [") + teile.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString WaehrungsKuerzel(int waehrung)
{
    static const char* const kuerzel[] = {"EUR", "CHF", "GBP", "DKK", "SEK", "NOK", "ISK", "USD", "CAD"};
    // Code n reads entry n - 1. Zero, negative codes and codes above 9 give an empty string.
    return waehrung >= 1 && waehrung <= 9 ? QString::fromLatin1(kuerzel[waehrung - 1]) : QString();
}

QString TVeranstaltungenMitMeldegeldBeschriftung::GetGesamtAnzahlString() const
{
    QString s = TVeranstaltungenBeschriftung::GetGesamtAnzahlString();
    if (Zeilen() == 0)
        return s;
    std::array<qint64, 10> summe {}; // currency 1..9
    for (int z = 0; z < Zeilen(); ++z) {
        const QVariant objekt = Objekt(z, 0);
        const MeldungsStatistikTyp* wk = nullptr;
        // The record pointer is recognised in const and non-const form. Any other object in
        // sub-item 0 contributes nothing.
        if (objekt.metaType() == QMetaType::fromType<const MeldungsStatistikTyp*>())
            wk = objekt.value<const MeldungsStatistikTyp*>();
        else if (objekt.metaType() == QMetaType::fromType<MeldungsStatistikTyp*>())
            wk = objekt.value<MeldungsStatistikTyp*>();
        if (wk && wk->Waehrung >= 1 && wk->Waehrung <= 9)
            summe[wk->Waehrung] += wk->GesamtBetrag;
    }
    QStringList teile;
    for (int w = 1; w <= 9; ++w) {
        // Currency 1 is always shown, even at "0,00", so the bracket is never empty. Other
        // currencies appear only with a positive sum.
        if (w == 1 || summe[static_cast<size_t>(w)] > 0)
            teile << BetragText(summe[static_cast<size_t>(w)]) + QLatin1Char(' ') + WaehrungsKuerzel(w);
    }
    return s + QStringLiteral(" [") + teile.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// ---- Entries ----------------------------------------------------------------------------------------

namespace {

QString MeldegeldAuswahl(qint64 anzahl, const QString& wort, qint64 cent, const QString& waehrung)
{
    // The count comes from the dialog. The fee is whatever the caller summed over the checked
    // rows.
    return AnzahlMitWort(anzahl, wort) + QStringLiteral(" ausgewählt [") + BetragText(cent) + QLatin1Char(' ')
        + waehrung + QStringLiteral(" Meldegeld]");
}

} // namespace

QString TMeldungsVorschlaegeBeschriftung::GetAuswahlString() const
{
    // For relays the fee sits one sub-item further left. Only checked rows are summed, while the
    // count shown is the dialog's counter.
    const int spalte = FIstStaffel ? 3 : 4;
    qint64 summe = 0;
    for (int z = 0; z < Zeilen(); ++z) {
        if (ZeileMarkiert(z))
            summe += Zahl(z, spalte);
    }
    return MeldegeldAuswahl(FAnzahl, Wort(FAnzahl), summe, FWaehrung);
}

QString TTeilnehmerMeldungenBeschriftung::GetAuswahlString() const
{
    const int spalte = FIstStaffel ? FBasisspalte - 1 : FBasisspalte;
    // FMeldegeld is rebuilt on every call, so the dialog reads the checked rows' fee as of the
    // last time this text was formed.
    FMeldegeld = 0;
    for (int z = 0; z < Zeilen(); ++z) {
        if (ZeileMarkiert(z))
            FMeldegeld += Zahl(z, spalte);
    }
    return MeldegeldAuswahl(FAnzahl, Wort(FAnzahl), FMeldegeld, FWaehrung);
}

QString TMeldungenBeschriftung::MeldungsTeile(qint64 einzel, qint64 staffel) const
{
    QString s;
    // Each enabled kind always appends its part followed by ", ", even when the count is 0, e.g.
    // "1 Einzelmeldung, 0 Staffelmeldungen, ". Callers either go on after it or chop the last two
    // characters.
    if (FEinzelMoeglich)
        s += QString::number(einzel) + QStringLiteral(" Einzelmeldung")
            + (einzel == 1 ? QString() : QStringLiteral("en")) + QStringLiteral(", ");
    if (FStaffelMoeglich)
        s += QString::number(staffel) + QStringLiteral(" Staffelmeldung")
            + (staffel == 1 ? QString() : QStringLiteral("en")) + QStringLiteral(", ");
    return s;
}

QString TMeldungenBeschriftung::GetGesamtAnzahlString() const
{
    // Per-club fees are gathered only when the list reports a club column; -1 skips them.
    const int vereinsSpalte = FListe ? FListe->VereinsSpalte() : -1;
    const int vereine = G().AnzahlStartrechte;
    std::vector<qint64> geldJeVerein(static_cast<size_t>(vereine) + 1, 0);
    qint64 meldungen = 0, einzel = 0, staffel = 0, geld = 0;
    for (int z = 0; z < Zeilen(); ++z) {
        const qint64 anzahl = Zahl(z, 2);
        meldungen += anzahl;
        (IstMannschaftsName(Text(z)) ? staffel : einzel) += anzahl;
        const qint64 betrag = Zahl(z, 3);
        geld += betrag;
        if (vereinsSpalte >= 0) {
            const qint64 verein = Zahl(z, vereinsSpalte);
            // A club number outside 1..AnzahlStartrechte is left out of the per-club sums but
            // stays in the overall fee.
            if (verein >= 1 && verein <= vereine)
                geldJeVerein[static_cast<size_t>(verein)] += betrag;
        }
    }
    // The number shown is the sum of sub-item 2, so rows with several entries make it exceed the
    // row count.
    QString s = AnzahlMitWort(meldungen, Wort(Zeilen()));
    // With no entries the text ends after the count, without a bracket.
    if (meldungen == 0)
        return s;
    s += QStringLiteral(" [") + MeldungsTeile(einzel, staffel) + QString::number(Zeilen())
        + QStringLiteral(" Teilnehmer, ") + BetragText(geld) + QLatin1Char(' ') + FWaehrung
        + QStringLiteral(" Meldegeld");
    if (HatMehrereVereine()) {
        QStringList teile;
        for (int v = 1; v <= vereine; ++v) {
            if (geldJeVerein[static_cast<size_t>(v)] != 0)
                teile << VereinsKuerzelZuNummer(v) + QLatin1Char(':') + BetragText(geldJeVerein[static_cast<size_t>(v)])
                        + QLatin1Char(' ') + FWaehrung;
        }
        // The per-club fees are shown only when at least two clubs have a non-zero sum.
        if (teile.size() > 1)
            s += QStringLiteral(" (") + teile.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return s + QLatin1Char(']');
}

QString TMeldungenBeschriftung::GetAuswahlString() const
{
    return QString::number(Ausgewaehlt()) + QStringLiteral(" Teilnehmer ausgewählt");
}

QString TGesamtMeldungenVorschlaegeBeschriftung::Teile(bool nurMarkierte) const
{
    qint64 einzel = 0, staffel = 0;
    for (int z = 0; z < Zeilen(); ++z) {
        // Each row counts once here, whereas the base class adds the entry count from sub-item 2.
        if (nurMarkierte && !ZeileMarkiert(z))
            continue;
        ++(IstMannschaftsName(Text(z)) ? staffel : einzel);
    }
    QString s = MeldungsTeile(einzel, staffel);
    // When neither kind is enabled the text is empty and stays empty after the chop.
    s.chop(2); // the final ", "
    return s;
}

QString TGesamtMeldungenVorschlaegeBeschriftung::GetGesamtAnzahlString() const
{
    QString s = AnzahlMitWort(Zeilen(), Wort(Zeilen()));
    if (Zeilen() > 0)
        s += QStringLiteral(" [") + Teile(false) + QLatin1Char(']');
    return s;
}

QString TGesamtMeldungenVorschlaegeBeschriftung::GetAuswahlString() const
{
    int markiert = 0;
    for (int z = 0; z < Zeilen(); ++z)
        markiert += ZeileMarkiert(z) ? 1 : 0;
    return AuswahlText(markiert);
}

QString TGesamtMeldungenVorschlaegeBeschriftung::GetAuswahlZusatz(int anzahl) const
{
    // An empty selection adds nothing, giving "0 Meldungsvorschläge ausgewählt".
    if (anzahl == 0)
        return {};
    qint64 geld = 0;
    for (int z = 0; z < Zeilen(); ++z) {
        if (ZeileMarkiert(z))
            geld += Zahl(z, 4);
    }
    QStringList teile;
    const QString meldungen = Teile(true);
    if (!meldungen.isEmpty())
        teile << meldungen;
    teile << BetragText(geld) + QLatin1Char(' ') + FWaehrung + QStringLiteral(" Meldegeld");
    // The trailing blank separates the bracket from the "ausgewählt" that AuswahlText appends,
    // e.g. "3 Meldungsvorschläge [2 Einzelmeldungen, 1 Staffelmeldung, 12,50 <Währung> Meldegeld]
    // ausgewählt".
    return QLatin1Char('[') + teile.join(QStringLiteral(", ")) + QStringLiteral("] ");
}

QString TPflichtzeitenBeschriftung::GetSingularBezeichnung() const
{
    return FIstPflichtzeiten ? QStringLiteral("Pflichtzeit") : QStringLiteral("Jahrgangsklasse");
}

QString TPflichtzeitenBeschriftung::GetPluralBezeichnung() const
{
    return FIstPflichtzeiten ? QStringLiteral("Pflichtzeiten") : QStringLiteral("Jahrgangsklassen");
}

QString TStreckenBeschriftung::GetStatusleisteString() const
{
    QString s = GetGesamtAnzahlString();
    // The selection is appended only for manual lists; otherwise the line is the total alone.
    if (FManuell)
        s += QStringLiteral(", ") + GetAuswahlString();
    return s;
}

QString TMannschaftenMeldungenBeschriftung::GetAuswahlString() const
{
    // Uses "gewählt" rather than "ausgewählt". The status line of this class shows only this text.
    return AnzahlMitWort(FAnzahlMarkiert, Wort(FAnzahlMarkiert)) + QStringLiteral(" gewählt");
}

QString TKaderTabelleBeschriftung::GetGesamtAnzahlString() const
{
    int maennlich = 0, weiblich = 0;
    for (int z = 0; z < Zeilen(); ++z) {
        const qint64 wert = Zahl(z, 1);
        // A value other than 0 or 1 counts toward neither sex but stays in the total.
        maennlich += wert == 0 ? 1 : 0;
        weiblich += wert == 1 ? 1 : 0;
    }
    return TTavoLabeledListViewBeschriftung::GetGesamtAnzahlString() + QStringLiteral(" [") + QString::number(maennlich)
        + QStringLiteral(" männlich / ") + QString::number(weiblich) + QStringLiteral(" weiblich]");
}

// ---- Check lists and list boxes ---------------------------------------------------------------------

QString TLabeledCheckListeBeschriftung::Wort(qint64 anzahl) const
{
    return anzahl == 1 ? GetSingularBezeichnung() : GetPluralBezeichnung();
}

QString TLabeledCheckListeBeschriftung::GetStatusleisteString() const
{
    // Counts checked items, and the noun agrees with the item total, not with the checked number:
    // 1 checked of 9 gives "1 von 9 <plural> ausgewählt".
    return QString::number(Markiert()) + QStringLiteral(" von ") + AnzahlMitWort(Zeilen(), Wort(Zeilen()))
        + QStringLiteral(" ausgewählt");
}

QString TLabeledCheckListeKurzBeschriftung::GetStatusleisteString() const
{
    return QString::number(Markiert()) + QStringLiteral(" von ") + AnzahlMitWort(Zeilen(), Wort(Zeilen()));
}

QString TLabeledListboxBeschriftung::GetStatusleisteString() const
{
    const int zeilen = Zeilen();
    // List boxes count selected lines and choose the noun from the line count inline.
    return QString::number(Ausgewaehlt()) + QStringLiteral(" von ")
        + AnzahlMitWort(zeilen, zeilen == 1 ? GetSingularBezeichnung() : GetPluralBezeichnung())
        + QStringLiteral(" ausgewählt");
}
