/*
 * Reads the club, team, address, mail-setting and training-time data that the global state G() and
 * the loaded lists hold, and turns it into plain values such as entry lists, tick states, masks
 * and short texts, which dialogs then copy into their controls. Club numbers are checked against
 * the three club tables by one helper before any of them is indexed. The team check-list routines
 * all end in FuelleMannschaftsCheckliste. The training-time rows are built with keys of day × 100
 * + slot and are read back into flag arrays through TrainingsFlagIndexAusSchluessel.
 */
#include "core/Vereine.h"

#include <algorithm>

#include "core/Global.h"
#include "core/Namen.h"
#include "core/PersonenDaten.h"
#include "core/TabellenDateien.h"
#include "core/Texte.h"

// --- Clubs of the start community ----------------------------------------------------------------

namespace {
// A club number that indexes all three club tables of the global state.
bool IstVereinsNummer(int verein)
{
    const auto& g = G();
    // All three sizes are checked because a table may be shorter than AnzahlStartrechte, and
    // indexing it by that count alone would read past its end.
    return verein >= 1 && verein <= g.AnzahlStartrechte && static_cast<size_t>(verein) < g.Startrechte.size() &&
           static_cast<size_t>(verein) < g.StartrechtKuerzel.size() &&
           static_cast<size_t>(verein) < g.StartrechtMitDes.size();
}

// The clubs that can be named: 1..AnzahlStartrechte as far as the tables hold them.
int AnzahlBenannteVereine()
{
    // Counts only the unbroken run from club 1 upward, so the combo and check group never hold a
    // gap.
    int n = 0;
    while (IstVereinsNummer(n + 1))
        ++n;
    return n;
}
} // namespace

void FuelleVereinsCombo(VereinsComboZustand& combo)
{
    const int n = AnzahlBenannteVereine();
    for (int v = 1; v <= n; ++v)
        combo.eintraege << VereinsnameZuNummer(v);
    const int letzter = static_cast<int>(combo.eintraege.size()) - 1;
    // Clamps only from above: with 2 clubs the last index is 1, so a DefaultVerein of 5 selects
    // item 1.
    combo.index = std::min<int>(G().Einstellungen->DefaultVerein, letzter);
    combo.aktiviert = HatMehrereVereine();
}

void FuelleVereinsCheckGroup(VereinsCheckGroupZustand& gruppe, int wert)
{
    const int n = AnzahlBenannteVereine();
    for (int v = 1; v <= n; ++v)
        gruppe.eintraege << VereinsKuerzelZuNummer(v);
    gruppe.sichtbar = HatMehrereVereine();
    gruppe.wert = wert;
    // For example, 3 clubs give a height of 81 pixels.
    gruppe.hoehe = 27 * static_cast<int>(gruppe.eintraege.size());
}

QString VereinsnameZuNummer(int verein)
{
    return IstVereinsNummer(verein) ? G().Startrechte[static_cast<size_t>(verein)].text() : QString();
}

QString VereinsKuerzelZuNummer(int verein)
{
    return IstVereinsNummer(verein) ? G().StartrechtKuerzel[static_cast<size_t>(verein)].text() : QString();
}

QString ArtikelDesVereins(int verein)
{
    // A number that names no club falls back to "der".
    const bool des = IstVereinsNummer(verein) && G().StartrechtMitDes[static_cast<size_t>(verein)];
    return des ? QStringLiteral("des") : QStringLiteral("der");
}

QString VereinsnameMitArtikel(int verein)
{
    // An unknown club still gives "der " followed by an empty name, because the name part is
    // simply empty.
    return (ArtikelDesVereins(verein) + ' ' + VereinsnameZuNummer(verein)).left(50);
}

int RekordVereinsIndex(int verein)
{
    if (IstVereinsNummer(verein) && HatMehrereVereine() && !G().Einstellungen->RekordeFuerSG)
        return verein;
    return 1;
}

