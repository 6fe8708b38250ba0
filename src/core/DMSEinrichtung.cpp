/*
 * Sets up team-championship competitions: fixed programmes for the DMS and the Masters DMS, a
 * youth DMS programme generated from class settings, and empty line-ups and year-of-birth lists in
 * the competition folder. Folder names from records pass through OrdnerOderMeldung, which reports
 * an unsafe name and yields an empty folder. The writers then give SpeicherErgebnis::Fehler or
 * false for that empty folder. The setup functions load the master data, set the team values and
 * save them, then build the events and write the events, the line-up and the year lists in that
 * order. The youth path fills stamm.DMSJAbbildung with the event index for each block, class and
 * sex, and renumbers it when the events are sorted by session.
 */
#include "core/DMSEinrichtung.h"

#include <algorithm>
#include <cstring>

#include "core/Alter.h"
#include "core/DMSFolgen.h"
#include "core/Datum.h"
#include "core/Global.h"
#include "core/Strecken.h"
#include "core/Zeiten.h"

namespace {

// The blank entry of a team-championship line-up for the event at position nr.
MeldungsTyp LeereMeldung(int nr, const QString& zeit)
{
    // Both Daten.Nr and StreckenNr carry the event position, and the start right comes from the
    // current entries directory.
    MeldungsTyp m;
    m.Daten.Nr = static_cast<Word>(nr);
    m.Daten.Zeit.setText(zeit);
    m.Daten.Daten.StartRecht = G().AktuellesMeldungsverzeichnis.Startrecht;
    m.StreckenNr = static_cast<Byte>(nr);
    return m;
}

// A folder name from a record is used only when it is one safe name component.
QString OrdnerOderMeldung(const QString& name)
{
    // An empty folder means the name was not one safe component. SetzeAktuelleDatei names the
    // offending file for the error message before it is shown.
    const QString ordner = WettkampfOrdner(name);
    if (ordner.isEmpty()) {
        SetzeAktuelleDatei(G().DatenVerzeichnis, name);
        ZeigeDateiFehler(DateiFehler::UngueltigerDateiname);
    }
    return ordner;
}

SpeicherErgebnis SchreibeAufstellung(const QString& ordner, const MeldungsArrayTyp& listen, Byte anzahl)
{
    if (ordner.isEmpty())
        return SpeicherErgebnis::Fehler;
    return SpeichereMeldungen(listen, anzahl, ordner);
}

SpeicherErgebnis SchreibeJahrgangJeStrecke(const QString& ordner, const StreckenArrayTyp& strecken, Byte anzahl,
                                           const QString& bis)
{
    if (ordner.isEmpty())
        return SpeicherErgebnis::Fehler;
    JahrgangsArray listen;
    NeueJahrgangslisten(listen);
    // Writes one year entry per event, with the given upper year in Bis. It stops at the first
    // position that has no event.
    for (int i = 1; i <= anzahl; ++i) {
        const StreckenTyp* s = StreckeAn(strecken, i);
        if (!s)
            break;
        JahrgangsTyp j = NeuerJahrgangsEintrag(static_cast<Word>(i), s->Geschlecht);
        j.Bis.setText(bis);
        listen[static_cast<size_t>(i)].push_back(j);
    }
    return SpeichereJahrgaenge(ordner, listen, anzahl);
}

QString MastersJahrgangBis()
{
    // The current year minus 20, clamped to 0..9999 and padded with zeros to four digits, so a
    // negative result becomes "0000".
    return QStringLiteral("%1").arg(std::clamp(Heute().year() - 20, 0, 9999), 4, 10, QChar('0'));
}

// Stroke and distance text of a standard distance number ("L 100" gives 5 and "100").
void SetzeStandardStrecke(StreckenTyp& s, int streckenNr)
{
    const QString code = StandardStrecken(streckenNr);
    // An empty standard code gives stroke 0.
    s.Bezeichnung = static_cast<Byte>(code.isEmpty() ? 0 : LagenNrAusZeichen(code.at(0)));
    s.Strecke.setText(StreckenLaengeAusLagenStr(code));
}

StreckenTyp TeamStrecke(int nr, int abschnitt, int geschlecht, Byte typ, Byte counter, Byte maximum)
{
    StreckenTyp s{};
    s.Nr = static_cast<Word>(nr);
    // Every team event gets kind 'E', a fee of 0 and Ausuebung 0. The callers choose Typ, Counter
    // and Maximum.
    s.WKArt = 'E';
    s.Betrag = 0;
    s.Geschlecht = static_cast<Byte>(geschlecht);
    s.Abschnitt = static_cast<Byte>(abschnitt);
    s.Typ = typ;
    s.Counter = counter;
    s.Maximum = maximum;
    s.Ausuebung = 0;
    return s;
}

// Master data of a team championship: no qualifying times, complete, no disabled-sports classes.
void SetzeMannschaftsStammdaten(StammDatenTyp& stamm, Byte maximumAktive, Byte maximumStaffel)
{
    stamm.MitPflichtZeiten = false;
    stamm.IstKomplett = true;
    stamm.StartDatum = 0;
    stamm.MitHandicaps = false;
    stamm.MaximumAktive = maximumAktive;
    stamm.MaximumStaffel = maximumStaffel;
}

} // namespace

