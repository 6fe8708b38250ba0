#pragma once

// Distances, strokes, courses and event texts.
//
// Every time, best time and record is filed under one of 44 standard distances (1..27 individual,
// 28..44 relays); the number indexes every time and record table of the data files, so the table
// below must never change its order. A distance is named by its stroke-distance code ("LagenStr"):
// the stroke letter, the distance right-aligned in 4 places (relays 6), an optional exercise letter
// and an optional relay-time mark "s" ("F 100", "L 4x100", "B  50s").
//
// Texts are QStrings; a result that goes into a short-text field is cut at that field's capacity,
// named in the comment. Values out of range never read outside a table; they give an empty text,
// 0 or no unless a routine says otherwise.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/Feldtypen.h"

struct StreckenTyp;

inline constexpr int AnzahlStandardStrecken = 44;
inline constexpr int AnzahlEinzelStrecken = 27; // per-person best-time tables have these places

// An entry of a text list: the text shown and the number kept with it (0 = none).
struct TextListenEintrag {
    QString text;
    int objekt = 0;
    bool operator==(const TextListenEintrag&) const = default;
};
using TextListe = QList<TextListenEintrag>;

// --- Standard distances ---------------------------------------------------------------------------

// The code of standard distance nr (1..44), empty for other numbers. At most 7 characters.
QString StandardStrecken(int nr);

bool IstEinzelStrecke(int nr); // 1..27
bool Ist25erStrecke(int nr); // 1, 5, 9, 13, 28, 31, 34, 37, 41
bool IstFreiwasserStrecke(int nr); // 23..27, 44
bool HatFesteBahn(int nr); // 25 m distances, 100 m medley (20), open-water distances
bool IstLangeStrecke(int nr); // 18, 19, 27, 40: times with two-digit minutes
bool IstStreckeSichtbar(int nr); // 25 m only with Auch25er, open water only with AuchOpenWater, others yes

// Number of a code (relay-time mark ignored), 0 when it is no standard distance.
int StreckenIndexZuLagenStr(const QString& code);
// Position of the code among the offered distances, counted in table order; 0 when not offered.
int AnzeigePositionZuLagenStr(const QString& code);

// --- Strokes, exercises, sexes --------------------------------------------------------------------

// Stroke number 1..9: "Schmetterling", "Rücken", "Brust", "Freistil", "Lagen", "Unbekannt",
// "Apnoe", "Immersion", "Oberfläche"; the letter is the name's first character.
QString LagenName(int lage);
QString LagenZeichen(int lage);
// Stroke number of a letter by its place in "-SRBFLUAIO" (minus 1); 0 for "-" and unknown letters.
int LagenNrAusZeichen(QChar zeichen);

// Exercise 0..7: "Ganze Lage", "Gleiten", "Beine", "Arme", "Start", "Wende", "Tauchen",
// "Sonstige", letters " gbaswt?". A stored value above 7 counts as "Sonstige".
QString AusuebungsName(int ausuebung);
QChar AusuebungsZeichen(int ausuebung);

QString GeschlechtsName(int geschlecht); // 1 "männlich", 2 "weiblich", 3 "gemischt"; else empty

// --- Codes -------------------------------------------------------------------------------------

bool IstStaffelLagenStr(const QString& code); // contains "x", "X" or "*"
bool IstStaffelzeit(const QString& code); // contains the relay-time mark "s"
// Deletes from the first "s" to the end; true when there was one.
bool EntferneStaffelzeitKennung(QString& code);
QString LagenStrOhneKennung(const QString& code); // Str7
int StaffelAnzahlAusLagenStr(const QString& code); // 1 for an individual code
QString StreckenLaengeAusLagenStr(const QString& code); // Str5; "F 4x100" gives "100"

