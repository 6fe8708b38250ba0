/*
 * Maps the standard distances, strokes, exercises, sexes and course letters between numbers,
 * stored stroke-distance codes and display texts. The constant tables in the anonymous namespace
 * are indexed by those numbers, and small helpers such as StaffelTrenner and ZahlAmAnfang pick
 * codes apart. The public routines chain them: LagenStrAusEingabe turns typed input into the
 * stored code that LagenStrLangtext and StreckenIndexZuLagenStr then read. Which 25 m and
 * open-water distances are visible, and whether the display form puts the distance first, depend
 * on the global settings read through G(). The combo and list fillers therefore follow those
 * settings as they stand when they run.
 */
#include "core/Strecken.h"

#include <array>

#include "core/Global.h"
#include "core/Texte.h"
#include "core/WettkampfDateien.h"

namespace {

// Index 0 is unused so that the distance number indexes the table directly.
// clang-format off
constexpr std::array<const char*, AnzahlStandardStrecken + 1> StandardCodes = {
    "",
    "S  25",   "S  50",   "S 100",   "S 200",   "R  25",   "R  50",   "R 100",   "R 200",
    "B  25",   "B  50",   "B 100",   "B 200",   "F  25",   "F  50",   "F 100",   "F 200",
    "F 400",   "F 800",   "F1500",   "L 100",   "L 200",   "L 400",   "F2500",   "F5000",
    "F7500",   "F10000",  "F25000",  "S  4x25", "S  4x50", "S 4x100", "R  4x25", "R  4x50",
    "R 4x100", "B  4x25", "B  4x50", "B 4x100", "F  4x25", "F  4x50", "F 4x100", "F 4x200",
    "L  4x25", "L  4x50", "L 4x100", "F3x1250",
};
// clang-format on

constexpr std::array<const char*, 10> LagenNamen = {
    "",
    "Schmetterling",
    "Rücken",
    "Brust",
    "Freistil",
    "Lagen",
    "Unbekannt",
    "Apnoe",
    "Immersion",
    "Oberfläche",
};
// The letter's position in this string is its stroke number and matches LagenNamen. The leading
// "-" holds place 0, so no real letter maps to 0.
constexpr char LagenZeichenListe[] = "-SRBFLUAIO";

constexpr std::array<const char*, 8> AusuebungsNamen = {
    "Ganze Lage",
    "Gleiten",
    "Beine",
    "Arme",
    "Start",
    "Wende",
    "Tauchen",
    "Sonstige",
};
// Position 0 is a blank, so a whole stroke (exercise 0) adds no visible letter. The other
// positions line up with AusuebungsNamen.
constexpr char AusuebungsZeichenListe[] = " gbaswt?";

// A distance's position in this list plus one is the split-time slot that ZwischenzeitIndex
// returns; for example, distance 15 is slot 4.
constexpr int ZwischenzeitStrecken[] = {3, 7, 11, 15, 16, 17, 18};

bool IstIn(int nr, std::initializer_list<int> menge)
{
    for (int m : menge)
        if (m == nr)
            return true;
    return false;
}

// Returns the position of the first relay separator, so "F 4x100" gives 3; -1 marks an individual
// code. Callers use the position both as the relay test and to split the swimmer count from the
// length.
int StaffelTrenner(const QString& code)
{
    for (int i = 0; i < code.size(); ++i)
        if (code[i] == u'x' || code[i] == u'X' || code[i] == u'*')
            return i;
    return -1;
}

// Leading blanks skipped, digits read up to the first other character; 0 when there are none.
int ZahlAmAnfang(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    long long wert = 0;
    // Only ASCII digits are read, because the value is formed by subtracting '0'. The cap stops
    // growth once the value reaches 100000000, so one more digit cannot overflow int.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128 && wert < 100000000) {
        wert = wert * 10 + (text[i].unicode() - '0');
        ++i;
    }
    return static_cast<int>(wert);
}