// --- Empty line-ups ------------------------------------------------------------------------------

void ErzeugeLeereDMSAufstellung(MeldungsArrayTyp& listen, bool anlegen)
{
    // With anlegen, or when the lists are too short, fresh lists are made. Otherwise the blank
    // entries are inserted into the lists as they are.
    if (anlegen || listen.size() < StreckenPlaetze)
        NeueMeldungslisten(listen);
    for (int nr = 1; nr <= AnzahlDMSMeldePlaetze; ++nr) {
        // The long freestyle events (position 8 of each session) have two-digit minutes.
        const bool lang = nr == 15 || nr == 16 || nr == 49 || nr == 50;
        MeldungsTyp m = LeereMeldung(nr, lang ? NullZeitLang : NullZeit);
        // Odd positions get sex 2 and even positions sex 1. This matches ErzeugeDMSStrecken, which
        // gives odd event numbers to sex 2.
        m.Daten.Daten.Geschlecht = nr % 2 == 1 ? 2 : 1;
        m.Daten.Daten.Staatsangehoerigkeit[0] = 1; // first nation of the nations table
        FuegeMeldungEin(m, listen, false);
    }
}

void ErzeugeLeereMastersDMSAufstellung(MeldungsArrayTyp& listen, const StreckenArrayTyp& strecken, int anzahl)
{
    if (listen.size() < StreckenPlaetze)
        NeueMeldungslisten(listen);
    for (int nr = 1; nr <= anzahl; ++nr) {
        const StreckenTyp* s = StreckeAn(strecken, nr);
        if (!s)
            break;
        // Distances above 400 get the long zero time: "800" and "1500" do, "400" does not.
        const bool lang = ZahlAmTextanfang(s->Strecke.text()) > 400;
        FuegeMeldungEin(LeereMeldung(nr, lang ? NullZeitLang : NullZeit), listen, false);
    }
}

SpeicherErgebnis SchreibeLeereDMSAufstellung(const StammDatenTyp& stamm)
{
    MeldungsArrayTyp listen;
    ErzeugeLeereDMSAufstellung(listen, true);
    return SchreibeAufstellung(OrdnerOderMeldung(stamm.Verzeichnis.text()), listen, AnzahlDMSMeldePlaetze);
}

SpeicherErgebnis SchreibeLeereMastersDMSAufstellung(const QString& ordnerName, const StreckenArrayTyp& strecken,
                                                    Byte anzahl)
{
    MeldungsArrayTyp listen;
    // ErzeugeLeereMastersDMSAufstellung resets only lists that are too short, so fresh lists are
    // made here to drop any old entries.
    NeueMeldungslisten(listen);
    ErzeugeLeereMastersDMSAufstellung(listen, strecken, anzahl);
    return SchreibeAufstellung(OrdnerOderMeldung(ordnerName), listen, anzahl);
}

