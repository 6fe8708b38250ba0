/*
 * Implements the result reader and the helpers its keyword handlers share. LeseDatei resets
 * everything read, then pulls lines through NaechsteZeile, where a line given back comes first.
 * The header decides between the LENEX walkers, which take over at the MEET element, and the DSV
 * handlers, which get every line once a DSV result list is recognised. Handlers fill the working
 * record FUebergabeDaten and then call HaengeErgebnisAn. That call puts a copy in front of FPlatz
 * as a result, indexed by id, event number and round, or chains it below the current result Runter
 * as a split. FuegeZwischenzeitEin and FuegeStaffelteilnehmerEin keep each result's chain ordered:
 * splits longest first, then members by start position.
 */
#include "results/Protokoll.h"

#include <algorithm>

#include "core/Datum.h"
#include "core/Global.h"
#include "core/Strecken.h"
#include "exchange/DSVFormat.h"
#include "results/DSVErgebnisListe.h"
#include "results/LenexErgebnisse.h"
#include "exchange/LenexArchiv.h"
#include "exchange/LenexAttribute.h"
#include <QFileInfo>

namespace {

// The text of every unset section date and of any section number outside 1..MaxAbschnitte.
constexpr char UnbekanntesDatum[] = "00.00.0000";
// Reaction time of every record made by NeuerUebergabeEintrag.
constexpr char ReaktionszeitLeer[] = "+0,00";

} // namespace

// ---- Competition data ---------------------------------------------------------------------------

QString AbschnittsDatum(const DatenTyp& daten, int nr)
{
    // Section numbers are 1-based, so 0 or 21 return the unknown date instead of indexing outside
    // DatumNeu.
    if (nr < 1 || nr > MaxAbschnitte)
        return QString::fromLatin1(UnbekanntesDatum);
    return daten.DatumNeu[nr - 1].text();
}

void InitialisiereWettkampfdaten(DatenTyp& daten, QChar bahn)
{
    daten.Bahn = Cp1252::encodeChar(bahn);
    daten.Nachweis = 1;
    daten.Timing = 0;
    daten.MitHandicaps = false;
    daten.MitWertung = false;
    const Str8 ohneWettkampf = MakeStr<8>(QStringLiteral("@"));
    // Rows 0 through MaxWettkampfZeilen inclusive, which is every entry of Strecken; for example,
    // row 17 gets WKNr 17 and Reihenfolge 17.
    for (int i = 0; i <= MaxWettkampfZeilen; ++i) {
        UStreckenTyp& s = daten.Strecken[i];
        s.WKNr = static_cast<Word>(i);
        s.Reihenfolge = static_cast<Word>(i);
        s.LagenStr = ohneWettkampf;
        s.Geschl = 0;
        s.Abschnitt = 0;
        s.WKArt = 'E';
        s.Typ = bahn == u'O' ? 2 : 0;
        s.IstStaffelTeilstrecke = false;
        s.Ausuebung = 0;
    }
    const Str10 unbekannt = MakeStr<10>(QString::fromLatin1(UnbekanntesDatum));
    for (Str10& d : daten.DatumNeu)
        d = unbekannt;
}

// ---- Persons and relays of a file ---------------------------------------------------------------

const PDatenTyp* PersonenListe::suche(Integer id) const
{
    const auto it = index_.constFind(id);
    // A pointer into the deque; emplace_back on a deque keeps element addresses, so it stays valid
    // until leeren.
    return it == index_.cend() ? nullptr : &eintraege_[static_cast<size_t>(*it)].second;
}

bool PersonenListe::merke(const PDatenTyp& daten, Integer id)
{
    // On a duplicate id the first data is kept and the new data is dropped; MerkePerson ignores
    // the false.
    if (index_.contains(id))
        return false;
    // The index is the entry's position before the append, so the first entry gets 0.
    index_.insert(id, static_cast<int>(eintraege_.size()));
    eintraege_.emplace_back(id, daten);
    return true;
}

void PersonenListe::leeren()
{
    eintraege_.clear();
    index_.clear();
}

void MerkePerson(PersonenListe& liste, const UebergabeTyp& datensatz, Integer id)
{
    liste.merke(datensatz.PDaten, id);
}