QString LandesverbandName(int landesverband)
{
    static const char* const namen[18] = {
        "Badischer Schwimm-Verband",
        "Bayerischer Schwimm-Verband",
        "Berliner Schwimm-Verband",
        "Landesschwimmverband Brandenburg",
        "Landesschwimmverband Bremen",
        "Hamburger Schwimm-Verband",
        "Hessischer Schwimm-Verband",
        "Schwimmverband Mecklenburg/Vorpommern",
        "Landesschwimmverband Niedersachsen",
        "Schwimmverband Rheinland",
        "Saarländischer Schwimm-Bund",
        "Sächsischer Schwimm-Verband",
        "Landesschwimmverband Sachsen-Anhalt",
        "Schleswig-Holsteinischer Schwimm-Verband",
        "Südwestdeutscher Schwimm-Verband",
        "Thüringer Schwimm-Verband",
        "Schwimmverband Nordrhein-Westfalen",
        "Schwimmverband Württemberg",
    };
    // The table is 0-based while the numbers start at 1, so landesverband 1 reads entry 0.
    if (landesverband < 1 || landesverband > 18)
        return {};
    return QString::fromUtf8(namen[landesverband - 1]).left(40);
}

QString LandesverbandName() { return LandesverbandName(G().Landesverband); }

// --- Teams ---------------------------------------------------------------------------------------

void FuelleMeldeMannschaften(TextListe& liste)
{
    TMannschaftenList mannschaften;
    // Items are added to whatever the list already holds.
    mannschaften.Laden(QStringLiteral(".ntx"), G().DatenVerzeichnis);
    for (const auto& m : mannschaften.Eintraege())
        if (m->Melden)
            liste.append({QStringLiteral("%1 [%2]").arg(m->Bezeichnung.text(), m->Kuerzel.text()), m->Nr});
}

QString MannschaftsKuerzelListe(const TMannschaftenList& mannschaften, const MannschaftsArray& mitglied)
{
    // Teams past MaxMannschaften have no membership flag, so they are never listed and never
    // counted toward "alle".
    const int n = std::min(mannschaften.Count(), MaxMannschaften);
    QStringList kuerzel;
    for (int p = 0; p < n; ++p)
        if (mitglied[static_cast<size_t>(p)])
            kuerzel << mannschaften[p].Kuerzel.text();
    // The check on n > 0 keeps an empty team list from giving "alle".
    if (n > 0 && kuerzel.size() == n)
        return QStringLiteral("alle");
    return kuerzel.join(',');
}

TextListe MannschaftsNummernListe(const TMannschaftenList& mannschaften)
{
    TextListe liste;
    for (int p = 0; p < mannschaften.Count(); ++p)
        liste.append({QString::number(mannschaften[p].Nr), p + 1});
    return liste;
}

void ZaehleTrainerJeMannschaft(const TTrainerList& trainer, const TMannschaftenList& mannschaften,
                               std::array<Word, 51>& anzahl)
{
    // The flag at position p-1 is counted in slot p, so slot 0 and every slot past n stay 0.
    anzahl.fill(0);
    const int n = std::min(mannschaften.Count(), MaxMannschaften);
    for (const auto& t : trainer.Eintraege())
        for (int p = 1; p <= n; ++p)
            if (t->IstMannschaftsTrainer[static_cast<size_t>(p - 1)])
                ++anzahl[static_cast<size_t>(p)];
}

int FuelleMannschaftsCheckliste(CheckListe& liste, const TMannschaftenList& mannschaften,
                                const MannschaftsArray& mitglied)
{
    liste.clear();
    int angehakt = 0;
    for (int p = 0; p < mannschaften.Count(); ++p) {
        // A team past MaxMannschaften is still listed, but it is always left unticked.
        const bool an = p < MaxMannschaften && mitglied[static_cast<size_t>(p)];
        liste.append({mannschaften[p].Bezeichnung.text(), mannschaften[p].Nr, an});
        angehakt += an ? 1 : 0;
    }
    return angehakt;
}

int LadeMannschaftsCheckliste(CheckListe& liste, const MannschaftsArray& mitglied, const QString& endung)
{
    // The current file name and path are captured before loading and restored after it, so callers
    // see the same current file as before the call.
    const QString name = G().AktuellerDateiname;
    const QString pfad = G().AktuellerDateipfad;
    TMannschaftenList mannschaften;
    mannschaften.Laden(endung, G().DatenVerzeichnis);
    const int angehakt = FuelleMannschaftsCheckliste(liste, mannschaften, mitglied);
    SetzeAktuelleDatei(pfad, name);
    return angehakt;
}