SpeicherErgebnis SpeichereDMSJahrgaenge(const StammDatenTyp& stamm, const StreckenArrayTyp& strecken, Byte anzahl)
{
    // The DMS allows every year up to "9999"; the Masters variant below uses MastersJahrgangBis.
    return SchreibeJahrgangJeStrecke(OrdnerOderMeldung(stamm.Verzeichnis.text()), strecken, anzahl, "9999");
}

SpeicherErgebnis SpeichereMastersDMSJahrgaenge(const StammDatenTyp& stamm, const StreckenArrayTyp& strecken,
                                               Byte anzahl)
{
    return SchreibeJahrgangJeStrecke(OrdnerOderMeldung(stamm.Verzeichnis.text()), strecken, anzahl,
                                     MastersJahrgangBis());
}

// --- Fixed programmes ------------------------------------------------------------------------------

void ErzeugeDMSStrecken(StreckenArrayTyp& strecken, Byte& anzahl)
{
    NeueStreckenArray(strecken);
    // Each k is one position in one session, and each gets two events. For example, k=1 is
    // position 1 in session 1, with event 1 for sex 2 and event 2 for sex 1.
    // k=AnzahlDMSPositionen+1 starts session 2.
    for (int k = 1; k <= 2 * AnzahlDMSPositionen; ++k) {
        const int position = (k - 1) % AnzahlDMSPositionen + 1;
        const int abschnitt = (k - 1) / AnzahlDMSPositionen + 1;
        for (int geschlecht : {2, 1}) {
            const int nr = geschlecht == 2 ? 2 * k - 1 : 2 * k;
            StreckenTyp s = TeamStrecke(nr, abschnitt, geschlecht, 0, 1, 1);
            // Position 8 swims 800 m for the women in session 1 and the men in session 2.
            SetzeStandardStrecke(s, DMSStreckenNrZuPosition(position, geschlecht, abschnitt == 2));
            strecken[static_cast<size_t>(nr)] = s;
        }
    }
    // The count is set to AnzahlDMSMeldePlaetze, the same count the empty line-up uses.
    anzahl = static_cast<Byte>(AnzahlDMSMeldePlaetze);
}

void ErzeugeMastersDMSStrecken(StreckenArrayTyp& strecken, Byte& anzahl)
{
    NeueStreckenArray(strecken);
    for (int abschnitt = 1; abschnitt <= 2; ++abschnitt) {
        for (int j = 1; j <= AnzahlMastersDMSPositionen; ++j) {
            // Session 2 numbers continue after session 1. Every event is for sex 3 with Typ 1.
            const int nr = (abschnitt - 1) * AnzahlMastersDMSPositionen + j;
            StreckenTyp s = TeamStrecke(nr, abschnitt, 3, 1, 1, 1);
            SetzeStandardStrecke(s, MastersDMSStreckenNrZuPosition(abschnitt, j));
            strecken[static_cast<size_t>(nr)] = s;
        }
    }
    anzahl = static_cast<Byte>(AnzahlMastersDMSMeldePlaetze);
}