const PDatenTyp* SucheListenperson(const PersonenListe& liste, Integer id) { return liste.suche(id); }

// ---- Hand-over records --------------------------------------------------------------------------

UebergabeTyp NeuerUebergabeEintrag()
{
    // Built once; each call returns a copy, so changing a returned record never changes the
    // template.
    static const UebergabeTyp vorlage = [] {
        UebergabeTyp satz;
        satz.ReaktionsZeit = QString::fromLatin1(ReaktionszeitLeer);
        return satz;
    }();
    return vorlage;
}

void UebergabeEintragZuruecksetzen(UebergabeTyp& datensatz)
{
    datensatz.VRArt = 0;
    datensatz.Punkte = 0;
    datensatz.Startzeit = false;
    datensatz.Position = 0;
    datensatz.Datum = 0;
    datensatz.StaffelID = 0;
    datensatz.StaffelPosition = 0;
    datensatz.WKNr = 0;
    datensatz.Reihenfolge = 0;
    datensatz.Ausuebung = 0;
    datensatz.PDaten.Ausnahmen.clear();
    // Nation list reset to first entry 1, the other two 0.
    datensatz.PDaten.Staatsangehoerigkeit[0] = 1;
    datensatz.PDaten.Staatsangehoerigkeit[1] = 0;
    datensatz.PDaten.Staatsangehoerigkeit[2] = 0;
    datensatz.PDaten.Handicap = false;
    std::fill(std::begin(datensatz.PDaten.Handicaps), std::end(datensatz.PDaten.Handicaps), Byte{0});
    datensatz.PDaten.StartRecht = 1;
}

void UebergabeEintragInitialisieren(UebergabeTyp& datensatz, Byte platz, Byte geschlecht)
{
    PDatenTyp& p = datensatz.PDaten;
    p.Vorname.clear();
    p.Nachname.clear();
    p.Jahrgang.clear();
    p.PassNr.clear();
    p.DBSID.clear();
    p.IPCID.clear();
    // While this flag is set, HaengeErgebnisAn chains the record below Runter instead of adding it
    // as a new result.
    datensatz.ZwischenZeit = true;
    datensatz.LagenStr.clear();
    datensatz.Zeit.clear();
    datensatz.Platzierung = platz;
    p.Geschlecht = geschlecht;
    p.Von.clear();
    p.Bis.clear();
    datensatz.Count = 1;
    // The reset runs last and sets the remaining counters and person flags.
    UebergabeEintragZuruecksetzen(datensatz);
}

bool IstNeueMannschaft(const UebergabeListe& liste, const UebergabeTyp& datensatz, const QString& von,
                       const QString& bis)
{
    for (const UebergabeTyp& k : liste) {
        // The search covers only the leading run of nodes with a relay code and stops at the first
        // node without one.
        if (!IstStaffelLagenStr(k.LagenStr.text()))
            break;
        if (k.PDaten.Vorname == datensatz.PDaten.Vorname && k.PDaten.Von.text() == von && k.PDaten.Bis.text() == bis)
            return false;
    }
    return true;
}

void FuegeNachPersonEin(UebergabeListe& liste, const UebergabeTyp& datensatz)
{
    const bool staffel = IstStaffelLagenStr(datensatz.LagenStr.text());
    const auto gleich = [&](const UebergabeTyp& k) {
        return k.PDaten.Vorname == datensatz.PDaten.Vorname && k.PDaten.Nachname == datensatz.PDaten.Nachname &&
               (!staffel || (k.PDaten.Von == datensatz.PDaten.Von && k.PDaten.Bis == datensatz.PDaten.Bis));
    };
    // This finds the first node of the same person, or the end when there is none. The loop then
    // walks past that run. For [A, A, B], a new A goes in before B.
    auto it = std::find_if(liste.begin(), liste.end(), gleich);
    while (it != liste.end() && gleich(*it))
        ++it;
    liste.insert(it, datensatz);
}

QString RichteStreckentextAus(const QString& code)
{
    if (code.isEmpty())
        return code;
    // The width is 7 for codes holding "x" (relays) and 5 otherwise. Blanks go in after the first
    // character: "F50" becomes "F  50" and "L4x100" becomes "L 4x100". Codes that are already wide
    // enough stay unchanged.
    const qsizetype breite = code.contains(u'x') ? 7 : 5;
    QString ergebnis = code;
    if (ergebnis.size() < breite)
        ergebnis.insert(1, QString(breite - ergebnis.size(), u' '));
    return ergebnis;
}