QString Lagenteil(QChar zeichen)
{
    // A letter that is not in LagenZeichenListe gives stroke 0, and LagenName then returns an
    // empty text.
    return LagenName(LagenNrAusZeichen(zeichen));
}

} // namespace

// --- Standard distances ---------------------------------------------------------------------------

QString StandardStrecken(int nr)
{
    // Index 0 of StandardCodes is the empty placeholder, so 0 is rejected here along with
    // negatives and numbers above 44.
    if (nr < 1 || nr > AnzahlStandardStrecken)
        return {};
    return QString::fromLatin1(StandardCodes[static_cast<size_t>(nr)]);
}

bool IstEinzelStrecke(int nr)
{
    return nr >= 1 && nr <= AnzahlEinzelStrecken;
}
bool Ist25erStrecke(int nr)
{
    return IstIn(nr, {1, 5, 9, 13, 28, 31, 34, 37, 41});
}
bool IstFreiwasserStrecke(int nr)
{
    return IstIn(nr, {23, 24, 25, 26, 27, 44});
}
bool HatFesteBahn(int nr)
{
    // Together, these sets decide in PasseBahnComboAn whether the course box stays enabled for a
    // distance.
    return Ist25erStrecke(nr) || nr == 20 || IstFreiwasserStrecke(nr);
}
bool IstLangeStrecke(int nr)
{
    return IstIn(nr, {18, 19, 27, 40});
}

bool IstStreckeSichtbar(int nr)
{
    if (Ist25erStrecke(nr))
        return G().Einstellungen->Auch25er;
    if (IstFreiwasserStrecke(nr))
        return G().Einstellungen->AuchOpenWater;
    return true;
}

int StreckenIndexZuLagenStr(const QString& code)
{
    // The relay-time mark and everything past 7 characters are dropped before comparing, so "B
    // 50s" finds the same number as "B  50".
    const QString ohne = LagenStrOhneKennung(code);
    for (int nr = 1; nr <= AnzahlStandardStrecken; ++nr)
        if (ohne == QLatin1String(StandardCodes[static_cast<size_t>(nr)]))
            return nr;
    return 0;
}

// This is a position, not the standard number. Hidden distances are skipped without being counted,
// so with 25 m distances hidden, "S  50" is position 1. That matches the row a combo filled in the
// same table order would show.
int AnzeigePositionZuLagenStr(const QString& code)
{
    int position = 0;
    for (int nr = 1; nr <= AnzahlStandardStrecken; ++nr) {
        if (!IstStreckeSichtbar(nr))
            continue;
        ++position;
        if (code == QLatin1String(StandardCodes[static_cast<size_t>(nr)]))
            return position;
    }
    return 0;
}

// --- Strokes, exercises, sexes --------------------------------------------------------------------

QString LagenName(int lage)
{
    if (lage < 1 || lage >= static_cast<int>(LagenNamen.size()))
        return {};
    return QString::fromUtf8(LagenNamen[static_cast<size_t>(lage)]);
}

QString LagenZeichen(int lage)
{
    // The letter comes from the name, so stroke 0 or an out-of-range number gives an empty text
    // rather than "-".
    return LagenName(lage).left(1);
}

int LagenNrAusZeichen(QChar zeichen)
{
    const int pos = QLatin1String(LagenZeichenListe).indexOf(zeichen);
    // indexOf gives -1 for an unknown letter and 0 for "-"; both are reported as 0.
    return pos < 1 ? 0 : pos;
}

QString AusuebungsName(int ausuebung)
{
    if (ausuebung < 0)
        return {};
    return QString::fromLatin1(AusuebungsNamen[static_cast<size_t>(std::min(ausuebung, 7))]);
}

QChar AusuebungsZeichen(int ausuebung)
{
    // A negative exercise means none and yields a blank, the same character as exercise 0.
    if (ausuebung < 0)
        return QChar(' ');
    return QChar(AusuebungsZeichenListe[std::min(ausuebung, 7)]);
}