bool LegeDMSWettkampfAn(const QString& ordnerName, bool mitAufstellung)
{
    const QString ordner = OrdnerOderMeldung(ordnerName);
    StammDatenTyp stamm;
    // The folder must already hold master data that loads. Only then are the team values set and
    // saved; the name is copied because SpeichereStammdaten takes it by reference.
    if (ordner.isEmpty() || !LadeStammdaten(stamm, ordner, 0, false))
        return false;
    SetzeMannschaftsStammdaten(stamm, 5, 0);
    QString name = ordnerName;
    if (SpeichereStammdaten(stamm, name, 0, false) == SpeicherErgebnis::Fehler)
        return false;

    StreckenArrayTyp strecken;
    StartanzahlArray starts;
    Byte anzahl = 0;
    ErzeugeDMSStrecken(strecken, anzahl);
    NeueStartAnzahlen(starts);
    // Each later write comes before "&& ok", so it is still tried after an earlier failure, and ok
    // stays false once any write failed.
    bool ok = SpeichereStrecken(strecken, starts, anzahl, false, ordner) == SpeicherErgebnis::Geschrieben;
    if (mitAufstellung) {
        MeldungsArrayTyp listen;
        ErzeugeLeereDMSAufstellung(listen, true);
        ok = SchreibeAufstellung(ordner, listen, anzahl) == SpeicherErgebnis::Geschrieben && ok;
    }
    ok = SchreibeJahrgangJeStrecke(ordner, strecken, anzahl, "9999") == SpeicherErgebnis::Geschrieben && ok;
    return ok;
}

bool LegeMastersDMSWettkampfAn(MeldungsVerzeichnisTyp& wk, bool mitAufstellung)
{
    const QString ordnerName = wk.Verzeichnis.text();
    const QString ordner = OrdnerOderMeldung(ordnerName);
    StammDatenTyp stamm;
    if (ordner.isEmpty() || !LadeStammdaten(stamm, ordner, 0, false))
        return false;
    SetzeMannschaftsStammdaten(stamm, 3, 0);
    stamm.AnzahlAbschnitte = 2;
    QString name = ordnerName;
    if (SpeichereStammdaten(stamm, name, 0, false) == SpeicherErgebnis::Fehler)
        return false;

    StreckenArrayTyp strecken;
    StartanzahlArray starts;
    Byte anzahl = 0;
    ErzeugeMastersDMSStrecken(strecken, anzahl);
    NeueStartAnzahlen(starts);
    bool ok = SpeichereStrecken(strecken, starts, anzahl, false, ordner) == SpeicherErgebnis::Geschrieben;

    // wk is changed in place. The Team flags are cleared only when a line-up was asked for.
    wk.WKArt = WKArtenTyp::DMSM;
    if (mitAufstellung) {
        wk.Team[0] = false;
        wk.Team[1] = false;
    }
    wk.MaxAbschnitt = 2;

    // The Masters line-up is written whether or not one was asked for.
    MeldungsArrayTyp listen;
    NeueMeldungslisten(listen);
    ErzeugeLeereMastersDMSAufstellung(listen, strecken, anzahl);
    ok = SchreibeAufstellung(ordner, listen, anzahl) == SpeicherErgebnis::Geschrieben && ok;
    ok = SchreibeJahrgangJeStrecke(ordner, strecken, anzahl, MastersJahrgangBis()) == SpeicherErgebnis::Geschrieben
         && ok;
    return ok;
}

// --- Youth DMS -----------------------------------------------------------------------------------

int ZifferAnStelle(int zahl, int stelle)
{
    // Reads the digit at a position from the left of the decimal text. For example, 213 at
    // position 2 gives 1. A position beyond the text, a sign such as the "-" of -21, or a position
    // outside 1..3 gives 0.
    if (zahl == 0 || stelle < 1 || stelle > 3)
        return 0;
    const QString text = QString::number(zahl);
    if (stelle > text.size() || !text.at(stelle - 1).isDigit())
        return 0;
    return text.at(stelle - 1).digitValue();
}

DMSJAbschnittArray StandardDMSJBloecke(int anzahlAbschnitte)
{
    // The five blocks take strokes 4, 3, 2, 1 and 5 in this order. With at least two sessions, the
    // last two blocks go to session 2.
    const Byte lagen[DMSJBloecke] = {4, 3, 2, 1, 5};
    DMSJAbschnittArray bloecke{};
    for (int b = 0; b < DMSJBloecke; ++b) {
        bloecke[static_cast<size_t>(b)].Bezeichnung = lagen[b];
        bloecke[static_cast<size_t>(b)].Abschnitt = (b >= 3 && anzahlAbschnitte >= 2) ? 2 : 1;
    }
    return bloecke;
}