int LadeMannschaftsAuswahl(CheckListe& liste, int eigenschaft, const QString& endung)
{
    TMannschaftenList mannschaften;
    mannschaften.Laden(endung, G().DatenVerzeichnis);
    MannschaftsArray flags{};
    mannschaften.GetEigenschaft(eigenschaft, flags);
    return FuelleMannschaftsCheckliste(liste, mannschaften, flags);
}

void LiesCheckZustaende(const CheckListe& liste, std::span<Bool8> flags)
{
    // Copies only as many states as both sides hold; any flags beyond the list keep their old
    // values.
    const size_t n = std::min(flags.size(), static_cast<size_t>(liste.size()));
    for (size_t i = 0; i < n; ++i)
        flags[i] = liste[static_cast<qsizetype>(i)].angehakt;
}

// --- Addresses -------------------------------------------------------------------------------------

QString Laenderkennung(int land)
{
    static const char* const kennung[11] = {"", "D", "NL", "B", "L", "F", "CH", "A", "CZ", "PL", "DK"};
    // Index 0 holds the empty prefix, so a Land of 0 counts as no country in
    // IstAdresseVollstaendig.
    return land >= 0 && land <= 10 ? QString::fromLatin1(kennung[land]) : QString();
}

bool IstAdresseVollstaendig(const AdressTyp& adresse)
{
    return !adresse.Strasse.isEmpty() && !Laenderkennung(adresse.Land).isEmpty() && !adresse.PLZ.isEmpty() &&
           !adresse.Wohnort.isEmpty();
}

QString PLZMitLaenderkennung(const AdressTyp& adresse)
{
    if (adresse.PLZ.isEmpty())
        return {};
    // Without a country there is no prefix, and then no dash in front of the postcode either.
    const QString kennung = Laenderkennung(adresse.Land);
    // For example, Land 1 with postcode "12345" gives "D-12345", and Land 0 gives "12345".
    return ((kennung.isEmpty() ? QString() : kennung + '-') + adresse.PLZ.text()).left(10);
}

QString PLZUndOrt(const AdressTyp& adresse)
{
    if (adresse.PLZ.isEmpty())
        return {};
    return (PLZMitLaenderkennung(adresse) + ' ' + adresse.Wohnort.text()).left(50);
}

QString AdresseEinzeilig(const AdressTyp& adresse)
{
    if (adresse.PLZ.isEmpty())
        return {};
    return (adresse.Strasse.text() + ", " + PLZMitLaenderkennung(adresse) + ' ' + adresse.Wohnort.text()).left(80);
}

void FuegeOrtInComboEin(QStringList& eintraege, const QString& ort)
{
    // The place is cut before it is compared, so two places that share their first 30 characters
    // count as one item.
    const QString o = ort.left(30);
    if (o.isEmpty())
        return;
    // A place counts as present when any existing item matches it with case ignored, including
    // items that were in the list before this call.
    for (const QString& e : eintraege)
        if (GleichOhneGrossKlein(e, o))
            return;
    eintraege << o;
}

void FuelleWohnortCombo(QStringList& eintraege, const TTrainerList& trainer, const TKampfrichterList& kampfrichter,
                        const VereinsDatenTyp& ansprechpartner, const VereinsDatenTyp& geschaeftsstelle)
{
    for (const auto& t : trainer.Eintraege())
        FuegeOrtInComboEin(eintraege, t->Adresse.Wohnort.text());
    for (const auto& k : kampfrichter.Eintraege())
        FuegeOrtInComboEin(eintraege, k->Adresse.Wohnort.text());
    const auto& g = G();
    // Person numbers whose table slot holds no person are skipped.
    for (int nr = 1; nr <= g.MaxPersonenNr; ++nr)
        if (const PersonenGesamtTyp* p = PersonAusTabelle(g.Personentabelle, nr))
            FuegeOrtInComboEin(eintraege, p->Person.Adresse.Wohnort.text());
    FuegeOrtInComboEin(eintraege, ansprechpartner.Adresse.Wohnort.text());
    FuegeOrtInComboEin(eintraege, geschaeftsstelle.Adresse.Wohnort.text());
}