QString GeschlechtsName(int geschlecht)
{
    switch (geschlecht) {
    case 1:
        return QStringLiteral("männlich");
    case 2:
        return QStringLiteral("weiblich");
    case 3:
        return QStringLiteral("gemischt");
    default:
        return {};
    }
}

// --- Codes -------------------------------------------------------------------------------------

bool IstStaffelLagenStr(const QString& code)
{
    return StaffelTrenner(code) >= 0;
}
bool IstStaffelzeit(const QString& code)
{
    // Any lowercase "s" counts, wherever it stands. In codes built by LagenStrAusEingabe it is the
    // last character.
    return code.contains(u's');
}

bool EntferneStaffelzeitKennung(QString& code)
{
    const qsizetype pos = code.indexOf(u's');
    if (pos < 0)
        return false;
    // Everything from the mark on is removed, including any character that follows it.
    code.truncate(pos);
    return true;
}

QString LagenStrOhneKennung(const QString& code)
{
    QString ohne = code;
    EntferneStaffelzeitKennung(ohne);
    // Cutting at 7 keeps an exercise letter after an individual code ("F 100g"). It drops the
    // eighth character after a relay code, such as the "g" in "F 4x100g".
    return ohne.left(7);
}

int StaffelAnzahlAusLagenStr(const QString& code)
{
    const int x = StaffelTrenner(code);
    if (x < 0)
        return 1;
    // The count is read between the stroke letter and the separator. In "F 4x100" the x is at 3,
    // so characters 1..2 (" 4") give 4; if no digits stand there, the result is 0.
    return ZahlAmAnfang(code.mid(1, x - 1));
}

QString StreckenLaengeAusLagenStr(const QString& code)
{
    const QString ohne = LagenStrOhneKennung(code);
    const int x = StaffelTrenner(ohne);
    // Without a separator, the length starts right after the stroke letter: "F 100" gives " 100",
    // which is trimmed to "100".
    const QString laenge = x >= 0 ? ohne.mid(x + 1) : ohne.mid(1);
    return laenge.trimmed().left(5);
}

QString LagenStrAnzeige(const QString& code, int ausuebung)
{
    QString anzeige = code.left(7);
    bool kennung;
    // With StreckenBezeichnungen the code is reversed. "B  50s" first loses its mark; its distance
    // "50" has at most 3 characters, so it gets a separating blank, giving "50 B". The mark then
    // returns, giving "50 Bs".
    if (G().Einstellungen->StreckenBezeichnungen) {
        kennung = EntferneStaffelzeitKennung(anzeige);
        const QString distanz = EntferneLeerzeichen(anzeige.mid(1));
        anzeige = distanz + (distanz.size() <= 3 ? QStringLiteral(" ") : QString()) + anzeige.left(1);
        if (kennung)
            anzeige += u's';
    } else {
        kennung = anzeige.contains(u's');
    }
    // Without a mark, the exercise letter is appended, which is a blank for exercise 0. With a
    // mark, the letter goes before the final "s", and exercise 0 adds nothing so that the mark
    // stays last.
    if (ausuebung >= 0) {
        if (!kennung)
            anzeige += AusuebungsZeichen(ausuebung);
        else if (ausuebung >= 1 && !anzeige.isEmpty())
            anzeige.insert(anzeige.size() - 1, AusuebungsZeichen(ausuebung));
    }
    return anzeige.left(8);
}

QString LagenStrAusEingabe(const QString& eingabe)
{
    QString text = eingabe.left(8);
    // Input that does not start with a digit is taken as already being in stored form and is only
    // cut to 7 characters.
    if (text.isEmpty() || text[0] < u'0' || text[0] > u'9')
        return text.left(7);
    const bool kennung = EntferneStaffelzeitKennung(text);
    // The text cannot be empty here, since its first character is a digit and the mark search
    // cannot remove that. For "4x100L": stroke "L", distance "4x100", relay width 6, giving "L
    // 4x100". "50Bs" gives "B  50" plus "s".
    const QChar lage = text.back();
    const QString distanz = text.left(text.size() - 1).trimmed();
    const int breite = IstStaffelLagenStr(text) ? 6 : 4;
    QString code = QString(lage) + distanz.rightJustified(breite, u' ');
    if (kennung)
        code += u's';
    return code.left(7);
}