QString ZeittextAuffuellen(const QString& zeit)
{
    // For example, "1:02,34" (7 characters) becomes " 1:02,34"; other lengths pass through
    // unchanged.
    return (zeit.size() == 7 || zeit.size() == 10) ? u' ' + zeit : zeit;
}

QString GeschlechtsSuffix(int geschlecht)
{
    switch (geschlecht) {
    case 1:
        return QStringLiteral(" (M)");
    case 2:
        return QStringLiteral(" (W)");
    case 3:
        return QStringLiteral(" (G)");
    default:
        return {};
    }
}

QString StaffelnameMitGeschlecht(const QString& name, int geschlecht)
{
    if (!name.contains(QLatin1String("MANNSCHAFT"), Qt::CaseInsensitive))
        return name;
    QString ergebnis = name;
    // The last four characters are dropped when the name ends in ")", so "Mannschaft 1 (M)" with
    // sex 2 becomes "Mannschaft 1 (W)". Sex 0 removes the suffix and appends none.
    if (ergebnis.size() >= 4 && ergebnis.endsWith(u')'))
        ergebnis.chop(4);
    return ergebnis + GeschlechtsSuffix(geschlecht);
}

// Split nodes carry a distance code and member nodes don't; both insert functions use this to tell
// the two runs of a chain apart.
bool IstTeilnehmerKnoten(const UebergabeTyp& knoten) { return knoten.LagenStr.isEmpty(); }

// ---- The reader ---------------------------------------------------------------------------------

TProtokoll::TProtokoll()
    : FUebergabeDaten(NeuerUebergabeEintrag()), FWKDaten(std::make_unique<DatenTyp>())
{
}

TProtokoll::~TProtokoll() = default;

void TProtokoll::ProtokolldateiAuswerten(const QString& ordner, const QString& dateiname)
{
    // Matches ".LXF" anywhere in the upper-cased name, not only at the end.
    LXF = dateiname.toUpper().contains(QLatin1String(".LXF"));
    // A ".lxf" is unpacked into memory; without a ".lef" inside, the box has been shown and nothing
    // is read.
    if (!LadeLenexDatei(Datei, ordner, dateiname)) {
        // The reset also empties the hand-over list, so results of an earlier file are not handed
        // on.
        InitialisiereGelesenes();
        return;
    }
    Auswerten();
}

void TProtokoll::ProtokolldatenAuswerten(const QByteArray& inhalt, const QString& dateiname)
{
    LXF = dateiname.toUpper().contains(QLatin1String(".LXF"));
    if (LXF) {
        const std::optional<LenexEintrag> eintrag = ErsterLenexEintrag(inhalt);
        // An archive without an entry gets an error message and an empty reader, but no exception.
        if (!eintrag) {
            InitialisiereGelesenes();
            Meldungen().fehler(QStringLiteral("Die Datei \"%1\" enthält keine LENEX-Datei!").arg(dateiname));
            return;
        }
        // The unpacked entry is loaded under its base name with ".lef", so later messages name the
        // inner file.
        Datei.LadenAusDaten(eintrag->Inhalt, QFileInfo(eintrag->Name).completeBaseName() + QStringLiteral(".lef"));
    } else {
        Datei.LadenAusDaten(inhalt, dateiname);
    }
    Auswerten();
}

UebergabeListe TProtokoll::UebergabelisteEntnehmen()
{
    UebergabeListe liste;
    // The index and Runter are cleared too, so no later lookup or split reaches nodes of the
    // returned list.
    liste.swap(FPlatz);
    FErgebnisIndex.clear();
    Runter = nullptr;
    return liste;
}

void TProtokoll::Auswerten()
{
    try {
        LeseDatei();
    } catch (const EProtokollException&) {
        // A refused file hands nothing over, not even what was read before the faulty line.
        UebergabelisteEntnehmen();
        // Rethrown, so the caller still sees the refusal.
        throw;
    }
}

