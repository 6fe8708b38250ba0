/*
 * Builds the main menu bar from one fixed tree of items. Baum returns the tree as nested Punkt
 * values. BaueHauptmenue turns each top entry into a menu on the bar, and Fuelle walks its
 * children depth-first. Fuelle turns an item named "-" into a separator, an item with children
 * into a submenu, and any other item into the QAction returned by Befehl for its name. Every menu
 * and submenu created on the way is returned in a map keyed by its name, for lookups by other
 * code.
 */
#include "shell/ui/Hauptmenue.h"

#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "shell/ui/BefehlsRegister.h"

namespace {

// One node of the menu tree. What Fuelle makes of it depends only on the name and on whether the
// child list is empty.
struct Punkt {
    // For submenus it becomes the object name of the menu and of its action. For commands it is
    // the key passed to Befehl.
    QString name; // "-" for a separator
    // The shown text. An "&" marks the following letter as the Qt mnemonic. It is not used for
    // separators.
    QString titel;
    // The empty default lets a command be written as {name, title}. An item with an empty list
    // becomes a command, so a submenu written with no children would turn into a command.
    std::vector<Punkt> kinder = {};
};

// Copied into each child list where it appears. Only its name matters.
const Punkt Trenner {"-", {}};

// Wraps a titled child list into one node.
Punkt Untermenue(const QString& name, const QString& titel, std::vector<Punkt> kinder)
{
    // The list is moved in, so the nested vectors are not copied again.
    return Punkt {name, titel, std::move(kinder)};
}

// Builds the recurring exchange submenu. The title is always "Daten-Austausch" with the two
// commands "Daten-Export" and "Daten-Import". For example, ("TrainerDatenAustausch",
// "TrainerExport", "TrainerImport") gives the submenu TrainerDatenAustausch with the commands
// TrainerExport and TrainerImport.
Punkt DatenAustausch(const QString& name, const QString& export_, const QString& import_)
{
    return Untermenue(name, "Daten-Austausch", {{export_, "Daten-Export"}, {import_, "Daten-Import"}});
}

// Builds a new copy of the whole tree on each call. The order of entries here is the order on
// screen.
std::vector<Punkt> Baum()
{
    // Ten top menus, left to right. Nesting goes up to four menu levels: Auswertung1, then
    // SonstigeFunktionenAuswertungen, then Statistiken1, then AktivenStatistiken with its three
    // commands.
    return {
        Untermenue("File1", "&Datei",
            {Untermenue("Tabellen", "Tabellen",
                 {{"DMSLeistungstabelle1", "WA-Leistungstabelle"}, {"MastersTabelleAendern1", "Masters-Tabelle"},
                     Untermenue(
                         "EingabeRudolphtabelle1", "&Rudolph-Tabellen", {{"Offen1", "Offen"}, {"Masters1", "Masters"}}),
                     {"DBSTabelleAendern1", "DBS-Leistungstabelle"}, Trenner,
                     {"KontrollzeitenEingeben1", "Kontrollzeiten"}, {"KaderZeiten1", "Kader-Zeiten"}, Trenner,
                     {"SchwimmerdesJahresTabellen1", "\"Schwimmer/-in des Jahres\"-Tabelle"}}),
                Untermenue("Einstellungen1", "Einstellungen", {{"AEinstellungen", "Allgemeine Einstellungen"}}),
                Trenner,
                Untermenue("Backup1", "Datensicherung",
                    {{"DatenSichern1", "Daten sichern"}, {"DatenEinspielen1", "Daten einspielen"}}),
                Trenner,
                Untermenue("EMail1", "E-Mail", {{"AEMail", "E-Mail erstellen"}, {"MailProtokoll", "E-Mail-Protokoll"}}),
                {"AKalender", "Kalender"}, Trenner, {"Beenden1", "&Beenden"}}),
        Untermenue("StammdatenDatei", "Stammdaten",
            {Untermenue("Aktive1", "Aktive",
                 {{"AAktiveBearbeiten", "&Bearbeiten"}, {"MehrereBearbeiten1", "Mehrere bearbeiten"},
                     {"PersonenVerschmelzen1", "Verschmelzen"}, {"AusschlussIntervalle1", "Ausschluss-Intervalle"},
                     Trenner, {"NamenlisteAusgeben1", "Namenliste erstellen"},
                     {"SerienAdressdatei1", "Serien-Adressdatei erstellen"},
                     {"PersonenVCardGenerator", "vCard-Generator"},
                     {"PersonenICalendarGenerator", "iCalendar-Generator"}, Trenner,
                     DatenAustausch("AktiveDatenaustausch1", "BestzeitenExportieren1", "BestzeitenImportieren1")}),
                Untermenue("WettkampfSaisons1", "Wettkampf-Saisons",
                    {{"ASaisonsBearbeiten", "Bearbeiten"}, {"SaisonsTrennen", "Trennen"},
                        {"SaisonsVerschmelzen", "Verschmelzen"}}),
                Trenner,
                Untermenue("JahrgangsklassenEingeben1", "Jahrgangsklassen",
                    {{"Bearbeiten2", "Bearbeiten"}, {"Vorbelegungfestlegen2", "Vorbelegung festlegen"}}),
                {"StaffelklassenEingeben1", "Staffelklassen"}, Trenner,
                Untermenue("MannschaftenEingeben1", "Mannschaften",
                    {{"MannschaftenBearbeiten1", "Bearbeiten"}, {"MannschaftenListeAusgeben", "Namenliste erstellen"}}),
                Untermenue("BezeichnungenAendern1", "Bezeichnungen",
                    {{"Ortsnamen1", "Orts-Bezeichnung"}, {"WettkampfBezeichnung1", "Wettkampf-Bezeichnung"}}),
                Untermenue("Trainer1", "Trainer",
                    {{"TrainerBearbeiten", "Bearbeiten"}, {"TrainerListenAusgeben", "Namenliste erstellen"},
                        {"TrainerVCardGenerator", "vCard-Generator"},
                        {"TrainerICalendarGenerator", "iCalendar-Generator"}, Trenner,
                        DatenAustausch("TrainerDatenAustausch", "TrainerExport", "TrainerImport")}),
                Untermenue("Kampfrichter1", "Kampfrichter",
                    {{"KampfrichterBearbeiten", "Bearbeiten"}, {"KampfrichterlisteAusgeben", "Namenliste erstellen"},
                        {"KampfrichterVCardGenerator", "vCard-Generator"},
                        {"KampfrichterICalendarGenerator", "iCalendar-Generator"}, Trenner,
                        DatenAustausch("KampfrichterDatenAustausch", "KampfrichterExport", "KampfrichterImport")}),
                {"VereinsUebersicht1", "Vereinsübersicht"}, Trenner,
                Untermenue("Verzeichnisse1", "Auswertungs-Verzeichnisse",
                    {{"AVerzeichnisseBearbeiten", "Bearbeiten"}, {"Vorbelegungfestlegen1", "Vorbelegung festlegen"}}),
                {"Ansprechpartner1", "Ansprechpartner"}, {"Geschaeftsstelle1", "Geschäftsstelle"},
                {"Mailinglisten1", "Mailinglisten"}, Trenner}),
        Untermenue("VerwalteteZeiten", "verwaltete &Zeiten",
            {Untermenue("BestzeitenAnzeigen1", "Bestzeiten",
                 {{"ABestzeitenAnzeigen", "&Anzeigen"}, {"Ausgeben4", "Ausgeben"},
                     {"BestzeitenUeberarbeiten", "Überprüfen"}, {"BestzeitenHistorie", "Historie erstellen"},
                     {"SchnellUebersicht1", "Schnellübersicht erstellen"}, Trenner,
                     {"AktiveAlteZeitenLoeschen1", "\"Alte\" Saison-Zeiten löschen"},
                     {"AktiveNachweisMoeglichkeitenUeberarbeiten", "Nachweise überarbeiten"}}),
                Untermenue("AltersklassenrekordeAnzeigen1", "Altersklassenrekorde",
                    {{"AAltersklassenrekordeAnzeigen", "&Anzeigen"}, {"Ausgeben3", "Ausgeben"},
                        {"AltersklassenRekordeUeberarbeiten", "Überprüfen"},
                        {"AltersklassenHistorie", "Historie erstellen"}, Trenner,
                        DatenAustausch("AltersklassenrekordeDatenAustausch1", "AltersklassenrekordeExport",
                            "AltersklassenrekordeImport")}),
                Untermenue("VereinsrekordeAnzeigen1", "Vereinsrekorde",
                    {{"AVereinsrekordeAnzeigen", "&Anzeigen"}, {"Ausgeben2", "Ausgeben"},
                        {"VereinsrekordeUeberarbeiten", "Überprüfen"}, {"VereinsrekordeHistorie", "Historie erstellen"},
                        Trenner,
                        DatenAustausch(
                            "VereinsrekordeDatenAustausch", "VereinsrekordeExport", "VereinsrekordeImport")}),
                Untermenue("StaffelzeitenAnzeigen1", "Staffelzeiten",
                    {{"AStaffelzeitenAnzeigen", "&Anzeigen"}, {"Ausgeben1", "Ausgeben"},
                        {"StaffelzeitenUeberpruefen", "Überprüfen"}, {"StaffelnHistorie", "Historie erstellen"},
                        Trenner, {"StaffelnAlteZeitenLoeschen1", "\"Alte\" Saison-Zeiten löschen"},
                        {"StaffelnNachweisMoeglichkeitenberarbeiten", "Nachweise überarbeiten"}, Trenner,
                        DatenAustausch("StaffelzeitenDatenAustausch", "StaffelnExport", "StaffelnImport")}),
                Untermenue("NeuErzielteRekorde1", "Neu erzielte Rekorde",
                    {{"Anzeigen1", "Anzeigen"}, {"NeuErzielteRekordeAusgeben1", "Ausgeben"}}),
                Trenner, {"ARanglisten", "&Ranglisten erstellen"}, {"SaisonVergleich1", "Saison-Vergleich erstellen"},
                Trenner, {"ProtokolldateiKonvertieren1", "Protokolldatei konvertieren"},
                {"UebernahmeProtokollDatei1", "Übernahme konvertierter Protokoll-Datei(en)"}}),
        Untermenue("Veranstaltungen1", "&Veranstaltungen",
            {Untermenue("Stammdaten1", "&Stammdaten",
                 {{"AMeldungsStammdatenBearbeiten", "Bearbeiten"}, Trenner, {"StreckenEingeben1", "Strecken anzeigen"},
                     {"JahrgaengeEingeben1", "Jahrgänge anzeigen"}, {"AbschnitteEingeben1", "&Abschnitte eingeben"}}),
                Untermenue("Meldungen2", "Meldungen",
                    {{"LeeresMeldeformular1", "Leeres Meldezeitenformular erstellen"},
                        {"SerienbriefMeldungen", "Serienbrief erstellen"},
                        {"MeldungsVorschlaegeErzeugen1", "Liste mit Meldungsvorschlägen erstellen"}, Trenner,
                        {"AMeldungenBearbeiten", "Bearbeiten"}, Trenner,
                        {"GefuelltesMeldeformular1", "Gefülltes Meldezeitenformular erstellen"},
                        {"MeldeergebnisEinlesen1", "&Meldeergebnis einlesen"}, Trenner,
                        {"AbmeldungenErstellen1", "Abmeldungen erstellen"}}),
                Untermenue("SonstigeFunktionenMeldungen", "Sonstige &Funktionen",
                    {{"MeldedateiErzeugen1", "Melde&datei erstellen"}, {"MeldelisteErzeugen1", "Melde&liste erstellen"},
                        {"MeldebogenErzeugen1", "Melde&bogen erstellen"},
                        {"MeldungenVersenden1", "Meldungen per Mail versenden"}, Trenner,
                        {"ListAllerMeldungenErzeugen1", "Liste aller &Meldungen erstellen"},
                        {"SchaukastenAushangErzeugen1", "&Schaukasten-Aushang erstellen"},
                        {"TeilnehmerlisteErzeugen1", "&Teilnehmerliste erstellen"},
                        {"VeranstaltungsuebersichtErzeugen1", "&Veranstaltungsübersicht erstellen"}, Trenner,
                        {"SerienbriefErzeugen1", "Serienbrief/-mail erstellen"},
                        {"MailanteilnehmendeAktiveEltern1", "Mail an teilnehmende Aktive/deren Eltern"},
                        {"ZeitenformularErzeugen1", "Zeitenformular erstellen"},
                        {"StartkartenDrucken1", "Startkarten drucken"},
                        {"PflichtzeitenNachweisErzeugen1", "Pflichtzeiten-Nachweis erstellen"},
                        {"LizenzKontrolleErzeugen1", "Lizenz-Kontrolle erstellen"}}),
                Untermenue("MeldungsStatistiken1", "Statistiken",
                    {{"MeldungsStatistikenBearbeiten", "Bearbeiten"},
                        Untermenue("MeldungsstatistikenAusgeben", "Ausgeben",
                            {{"StatistikAktive", "Aktive"}, {"StatistikMannschaften", "Mannschaften"},
                                {"StatistikVeranstaltungen", "Veranstaltungen"}, {"StatistikSaison", "Saison"},
                                {"StatistikStammvereine", "Stammvereine"},
                                {"StatistikKampfrichter", "Kampfrichter"}})}),
                DatenAustausch("ImportExport1", "MeldungenExportieren1", "MeldungenImportieren1")}),
        Untermenue("Auswertung1", "&Ergebnisse",
            {Untermenue("WKAuswertung1", "&WK-Ergebnisse",
                 {{"AAuswertungenBearbeiten", "&Bearbeiten"}, {"AuswertungenVerschmelzen1", "Verschmelzen"}}),
                Untermenue("SonstigeFunktionenAuswertungen", "&Auswertungen",
                    {Untermenue("ZeitenUebersicht1", "&Zeiten-Übersicht erstellen",
                         {{"ZeitenUebersichtAlsTabelle1", "als Tabelle"},
                             {"ZeitenUebersichtAlsGrafik1", "als Grafik"}}),
                        Untermenue("SaisonUebersicht1", "&Saison-Übersicht erstellen",
                            {{"ZeitenUebersichtMitZwischenzeiten1", "mit Zwischenzeiten"},
                                {"ZeitenUebersichtOhneZwischenzeiten1", "ohne Zwischenzeiten"}}),
                        Untermenue("Statistiken1", "Statistiken erstellen",
                            {Untermenue("AktivenStatistiken", "Aktive",
                                 {{"ErgebnisseAktive", "Ergebnisse"}, {"VerbesserungenAktive", "Verbesserungen"},
                                     {"ENMAktive", "ENM"}}),
                                Untermenue("VeranstaltungenStatistik", "Veranstaltungen",
                                    {{"ErgebnisseVeranstaltungen", "Ergebnisse"},
                                        {"VerbesserungenVeranstaltungen", "Verbesserungen"},
                                        {"ENMVeranstaltungen", "ENM"}}),
                                Untermenue("SaisonStatistik1", "Saison",
                                    {{"ErgebnisseSaison", "Ergebnisse"}, {"VerbesserungenSaison", "Verbesserungen"},
                                        {"ENMSaison", "ENM"}}),
                                Untermenue("StreckenStatistik1", "Strecken",
                                    {{"abelle1", "als Tabelle"}, {"Grafik1", "als Grafik"}})}),
                        {"ListeAllerWettkaempfe1", "&Liste aller Wettkämpfe erstellen"}, Trenner,
                        {"AuswertungFuerKader1", "Auswertung \"&Kader\" erstellen"},
                        {"AuswertungRudolphtabelle1", "Auswertung \"Rudolph-&Tabellen\" erstellen"},
                        {"AuswertungPunktetabelle1", "Auswertung \"Punktetabelle\" erstellen"},
                        {"PuinktbesteLeistung1", "Auswertung \"Punktbeste Leistung\" erstellen"},
                        {"SchwimmerdesJahres1", "Auswertung \"Schwimmer/-in des Jahres\" erstellen"},
                        {"AuswertungVerbesserungen1", "Auswertung \"Verbesserungen\" erstellen"},
                        {"AuswertungENM1", "Auswertung \"ENM\" erstellen"}}),
                Untermenue("DMSAuswertungen1", "&DMS-Auswertungen",
                    {{"DMSStatistik1", "&DMS-Statistik erstellen"}, {"Formblatt1041", "&Formblatt 104 erstellen"},
                        {"Formblatt1051", "&Formblatt 105 erstellen"}}),
                Untermenue("DMSMastersAuswertungen", "DMS-&Masters-Auswertungen",
                    {{"DMSMastersStatistik", "&DMS-Masters-Statistik erstellen"},
                        {"MastersFormblatt105", "&Formblatt 105 erstellen"}})}),
        Untermenue("Optimierungen1", "Optimierungen",
            {Untermenue("DMSOptimierung2", "DMS-Optimierung",
                 {Untermenue("PersonendatenBearbeiten1", "Optimierungsdaten",
                      {{"AOptimierungsdaten", "Bearbeiten"}, {"OptimierungsDatenAusgeben", "Ausgeben"}}),
                     {"AOptimierung", "Optimierung starten"}, {"DMSAufstellungAbaendern1", "Aufstellung abändern"}}),
                Untermenue("DMSMastersOptimierung1", "DMS-Masters-Optimierung",
                    {Untermenue("DMSMOptimierungsdaten1", "Optimierungsdaten",
                         {{"AMastersOptimierungsdaten", "Bearbeiten"}, {"DMSMAusgeben1", "Ausgeben"}}),
                        {"AMastersOptimierung", "Optimierung starten"},
                        {"DMSMAufstellungAbaendern1", "Aufstellung abändern"}}),
                Untermenue("StaffelOptimierung1", "Staffel-Optimierung",
                    {Untermenue("Optimierungsdaten1", "Optimierungsdaten",
                         {{"StaffelOptimierungBearbeiten", "Bearbeiten"}, {"StaffelOptimierungAusgeben", "Ausgeben"}}),
                        {"StaffelOptimierungStarten", "Optimierung starten"}})}),
        Untermenue("Training1", "Training",
            {{"Trainingszeiten1", "Trainingszeiten"}, {"Serienbrief1", "Serienbrief erstellen"}}),
        Untermenue("Mitgliederverwaltung1", "Mitgliederverwaltung", {{"Mitgliedschaften1", "Mitgliedschaften"}}),
        Untermenue("SonstigeFunktionenDatei", "Sonstige Funktionen",
            {{"RekordTabelleAusgeben1", "Rekord-Tabelle erstellen"},
                {"RekordDateienerzeugen1", "Rekord-Dateien erstellen"}, Trenner, {"Punkterechner1", "Punkterechner"},
                Trenner, {"DatenkonsistenzUeberpruefen1", "Datenkonsistenz überprüfen"}}),
        Untermenue("Help1", "&Hilfe", {{"HelpAboutItem", "&Info..."}}),
    };
}

// Adds the children of one tree node to `menue` and recurses into each submenu. Every submenu it
// creates is also added to `menues` under its name.
void Fuelle(QMenu* menue, const std::vector<Punkt>& kinder, std::map<QString, QMenu*>& menues)
{
    for (const Punkt& p : kinder) {
        // Only the name is checked, so any item named "-" becomes a separator even if it has a
        // title or children.
        if (p.name == "-") {
            menue->addSeparator();
        } else if (!p.kinder.empty()) {
            // QMenu::addMenu creates the submenu as a child of `menue`, so it is freed together
            // with the menu bar.
            auto* unter = menue->addMenu(p.titel);
            // Both the menu and its action get the name, so a lookup by object name finds either
            // of them.
            unter->setObjectName(p.name);
            unter->menuAction()->setObjectName(p.name);
            // The submenu's action is given an empty hint through the register.
            TBefehlsRegister::SetzeHinweis(unter->menuAction(), {});
            // A submenu whose name is already in the map replaces the earlier entry, so the map
            // keeps the last one built.
            menues[p.name] = unter;
            // The submenu is in the map before its children are added, so the map gains entries in
            // pre-order.
            Fuelle(unter, p.kinder, menues);
        } else {
            // Commands are not put into the map. Their action comes from Befehl by name.
            QAction* a = Befehl(p.name);
            // The tree's title replaces the action's text, so the menu always shows the text given
            // here.
            a->setText(p.titel);
            menue->addAction(a);
        }
    }
}

} // namespace

// Fills the bar with the ten top menus and returns every menu and submenu by name. Top entries
// always become menus, even with no children.
std::map<QString, QMenu*> BaueHauptmenue(QMenuBar* leiste)
{
    std::map<QString, QMenu*> menues;
    for (const Punkt& top : Baum()) {
        // QMenuBar::addMenu makes the bar the menu's parent, so the returned pointers stay valid
        // only as long as the bar exists.
        auto* m = leiste->addMenu(top.titel);
        m->setObjectName(top.name);
        m->menuAction()->setObjectName(top.name);
        menues[top.name] = m;
        // Each top menu is added to the map before its subtree, matching what Fuelle does for
        // submenus.
        Fuelle(m, top.kinder, menues);
    }
    return menues;
}