// Display form (setting StreckenBezeichnungen: distance first, "100 F"); ausuebung -1 for none.
QString LagenStrAnzeige(const QString& code, int ausuebung = -1); // Str8
// A code typed distance first ("100F", "4x100L", "50Bs") in the stored form.
QString LagenStrAusEingabe(const QString& eingabe); // Str7
// "100m Freistil", with a sex 1..3 followed by its name.
QString LagenStrLangtext(const QString& code, int geschlecht = 0); // Str30

// --- Events --------------------------------------------------------------------------------------

bool IstStaffelStrecke(int schwimmerProMannschaft);
int AnzahlSchwimmer(const StreckenTyp& strecke);
bool IstGanzeLage(int ausuebung);
QString DistanzText(const StreckenTyp& strecke); // Str8; "4x100"
QString LagenStrZuStrecke(const StreckenTyp& strecke); // Str8
int StreckenIndexZuStrecke(const StreckenTyp& strecke); // 0..44
QString StreckenText(const StreckenTyp& strecke, bool mitGeschlecht); // Str40
QString WKArtBezeichnung(QChar wkArt); // Str12

// --- Courses -------------------------------------------------------------------------------------

// Course letters "KLO123X": 25 m, 50 m, open water, 16,6 m, 20 m, 33,3 m, not given.
QString BahnText(QChar bahn); // Str5; "25m", "50m", "Open", "16,6m", "20m", "33,3m", "?"
QString BahnLaenge(QChar bahn); // Str2; "25", "50", "FW", "16", "20", "33", "?"
QString BahnBezeichnung(QChar bahn); // Str8; "Open" or BahnLaenge + "m-Bahn"
QString BahnBezeichnungZuIndex(int index); // Str12; index 1..7
QChar BahnZeichen(bool kurzbahn); // "K" or "L"
bool IstFreiwasser(QChar bahn);
bool IstKeineLangbahn(QChar bahn);

// Adds "Open" (form 0) or "Open Water" (form 1) to the items of a course check group.
void FuegeOpenWaterEin(QStringList& eintraege, int form);

// What PasseBahnComboAn adjusts of a course combo box; the dialog mirrors it into its control.
struct BahnComboZustand {
    QStringList eintraege;
    int index = 0;
    bool aktiviert = true;
};
// Offers and selects the open-water label for an open-water distance, removes it otherwise, and
// disables the box for distances whose course is fixed. True when items or selection changed.
bool PasseBahnComboAn(BahnComboZustand& combo, int nr);

// --- Split times and points -----------------------------------------------------------------------

int ZwischenzeitIndex(int nr); // slot 1..7 of 3, 7, 11, 15, 16, 17, 18; 0 for others
bool IstZwischenzeitStrecke(int nr, bool ausschluss);
QChar ZwischenzeitZeichen(bool zwischenzeit); // "Z" or a blank

// The split-time mark of a person record (`ZZeiten`: [course 0 long, 1 short][slot 1..7]) shown as
// ZwischenzeitZeichen; a blank for other distances, other courses and with the exclusion flag.
template <class PersonT> QChar ZwischenzeitKennung(const PersonT& person, int nr, int bahn, bool ausschluss)
{
    if (!IstZwischenzeitStrecke(nr, ausschluss) || bahn < 0 || bahn > 1)
        return QChar(' ');
    return ZwischenzeitZeichen(person.ZZeiten[bahn][ZwischenzeitIndex(nr) - 1]);
}

// Place of an individual distance (1..27) in a points table of kind 1..3; 0 for none.
int PunkteTabellenIndex(int art, int nr);

// A list key is course × 100 + distance number.
struct StreckenSchluesselTeile {
    int strecke;
    int bahn;
};
StreckenSchluesselTeile ZerlegeStreckenSchluessel(int schluessel);

// --- Lists of distances ----------------------------------------------------------------------------

// Appends the display form of every offered individual distance, its number as object.
void FuelleStreckenCombo(TextListe& combo);
// Appends the relay distances offered in relay dialogs (display form, no duplicates).
void FuelleStaffelStreckenListe(TextListe& liste, bool openWater, bool mit25);