// Returns the first event among 1..anzahl that matches in distance text, sex, stroke and session,
// or 0 when none does.
int SucheStrecke(const StreckenArrayTyp& strecken, int anzahl, int bezeichnung, const QString& strecke, int abschnitt,
                 int geschlecht)
{
    for (int i = 1; i <= anzahl; ++i) {
        const StreckenTyp* s = StreckeAn(strecken, i);
        if (!s)
            break;
        if (s->Strecke.text() == strecke && s->Geschlecht == geschlecht && s->Bezeichnung == bezeichnung
            && s->Abschnitt == abschnitt)
            return i;
    }
    return 0;
}

void FuegeJahrgangAn(JahrgangsListe& liste, const JahrgangsTyp& vorlage, const DMSJKlassenTyp& klasse)
{
    JahrgangsTyp j = vorlage;
    j.Von = klasse.Jahrgaenge[0];
    j.Bis = klasse.Jahrgaenge[1];
    liste.push_back(j);
}

void ErzeugeDMSJStrecken(StreckenArrayTyp& strecken, Byte& anzahl, StammDatenTyp& stamm,
                         const DMSJKlassenArray& klassen, const DMSJAbschnittArray& bloecke, JahrgangsArray& listen)
{
    if (strecken.size() < StreckenPlaetze)
        strecken.resize(StreckenPlaetze);
    if (listen.size() < StreckenPlaetze)
        listen.resize(StreckenPlaetze);
    // The session count is capped at MaxAbschnitte; 0 means no cap on a class's shifted session.
    const int abschnitte = std::min<int>(stamm.AnzahlAbschnitte, MaxAbschnitte);

    // Used classes (numbers 1..11) in the order of their positions; other positions are unused.
    std::vector<int> folge;
    // A class whose ReihenfolgeAltersklassen is outside 1..DMSJKlassenAnzahl is never used.
    // Classes with the same order value follow by class number.
    for (int r = 1; r <= DMSJKlassenAnzahl; ++r)
        for (int d = 1; d <= DMSJKlassenAnzahl; ++d)
            if (klassen[static_cast<size_t>(d - 1)].ReihenfolgeAltersklassen == r)
                folge.push_back(d);

    // New events are appended after the incoming count; the caller passes 0 for a fresh programme.
    int n = anzahl;
    bool verschoben = false;
    for (int b = 1; b <= DMSJBloecke; ++b) {
        const DMSJAbschnittsTyp& block = bloecke[static_cast<size_t>(b - 1)];
        const int lage = block.Bezeichnung;
        for (size_t f = 0; f < folge.size(); ++f) {
            const int d = folge[f];
            const DMSJKlassenTyp& k = klassen[static_cast<size_t>(d - 1)];
            if (lage == 1 && !k.MitSchmetterling)
                continue;
            // Stroke 1 gives class 1 25 m and class 2 50 m. Other strokes give class 1 50 m.
            // Everything else swims 100 m.
            QString strecke = "100";
            if (lage == 1 && d == 1)
                strecke = "25";
            else if ((lage == 1 && d == 2) || (lage != 1 && d == 1))
                strecke = "50";
            // A class that starts after the first block's session shifts all its blocks. For
            // example, the first block in session 1 and Startabschnitt 2 give a shift of 1, so a
            // session-2 block moves to 3, capped at the session count.
            const int verschiebung = std::max(0, int(k.Startabschnitt) - int(bloecke[0].Abschnitt));
            if (verschiebung > 0)
                verschoben = true;
            int abschnitt = block.Abschnitt + verschiebung;
            if (abschnitte > 0)
                abschnitt = std::min(abschnitt, abschnitte);

            for (int stelle = 1; stelle <= 3; ++stelle) {
                const int geschlecht = ZifferAnStelle(k.ReihenfolgeGeschlechter, stelle);
                if (geschlecht < 1 || geschlecht > 3) // a digit above 3 is no sex
                    continue;
                int index = 0;
                // A combined class shares an event only with the class just before it in the
                // order, and only when that class is also combined with the same sex order. Its
                // years are then added to that event's list.
                if (k.Kombiniert && f > 0) {
                    const DMSJKlassenTyp& vorige = klassen[static_cast<size_t>(folge[f - 1] - 1)];
                    if (vorige.Kombiniert && vorige.ReihenfolgeGeschlechter == k.ReihenfolgeGeschlechter)
                        index = SucheStrecke(strecken, n, lage, strecke, abschnitt, geschlecht);
                }
                if (index > 0) {
                    JahrgangsListe& liste = listen[static_cast<size_t>(index)];
                    // A copy of the first year entry keeps that event's Nr and fields for the new
                    // class's range.
                    const JahrgangsTyp vorlage = liste.empty()
                                                     ? NeuerJahrgangsEintrag(static_cast<Word>(index),
                                                                             static_cast<Byte>(geschlecht))
                                                     : liste.front();
                    FuegeJahrgangAn(liste, vorlage, k);
                } else {
                    // At MaxWettkampfStrecken no event is added, and the map entry for this block,
                    // class and sex is left unset.
                    if (n >= MaxWettkampfStrecken)
                        continue;
                    index = ++n;
                    // Youth events get Counter 4 and Maximum 255.
                    StreckenTyp s = TeamStrecke(index, abschnitt, geschlecht, 0, 4, 255);
                    s.Bezeichnung = static_cast<Byte>(lage);
                    s.Strecke.setText(strecke);
                    strecken[static_cast<size_t>(index)] = s;
                    listen[static_cast<size_t>(index)].clear();
                    FuegeJahrgangAn(listen[static_cast<size_t>(index)],
                                    NeuerJahrgangsEintrag(static_cast<Word>(index), static_cast<Byte>(geschlecht)), k);
                }
                SetzeDMSJAbbildung(stamm, b, d, geschlecht, static_cast<Byte>(index));
            }
        }
    }
    anzahl = static_cast<Byte>(n);
    // Only a shifted class can put events out of session order, so sorting happens only then.
    // stamm.Manuell decides whether the event numbers follow the new positions.
    if (verschoben)
        SortiereStreckenNachAbschnitt(strecken, anzahl, abschnitte, stamm.Manuell, listen, stamm.DMSJAbbildung);
}

