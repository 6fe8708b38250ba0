#pragma once

// When a menu of the main window opens, its items are enabled or disabled from the state of the
// data directory and the loaded data set. These functions compute that state without widgets; the
// main window only carries it over to its actions. A disabled item keeps the reasons (one per
// line, '\n' between them) so that the user learns what is missing.

#include <QList>
#include <QString>
#include <optional>

// What opening a menu sets for one of its items (named by the item's object name). Fields left
// empty are not touched.
struct MenuePunktZustand {
    QString name;
    // The reason list of the item: the item is enabled exactly when it is empty (SetzeMenuePunkt).
    std::optional<QString> gruende;
    // Enabled directly, the hint left as it is.
    std::optional<bool> aktiv;
    std::optional<bool> sichtbar;
    std::optional<QString> beschriftung;
};

// The states that opening the (sub)menu `menue` sets; empty for menus without a rule.
QList<MenuePunktZustand> MenueOeffnen(const QString& menue);

// The hint an item shows for its reason list: none when enabled or when the setting
// FehlerMeldungenAnzeigen is off.
QString MenueHinweis(const QString& gruende);

// "Die Veranstaltung ist eine " + "Masters-" (kind 4) + "DMS" + "-J" (kind 3) + "!".
QString IstDMSVeranstaltung(int wkArt);

// A file named `basis` with any extension but ".bak" exists in the data directory.
bool GibtEsDatei(const QString& basis);

// Whether the menu "Mitgliederverwaltung" is shown, and its reasons when it is.
bool IstMitgliederMenueSichtbar();
QString MitgliederMenueGruende();

// "Jahrgänge"/"Pflichtzeiten" + " " + "anzeigen"/"eingeben" for the active competition.
QString JahrgaengeBeschriftung(bool mitPflichtzeiten, bool manuell);

// The status-bar text of the active competition: empty without one, else "Wettkampf (Datum)",
// with " - [Versandtext]" behind the name when the sending is to be shown.
QString VeranstaltungsBezeichnung();

// Tool-button rules of the main window.
bool IstOptimierungMoeglich(); // "Personen.ntx" exists
bool IstAktiveBearbeitenMoeglich(); // "Mannschaften" with the season ending exists
bool SindBestzeitenVorhanden(); // swimmers exist
bool SindRanglistenMoeglich(); // swimmers and "Ranglisten.ntx"
struct MeldungsKnoepfe {
    bool meldungen = false;
    bool versenden = false;
};
MeldungsKnoepfe MeldungsKnoepfeZustand();