PLZMaske SetzePLZMaske(int laenderIndex, const QString& plz)
{
    PLZMaske m;
    m.text = plz.left(10);
    switch (laenderIndex) {
    case Deutschland:
    case Luxemburg:
        m.maske = QStringLiteral("99999;_");
        m.breite = 40;
        break;
    case Niederlande:
        m.maske = QStringLiteral("9999 >AA;_");
        m.breite = 50;
        break;
    default:
        // With a negative or zero index no mask is set and the width stays 40.
        if (laenderIndex > 0) {
            m.maske = QStringLiteral("9999;_");
            m.breite = 30;
        } else {
            m.breite = 40;
        }
        break;
    }
    return m;
}

// --- IBAN ------------------------------------------------------------------------------------------

int IBANRest(const QString& iban)
{
    if (iban.size() < 5 || iban.size() > 34)
        return 0;
    // The first four characters (the country code and the check digits) are moved to the end
    // before the number is read.
    const QString folge = iban.mid(4) + iban.left(4);
    // 15 digits on a remainder below 97 stay below 10^17, so the 64 bits never overflow.
    quint64 zahl = 0;
    int stellen = 0;
    for (const QChar c : folge) {
        if (stellen > 14) {
            // Taking the remainder early leaves the end result unchanged, because (a·10^k + b) mod
            // 97 equals ((a mod 97)·10^k + b) mod 97.
            zahl %= 97;
            stellen = 0;
        }
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            zahl = zahl * 10 + (u - u'0');
            stellen += 1;
        } else if (u >= u'A' && u <= u'Z') {
            // A letter adds two digits, from A = 10 to Z = 35; for example, "DE" adds 13 and then
            // 14.
            zahl = zahl * 100 + (u - u'A' + 10);
            stellen += 2;
        } else {
            // Lowercase letters and any other character make the whole text count as invalid.
            return 0;
        }
    }
    return static_cast<int>(zahl % 97);
}

bool IstIBANGueltig(const QString& text) { return IBANRest(EntferneLeerzeichen(text)) == 1; }

// --- Mail prerequisites ------------------------------------------------------------------------

void AddHint(bool ok, QString& liste, bool anhaengen, const QString& grund)
{
    if (grund.isEmpty())
        return;
    if (!ok) {
        // For example, a list holding "A" and a failed reason "B" gives "A\nB" when appending, and
        // just "B" when not.
        liste = anhaengen && !liste.isEmpty() ? liste + '\n' + grund : grund;
    } else if (!anhaengen) {
        liste.clear();
    }
}

bool HatMailEinstellungen()
{
    const EinstellungsTyp& e = *G().Einstellungen;
    return !e.Servername.isEmpty() && !e.Serverport.isEmpty() && !e.Username.isEmpty() && !e.Passwort.isEmpty();
}

namespace {
bool IstKontaktVollstaendig(bool ansprechpartner)
{
    VereinsDatenTyp daten;
    // The contact data is loaded again on every call, so the result always follows the data as it
    // was last saved.
    LadeVereinsKontakt(daten, ansprechpartner);
    return !NameVornameZuerst(daten.Vorname.text(), daten.Nachname.text(), false).isEmpty() &&
           IstEMailGueltig(daten.EMail.text());
}
} // namespace

bool IstAnsprechpartnerVollstaendig() { return IstKontaktVollstaendig(true); }

bool IstGeschaeftsstelleVollstaendig() { return IstKontaktVollstaendig(false); }

bool PruefeMailVoraussetzungen(QString& hinweis)
{
    // The existing content of hinweis is kept, so a hint text that is not empty on entry makes the
    // result false even when both checks pass.
    AddHint(HatMailEinstellungen(), hinweis, true, QStringLiteral("Es liegen keine Mail-Einstellungen vor!"));
    AddHint(IstAnsprechpartnerVollstaendig(), hinweis, true,
            QStringLiteral("Es liegen keine Daten des Ansprechpartners vor!"));
    return hinweis.isEmpty();
}

bool IstMailVersandMoeglich() { return HatMailEinstellungen() && IstAnsprechpartnerVollstaendig(); }

// --- Training times ------------------------------------------------------------------------------