void SortiereStreckenNachAbschnitt(StreckenArrayTyp& strecken, int anzahl, int anzahlAbschnitte, bool umnummerieren,
                                   JahrgangsArray& listen, Byte (&abbildung)[5][11][3])
{
    // The count is capped to the array, whose slot 0 is unused.
    anzahl = std::min<int>({anzahl, MaxWettkampfStrecken, static_cast<int>(strecken.size()) - 1});
    if (anzahl <= 0)
        return;
    if (listen.size() < StreckenPlaetze)
        listen.resize(StreckenPlaetze);
    std::vector<int> reihenfolge; // old positions in their new order
    std::vector<bool> genommen(static_cast<size_t>(anzahl) + 1, false);
    // Events are taken session by session, keeping their order within a session. Sessions [2,1,2]
    // give the order 2, 1, 3. Events with a session outside 1..anzahlAbschnitte go to the end.
    for (int a = 1; a <= anzahlAbschnitte; ++a)
        for (int i = 1; i <= anzahl; ++i)
            if (strecken[static_cast<size_t>(i)].Abschnitt == a) {
                reihenfolge.push_back(i);
                genommen[static_cast<size_t>(i)] = true;
            }
    for (int i = 1; i <= anzahl; ++i)
        if (!genommen[static_cast<size_t>(i)])
            reihenfolge.push_back(i);

    std::vector<int> neuePosition(static_cast<size_t>(anzahl) + 1, 0);
    // Events and lists are copied or moved out first, so filling the positions in place overwrites
    // nothing still needed.
    const StreckenArrayTyp alteStrecken(strecken.begin(), strecken.begin() + anzahl + 1);
    std::vector<JahrgangsListe> alteListen(static_cast<size_t>(anzahl) + 1);
    for (int i = 1; i <= anzahl; ++i)
        alteListen[static_cast<size_t>(i)] = std::move(listen[static_cast<size_t>(i)]);
    for (size_t p = 0; p < reihenfolge.size(); ++p) {
        const int alt = reihenfolge[p];
        const int neu = static_cast<int>(p) + 1;
        neuePosition[static_cast<size_t>(alt)] = neu;
        strecken[static_cast<size_t>(neu)] = alteStrecken[static_cast<size_t>(alt)];
        if (umnummerieren)
            strecken[static_cast<size_t>(neu)].Nr = static_cast<Word>(neu);
        listen[static_cast<size_t>(neu)] = std::move(alteListen[static_cast<size_t>(alt)]);
        // The year entries always take the new position, even when the event numbers are kept.
        for (JahrgangsTyp& j : listen[static_cast<size_t>(neu)])
            j.Nr = static_cast<Word>(neu);
    }
    for (auto& block : abbildung)
        for (auto& klasse : block)
            for (Byte& wert : klasse)
                wert = (wert >= 1 && wert <= anzahl) ? static_cast<Byte>(neuePosition[wert]) : 0;
}