void TProtokoll::InitialisiereGelesenes()
{
    Verein = false;
    Vereinsliste = false;
    Lenex = false;
    FormatOK = false;
    Utf = false;
    Drei = false;
    Beenden = false;
    FIstOpenWater = false;
    FFormat = 2;
    WKArt = 'E';
    Reihenfolge = 0;
    RelayID = 0;
    // A line given back during an earlier read must not come first in this one.
    FZurueckgestellt.reset();
    FHinweise.clear();
    UebergabelisteEntnehmen();
    FUebergabeDaten = NeuerUebergabeEintrag();
    FEvents.clear();
    FAgeGroups.clear();
    FPersonen.leeren();
    FStaffeln.leeren();
    FZeilenIndex.clear();
    // Marks the row index stale, so ZeileZuWettkampf rebuilds it from the new events.
    FZeilenIndexGueltig = false;
    FWertungsIndex.clear();

    DatenTyp& d = *FWKDaten;
    d = DatenTyp{};
    InitialisiereWettkampfdaten(d, u' ');
    d.Datum.clear();
    d.Anzahl = 0;
    d.Abschnitte = 0;
    d.ErsterAbschnitt = 65535;
    d.LetzterAbschnitt = 0;
    // Rows 1..999 lose the "@" and the open-water type set just above and start in section 1 with
    // no distance; row 0 keeps "@".
    for (int i = 1; i <= MaxWettkampfZeilen; ++i) {
        UStreckenTyp& s = d.Strecken[i];
        s.Abschnitt = 1;
        s.LagenStr.clear();
        s.WKArt = 'E';
        s.Typ = 0;
    }
    d.MitReaktionszeiten = false;
}

// More lines remain while a line was given back, even at end of file.
bool TProtokoll::HatWeitereZeilen() const { return FZurueckgestellt.has_value() || !Datei.Eof(); }

bool TProtokoll::NaechsteZeile(QString& zeile)
{
    if (FZurueckgestellt) {
        zeile = std::move(*FZurueckgestellt);
        FZurueckgestellt.reset();
        return true;
    }
    if (Datei.Eof()) {
        zeile.clear();
        return false;
    }
    // Decoded with the LENEX and UTF flags as earlier lines left them.
    Datei.ZeileEinlesen(zeile, Lenex, false, Utf);
    return true;
}

void TProtokoll::LeseDatei()
{
    InitialisiereGelesenes();
    TDSVErgebnisliste dsv(*this);
    TLenexErgebnisse lenex(*this);
    while (!Beenden && NaechsteZeile(Hilf)) {
        // The header decides the kind of file; once it is known, the data lines are not searched for
        // it again (UTF-16 needles: a Latin-1 needle is converted on every search).
        if (!Utf && Hilf.contains(u"UTF-8"))
            Utf = true;
        if (Lenex) {
            // Everything up to the meet is read over; the walkers read the meet to its end.
            const LenexElement e = ErkenneLenexElement(Hilf);
            // Both a start tag and a self-closing MEET go to the walker; a MEET end tag is
            // skipped.
            if (e.name == u"MEET" && e.art != LenexElementArt::Ende)
                lenex.LeseMeet(Hilf);
            continue;
        }
        if (!FormatOK) {
            if (Hilf.contains(u"<LENEX")) {
                Lenex = true;
                QString wurzel = Hilf;
                // Drei is set only when the version attribute is exactly "3.0". The attribute is
                // read from a copy of the line.
                Drei = LeseAttribut(wurzel, "version") == u"3.0";
                continue;
            }
            // A line with "VEREINSERGEBNISLISTE:" also contains "ERGEBNISLISTE", so it sets both
            // FormatOK and Vereinsliste.
            if (Hilf.contains(u"ERGEBNISLISTE"))
                FormatOK = true;
            if (Hilf.contains(u"VEREINSERGEBNISLISTE:"))
                Vereinsliste = true;
        }
        // FORMAT lines are handled even after the format is known.
        if (Hilf.contains(u"FORMAT:"))
            LeseDSVFormatZeile(Hilf, u"ergebnisliste", Datei, Utf, Vereinsliste, FormatOK, FFormat);
        // Lines before a DSV result list is recognised never reach the handlers.
        if (!FormatOK)
            continue;
        dsv.ZeileVerarbeiten(Hilf);
    }
    if (!FormatOK)
        Datei.FalschesFormat();
    // The throw comes before the notes warning, so a file without own-club data shows no notes.
    if (FPlatz.empty())
        KeineDatenFuerVerein();
    if (!FHinweise.isEmpty())
        Meldungen().warnung(QStringLiteral("Beim Lesen der Datei \"%1\" wurde nicht alles übernommen:\n")
                                .arg(Datei.Dateiname()) +
                            FHinweise.join(u'\n'));
    DatenTyp& d = *FWKDaten;
    if (d.Abschnitte > 0)
        d.Datum = DatumsBereichText(AbschnittsDatum(d, 1), AbschnittsDatum(d, d.Abschnitte)).left(17);
}