int TrainingsFlagIndexAusSchluessel(Word schluessel)
{
    const int tag = schluessel / 100;
    const int slot = schluessel % 100;
    // The valid keys cover days 1..7 and slots 1..10, which gives indices 0..69.
    if (tag < 1 || tag > 7 || slot < 1 || slot > 10)
        return -1;
    // For example, key 305 means day 3 and slot 5, so the index is 3·10 + 5 − 11 = 24.
    return tag * 10 + slot - 11;
}

TrainingszeitenListenEinrichtung RichteTrainingszeitenListeEin(bool mitOrt)
{
    TrainingszeitenListenEinrichtung e;
    e.spalten = {{QString(), 20, SpaltenAusrichtung::Links},
                 {QStringLiteral("Tag"), 60, SpaltenAusrichtung::Rechts},
                 {QStringLiteral("Beginn"), 80, SpaltenAusrichtung::Zentriert},
                 {QStringLiteral("Ende"), 80, SpaltenAusrichtung::Zentriert},
                 {QStringLiteral("Typ"), 127, SpaltenAusrichtung::Links}};
    if (mitOrt)
        e.spalten.append({QStringLiteral("Ort"), 180, SpaltenAusrichtung::Links});
    e.zeilenEinfaerben = G().Einstellungen->ZeilenEinfaerben;
    return e;
}

int VergleicheTrainingszeiten(const TrainingszeitenZeile& a, const TrainingszeitenZeile& b, int spalte)
{
    // The day comes first whatever column is chosen, so sorting on a column only reorders the rows
    // within one day.
    if (a.tagNr != b.tagNr)
        return a.tagNr < b.tagNr ? -1 : 1;
    int c = 0;
    switch (spalte) {
    case SpalteHaken: c = int(b.angehakt) - int(a.angehakt); break; // ticked rows first
    case SpalteEnde: c = QString::compare(a.ende, b.ende); break;
    case SpalteTyp: c = QString::localeAwareCompare(a.art, b.art); break;
    case SpalteOrt: c = QString::localeAwareCompare(a.ort, b.ort); break;
    // The Tag and Beginn columns fall through to the begin-time comparison below.
    default: break;
    }
    if (c == 0)
        c = QString::compare(a.beginn, b.beginn);
    if (c == 0)
        c = int(a.schluessel) - int(b.schluessel);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int FuelleTrainingszeitenListe(TrainingszeitenZeilen& zeilen, TrainingsFlags flags,
                               const TTrainingszeitenList& trainingszeiten, bool mitOrt)
{
    zeilen.clear();
    int angehakt = 0;
    for (const auto& t : trainingszeiten.Eintraege()) {
        const int i = TrainingsFlagIndex(*t);
        TrainingszeitenZeile z;
        // A training time whose flag index is negative is shown unticked.
        z.angehakt = i >= 0 && flags[static_cast<size_t>(i)];
        z.schluessel = TrainingszeitSchluessel(*t);
        z.tag = WochentagKurz(t->Wochentag);
        z.tagNr = t->Wochentag;
        z.beginn = t->Beginn.text();
        z.ende = t->Ende.text();
        z.art = TrainingsArtText(t->TrainingsArt);
        z.artNr = t->TrainingsArt;
        if (mitOrt)
            z.ort = t->Ort.text();
        angehakt += z.angehakt ? 1 : 0;
        zeilen.append(z);
    }
    // Sorts with the default column, so the rows end up ordered by day, then by begin time, then
    // by key.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const TrainingszeitenZeile& a, const TrainingszeitenZeile& b) {
        return VergleicheTrainingszeiten(a, b) < 0;
    });
    return angehakt;
}

void TrainingszeitenAusListe(const TrainingszeitenZeilen* zeilen, std::span<Bool8, AnzahlTrainingsFlags> flags)
{
    // The flags are cleared first, so unticked rows and rows whose key names no slot leave their
    // flags false.
    std::fill(flags.begin(), flags.end(), Bool8(false));
    if (!zeilen)
        return;
    for (const TrainingszeitenZeile& z : *zeilen) {
        const int i = TrainingsFlagIndexAusSchluessel(z.schluessel);
        if (z.angehakt && i >= 0)
            flags[static_cast<size_t>(i)] = true;
    }
}