int DMSJKlasseZuJahrgang(const DMSJKlassenAnalyseArray& definition, const JahrgangsTyp& jahrgang)
{
    for (int c = 1; c <= DMSJKlassenAnzahl; ++c) {
        const DMSJKlassenTyp& k = definition[static_cast<size_t>(c - 1)].Klasse;
        // Returns the first class whose range holds the entry's whole range, compared as text by
        // VergleicheStr, or 0 when no class does.
        if (VergleicheStr(jahrgang.Von, k.Jahrgaenge[0]) >= 0 && VergleicheStr(jahrgang.Bis, k.Jahrgaenge[1]) <= 0)
            return c;
    }
    return 0;
}

bool PruefeGegenDefinitionsdatei(StreckenArrayTyp& strecken, int neu, int erwartet,
                                 const DMSJKlassenAnalyseArray& definition, const JahrgangsArray& listen)
{
    // A different event count asks the user; answering no aborts without changes.
    if (neu != erwartet
        && !Meldungen().frage(
            "Die Anzahl der Strecken stimmt nicht mit der der Definitions-Datei überein.\r\rTrotzdem ok?"))
        return false;
    for (int i = 1; i <= neu && static_cast<size_t>(i) < strecken.size() && static_cast<size_t>(i) < listen.size();
         ++i) {
        StreckenTyp& s = strecken[static_cast<size_t>(i)];
        // Events whose stroke or sex lies outside the bounds of the Staffeln table are skipped.
        if (s.Bezeichnung < 1 || s.Bezeichnung > 6 || s.Geschlecht < 1 || s.Geschlecht > 3)
            continue;
        for (const JahrgangsTyp& j : listen[static_cast<size_t>(i)]) {
            const int c = DMSJKlasseZuJahrgang(definition, j);
            if (c == 0)
                continue;
            const DMSJStaffelEintrag& e =
                definition[static_cast<size_t>(c - 1)].Staffeln[s.Bezeichnung - 1u][s.Geschlecht - 1u];
            // Only the first year entry with a class decides. Its relay entry gives the number and
            // distance, unless its WKNr is 0.
            if (e.WKNr != 0) {
                s.Nr = e.WKNr;
                s.Strecke.setBytes(e.Strecke.bytes());
            }
            break;
        }
    }
    return true;
}