QString LagenStrLangtext(const QString& code, int geschlecht)
{
    const QString gespeichert = LagenStrAusEingabe(code);
    if (gespeichert.isEmpty())
        return {};
    // The typed "100F" is first stored as "F 100"; its letter then gives the stroke name,
    // producing "100m Freistil".
    QString text = EntferneLeerzeichen(gespeichert.mid(1)) + QStringLiteral("m ") + Lagenteil(gespeichert[0]);
    const QString geschlechtsName = GeschlechtsName(geschlecht);
    if (!geschlechtsName.isEmpty())
        text += u' ' + geschlechtsName;
    return text.left(30);
}

// --- Events --------------------------------------------------------------------------------------

bool IstStaffelStrecke(int schwimmerProMannschaft)
{
    return schwimmerProMannschaft > 1;
}
int AnzahlSchwimmer(const StreckenTyp& strecke)
{
    return strecke.Counter;
}
bool IstGanzeLage(int ausuebung)
{
    return ausuebung == 0;
}

QString DistanzText(const StreckenTyp& strecke)
{
    if (IstStaffelStrecke(strecke.Counter))
        return (QString::number(strecke.Counter) + u'x' + strecke.Strecke.text()).left(8);
    return strecke.Strecke.text().left(8);
}

QString LagenStrZuStrecke(const StreckenTyp& strecke)
{
    const QString zeichen = LagenZeichen(strecke.Bezeichnung);
    QString code = zeichen + DistanzText(strecke);
    const int laenge = IstStaffelStrecke(strecke.Counter) ? 7 : 5;
    // Blanks are inserted after the stroke letter so the distance sits right-aligned like the
    // table codes. "F100" has 4 characters and becomes "F 100"; "F4x100" becomes "F 4x100". Codes
    // already at full width stay unchanged.
    if (code.size() < laenge)
        code.insert(zeichen.size(), Leerzeichen(laenge - static_cast<int>(code.size())));
    if (!IstGanzeLage(strecke.Ausuebung))
        code += AusuebungsZeichen(strecke.Ausuebung);
    return code.left(8);
}

int StreckenIndexZuStrecke(const StreckenTyp& strecke)
{
    const QString code = LagenStrZuStrecke(strecke);
    // An event with any exercise other than the whole stroke carries an extra letter. It therefore
    // matches no table code and gives 0.
    for (int nr = 1; nr <= AnzahlStandardStrecken; ++nr)
        if (code == QLatin1String(StandardCodes[static_cast<size_t>(nr)]))
            return nr;
    return 0;
}

QString StreckenText(const StreckenTyp& strecke, bool mitGeschlecht)
{
    QString text = DistanzText(strecke) + QStringLiteral("m ") + LagenName(strecke.Bezeichnung);
    if (!IstGanzeLage(strecke.Ausuebung))
        text += u' ' + AusuebungsName(strecke.Ausuebung);
    if (mitGeschlecht) {
        const QString geschlechtsName = GeschlechtsName(strecke.Geschlecht);
        if (!geschlechtsName.isEmpty())
            text += u' ' + geschlechtsName;
    }
    return text.left(40);
}

QString WKArtBezeichnung(QChar wkArt)
{
    QString stamm;
    // "V", "Z", "F" and "S" share the ending "lauf", giving e.g. "Vorlauf". "E" is returned whole,
    // and unknown letters give an empty text.
    switch (wkArt.unicode()) {
    case u'E':
        return QStringLiteral("Entscheidung");
    case u'V':
        stamm = QStringLiteral("Vor");
        break;
    case u'Z':
        stamm = QStringLiteral("Zwischen");
        break;
    case u'F':
        stamm = QStringLiteral("Final");
        break;
    case u'S':
        stamm = QStringLiteral("Spezial");
        break;
    default:
        return {};
    }
    return stamm + QStringLiteral("lauf");
}

