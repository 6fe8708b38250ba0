/*
 * Tests the rules that enable menu items. Opening a menu yields each item with an optional list of
 * reasons, joined by newlines, why it is disabled. The rules are driven by global state (number of
 * actives, current season, settings, current meet) and by data files existing in the data folder
 * or the meet folder. The fixture points the data folder at a temporary directory, and the helpers
 * create empty files and set up a meet named WK1.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Global.h"
#include "shell/MenueRegeln.h"

namespace {

class MenueRegelnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& g = NeuerGlobalerZustand();
        g.DatenVerzeichnis = ordner.path() + '/';
        g.Einstellungen->FehlerMeldungenAnzeigen = true;
    }
    // Creates an empty file, since the rules only test for existence; a failing ASSERT here ends
    // only this helper, not the test.
    void Datei(const QString& name)
    {
        QFile f(ordner.path() + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Sets the current meet to folder WK1. Without mitOrdner the folder is not created, which the
    // last test needs.
    void Wettkampf(WKArtenTyp art, bool mitOrdner = true)
    {
        auto& wk = G().AktuellesMeldungsverzeichnis;
        wk.Verzeichnis.setText("WK1");
        wk.Wettkampf.setText("Bezirksmeisterschaften");
        wk.Datum.setText("01.03.2026");
        wk.WKArt = art;
        if (mitOrdner)
            QDir(ordner.path()).mkdir("WK1");
    }
    // The reasons that opening `menue` gives the item; "<keine Regel>" when it sets none.
    static QString Gruende(const QString& menue, const QString& punkt)
    {
        // An item with no reason list gives "<keine Regel>" and an item missing from the menu
        // gives "<fehlt>", so neither can pass as an empty reason list.
        for (const auto& z : MenueOeffnen(menue))
            if (z.name == punkt)
                return z.gruende ? *z.gruende : QStringLiteral("<keine Regel>");
        return QStringLiteral("<fehlt>");
    }
    static std::optional<bool> Aktiv(const QString& menue, const QString& punkt)
    {
        for (const auto& z : MenueOeffnen(menue))
            if (z.name == punkt)
                return z.aktiv;
        return std::nullopt;
    }
    QTemporaryDir ordner;
};

// Reason texts shared by the cases below.
const QString A = "Es liegen keine Aktiven vor!";
const QString S = "Die ausgewählte Saison ist nicht die \"aktuelle Saison\"!";
const QString M = "Es liegen keine Mannschaften vor!";

TEST_F(MenueRegelnTest, AktiveMenueSammeltGruendeInDerDokumentiertenReihenfolge)
{
    struct Fall {
        Word maxNr;
        bool aktuelleSaison;
        bool mannschaften;
        QString punkt;
        QString erwartet;
    };
    // Reasons come in the order actives, season, teams. Case 2 lacks all three and gets A, S, M.
    // AusschlussIntervalle1 (case 5) gets A and S only, so it has no team rule.
    // NamenlisteAusgeben1 (case 6) gets A and M only, so it has no season rule.
    const std::vector<Fall> faelle = {
        {0, true, false, "MehrereBearbeiten1", A + '\n' + M},
        {0, false, false, "MehrereBearbeiten1", A + '\n' + S + '\n' + M},
        {3, true, true, "MehrereBearbeiten1", ""},
        {3, false, true, "PersonenVerschmelzen1", S},
        {0, false, false, "AusschlussIntervalle1", A + '\n' + S},
        {0, false, false, "NamenlisteAusgeben1", A + '\n' + M},
        {3, true, false, "PersonenICalendarGenerator", M},
    };
    for (const Fall& f : faelle) {
        // SetUp resets the global state for each case, but the temporary folder stays the same, so
        // a team file from an earlier case must be removed explicitly.
        SetUp();
        G().MaxPersonenNr = f.maxNr;
        G().IstAktuelleSaison = f.aktuelleSaison;
        if (f.mannschaften)
            Datei("Mannschaften.ntx");
        else
            QFile::remove(ordner.path() + "/Mannschaften.ntx");
        // The streamed text names the failing case.
        EXPECT_EQ(Gruende("Aktive1", f.punkt), f.erwartet) << f.punkt.toStdString() << " maxNr " << f.maxNr;
    }
}

TEST_F(MenueRegelnTest, OhneFehlermeldungenBleibtDerHinweisLeer)
{
    EXPECT_EQ(MenueHinweis(A), A);
    G().Einstellungen->FehlerMeldungenAnzeigen = false;
    // With the setting off the hint is empty even though a reason exists.
    EXPECT_EQ(MenueHinweis(A), QString());
}

TEST_F(MenueRegelnTest, OhneVeranstaltungNurEinGrund)
{
    EXPECT_EQ(Gruende("Veranstaltungen1", "Meldungen2"), "Es liegen keine Veranstaltungen vor!");
    EXPECT_EQ(Gruende("Veranstaltungen1", "SonstigeFunktionenMeldungen"), "Es liegen keine Veranstaltungen vor!");
    // Without a meet, the meet items show only the meet reason, but the export item also lists
    // missing mail settings and missing contact data.
    EXPECT_EQ(Gruende("ImportExport1", "MeldungenExportieren1"),
        "Es liegen keine Veranstaltungen vor!\nEs liegen keine Mail-Einstellungen vor!\n"
        "Es liegen keine Daten des Ansprechpartners vor!");
}

TEST_F(MenueRegelnTest, VeranstaltungOhneStreckenUndMeldungen)
{
    // Meldungen2 needs Strecken.ntx in the meet folder, while SonstigeFunktionenMeldungen needs
    // Meldungen.ntx there.
    Wettkampf(WKArtenTyp::Normal);
    EXPECT_EQ(Gruende("Veranstaltungen1", "Meldungen2"), "Es liegen keine Wettkampf-Strecken vor!");
    Datei("WK1/Strecken.ntx");
    EXPECT_EQ(Gruende("Veranstaltungen1", "Meldungen2"), "");
    EXPECT_EQ(Gruende("Veranstaltungen1", "SonstigeFunktionenMeldungen"), "Es liegen keine Meldungen vor!");
    Datei("WK1/Meldungen.ntx");
    EXPECT_EQ(Gruende("Veranstaltungen1", "SonstigeFunktionenMeldungen"), "");
}

TEST_F(MenueRegelnTest, DMSArtenImGrund)
{
    EXPECT_EQ(IstDMSVeranstaltung(2), "Die Veranstaltung ist eine DMS!");
    EXPECT_EQ(IstDMSVeranstaltung(3), "Die Veranstaltung ist eine DMS-J!");
    EXPECT_EQ(IstDMSVeranstaltung(4), "Die Veranstaltung ist eine Masters-DMS!");
}

TEST_F(MenueRegelnTest, StreckenPunktHeisstNachArtUndHerkunft)
{
    auto titel = [] {
        for (const auto& z : MenueOeffnen("Stammdaten1"))
            if (z.name == "StreckenEingeben1")
                return *z.beschriftung;
        return QString();
    };
    // The caption depends on the meet's kind and on Manuell: DMSJ gives "Zuordnung anzeigen", a
    // normal imported meet "Strecken anzeigen", and a normal manual meet "Strecken eingeben".
    Wettkampf(WKArtenTyp::DMSJ);
    EXPECT_EQ(titel(), "Zuordnung anzeigen");
    EXPECT_EQ(Gruende("Stammdaten1", "StreckenEingeben1"), "");
    Wettkampf(WKArtenTyp::Normal);
    G().AktuellesMeldungsverzeichnis.Manuell = false; // imported
    EXPECT_EQ(titel(), "Strecken anzeigen");
    G().AktuellesMeldungsverzeichnis.Manuell = true;
    EXPECT_EQ(titel(), "Strecken eingeben");
    Wettkampf(WKArtenTyp::DMS);
    EXPECT_EQ(Gruende("Stammdaten1", "StreckenEingeben1"), "Die Veranstaltung ist eine DMS!");
    // For a DMS the year item gives the DMS reason first, then the missing distances.
    EXPECT_EQ(Gruende("Stammdaten1", "JahrgaengeEingeben1"),
        "Die Veranstaltung ist eine DMS!\nEs liegen keine Wettkampf-Strecken vor!");
    EXPECT_EQ(JahrgaengeBeschriftung(true, false), "Pflichtzeiten anzeigen");
    EXPECT_EQ(JahrgaengeBeschriftung(false, true), "Jahrgänge eingeben");
}

TEST_F(MenueRegelnTest, AufstellungAbaendernNachAktivenUndArt)
{
    struct Fall {
        Word maxNr;
        std::optional<WKArtenTyp> art;
        bool team;
        QString erwartet;
    };
    // With no actives the item has no reasons even for a normal meet. With actives, a missing
    // meet, a meet that is not a DMS, and a DMS without Team[1] each give one reason; a DMS with
    // Team[1] gives none.
    const std::vector<Fall> faelle = {
        {0, WKArtenTyp::Normal, false, ""},
        {5, std::nullopt, false, "Es liegen keine Veranstaltungen vor!"},
        {5, WKArtenTyp::Normal, false, "Die aktuelle Veranstaltung ist keine DMS!"},
        {5, WKArtenTyp::DMS, false, "Die Aufstellung wurde nicht mit der Optimierung erstellt!"},
        {5, WKArtenTyp::DMS, true, ""},
    };
    for (const Fall& f : faelle) {
        SetUp();
        G().MaxPersonenNr = f.maxNr;
        if (f.art)
            Wettkampf(*f.art);
        // Team[1] is set in every case, including the one without a meet.
        G().AktuellesMeldungsverzeichnis.Team[1] = f.team;
        EXPECT_EQ(Gruende("DMSOptimierung2", "DMSAufstellungAbaendern1"), f.erwartet);
    }
}

TEST_F(MenueRegelnTest, VerwalteteZeitenUndSaisons)
{
    // In a fresh state the ranking item lacks actives and the year division, and the import item
    // lacks converted protocol files.
    EXPECT_EQ(Gruende("VerwalteteZeiten", "ARanglisten"), A + "\nEs liegen keine Jahrgangseinteilung vor!");
    EXPECT_EQ(Gruende("VerwalteteZeiten", "UebernahmeProtokollDatei1"),
        "Es liegen keine konvertierten Protokolldateien vor!");
    G().MaxPersonenNr = 1;
    // These two files alone, together with one active, clear both items.
    Datei("Ranglisten.ntx");
    Datei("ÜbergabeDaten.ntx");
    EXPECT_EQ(Gruende("VerwalteteZeiten", "ARanglisten"), "");
    EXPECT_EQ(Gruende("VerwalteteZeiten", "UebernahmeProtokollDatei1"), "");
    // Both season items are inactive in a fresh state.
    EXPECT_EQ(Aktiv("WettkampfSaisons1", "SaisonsTrennen"), false);
    EXPECT_EQ(Aktiv("WettkampfSaisons1", "SaisonsVerschmelzen"), false);
}

TEST_F(MenueRegelnTest, GibtEsDateiUebergehtSicherungen)
{
    // A backup file and a longer name that only starts with the stem do not count; an .n24 file
    // does, and a name that climbs out with ".." is refused.
    Datei("Meldungsstatistik.bak");
    Datei("MeldungsstatistikKampfrichter.ntx");
    EXPECT_FALSE(GibtEsDatei("Meldungsstatistik"));
    Datei("Meldungsstatistik.n24");
    EXPECT_TRUE(GibtEsDatei("Meldungsstatistik"));
    EXPECT_FALSE(GibtEsDatei("../Meldungsstatistik"));
    // The statistics items depend only on this setting once the file exists.
    G().Einstellungen->MeldungsStatistiken = true;
    EXPECT_EQ(Gruende("Veranstaltungen1", "MeldungsStatistiken1"), "");
    EXPECT_EQ(Gruende("MeldungsstatistikenAusgeben", "StatistikKampfrichter"), "");
    G().Einstellungen->MeldungsStatistiken = false;
    EXPECT_EQ(Gruende("Veranstaltungen1", "MeldungsStatistiken1"), "Es werden keine Meldungs-Statistiken angelegt!");
}

TEST_F(MenueRegelnTest, MitgliederverwaltungNurInDerAktuellenSaison)
{
    // The members menu appears only with the setting on, and its one reason concerns the current
    // season.
    EXPECT_FALSE(IstMitgliederMenueSichtbar());
    G().Einstellungen->MitgliederVerwaltung = true;
    EXPECT_TRUE(IstMitgliederMenueSichtbar());
    EXPECT_EQ(MitgliederMenueGruende(), "");
    G().IstAktuelleSaison = false;
    EXPECT_EQ(MitgliederMenueGruende(), S);
}

TEST_F(MenueRegelnTest, KnoepfeDerVeranstaltung)
{
    // The entries button needs both a meet and its distances file; the send button stays off
    // throughout.
    EXPECT_FALSE(MeldungsKnoepfeZustand().meldungen);
    Wettkampf(WKArtenTyp::Normal);
    EXPECT_FALSE(MeldungsKnoepfeZustand().meldungen);
    EXPECT_FALSE(MeldungsKnoepfeZustand().versenden);
    Datei("WK1/Strecken.ntx");
    EXPECT_TRUE(MeldungsKnoepfeZustand().meldungen);
    EXPECT_FALSE(MeldungsKnoepfeZustand().versenden);
    // The meet label is "name (date)".
    EXPECT_EQ(VeranstaltungsBezeichnung(), "Bezirksmeisterschaften (01.03.2026)");
}

TEST_F(MenueRegelnTest, EinWettkampfOrdnerAusserhalbWirdNichtGelesen)
{
    // The meet folder name climbs out of the data folder; the rule still reports missing
    // distances, even though a WK1 folder exists below.
    Wettkampf(WKArtenTyp::Normal, false);
    G().AktuellesMeldungsverzeichnis.Verzeichnis.setText("../WK1");
    QDir(ordner.path()).mkpath("sub/WK1");
    EXPECT_EQ(Gruende("Veranstaltungen1", "Meldungen2"), "Es liegen keine Wettkampf-Strecken vor!");
}

} // namespace
