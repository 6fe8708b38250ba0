#pragma once

// The rules of the program's input controls, without widgets: allowed character sets and key
// filters of the restricted edits, the format checks of the masked edits, what each control does to
// its text when it is left, and the range checks with their messages. The controls in
// shell/ui/TavoEdits.h only apply these.

#include <QString>
#include <bitset>

#include "core/Feldtypen.h"

// A set of 256 character codes, one bit each (the 32 bytes of `ZulaessigeZeichen`).
using ZeichenMenge = std::bitset<256>;

ZeichenMenge ZeichenAus(const QString& zeichen); // every character of the text (codes up to 255)
void FuegeBereichHinzu(ZeichenMenge& menge, char16_t von, char16_t bis);

// The sets of the restricted edits.
ZeichenMenge ZahlenZeichen();
ZeichenMenge MailZeichen();
ZeichenMenge TelefonZeichen();
ZeichenMenge NameZeichen();
ZeichenMenge NameMitSchraegstrichZeichen();
ZeichenMenge DateiZeichen();
ZeichenMenge VerzeichnisDateiZeichen();
ZeichenMenge DatumStringZeichen();
ZeichenMenge ExceptionsZeichen();

// Whether a character is in the set. Characters beyond code 255 never are (they have no place in the
// Windows-1252 texts the records hold).
bool IstZeichenZulaessig(const ZeichenMenge& menge, QChar c);
// Typed characters: control characters (1..31) always pass, others when in the set.
bool IstGetipptesZeichenZulaessig(const ZeichenMenge& menge, QChar c);
// Keys without a character, by their Windows key code (below 256): backspace, the codes in the set,
// Ctrl with C, V or X, and End, Home, Left, Right, Delete pass; every other key is suppressed.
bool IstTasteZulaessig(const ZeichenMenge& menge, int tastenCode, bool strg);
// The own format check: every character in the set (an empty text passes).
bool SindAlleZeichenZulaessig(const ZeichenMenge& menge, const QString& text);

// Windows key codes the key filter works with.
namespace Tastencode {
inline constexpr int Backspace = 8, Ende = 35, Pos1 = 36, Links = 37, Hoch = 38, Rechts = 39, Runter = 40,
                     Einfg = 45, Entf = 46;
}

// --- Number edit -------------------------------------------------------------------------------------
// The number a text stands for: leading blanks skipped, an optional sign and digits up to the end;
// 0 for anything else (and for numbers beyond 32 bits).
Integer ZahlAusText(const QString& text);
// The text after leaving: with trimming and a non-empty text, the decimal value ("007" -> "7").
QString ZahlenExitText(const QString& text, bool trimmen);

enum class BereichsFehler { Keiner, UnterMinimum, UeberMaximum };
BereichsFehler PruefeZahlBereich(Integer wert, Integer minimum, Integer maximum);
QString ZahlBereichsMeldung(BereichsFehler fehler, Integer minimum, Integer maximum);

// --- Time edits ---------------------------------------------------------------------------------------
bool IstZeitEditGueltig(const QString& text);           // IstZeitGueltig
bool IstDifferenzZeitEditGueltig(const QString& text);  // IstZeitdifferenzGueltig
bool IstUhrzeitEditGueltig(const QString& text);        // IstUhrzeitGueltig
bool IstReaktionsZeitEditGueltig(const QString& text);  // begins with "+" or "-"
// The text after leaving: a leading "0" becomes a blank when something is entered.
QString ZeitExitText(const QString& text);
// Texts compare by character codes; a bound without anything entered is no bound.
BereichsFehler PruefeZeitBereich(const QString& text, const QString& minZeit, const QString& maxZeit);
QString ZeitBereichsMeldung(BereichsFehler fehler, const QString& minZeit, const QString& maxZeit);

// --- Date edit ----------------------------------------------------------------------------------------
// Valid when the text is a date, or nothing is entered and auchLeer is set.
bool IstDatumEditGueltig(const QString& text, bool auchLeer);
BereichsFehler PruefeDatumBereich(Word datum, Word minDatum, Word maxDatum);
QString DatumBereichsMeldung(BereichsFehler fehler, Word minDatum, Word maxDatum);

// --- Money edit ---------------------------------------------------------------------------------------
// The first seven characters with the leading zeros in front of the comma blanked, except the digit
// just before it; a leading sign stays. Without a comma in them nothing is blanked.
QString GeldExitText(const QString& text);

// --- Mail edit ----------------------------------------------------------------------------------------
// Empty, or a valid address.
bool MailAdresseZulaessig(const QString& text);

// --- Masks --------------------------------------------------------------------------------------------
// The program writes its masks in the classic "mask;keepLiterals;blank" form ("!99/99/9999;1;0",
// " 9:99,99;1;0"): "9" an optional digit or blank, "0" a required digit, "#" an optional digit, sign or
// blank, "/" the date separator ".", "!" and "_" layout marks. A mask with at most one ";" is taken as
// a Qt input mask already (the postcode masks of the core are).
struct EingabeMaske {
    QString qtMaske;         // for QLineEdit::setInputMask; empty: no mask
    QString positionen;      // per character of the edit text: the classic mask character or 0 for a literal
};
EingabeMaske UebersetzeMaske(const QString& maske);
// Whether a typed character may go to a place of the classic mask ('9', '0', '#', letters...).
bool PasstZuMaskenZeichen(QChar maskenZeichen, QChar c);

// --- Page captions ------------------------------------------------------------------------------------
// n blanks, the caption, n blanks, with n = length / 6, at most 10: room for the bold active tab.
QString SeitenBeschriftung(const QString& beschriftung);

// --- Check group -------------------------------------------------------------------------------------
inline constexpr int MaxCheckGroupBoxen = 32;
int BegrenzteSpalten(int spalten); // 1..16

struct CheckGroupLage {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
};
// Place of box i among anzahl boxes in a group of the given size; columns fill top to bottom.
CheckGroupLage CheckGroupBoxLage(int i, int anzahl, int spalten, int gruppenBreite, int gruppenHoehe,
                                 int textHoehe, bool rechtsNachLinks);

// Which of the three marking commands are enabled.
struct MarkierungsMenue {
    bool setzen = false, loeschen = false, umkehren = false;
    bool operator==(const MarkierungsMenue&) const = default;
};
// Check group: by its value and item count.
MarkierungsMenue CheckGroupMarkierungsMenue(Cardinal wert, int anzahl);
// Group box: by the visible enabled check boxes and how many of them are ticked.
MarkierungsMenue GroupboxMarkierungsMenue(int aktiv, int angehakt);
// The group box opens its popup only with two visible enabled check boxes and no other controls,
// unless it offers the popup despite them.
bool GroupboxBietetPopup(int aktiveCheckboxen, int andereControls, bool trotzAndererControls);