// --- Courses -------------------------------------------------------------------------------------

QString BahnText(QChar bahn)
{
    switch (bahn.unicode()) {
    case u'K':
        return QStringLiteral("25m");
    case u'L':
        return QStringLiteral("50m");
    case u'O':
        return QStringLiteral("Open");
    case u'1':
        return QStringLiteral("16,6m");
    case u'2':
        return QStringLiteral("20m");
    case u'3':
        return QStringLiteral("33,3m");
    default:
        return QStringLiteral("?");
    }
}

QString BahnLaenge(QChar bahn)
{
    switch (bahn.unicode()) {
    case u'K':
        return QStringLiteral("25");
    case u'L':
        return QStringLiteral("50");
    case u'O':
        return QStringLiteral("FW");
    case u'1':
        return QStringLiteral("16");
    case u'2':
        return QStringLiteral("20");
    case u'3':
        return QStringLiteral("33");
    default:
        return QStringLiteral("?");
    }
}

QString BahnBezeichnung(QChar bahn)
{
    // Open water is named without the "m-Bahn" suffix that other letters get; "K" gives
    // "25m-Bahn", and an unknown letter gives "?m-Bahn".
    if (IstFreiwasser(bahn))
        return QStringLiteral("Open");
    return BahnLaenge(bahn) + QStringLiteral("m-Bahn");
}

QString BahnBezeichnungZuIndex(int index)
{
    static const char* const laengen[] = {"25", "50", "25/50", "16,6", "20", "33,3", "?"};
    // Index 3 is the combined "25/50" and index 7 is "?". The table is read at index - 1.
    if (index < 1 || index > 7)
        return {};
    return QString::fromLatin1(laengen[index - 1]) + QStringLiteral("m-Bahn");
}

QChar BahnZeichen(bool kurzbahn)
{
    return QChar(kurzbahn ? 'K' : 'L');
}
bool IstFreiwasser(QChar bahn)
{
    return bahn == u'O';
}
bool IstKeineLangbahn(QChar bahn)
{
    return bahn != u'L';
}

void FuegeOpenWaterEin(QStringList& eintraege, int form)
{
    eintraege << (form == 1 ? QStringLiteral("Open Water") : QStringLiteral("Open"));
}

bool PasseBahnComboAn(BahnComboZustand& combo, int nr)
{
    // A copy of the earlier state lets the result report whether the items or the selection
    // changed. A change of aktiviert alone is not reported.
    const BahnComboZustand vorher = combo;
    const QString open = BahnBezeichnung(QChar('O'));
    if (IstFreiwasserStrecke(nr)) {
        // The label is added only once, and the selection then points at it wherever it stands in
        // the list.
        if (!combo.eintraege.contains(open))
            combo.eintraege << open;
        combo.index = static_cast<int>(combo.eintraege.indexOf(open));
    } else {
        // For other distances every copy of the label is removed and the selection falls back to
        // the first entry.
        combo.eintraege.removeAll(open);
        combo.index = 0;
    }
    combo.aktiviert = !HatFesteBahn(nr);
    return combo.eintraege != vorher.eintraege || combo.index != vorher.index;
}

// --- Split times and points -----------------------------------------------------------------------

int ZwischenzeitIndex(int nr)
{
    for (int i = 0; i < 7; ++i)
        if (ZwischenzeitStrecken[i] == nr)
            return i + 1;
    return 0;
}

bool IstZwischenzeitStrecke(int nr, bool ausschluss)
{
    // The exclusion flag overrides the distance, so an excluded split-time distance reports false.
    return !ausschluss && ZwischenzeitIndex(nr) > 0;
}

QChar ZwischenzeitZeichen(bool zwischenzeit)
{
    return QChar(zwischenzeit ? 'Z' : ' ');
}

