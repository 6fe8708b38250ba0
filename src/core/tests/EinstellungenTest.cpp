/*
 * Tests for the settings record: loading it from Nautex.ini in the data directory, the defaults
 * for missing keys, writing it back, and the start and mail passwords. The helpers work on the key
 * table from EinstellungsSchluesselListe, where each entry points at one field of a given record
 * through a variant of pointer types. This lets a test set, reset and compare every field without
 * naming them. Each test starts from a fresh global state with recorded messages, an in-memory
 * secret store, a clock fixed at 15.05.2024 10:00 and the temporary folder as data directory.
 * Files are written and read as raw bytes with CRLF line ends, so the file form is checked byte
 * for byte.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "core/Datum.h"
#include "core/EinstellungsSchluessel.h"
#include "core/Global.h"
#include "core/IniDatei.h"
#include "core/StartPasswort.h"

namespace {

// A field's value as a comparable text, whatever its type.
QString WertText(const EinstellungsSchluessel& k)
{
    // Texts are compared as they are; every other field type is widened to qint64, so bools, bytes
    // and words all print as numbers.
    return std::visit(
        [](auto* f) -> QString {
            using T = std::remove_pointer_t<decltype(f)>;
            if constexpr (std::is_same_v<T, QString>)
                return *f;
            else
                return QString::number(static_cast<qint64>(*f));
        },
        k.feld);
}

// The documented default of a key, as WertText shows it.
QString VorgabeText(const EinstellungsSchluessel& k)
{
    // Text keys default to empty and bools to 1 or 0 by whether vorgabe is nonzero. Numbers first
    // cast vorgabe to the field type, so a default that does not fit shows as the field would
    // actually hold it.
    return std::visit(
        [&](auto* f) -> QString {
            using T = std::remove_pointer_t<decltype(f)>;
            if constexpr (std::is_same_v<T, QString>)
                return {};
            else if constexpr (std::is_same_v<T, bool>)
                return QString::number(k.vorgabe != 0 ? 1 : 0);
            else
                return QString::number(static_cast<qint64>(static_cast<T>(k.vorgabe)));
        },
        k.feld);
}

// Gives the i-th key a value that differs from its default and, for numbers, from most others.
void SetzeAbweichend(const EinstellungsSchluessel& k, int i)
{
    // Texts get the index plus non-ASCII characters to exercise the encoding, cut to hoechstwert
    // when one is set; bools take the opposite of their default.
    std::visit(
        [&](auto* f) {
            using T = std::remove_pointer_t<decltype(f)>;
            if constexpr (std::is_same_v<T, QString>) {
                *f = QString::fromUtf8("T%1 äß€").arg(i);
                if (k.hoechstwert >= 0)
                    f->truncate(k.hoechstwert);
            } else if constexpr (std::is_same_v<T, bool>) {
                *f = k.vorgabe == 0;
            } else {
                // Bytes use 1 to 250, words 1000 plus the index, and other numbers a negative
                // value, so neighbouring keys rarely share a value; the 3rd key gets 4, 1003 or
                // -100003.
                qint64 w = std::is_same_v<T, Byte> ? 1 + i % 250 : std::is_same_v<T, Word> ? 1000 + i : -100000 - i;
                // A nonnegative hoechstwert wraps the value into 0..hoechstwert; for example 1003
                // with hoechstwert 10 gives 1003 % 11 = 2.
                if (k.hoechstwert >= 0)
                    w %= k.hoechstwert + 1;
                // The comparison is made after the cast to the field type. If the value still
                // equals the default, 0 or 1 is used instead so it differs.
                if (static_cast<T>(w) == static_cast<T>(k.vorgabe))
                    w = static_cast<T>(k.vorgabe) == 0 ? 1 : 0;
                *f = static_cast<T>(w);
            }
        },
        k.feld);
}

// Puts a key's default into its field, matching VorgabeText: texts are cleared, bools and numbers
// take vorgabe.
void SetzeVorgabe(const EinstellungsSchluessel& k)
{
    std::visit(
        [&](auto* f) {
            using T = std::remove_pointer_t<decltype(f)>;
            if constexpr (std::is_same_v<T, QString>)
                f->clear();
            else if constexpr (std::is_same_v<T, bool>)
                *f = k.vorgabe != 0;
            else
                *f = static_cast<T>(k.vorgabe);
        },
        k.feld);
}

// Section and key joined by "/", used in failure output and for the duplicate check.
QString Name(const EinstellungsSchluessel& k)
{
    return k.abschnitt + "/" + k.schluessel;
}

// A secret store that refuses to keep anything.
class VollerSpeicher final : public IGeheimnisSpeicher {
public:
    QString lese(const QString&) override { return {}; }
    // Reports every write as failed, so saving the mail password cannot succeed with this store.
    bool schreibe(const QString&, const QString&) override { return false; }
    void loesche(const QString&) override { }
};

class EinstellungenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global state owns the recorder and the secret store; the fixture keeps raw pointers
        // only to inspect them.
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        g.meldungen = std::move(m);
        auto s = std::make_unique<SpeicherGeheimnisse>();
        geheimnisse = s.get();
        g.geheimnisse = std::move(s);
        // A fixed clock makes defaults taken from today, such as BackupDatum, predictable.
        g.uhr = std::make_unique<FesteUhr>(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
        g.DatenVerzeichnis = dir.path() + "/";
    }
    // Some tests call this without loading first, so a fresh global state already holds a settings
    // record.
    EinstellungsTyp& e() { return *G().Einstellungen; }
    // Replaces the record with a zeroed one, so a following load cannot keep values from before.
    void NeuerDatensatz() { G().Einstellungen = std::make_unique<EinstellungsTyp>(); }
    // Usual spelling of the file name; a name in other case is also used, see
    // FileNamedInOtherCaseIsUsed.
    QString ini() const { return dir.path() + "/Nautex.ini"; }
    QByteArray lies() const
    {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schreib(const QByteArray& b) const
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }

    QTemporaryDir dir;
    AufzeichnendeMeldungen* meldungen = nullptr;
    SpeicherGeheimnisse* geheimnisse = nullptr;
};

// A record made without loading has no defaults: every field is zero, false or empty.
TEST_F(EinstellungenTest, FreshRecordIsAllZero)
{
    EXPECT_TRUE(e() == EinstellungsTyp {});
    EXPECT_FALSE(e().Logik);
    EXPECT_EQ(e().ListenEintraege, 0);
    EXPECT_TRUE(e().Mailliste.isEmpty());
}

TEST_F(EinstellungenTest, WithoutFileEveryFieldHasItsDefault)
{
    // Three start rights make the club-selection defaults 7, one bit per club.
    G().AnzahlStartrechte = 3;
    LadeEinstellungen();
    EXPECT_TRUE(meldungen->eintraege.isEmpty());

    // The documented first-start values.
    const Word heute = TagesNummer(QDate(2024, 5, 15));
    EXPECT_TRUE(e().FehlerMeldungenAnzeigen);
    EXPECT_FALSE(e().AbfrageSchliessen);
    EXPECT_TRUE(e().AbfrageAbbrechen);
    EXPECT_TRUE(e().AbfrageLoeschen);
    EXPECT_EQ(e().ListenEintraege, 20);
    EXPECT_EQ(e().KalenderTageVorher, 10);
    EXPECT_EQ(e().KalenderTageNachher, 10);
    EXPECT_EQ(e().BackupIntervall, 7);
    EXPECT_EQ(e().BackupDatum, heute);
    EXPECT_EQ(e().NaechstesUpdateTestDatum, heute);
    EXPECT_EQ(e().RanglistePlatz, 999);
    EXPECT_EQ(e().StatistikPlatz, 999);
    EXPECT_EQ(e().DateiFilter, 2);
    EXPECT_EQ(e().MeldungenStammvereine, 7); // three clubs, all selected
    EXPECT_EQ(e().KalenderStammvereine, 7);
    EXPECT_EQ(e().KampfrichterStatistikStammvereine, 7);
    EXPECT_EQ(e().KaderDatumVon, TagesNummer(QDate(2024, 1, 1)));
    EXPECT_EQ(e().KaderDatumBis, heute);
    EXPECT_EQ(e().RudolphJahrgangVon, 1974);
    EXPECT_EQ(e().RudolphJahrgangBis, 2017);
    EXPECT_EQ(e().PunktePunkteBis, 1200);
    EXPECT_EQ(e().TrainerListeSpalten, 1024);
    EXPECT_EQ(e().KampfrichterListeSpalten, 512);
    EXPECT_EQ(e().SpalteDMSPersonen, 1);
    EXPECT_EQ(e().SpalteMastersDMSPersonen, 0);
    EXPECT_EQ(e().SpalteAktive, 1);
    EXPECT_EQ(e().RichtungAktive, 0);
    EXPECT_EQ(e().SpalteUeberarbeiteteRekorde[1][1], 1);
    EXPECT_EQ(e().SpalteUeberarbeiteteStaffelRekorde[2], 1);
    EXPECT_EQ(e().SpalteEigeneListen[3], 0);
    EXPECT_EQ(e().FarbenStreckenStastistik[3], 4227327);
    EXPECT_EQ(e().FarbenStreckenStastistik[14], 16711680);
    EXPECT_EQ(e().FarbenZeitenStatistik[9], 8421440);
    EXPECT_EQ(e().StaffelzeitenGeschlecht, 3);
    EXPECT_EQ(e().StaffelzeitenZeitbezug, 7);
    EXPECT_TRUE(e().StaffelzeitenMitTeilnehmern);
    EXPECT_EQ(e().PreviewThumbnailBreite[1], 150);
    EXPECT_EQ(e().PreviewZoom[0], 100);
    EXPECT_TRUE(e().SchwimmerDesJahresJahrgangsklasse[2][3]);
    EXPECT_EQ(e().MastersDMSAnzahlLaeufe, 2);
    EXPECT_EQ(e().AusgabeSpalteDMS, 1);
    EXPECT_TRUE(e().Login.isEmpty());
    EXPECT_TRUE(e().Passwort.isEmpty());
    EXPECT_EQ(G().PunkteBezeichnung, "WA-Punkte");

    // Every key of the table, and nothing else: the record equals a zero record given the defaults.
    EinstellungsTyp erwartet;
    for (const auto& k : EinstellungsSchluesselListe(e(), AktuelleEinstellungsVorgaben()))
        EXPECT_EQ(WertText(k), VorgabeText(k)) << qPrintable(Name(k));
    // Applying the defaults to a zero record and comparing whole records catches any field that
    // loading changed without going through a key.
    for (const auto& k : EinstellungsSchluesselListe(erwartet, AktuelleEinstellungsVorgaben()))
        SetzeVorgabe(k);
    EXPECT_TRUE(e() == erwartet);
}

TEST_F(EinstellungenTest, KeyTableNamesEachKeyOnce)
{
    // The table is built over a scratch record; only the names and field addresses are used.
    EinstellungsTyp x;
    QSet<QString> gesehen;
    const auto liste = EinstellungsSchluesselListe(x, AktuelleEinstellungsVorgaben());
    QSet<const void*> felder;
    int sortierung = 0;
    for (const auto& k : liste) {
        // Names are lower-cased first, so two keys that differ only in case also count as
        // duplicates.
        const QString name = Name(k).toLower();
        EXPECT_FALSE(gesehen.contains(name)) << qPrintable(name);
        gesehen.insert(name);
        // Each field address may appear only once, so no two keys write the same field.
        const void* feld = std::visit([](auto* f) { return static_cast<const void*>(f); }, k.feld);
        EXPECT_FALSE(felder.contains(feld)) << qPrintable(name);
        felder.insert(feld);
        // The bool adds 0 or 1 to the count.
        sortierung += k.abschnitt == "Sortierung";
    }
    // 39 single list views, 4 revised-record lists, 4 custom lists, 3 relay and 2 best-time revisions.
    EXPECT_EQ(sortierung, 52);
}

TEST_F(EinstellungenTest, SaveAndReadGiveEveryFieldBack)
{
    G().AnzahlStartrechte = 3; // so that "DefaultVerein" is read
    LadeEinstellungen();
    const auto v = AktuelleEinstellungsVorgaben();
    int i = 0;
    // Every key gets a value different from its default, numbered from 1 in table order.
    for (const auto& k : EinstellungsSchluesselListe(e(), v))
        SetzeAbweichend(k, ++i);
    e().Mailliste = {"a@example.org", QString::fromUtf8("jürgen@example.org"), "c@example.org"};
    e().Passwort = QString::fromUtf8("Mail-Pässwort€");
    SetzeStartPasswort("Geheim123");
    e().WettkampfErgebnisseWertungsklassen = 5; // no key: lasts one run
    // Copy taken before saving, to compare with what comes back.
    const EinstellungsTyp gesetzt = e();
    ASSERT_TRUE(SpeichereEinstellungen());

    NeuerDatensatz();
    LadeEinstellungen();
    EXPECT_TRUE(meldungen->eintraege.isEmpty()) << qPrintable(meldungen->eintraege.join('\n'));

    // Written keys come back; read-only keys start from their defaults again.
    EinstellungsTyp erwartet = gesetzt;
    // The field without a key goes back to zero, and keys marked nurLesen are never written, so
    // they return with their defaults.
    erwartet.WettkampfErgebnisseWertungsklassen = 0;
    for (const auto& k : EinstellungsSchluesselListe(erwartet, v))
        if (k.nurLesen)
            SetzeVorgabe(k);
    const auto geladen = EinstellungsSchluesselListe(e(), v);
    const auto soll = EinstellungsSchluesselListe(erwartet, v);
    // Both lists come from the same table over two records, so index j names the same key in each.
    ASSERT_EQ(geladen.size(), soll.size());
    for (size_t j = 0; j < geladen.size(); ++j)
        EXPECT_EQ(WertText(geladen[j]), WertText(soll[j])) << qPrintable(Name(geladen[j]));
    EXPECT_EQ(e().Mailliste, erwartet.Mailliste);
    EXPECT_EQ(e().Passwort, QString::fromUtf8("Mail-Pässwort€"));
    EXPECT_TRUE(IstStartPasswortRichtig("Geheim123"));
    EXPECT_TRUE(e() == erwartet);
}

TEST_F(EinstellungenTest, ReadOnlyKeysAreNotWritten)
{
    // The file holds a read-only key with 0; setting the field to true and saving must not change
    // it.
    schreib("[Export]\r\nAktivePerMailVersenden=0\r\n");
    LadeEinstellungen();
    EXPECT_FALSE(e().AktivePerMailVersenden);
    e().AktivePerMailVersenden = true;
    e().PersonenICalendarGeburtsdatumAnzeigen = true;
    ASSERT_TRUE(SpeichereEinstellungen());

    TIniDatei datei(ini());
    int nurLesen = 0;
    for (const auto& k : EinstellungsSchluesselListe(e(), AktuelleEinstellungsVorgaben())) {
        // This key is present in the file though read-only, because it was there before saving, so
        // it is left out of the check.
        if (k.nurLesen && Name(k) == "Export/AktivePerMailVersenden")
            continue;
        EXPECT_EQ(datei.hatSchluessel(k.abschnitt, k.schluessel), !k.nurLesen) << qPrintable(Name(k));
        nurLesen += k.nurLesen;
    }
    // More than 200 keys must be marked nurLesen, so the check above covers many of them.
    EXPECT_GT(nurLesen, 200);
    // A read-only key already in the file keeps the file's value.
    EXPECT_EQ(datei.leseText("Export", "AktivePerMailVersenden"), "0");
    // The field was set to true, yet its section is not written at all.
    EXPECT_FALSE(datei.hatAbschnitt("ICalendarAktive"));
}

TEST_F(EinstellungenTest, KeysAreSpelledAsExistingFilesHaveThem)
{
    // Windows-1252 bytes as another installation writes them.
    schreib("[Abfragen]\r\nL\xF6schen=0\r\n"
            "[Eingaben]\r\nListeneintr\xE4ge=33\r\nZeilenF\xE4rben=0\r\nEingabeDialogOffen=0\r\n"
            "[Auswertung]\r\n\xDC"
            "bernahmeStarten=0\r\nBerechnungsart=2\r\nStammvereine=5\r\n"
            "[Sortierung]\r\n\xDC"
            "berarbeitungAltersklassenrekordeweiblich=5\r\nEigeneListen-Ergebnisse=4\r\n"
            "ENMAuswertung=3\r\nBestzeiten\xDC"
            "berarbeitungm\xE4nnlich=6\r\n"
            "[Richtung]\r\nStaffel\xDC"
            "berarbeitunggemischt=1\r\nStaffelOptimierung=1\r\n"
            "[Optimierung]\r\nPause1500m weiblich=9\r\nPause800m weiblich=4\r\nPause800m m\xE4nnlich=3\r\n"
            "Anzahl L\xE4ufe m\xE4nnlich=6\r\nDMS-Mannschaft weiblich=2\r\nMitPausenVorgaben m\xE4nnlich=1\r\n"
            "Nachoptimierungweiblich=1\r\n\xDC"
            "berarbeiten=0\r\n"
            "[MastersOptimierung]\r\nPause800m=5\r\nMitPausenVorgaben=1\r\nAnzahl L\xE4ufe=4\r\n"
            "[ZeitenStatistik]\r\nStrecke3Staffeln=4\r\nBerechnungAktive=2\r\nZeitenartenStaffeln=1\r\nFarbe9=123\r\n"
            "Seitenw\xE4nde=1\r\n"
            "[SchwimmerDesJahres]\r\nJugend weiblich=0\r\n"
            "[DruckVorschau]\r\nZoomQuer=75\r\nBreiteHoch=99\r\n"
            "[Bestenliste]\r\nStrecken27=1\r\n"
            "[Meldungen]\r\nAnAlleM\xF6glichenMailAdressen=1\r\n"
            "[E-Mail]\r\nBCCEmpf\xE4nger=1\r\n"
            "[VereinsUebersicht]\r\nMitIcons=1\r\n[Vereins\xDC"
            "bersicht]\r\nMitIcons=0\r\n"
            "[AuschlussIntervalle]\r\nStammvereine=2\r\n"
            "[VeranstaltungenMeldungungsStatistik]\r\nDatumVon=4711\r\n"
            "[VCardAktive]\r\nEintr\xE4ge=3\r\n"
            "[Schnell\xFC"
            "bersicht]\r\nStatus=1\r\n"
            "[Mannschaften]\r\n\xDC"
            "bersicht=8\r\n");
    // Loading must match these keys even where section and key names differ from the field names
    // in umlauts, hyphens, spaces and spelling.
    LadeEinstellungen();
    EXPECT_FALSE(e().AbfrageLoeschen);
    EXPECT_EQ(e().ListenEintraege, 33);
    EXPECT_FALSE(e().ZeilenEinfaerben);
    EXPECT_FALSE(e().DialogOffenLassen);
    EXPECT_FALSE(e().AuswertungUebernehmen);
    EXPECT_EQ(e().ErgebnisseStammvereine, 5);
    // Berechnungsart 2 in the Auswertung section selects the DBS caption; PointsCaption lists the
    // other numbers.
    EXPECT_EQ(G().PunkteBezeichnung, "DBS-Punkte");
    // The women's age-group record key sets index [1][1], while the entry for another key keeps
    // its default of 1.
    EXPECT_EQ(e().SpalteUeberarbeiteteRekorde[1][1], 5);
    EXPECT_EQ(e().SpalteUeberarbeiteteRekorde[0][1], 1);
    EXPECT_EQ(e().SpalteEigeneListen[3], 4);
    EXPECT_EQ(e().SpalteENM, 3);
    EXPECT_EQ(e().SpalteUeberarbeiteteBestzeiten[0], 6);
    EXPECT_EQ(e().RichtungUeberarbeiteteStaffelRekorde[2], 1);
    EXPECT_EQ(e().RichtungStaffelPersonen, 1);
    // The women's long pauses are crossed in the file, the men's are not.
    EXPECT_EQ(e().Nach800mStrecke[2], 9);
    EXPECT_EQ(e().Nach1500mStrecke[2], 4);
    EXPECT_EQ(e().Nach800mStrecke[1], 3);
    EXPECT_EQ(e().DMSAnzahlLaeufe[1], 6);
    EXPECT_EQ(e().DMSMannschaft[2], 2);
    EXPECT_TRUE(e().MitPausenVorgaben[1]);
    EXPECT_FALSE(e().MitPausenVorgaben[2]);
    EXPECT_TRUE(e().DMSOptimierungNachoptimierung[2]);
    EXPECT_FALSE(e().OptimierungUeberarbeiten);
    EXPECT_EQ(e().MastersNach800mStrecke, 5);
    EXPECT_TRUE(e().MastersMitPausenVorgaben);
    EXPECT_EQ(e().MastersDMSAnzahlLaeufe, 4);
    EXPECT_EQ(e().ZeitenStatistikStrecken[1][3], 4);
    // Strecke3Staffeln sets only the relay row [1][3]; the row for single swimmers stays 0.
    EXPECT_EQ(e().ZeitenStatistikStrecken[0][3], 0);
    EXPECT_EQ(e().Berechnungsarten[0], 2);
    EXPECT_EQ(e().Zeitenarten[1], 1);
    EXPECT_EQ(e().FarbenZeitenStatistik[9], 123);
    EXPECT_TRUE(e().Seitenwaende);
    EXPECT_FALSE(e().SchwimmerDesJahresJahrgangsklasse[2][2]);
    EXPECT_TRUE(e().SchwimmerDesJahresJahrgangsklasse[1][2]);
    EXPECT_EQ(e().PreviewZoom[1], 75);
    EXPECT_EQ(e().PreviewThumbnailBreite[0], 99);
    EXPECT_TRUE(e().RanglistenStrecken[27]);
    EXPECT_FALSE(e().RanglistenStrecken[26]);
    EXPECT_TRUE(e().AnAlleMoeglichenMailAdressen);
    EXPECT_TRUE(e().BCCEmpfaenger);
    EXPECT_FALSE(e().VereinsUebersichtMitIcons); // the section with the umlaut counts
    EXPECT_EQ(e().AuschlussIntervalleStammvereine, 2);
    // DatumVon is read as a plain day number.
    EXPECT_EQ(e().VeranstaltungenMeldungungsStatistikVonDatum, 4711);
    EXPECT_EQ(e().PersonenVCardEintraege, 3);
    EXPECT_EQ(e().SchnelluebersichtStatus, 1);
    EXPECT_EQ(e().MannschaftenUebersichtListeSpalten, 8);

    // Umlaut keys are written back in Windows-1252.
    ASSERT_TRUE(SpeichereEinstellungen());
    // The saved file is searched for the umlaut keys as raw bytes, so they must come back in the
    // same single-byte form they were read in.
    const QByteArray datei = lies();
    for (const char* muster : {"\r\nL\xF6schen=0\r\n", "\r\nListeneintr\xE4ge=33\r\n",
             "\r\nAnzahl L\xE4ufe m\xE4nnlich=6\r\n", "\r\nBCCEmpf\xE4nger=1\r\n",
             "\r\n\xDC"
             "berarbeiten=0\r\n",
             "\r\nStaffel\xDC"
             "berarbeitunggemischt=1\r\n"})
        EXPECT_TRUE(datei.contains(muster)) << muster;
}

TEST_F(EinstellungenTest, BuiltKeyNames)
{
    // The sex code decides the suffix: 1 gives the men's form, 2 the women's and 3 none. The
    // distance text is cut to four digits, so "12345" gives "Pause1234m".
    const std::pair<QString, const char*> faelle[] = {
        {PausenVorgabenSchluessel(1), "MitPausenVorgaben männlich"},
        {PausenVorgabenSchluessel(2), "MitPausenVorgaben weiblich"},
        {PausenVorgabenSchluessel(3), "MitPausenVorgaben"},
        {PauseSchluessel("50", 1), "Pause50m männlich"},
        {PauseSchluessel("1500", 2), "Pause1500m weiblich"},
        {PauseSchluessel("800", 3), "Pause800m"},
        {PauseSchluessel("12345", 3), "Pause1234m"},
        {UeberarbeitungSchluessel(0, 0), "ÜberarbeitungVereinsrekordemännlich"},
        {UeberarbeitungSchluessel(1, 1), "ÜberarbeitungAltersklassenrekordeweiblich"},
        {StaffelUeberarbeitungSchluessel(2), "StaffelÜberarbeitunggemischt"},
        {BestzeitenUeberarbeitungSchluessel(1), "BestzeitenÜberarbeitungweiblich"},
    };
    for (const auto& [ist, soll] : faelle)
        EXPECT_EQ(ist, QString::fromUtf8(soll));
}

TEST_F(EinstellungenTest, HexForm)
{
    // Hex text uses upper case with two digits per byte, and reading accepts lower case too.
    EXPECT_EQ(AlsHexText("abc"), "616263");
    EXPECT_EQ(AlsHexText("\n\xff"), "0AFF");
    EXPECT_EQ(AlsHexText(""), "");
    bool ok = false;
    EXPECT_EQ(AusHexText("616263", &ok), "abc");
    EXPECT_TRUE(ok);
    EXPECT_EQ(AusHexText("0a0A"), "\n\n");
    EXPECT_EQ(AusHexText("616", &ok), ""); // odd: empty, no error
    EXPECT_TRUE(ok);
    EXPECT_EQ(AusHexText("61G2", &ok), ""); // "Keine Hex-Nummer"
    EXPECT_FALSE(ok);
    // HexWert reads a hex number, so "1A2" gives 418; a sign is refused, giving 0 with ok false.
    EXPECT_EQ(HexWert("1A2"), 418);
    EXPECT_EQ(HexWert("ff", &ok), 255);
    EXPECT_TRUE(ok);
    EXPECT_EQ(HexWert("-1", &ok), 0);
    EXPECT_FALSE(ok);
}

TEST_F(EinstellungenTest, MailingListWrittenShorterLeavesOldEntriesUnread)
{
    e().Mailliste = {"1@x.de", "2@x.de", "3@x.de", "4@x.de", "5@x.de"};
    ASSERT_TRUE(SpeichereEinstellungen());
    e().Mailliste = {"a@x.de", "b@x.de", "c@x.de"};
    ASSERT_TRUE(SpeichereEinstellungen());
    TIniDatei datei(ini());
    // Saving writes the new count and the first three addresses only. Entries 4 and 5 from the
    // longer list stay in the file but are not read back, because Anzahl is 3.
    EXPECT_EQ(datei.leseZahl("Mailliste", "Anzahl", -1), 3);
    EXPECT_EQ(datei.leseText("Mailliste", "Adresse3"), "c@x.de");
    EXPECT_EQ(datei.leseText("Mailliste", "Adresse4"), "4@x.de");
    EXPECT_EQ(datei.leseText("Mailliste", "Adresse5"), "5@x.de");
    NeuerDatensatz();
    LadeEinstellungen();
    EXPECT_EQ(e().Mailliste, (QStringList {"a@x.de", "b@x.de", "c@x.de"}));
}

TEST_F(EinstellungenTest, MailingListSkipsEmptyAndForeignKeysAndSurvivesHugeCount)
{
    // Anzahl far beyond the entries, keys out of order, an empty address, a zero-padded and a
    // negative index: only Adresse1 and Adresse2 are taken.
    schreib("[Mailliste]\r\nAnzahl=2000000000\r\nAdresse2=b@x.de\r\nAdresse1=a@x.de\r\nAdresse3=\r\n"
            "Adresse07=x@x.de\r\nAdresse-1=y@x.de\r\n");
    LadeEinstellungen();
    EXPECT_EQ(e().Mailliste, (QStringList {"a@x.de", "b@x.de"}));
}

TEST_F(EinstellungenTest, UnreadableValuesGiveTheDefault)
{
    schreib(
        "[Eingaben]\r\nListeneintr\xE4ge=viele\r\n[Allgemein]\r\nLogik=ja\r\nStandardausgabe=  Drucker und PDF  \r\n"
        "Dateifilter=258\r\n[Auswertung]\r\nStatistikplatz=\r\nBerechnungsart=9\r\n[NamenListe]\r\nSpalten=12a\r\n"
        "[Optimierung]\r\nDMS-Ausgabe-Spalte=5\r\n[MastersOptimierung]\r\nMasters-DMS-Ausgabe-Spalte=200\r\n");
    LadeEinstellungen();
    // An unreadable number falls back to its default without a message: "viele" gives 20 and an
    // empty Statistikplatz 999.
    EXPECT_EQ(e().ListenEintraege, 20);
    EXPECT_TRUE(e().Logik);
    EXPECT_EQ(e().StandardAusgabe, "Drucker un"); // cut to 10 characters
    EXPECT_EQ(e().DateiFilter, 2); // low 8 bits of 258
    EXPECT_EQ(e().StatistikPlatz, 999);
    // "12a" is not a number, so NamenListeSpalten stays 0.
    EXPECT_EQ(e().NamenListeSpalten, 0);
    EXPECT_EQ(e().AusgabeSpalteDMS, 2); // above 2 reads as 2
    EXPECT_EQ(e().AusgabeSpalteMastersDMS, 2);
    EXPECT_EQ(G().PunkteBezeichnung, ""); // no method of that number
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(EinstellungenTest, DefaultClubIsReadOnlyWithSeveralClubs)
{
    // With the fresh state's start rights DefaultVerein is not read; with two it is.
    // AktivendatenStammvereine defaults to all club bits, which is 3 for two clubs and 255 for
    // nine.
    schreib("[Allgemein]\r\nDefaultVerein=2\r\n");
    LadeEinstellungen();
    EXPECT_EQ(e().DefaultVerein, 0);
    G().AnzahlStartrechte = 2;
    LadeEinstellungen();
    EXPECT_EQ(e().DefaultVerein, 2);
    EXPECT_EQ(e().AktivendatenStammvereine, 3);
    G().AnzahlStartrechte = 9;
    LadeEinstellungen();
    EXPECT_EQ(e().AktivendatenStammvereine, 255);
}

TEST_F(EinstellungenTest, PrinterIsChosenFromTheInstalledOnes)
{
    // Matching ignores case, so "laser" picks the installed "Laser", and an unknown name falls
    // back to the first installed printer. An empty list keeps the stored name quietly. No list at
    // all also keeps it but adds the message that no default printer is installed.
    auto d = std::make_unique<FesteDruckerListe>();
    auto* drucker = d.get();
    G().drucker = std::move(d);
    drucker->liste = QStringList {"PDF", "Laser"};
    schreib("[Drucker]\r\nName=laser\r\n");
    LadeEinstellungen();
    EXPECT_EQ(e().Druckertreiber, "Laser");

    schreib("[Drucker]\r\nName=Abgebaut\r\n");
    LadeEinstellungen();
    EXPECT_EQ(e().Druckertreiber, "PDF");

    drucker->liste = QStringList {};
    LadeEinstellungen();
    EXPECT_EQ(e().Druckertreiber, "Abgebaut");
    EXPECT_TRUE(meldungen->eintraege.isEmpty());

    drucker->liste = std::nullopt;
    LadeEinstellungen();
    EXPECT_EQ(e().Druckertreiber, "Abgebaut");
    EXPECT_EQ(meldungen->eintraege, QStringList {"Fehler: Es ist kein Standarddrucker installiert!"});
}

TEST_F(EinstellungenTest, RelayTimesKeepSexAndParticipantsApart)
{
    // An older file holds only "Zeitbezug", last written with the participants choice.
    schreib("[Staffelzeiten]\r\nZeitbezug=0\r\nGeschlecht=5\r\n");
    // The old Zeitbezug value 0 fills the sex and participants fields, and the value of the
    // Geschlecht key, 5, ends up as the time reference.
    LadeEinstellungen();
    EXPECT_EQ(e().StaffelzeitenGeschlecht, 0);
    EXPECT_FALSE(e().StaffelzeitenMitTeilnehmern);
    EXPECT_EQ(e().StaffelzeitenZeitbezug, 5);

    e().StaffelzeitenGeschlecht = 2;
    e().StaffelzeitenMitTeilnehmern = true;
    ASSERT_TRUE(SpeichereEinstellungen());
    TIniDatei datei(ini());
    // Saving writes the sex under Zeitbezug and the participants choice under its own key, so both
    // survive a reload.
    EXPECT_EQ(datei.leseText("Staffelzeiten", "Zeitbezug"), "2");
    EXPECT_EQ(datei.leseText("Staffelzeiten", "MitTeilnehmern"), "1");
    NeuerDatensatz();
    LadeEinstellungen();
    EXPECT_EQ(e().StaffelzeitenGeschlecht, 2);
    EXPECT_TRUE(e().StaffelzeitenMitTeilnehmern);
}

TEST_F(EinstellungenTest, FileNamedInOtherCaseIsUsed)
{
    // Only the upper-case file exists; loading reads it, and saving writes into it instead of
    // creating Nautex.ini.
    QFile f(dir.path() + "/NAUTEX.INI");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Eingaben]\r\nMitReturn=1\r\n");
    f.close();
    LadeEinstellungen();
    EXPECT_TRUE(e().MitReturn);
    e().MitReturn = false;
    ASSERT_TRUE(SpeichereEinstellungen());
    EXPECT_FALSE(QFile::exists(ini()));
    EXPECT_TRUE(TIniDatei(dir.path() + "/NAUTEX.INI").hatSchluessel("Namen", "Sortierung"));
}

TEST_F(EinstellungenTest, FailedWriteIsReportedAndKeepsTheRecord)
{
    // The folder does not exist, so the write fails; the record keeps its values and exactly one
    // message names the file.
    G().DatenVerzeichnis = dir.path() + "/fehlt/";
    e().Logik = true;
    EXPECT_FALSE(SpeichereEinstellungen());
    EXPECT_TRUE(e().Logik);
    ASSERT_EQ(meldungen->eintraege.size(), 1);
    EXPECT_EQ(meldungen->eintraege[0],
        QString::fromUtf8("Fehler: Schreiben in %1/fehlt/Nautex.ini nicht möglich").arg(dir.path()));
}

TEST_F(EinstellungenTest, Pbkdf2MatchesPublishedVectors)
{
    // Each case gives password, salt, iteration count, key length in bytes and the expected key in
    // hex.
    const std::tuple<const char*, const char*, int, int, const char*> faelle[] = {
        {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"passwd", "salt", 1, 64,
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    };
    for (const auto& [passwort, salz, n, laenge, soll] : faelle)
        EXPECT_EQ(Pbkdf2Sha256(passwort, salz, n, laenge).toHex(), QByteArray(soll)) << passwort << n;
}

TEST_F(EinstellungenTest, StartPasswordIsKeptOnlyAsSaltedHash)
{
    EXPECT_FALSE(HatStartPasswort());
    EXPECT_FALSE(IstStartPasswortRichtig(""));
    SetzeStartPasswort(QString::fromUtf8("Geheim-ä1"));
    EXPECT_TRUE(HatStartPasswort());
    // The stored form starts with the method and iteration count, then the salt and hash.
    EXPECT_TRUE(e().Login.startsWith("pbkdf2-sha256$200000$"));
    EXPECT_TRUE(IstStartPasswortRichtig(QString::fromUtf8("Geheim-ä1")));
    EXPECT_FALSE(IstStartPasswortRichtig(QString::fromUtf8("geheim-ä1")));
    EXPECT_FALSE(IstStartPasswortRichtig(""));
    const QString ersterHash = e().Login;
    SetzeStartPasswort(QString::fromUtf8("Geheim-ä1"));
    EXPECT_NE(e().Login, ersterHash); // fresh salt each time

    ASSERT_TRUE(SpeichereEinstellungen());
    const QByteArray datei = lies();
    const QByteArray klar = QString::fromUtf8("Geheim-ä1").toUtf8();
    // None of the plain, single-byte, hex or base64 forms of the password may appear in the saved
    // file.
    for (const QByteArray& form : {klar,
             QByteArray("Geheim-\xE4"
                        "1"),
             klar.toHex(), klar.toHex().toUpper(), klar.toBase64()})
        EXPECT_FALSE(datei.contains(form)) << form.constData();
    EXPECT_TRUE(datei.contains("\r\nLogin=pbkdf2-sha256$"));

    NeuerDatensatz();
    LadeEinstellungen();
    EXPECT_TRUE(IstStartPasswortRichtig(QString::fromUtf8("Geheim-ä1")));
    EXPECT_FALSE(IstStartPasswortRichtig("Geheim-a1"));

    SetzeStartPasswort("");
    EXPECT_FALSE(HatStartPasswort());
}

TEST_F(EinstellungenTest, StartPasswordInAnyOtherFormIsDropped)
{
    // A plain text, an oversized iteration count, a salt that is not hex and a count of zero are
    // all refused.
    const char* werte[] = {"Klartext", "pbkdf2-sha256$999999999$00$00", "pbkdf2-sha256$10$zz$00",
        "pbkdf2-sha256$0$0011$0011223344556677889900112233445566778899001122334455667788990011"};
    for (const char* wert : werte) {
        schreib(QByteArray("[Allgemein]\r\nLogin=") + wert + "\r\nLogik=0\r\n");
        LadeEinstellungen();
        EXPECT_FALSE(HatStartPasswort()) << wert;
        EXPECT_FALSE(IstStartPasswortRichtig(wert)) << wert;
        // Removed from the file at once, other keys untouched.
        EXPECT_EQ(lies(), QByteArray("[Allgemein]\r\nLogin=\r\nLogik=0\r\n")) << wert;
    }
    // A plain text put into the record by mistake never reaches the file.
    e().Login = "Klartext";
    ASSERT_TRUE(SpeichereEinstellungen());
    EXPECT_FALSE(lies().contains("Klartext"));
}

TEST_F(EinstellungenTest, MailPasswordLivesInTheSecretStore)
{
    e().Passwort = "smtp-geheim";
    ASSERT_TRUE(SpeichereEinstellungen());
    // The mail password goes into the secret store only; the file keeps an empty Passwort key,
    // with neither the plain nor the hex form.
    EXPECT_EQ(geheimnisse->lese(MailPasswortSchluessel), "smtp-geheim");
    const QByteArray datei = lies();
    EXPECT_TRUE(datei.contains("[E-Mail]\r\n"));
    EXPECT_TRUE(datei.contains("\r\nPasswort=\r\n"));
    EXPECT_FALSE(datei.contains("smtp-geheim"));
    EXPECT_FALSE(datei.contains(AlsHexText("smtp-geheim")));

    NeuerDatensatz();
    LadeEinstellungen();
    EXPECT_EQ(e().Passwort, "smtp-geheim");

    e().Passwort.clear();
    ASSERT_TRUE(SpeichereEinstellungen());
    // Saving an empty password removes the entry from the store.
    EXPECT_TRUE(geheimnisse->werte.empty());
}

TEST_F(EinstellungenTest, OldHexMailPasswordMovesIntoTheStore)
{
    // Loading decodes the hex value found in the file, moves it into the store and blanks the key
    // in the file, leaving the other keys as they were.
    schreib("[E-Mail]\r\nServername=smtp.example.org\r\nPasswort=" + AlsHexText("alt\xE4") + "\r\n");
    LadeEinstellungen();
    EXPECT_EQ(e().Passwort, QString::fromUtf8("altä"));
    EXPECT_EQ(geheimnisse->lese(MailPasswortSchluessel), QString::fromUtf8("altä"));
    EXPECT_EQ(lies(), QByteArray("[E-Mail]\r\nServername=smtp.example.org\r\nPasswort=\r\n"));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(EinstellungenTest, UnreadableOldMailPasswordIsDroppedWithoutCrash)
{
    geheimnisse->schreibe(MailPasswortSchluessel, "im-speicher");
    // A non-hex value and an odd-length value are both blanked in the file, and the password
    // already in the store is used.
    for (const char* wert : {"XYZ1", "616"}) {
        schreib(QByteArray("[E-Mail]\r\nPasswort=") + wert + "\r\n");
        LadeEinstellungen();
        EXPECT_EQ(e().Passwort, "im-speicher") << wert;
        EXPECT_EQ(lies(), QByteArray("[E-Mail]\r\nPasswort=\r\n")) << wert;
    }
}

TEST_F(EinstellungenTest, StoreThatCannotKeepThePasswordIsReported)
{
    // With a store that refuses writes, the old hex value stays in the file after loading. Saving
    // then fails with one message, yet the value is still removed from the file.
    G().geheimnisse = std::make_unique<VollerSpeicher>();
    const QByteArray alt = "[E-Mail]\r\nPasswort=" + AlsHexText("alt") + "\r\n";
    schreib(alt);
    LadeEinstellungen();
    EXPECT_EQ(e().Passwort, "alt");
    EXPECT_EQ(lies(), alt); // not moved, so not lost
    EXPECT_FALSE(SpeichereEinstellungen());
    EXPECT_EQ(meldungen->eintraege, QStringList {"Fehler: Das Mail-Passwort konnte nicht gespeichert werden!"});
    EXPECT_FALSE(lies().contains(AlsHexText("alt")));
}

TEST_F(EinstellungenTest, PointsCaption)
{
    // Berechnungsart numbers 0 to 3 each have a caption, and any other number gives an empty text.
    const std::pair<int, const char*> faelle[]
        = {{0, "WA-Punkte"}, {1, "Masters-Punkte"}, {2, "DBS-Punkte"}, {3, "gespeicherte Punkte"}, {4, ""}};
    for (const auto& [art, text] : faelle) {
        e().BerechnungWertung = static_cast<Byte>(art);
        SetzePunkteBezeichnung();
        EXPECT_EQ(G().PunkteBezeichnung, text);
    }
}

} // namespace