void TProtokoll::KeineDatenFuerVerein() const
{
    throw EProtokollException(
        QStringLiteral("Es konnten keine auswertbaren Daten für den Verein \"%1\" gefunden werden!")
            .arg(G().EigenerVerein.Name));
}

// ---- Operations on the hand-over list -----------------------------------------------------------

void TProtokoll::ErgebnisVorne(const UebergabeTyp& satz)
{
    FPlatz.push_front(satz);
    // Down is cleared so the new result carries no chain copied from the working record; Runter
    // then points at it, and following splits chain beneath it.
    UebergabeTyp* knoten = &FPlatz.front();
    knoten->Down.clear();
    FErgebnisIndex.insert(ErgebnisSchluessel{knoten->PersonID, knoten->WKNr, knoten->WKArt}, knoten);
    Runter = knoten;
}

Word TProtokoll::AbschnittsTag(int abschnitt) const
{
    if (abschnitt < 1 || abschnitt > MaxAbschnitte)
        return 0;
    // Every result needs the day of its section; parse each section date once.
    TagDesAbschnitts& t = FAbschnittsTage[static_cast<size_t>(abschnitt - 1)];
    const Str10& text = FWKDaten->DatumNeu[abschnitt - 1];
    // The cached day is reused only while the section's text is unchanged, so a rewritten date is
    // parsed again. An invalid date caches 0.
    if (!t.bekannt || !(t.text == text)) {
        const Word tag = DatumAusText(text.text());
        t.text = text;
        t.tag = IstDatumGueltig(tag) ? tag : Word{0};
        t.bekannt = true;
    }
    return t.tag;
}

void TProtokoll::HaengeErgebnisAn(int zeile, Byte position, const QString& zeit, bool typBehalten,
                                  const QString& mannschaft)
{
    UebergabeTyp& w = FUebergabeDaten;
    // A split that arrives with no current result is dropped.
    if (w.ZwischenZeit && Runter == nullptr)
        return;
    const DatenTyp& d = *FWKDaten;
    // Out-of-range rows are clamped: 1200 uses row 999 and -3 uses row 0. WKNr holds this row, not
    // the file's event number.
    const UStreckenTyp& s = d.Strecken[std::clamp(zeile, 0, MaxWettkampfZeilen)];
    w.Mannschaftsname = mannschaft;
    w.WKNr = static_cast<Word>(std::clamp(zeile, 0, MaxWettkampfZeilen));
    w.Zeit = zeit;
    // With typBehalten set, the record keeps the Typ a handler gave it.
    if (!typBehalten)
        w.Typ = s.Typ;
    KopiereStr(w.LagenStr, s.LagenStr);
    w.Abschnitt = s.Abschnitt;
    w.Datum = AbschnittsTag(s.Abschnitt);
    w.WKGeschlecht = s.Geschl;
    w.Reihenfolge = s.Reihenfolge;
    w.Ausuebung = s.Ausuebung;
    w.WKArt = s.WKArt;
    w.BestDifferenz.clear();
    w.BestArt = ' ';
    w.VRArt = 0;
    w.Startzeit = false;
    w.Position = position;
    // Relay team names get the event's sex suffix.
    if (IstStaffelLagenStr(w.LagenStr.text()))
        w.PDaten.Vorname = StaffelnameMitGeschlecht(w.PDaten.Vorname.text(), w.WKGeschlecht);
    if (w.ZwischenZeit) {
        // The split goes behind the last node below Runter, and its own chain is emptied.
        Runter->Down.push_back(w);
        Runter->Down.back().Down.clear();
    } else {
        ErgebnisVorne(w);
    }
}