int PunkteTabellenIndex(int art, int nr)
{
    // Distances 1..19 alike for every kind; the 25 m distances have no place.
    static const int bis19[] = {0, 0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 13, 14, 15};
    if (art < 1 || art > 3)
        return 0;
    if (nr >= 1 && nr <= 19)
        return bis19[nr];
    // Kind 1 has no place for 20 and puts 21 and 22 at 16 and 17. Kinds 2 and 3 give 20 place 16
    // and shift 21 and 22 up by one. Only kind 3 has a place for 23, at 19.
    switch (nr) {
    case 20:
        return art == 1 ? 0 : 16;
    case 21:
        return art == 1 ? 16 : 17;
    case 22:
        return art == 1 ? 17 : 18;
    case 23:
        return art == 3 ? 19 : 0;
    default:
        return 0;
    }
}

StreckenSchluesselTeile ZerlegeStreckenSchluessel(int schluessel)
{
    // Example: key 215 gives distance 15 and course 2.
    return {schluessel % 100, schluessel / 100};
}

// --- Lists of distances ----------------------------------------------------------------------------

void FuelleStreckenCombo(TextListe& combo)
{
    // Only individual distances 1..27 are offered, in table order, with hidden 25 m and open-water
    // distances skipped; the row positions therefore match AnzeigePositionZuLagenStr.
    for (int nr = 1; nr <= AnzahlEinzelStrecken; ++nr)
        if (IstStreckeSichtbar(nr))
            combo.append({LagenStrAnzeige(StandardStrecken(nr)), nr});
}

void FuelleStaffelStreckenListe(TextListe& liste, bool openWater, bool mit25)
{
    // Entries are told apart by display text. The first entry with a given text wins, and later
    // duplicates, including entries already in the list, are skipped.
    const auto fuegeHinzu = [&liste](const QString& code, int objekt) {
        const QString text = LagenStrAnzeige(code);
        for (const auto& eintrag : liste)
            if (eintrag.text == text)
                return;
        liste.append({text, objekt});
    };
    const auto staffel = [](QChar lage, int anzahl, const QString& laenge) {
        // Builds the stored relay code: "F" with 4 and "100" gives "F 4x100". rightJustified does
        // not cut, so "12x200" fills all 6 places.
        return QString(lage) + QStringLiteral("%1x%2").arg(anzahl).arg(laenge).rightJustified(6, u' ');
    };

    // The open-water list holds only freestyle relays of 3 and 4 swimmers, all with object 0, and
    // leaves out the pool relays.
    if (openWater) {
        for (int anzahl : {3, 4})
            for (const char* laenge : {"500", "650", "1000", "1250", "1500"})
                fuegeHinzu(staffel(u'F', anzahl, QString::fromLatin1(laenge)), 0);
        return;
    }

    // Standard relays are added first with their numbers. When a generated code below matches one,
    // such as "F 4x100", the numbered entry is kept. Number 44 lies outside this range and is not
    // offered here.
    for (int nr = 28; nr <= 43; ++nr)
        if (mit25 || !Ist25erStrecke(nr))
            fuegeHinzu(StandardStrecken(nr), nr);

    for (QChar lage : {u'S', u'R', u'B', u'F', u'L'}) {
        const bool lagen = lage == u'L';
        QStringList laengen;
        if (mit25)
            laengen << QStringLiteral("25");
        laengen << QStringLiteral("50") << QStringLiteral("100");
        if (!lagen)
            laengen << QStringLiteral("200");
        // Medley relays get no 200 and fewer team sizes than the single-stroke relays.
        const QList<int> anzahlen = lagen ? QList<int> {4, 8, 12, 16} : QList<int> {4, 6, 8, 10, 12, 16};
        for (const QString& laenge : laengen)
            for (int anzahl : anzahlen)
                fuegeHinzu(staffel(lage, anzahl, laenge), 0);
    }
}
