#pragma once

// The selection dialogs (meet, person, address, person for an address, result folders), built at
// run time on the simple selection dialog, and the small routines that dialogs share: message
// boxes with own button texts, the folder picker, moving a list row, the title-bar height, the
// combo lookup by object and the password-visibility switch. Every dialog is freed before its
// routine returns.

#include <QMessageBox>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/ErgebnisDateien.h"
#include "core/PersonenDaten.h"
#include "core/Vereine.h"
#include "core/WettkampfDateien.h"
#include "shell/Auswahl.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TCheckListe;
class QTreeWidget;
class QWidget;
class TTrainerList;
class TKampfrichterList;
struct VereinsDatenTyp;
struct SelectDirTyp;

Q_DECLARE_METATYPE(AdressTyp)
Q_DECLARE_METATYPE(PersonenKontaktDaten)

// ---- Selection dialogs ------------------------------------------------------------------------

// "Veranstaltung auswählen": records 1..n of the competition index; the active competition is
// preselected. No dialog and none for n = 0; the chosen record on OK.
std::optional<MeldungsVerzeichnisTyp> WaehleVeranstaltungAus(const MeldungsVerzeichnisArray& liste, int n,
                                                             QWidget* owner = nullptr);

// "Person wählen": the persons 1..anzahl matching the sex mask (active only unless mitInaktiven).
// `index` preselects its row; afterwards it holds the selected row's person, 0 without selection.
// Returns the modal result.
int WaehlePersonAus(const PersonenTabelleTyp& tabelle, int anzahl, int geschlechtsMaske, bool mitInaktiven,
                    int& index, QWidget* owner = nullptr);

// "Adress-Auswahl": every complete address of the loaded persons, coaches, judges and contacts,
// each once. True on OK, with the chosen address copied.
bool WaehleAdresseAus(const TTrainerList& trainer, const TKampfrichterList& kampfrichter,
                      const VereinsDatenTyp& kontakt, AdressTyp& adresse, const VereinsDatenTyp* zweiterKontakt,
                      QWidget* owner = nullptr);

// "Personen-Auswahl": one row per name; on OK the chosen record's contact data are copied.
bool WaehlePersonFuerAdresse(const TTrainerList& trainer, const TKampfrichterList& kampfrichter,
                             const VereinsDatenTyp& kontakt, QString& email, QString& mobil, QString& telefon,
                             AdressTyp& adresse, Word& gebDatum, QString& nachname, QString& vorname,
                             const VereinsDatenTyp* zweiterKontakt, QWidget* owner = nullptr);

// Lets the user mark entries 1..n in "Wettkampf-Saisons" (titled "Auswertungs-Verzeichnisse
// Vorbelegung" for the presetting); on OK the marks go into `Anzeigen` and the output kind into
// `ausgabe`. True when OK was pressed and at least one entry is marked.
bool WaehleAuswertungsVerzeichnisseAus(SubDirArray& liste, int n, int& ausgabe, bool vorbelegung, bool anzeigen,
                                       bool aenderbar, QWidget* owner = nullptr);
// Main-menu command: the presetting of the result folders in "AuswertungsVerzeichnisse.ntx".
void BearbeiteVerzeichnisVorbelegung(QWidget* owner = nullptr);
// A hidden check list (owned by `parent`) with the names of entries 1..n, ticked by `Anzeigen`;
// its marked count follows the ticks.
TCheckListe* ErzeugeSaisonCheckListe(const SubDirArray& liste, int n, QWidget* parent);

// ---- Rows of the address and person lists -----------------------------------------------------

// Column 0 (hidden) both names, columns 1 and 2 the names in the set order, then street, postcode
// with country and place. Row data (Qt::UserRole of column 0): the address.
void FuegeAdresseHinzu(QTreeWidget* liste, const QString& vorname, const QString& nachname,
                       const AdressTyp& adresse);
bool IstAdresseInListe(const QTreeWidget* liste, const AdressTyp& adresse);
// Same columns; row data: the record's contact data; Qt::UserRole of column 1: the kind.
void FuegePersonInAuswahlEin(QTreeWidget* liste, int art, const PersonenKontaktDaten& daten);
bool IstPersonInAuswahl(const QTreeWidget* liste, const QString& vorname, const QString& nachname);

// ---- Small routines ---------------------------------------------------------------------------

// A message box whose buttons carry the given captions, in the order Yes, No, OK, Cancel, Abort,
// Retry, Ignore, Yes to all, No to all, Help (only those of the set). Returns the button pressed.
QMessageBox::StandardButton MeldungMitSchaltflaechenTexten(const QString& text, QMessageBox::Icon typ,
                                                           QMessageBox::StandardButtons knoepfe,
                                                           QMessageBox::StandardButton standard,
                                                           const QStringList& beschriftungen);

// The folder picker rooted at the file system's root, starting at `Directory`; OK only for a
// folder that fits `Dateinamen`/`IstAnd`. On OK `Directory` gets the folder (ending in "/").
bool WaehleVerzeichnis(QWidget* owner, const QString& titel, SelectDirTyp& auswahl);

inline constexpr int NachOben = 2;
inline constexpr int NachUnten = 3;
// Exchanges the focused row with its neighbour above (2) or below (3); the row keeps its check
// state and stays focused, selected and visible. Nothing while editing, without a focused row or
// at the list's end.
void VerschiebeListenEintrag(QTreeWidget* liste, int richtung);

// Caption height + frame height + 2, in pixels.
int TitelleistenHoehe();
// The first item whose data equals the value; 0 when none.
int ComboIndexZuObjekt(const QComboBox* combo, int wert);
// The edits show their text while the box is ticked, "*" for every character otherwise.
void ZeigePasswortImKlartext(const QCheckBox* box, QLineEdit* passwort, QLineEdit* zweitesPasswort = nullptr);