std::vector<UebergabeTyp*> TProtokoll::SucheErgebnisse(Integer personID, Word wkNr, char wkArt) const
{
    // The multi-hash gives the newest first, as the list holds them.
    std::vector<UebergabeTyp*> gefunden;
    // Only results added by ErgebnisVorne are indexed; splits and members in Down are not.
    auto [von, bis] = FErgebnisIndex.equal_range(ErgebnisSchluessel{personID, wkNr, wkArt});
    for (; von != bis; ++von)
        gefunden.push_back(*von);
    return gefunden;
}

bool TProtokoll::FuegeZwischenzeitEin(UebergabeTyp& ergebnis, const UebergabeTyp& satz)
{
    std::vector<UebergabeTyp>& kette = ergebnis.Down;
    auto it = kette.begin();
    for (; it != kette.end(); ++it) {
        // Splits are kept longest first and in front of the first member node. With lengths [200,
        // 100], a 150 goes between them, while a second 100 returns false and nothing is inserted.
        if (IstTeilnehmerKnoten(*it) || it->Laenge < satz.Laenge)
            break;
        if (it->Laenge == satz.Laenge)
            return false;
    }
    it = kette.insert(it, satz);
    it->Down.clear();
    return true;
}

bool TProtokoll::FuegeStaffelteilnehmerEin(UebergabeTyp& ergebnis, const UebergabeTyp& satz)
{
    std::vector<UebergabeTyp>& kette = ergebnis.Down;
    // Members start at the first member node and are kept ascending by StaffelPosition. With [1,
    // 3], a 2 goes between them, while a second 3 returns false.
    auto it = std::find_if(kette.begin(), kette.end(), IstTeilnehmerKnoten);
    for (; it != kette.end(); ++it) {
        if (it->StaffelPosition > satz.StaffelPosition)
            break;
        if (it->StaffelPosition == satz.StaffelPosition)
            return false;
    }
    it = kette.insert(it, satz);
    it->Down.clear();
    return true;
}

void TProtokoll::SetzeWertungsklasse()
{
    UebergabeTyp& w = FUebergabeDaten;
    const auto it = FWertungsIndex.constFind({w.WertungID, Integer{w.WKNr}});
    // Without a matching class, the year range is left empty, that is open.
    if (it == FWertungsIndex.cend()) {
        w.PDaten.Von.clear();
        w.PDaten.Bis.clear();
    } else {
        w.PDaten.Von = it->Von;
        w.PDaten.Bis = it->Bis;
    }
}

int TProtokoll::ZeileZuWettkampf(Integer wkNr) const
{
    // Rebuilt lazily after new events. For an event id listed twice, the first row wins.
    if (!FZeilenIndexGueltig) {
        FZeilenIndex.clear();
        for (const EventTyp& e : FEvents)
            if (!FZeilenIndex.contains(e.EventID))
                FZeilenIndex.insert(e.EventID, e.StreckenID);
        FZeilenIndexGueltig = true;
    }
    const int zeile = FZeilenIndex.value(wkNr, 0);
    // An unknown event number and a row outside 0..999 both give row 0.
    return (zeile >= 0 && zeile <= MaxWettkampfZeilen) ? zeile : 0;
}

void TProtokoll::UebernimmWettkampfangaben()
{
    UebergabeTyp& w = FUebergabeDaten;
    const DatenTyp& d = *FWKDaten;
    // An event number never defined uses row 0.
    const UStreckenTyp& s = d.Strecken[ZeileZuWettkampf(w.WKNr)];
    w.Typ = s.Typ;
    KopiereStr(w.LagenStr, s.LagenStr);
    w.Abschnitt = s.Abschnitt;
    w.Datum = AbschnittsTag(s.Abschnitt);
    w.WKGeschlecht = s.Geschl;
    w.Ausuebung = s.Ausuebung;
    w.Reihenfolge = s.Reihenfolge;
    w.BestDifferenz.clear();
    w.BestArt = ' ';
    w.VRArt = 0;
    w.Startzeit = false;
}