bool ErzeugeDMSJWettkampfProgramm(StreckenArrayTyp& strecken, Byte& anzahl, StammDatenTyp& stamm,
                                  const DMSJKlassenAnalyseArray* definition, const DMSJAbschnittArray& bloecke)
{
    QString name = stamm.Verzeichnis.text();
    const QString ordner = OrdnerOderMeldung(name);
    DMSJKlassenArray klassen;
    if (ordner.isEmpty() || !LadeKlassen(klassen, stamm.ErsterAbschnitt, false, ordner))
        return false;
    // The incoming count is the one the definition file expects; it is reset to 0 so the generated
    // events start at 1.
    const int erwartet = anzahl;
    anzahl = 0;
    NeueStreckenArray(strecken);
    SetzeMannschaftsStammdaten(stamm, 5, 5);
    SpeichereStammdaten(stamm, name, 0, false);

    // A rebuild starts from an empty map.
    std::memset(stamm.DMSJAbbildung, 0, sizeof stamm.DMSJAbbildung);
    JahrgangsArray listen;
    NeueJahrgangslisten(listen);
    ErzeugeDMSJStrecken(strecken, anzahl, stamm, klassen, bloecke, listen);
    if (definition && !PruefeGegenDefinitionsdatei(strecken, anzahl, erwartet, *definition, listen))
        return false;
    // Only a failed write of the year lists makes the build fail; the result of saving the master
    // data is not checked.
    return SpeichereJahrgaenge(ordner, listen, anzahl) != SpeicherErgebnis::Fehler;
}

int RichteDMSJWettkampfEin(MeldungsVerzeichnisTyp& wk, const DMSJOberflaeche& oberflaeche)
{
    // 1 means the setup does not apply: the competition is neither normal nor youth DMS, its
    // folder is invalid, or a normal competition already has events.
    if (wk.WKArt != WKArtenTyp::Normal && wk.WKArt != WKArtenTyp::DMSJ)
        return 1;
    const QString ordner = OrdnerOderMeldung(wk.Verzeichnis.text());
    if (ordner.isEmpty())
        return 1;
    StreckenArrayTyp strecken;
    StartanzahlArray starts;
    Byte anzahl = 0;
    const bool mitStrecken = LadeStrecken(strecken, starts, anzahl, true, ordner);
    if (wk.WKArt != WKArtenTyp::DMSJ && mitStrecken)
        return 1;

    // wk is switched to youth DMS before the master data load, so the switch also stays in place
    // when 2 is returned.
    wk.WKArt = WKArtenTyp::DMSJ;
    wk.Team[0] = true;
    wk.Team[1] = true;
    StammDatenTyp stamm;
    if (!LadeStammdaten(stamm, ordner, 0, false))
        return 2;
    wk.MaxAbschnitt = stamm.AnzahlAbschnitte;
    DMSJAbschnittArray bloecke = StandardDMSJBloecke(stamm.AnzahlAbschnitte);
    DMSJKlassenArray klassen;
    InitialisiereDMSJKlassen(klassen, stamm.ErsterAbschnitt);
    // Without a settings dialog the result is 2. Otherwise the dialog's result is returned, and
    // only 1 goes on to build the programme.
    if (!oberflaeche.EinstellungenBearbeiten)
        return 2;
    const int ergebnis = oberflaeche.EinstellungenBearbeiten(stamm, bloecke, klassen, wk.Verzeichnis.text(), true,
                                                             stamm.AnzahlAbschnitte);
    if (ergebnis != 1)
        return ergebnis;
    // No definition file is passed, so the event count is not checked here.
    if (ErzeugeDMSJWettkampfProgramm(strecken, anzahl, stamm, nullptr, bloecke)) {
        SpeichereStrecken(strecken, starts, anzahl, false, ordner);
        QString name = wk.Verzeichnis.text();
        SpeichereStammdaten(stamm, name, 0, false);
        if (oberflaeche.StreckenEingeben)
            oberflaeche.StreckenEingeben(stamm);
    }
    return ergebnis;
}
