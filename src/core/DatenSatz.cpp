/*
 * Builds, loads, reloads and frees the season data set kept in the program-wide state G().
 * LegeNeuenDatenbestandAn writes a first set of files for a new installation, and LadeAlleDaten
 * reads the set in a fixed order: club records, relays, age-group records, persons, the two name
 * tables, then the time distributions and, only with a start screen, the points tables. While
 * records and persons load, two flags note whether any entry refers to a place or a competition;
 * they are handed to the name-table loads. A failed fatal file only marks programmEnde, and the
 * sequence still runs to its end.
 */
#include "core/DatenSatz.h"

#include <QDir>
#include <type_traits>

#include "core/DateiSchicht.h"
#include "core/ErgebnisDateien.h"
#include "core/Global.h"
#include "core/PersonenDaten.h"
#include "core/Rekorddaten.h"
#include "core/TabellenDateien.h"
#include "core/WettkampfDateien.h"
#include "core/Zeitdateien.h"
#include "core/ZeiteintragZuruecksetzen.h"

namespace {

// A null start screen means no captions, as on a reload through LadeAlleDatenNeu.
void Beschriftung(ILadeAnzeige* startbild, const QString& text)
{
    if (startbild)
        startbild->zeige(text);
}

// Calls f for every element of a (multi-dimensional) built-in array.
template <class T, class F>
void FuerAlle(const T& x, F&& f)
{
    // The branch is chosen at compile time: an array recurses into each element, anything else
    // goes to f, so a T[3][2] calls f six times in row order.
    if constexpr (std::is_array_v<T>) {
        for (const auto& e : x)
            FuerAlle(e, f);
    } else {
        f(x);
    }
}

} // namespace

void InitialisiereDatenVerzeichnis(const QString& programmOrdner)
{
    auto& g = G();
    // IstNeueInstallation and LadeAlleDaten both read this value, so it has to be set before
    // either runs.
    g.DatenVerzeichnis = BestimmeDatenVerzeichnis(programmOrdner);
    // The distance tables are constant tables; nothing to build.
    LadeAktuellesMeldungsverzeichnis();
    LadeAktuellesAuswertungsverzeichnis();
}

bool IstNeueInstallation()
{
    const QDir dir(G().DatenVerzeichnis);
    // A missing or unreadable directory also lists nothing and so counts as a new installation;
    // only files directly in the directory are looked at.
    return dir.entryList(QStringList{"*.ntx"}, QDir::Files).isEmpty();
}

bool LegeNeuenDatenbestandAn()
{
    auto& g = G();
    const QString endung = QStringLiteral(".ntx");
    const int vereine = AnzahlVereine();
    bool ok = true;

    // The tables are indexed by club number from 1; slot 0 stays an empty pointer, and with no
    // clubs only that slot exists.
    VereinsrekordTabellenTyp vereinsrekorde(size_t(vereine + 1));
    AltersklassenrekordTabellenTyp akRekorde(size_t(vereine + 1));
    for (int v = 1; v <= vereine; ++v) {
        vereinsrekorde[size_t(v)] = std::make_unique<VereinsRekordArray>();
        akRekorde[size_t(v)] = std::make_unique<AltersklassenRekordArrayTyp>();
    }
    // Each save is attempted even after an earlier failure; ok ends false if any of them did not
    // report Geschrieben, the Leer result included.
    ok &= SpeichereVereinsrekorde(vereinsrekorde, endung) == SpeicherErgebnis::Geschrieben;
    ok &= SpeichereAltersklassenrekorde(akRekorde, endung) == SpeicherErgebnis::Geschrieben;

    // One open relay class; the user adds the club's own classes.
    auto staffeln = std::make_unique<StaffelTabelle>();
    // Every entry of every relay class is reset: 3×2×2 entries per distance for the 17 distances
    // starting at ErsteStaffelStrecke.
    for (int k = 1; k <= AnzahlStaffelklassen; ++k) {
        Staffelklasse& sk = staffeln->klasse(k);
        for (int s = 0; s < 3; ++s)
            for (int a = 0; a < 2; ++a)
                for (int b = 0; b < 2; ++b)
                    for (int d = ErsteStaffelStrecke; d < ErsteStaffelStrecke + 17; ++d)
                        SetzeStaffelzeitZurueck(sk.eintrag(s, a, b, d), d);
    }
    // Only class 1 gets a range and a name; the other classes keep the state the reset left them
    // in.
    staffeln->klasse(1).Von = QStringLiteral("00");
    staffeln->klasse(1).Bis = QStringLiteral("99");
    staffeln->klasse(1).Name = QStringLiteral("Offene Klasse");
    ok &= SpeichereStaffeln(*staffeln, endung) == SpeicherErgebnis::Geschrieben;

    BezeichnungsTabelle orte{OrtsBezeichnungen}, wettkaempfe{WettkampfBezeichnungen};
    // Both name tables are saved without any entry.
    ok &= SpeichereBezeichnungen(orte, 0, true, OrtsBezeichnungen, endung);
    ok &= SpeichereBezeichnungen(wettkaempfe, 0, true, WettkampfBezeichnungen, endung);

    // The tables that come with defaults; the national points table has none and stays missing
    // until the user provides it.
    auto masters = std::make_unique<MastersTabellenTyp>();
    SetzeMastersTabelleVorgabe(*masters);
    ok &= SpeichereMastersTabelle(*masters);
    auto handicap = std::make_unique<HandicapTabellenTyp>();
    SetzeHandicapTabelleVorgabe(*handicap);
    ok &= SpeichereHandicapTabelle(*handicap);
    auto kontrollzeiten = std::make_unique<KontrollzeitenTyp>();
    SetzeKontrollzeitenVorgabe(*kontrollzeiten);
    ok &= SpeichereKontrollzeiten(*kontrollzeiten);

    std::vector<JahrTyp> jahre{AktuelleSaisonVorgabe()};
    // mid(1) turns ".ntx" into "ntx".
    jahre[0].Endung = QString(endung).mid(1); // stored without the dot
    ok &= SpeichereJahre(jahre);
    // The live season becomes the current one, and LadeAlleDaten takes its extension from here.
    g.AktuelleSaison = AktuelleSaisonVorgabe();
    g.IstAktuelleSaison = true;
    return ok;
}

LadeErgebnis LadeAlleDaten(ILadeAnzeige* startbild)
{
    auto& g = G();
    LadeErgebnis erg;
    const QString ordner = g.DatenVerzeichnis;
    // The extension of the current season is handed to every loader below and so selects the files
    // of that season.
    const QString endung = g.AktuelleSaison.Endung.text();
    bool keinWettkampf = true; // no loaded record refers to a competition
    bool keinOrt = true;       // no loaded record refers to a place

    Beschriftung(startbild, QStringLiteral("Vereinsrekorde laden"));
    // A failure only marks programmEnde; the loads below still run.
    if (!LadeVereinsrekorde(ordner, g.VereinsrekordTabellen, endung))
        erg.programmEnde = true;
    else
        for (const auto& t : g.VereinsrekordTabellen)
            if (t)
                FuerAlle(t->Daten, [&](const VereinsEintragTyp& e) { keinOrt = keinOrt && e.Ort == 0; });

    Beschriftung(startbild, QStringLiteral("Staffeln laden"));
    // A call that reports success but leaves no relay table counts as a failure too.
    if (!LadeStaffeln(ordner, g.StaffelDaten, endung) || !g.StaffelDaten) {
        erg.programmEnde = true;
    } else {
        g.StaffelDaten->leereZeitlisten();
        for (const auto& k : g.StaffelDaten->Klassen)
            FuerAlle(k.Zeiten, [&](const StaffelTyp& e) { keinOrt = keinOrt && e.Ort == 0; });
    }

    Beschriftung(startbild, QStringLiteral("Altersklassenrekorde laden"));
    if (!LadeAltersklassenrekorde(ordner, endung, g.AltersklassenrekordTabellen))
        erg.programmEnde = true;
    else
        for (const auto& t : g.AltersklassenrekordTabellen)
            if (t)
                for (const auto& k : t->Klassen)
                    FuerAlle(k.Daten, [&](const VereinsEintragTyp& e) { keinOrt = keinOrt && e.Ort == 0; });

    // Reset before LadePersonen, whose result is not checked: missing persons do not end the
    // program, and MaxPersonenNr stays 0 unless the call sets it.
    g.MaxPersonenNr = 0;
    Beschriftung(startbild, QStringLiteral("Aktive laden"));
    LadePersonen(ordner, endung, g.Personentabelle, true, g.MaxPersonenNr);
    // Person numbers can have gaps, so a null entry is skipped; the scan stops as soon as both
    // flags are false.
    for (int nr = 1; nr <= g.MaxPersonenNr && (keinWettkampf || keinOrt); ++nr) {
        const PersonenGesamtTyp* p = PersonAusTabelle(g.Personentabelle, nr);
        if (!p)
            continue;
        FuerAlle(p->Person.Bestzeiten, [&](const PEintragTyp& e) {
            keinWettkampf = keinWettkampf && e.Wettkampf == 0;
            keinOrt = keinOrt && e.Ort == 0;
        });
    }
    erg.hatAktive = g.MaxPersonenNr != 0;

    Beschriftung(startbild, QStringLiteral("Ortsbezeichnungen laden"));
    // The two flags are complete only here, after all records and persons were scanned, which
    // fixes the place of these loads in the order.
    if (!LadeBezeichnungen(ordner, endung, g.OrtsbezeichnungenTabelle, keinOrt, OrtsBezeichnungen, g.MaxOrtNr))
        erg.programmEnde = true;
    Beschriftung(startbild, QStringLiteral("Wettkampfbezeichnungen laden"));
    if (!LadeBezeichnungen(ordner, endung, g.WettkampfbezeichnungenTabelle, keinWettkampf, WettkampfBezeichnungen,
                           g.MaxWettkampfNr))
        erg.programmEnde = true;

    Beschriftung(startbild, QStringLiteral("Aktuelle Zeiten laden"));
    // The time distributions run only after persons and names are loaded.
    VerteileAktuelleZeiten();
    Beschriftung(startbild, QStringLiteral("Ewige Bestzeiten laden"));
    VerteileEwigeBestzeiten();
    Beschriftung(startbild, QStringLiteral("Aktuelle Staffelzeiten laden"));
    VerteileStaffelzeiten();

    // Without a start screen, as on a reload, the points tables and control times are left as they
    // are; index 0 of PunkteTabelleGeladen is not set here, and the result of the control-times
    // load is not kept.
    if (startbild) {
        Beschriftung(startbild, QStringLiteral("DSV-Leistungstabelle laden"));
        g.PunkteTabelleGeladen[1] = LadeLeistungstabelle(g.DSVLeistungstabelle);
        Beschriftung(startbild, QStringLiteral("Aschaffenburger Tabelle laden"));
        g.PunkteTabelleGeladen[2] = LadeMastersTabelle(g.MastersTabellenDaten);
        Beschriftung(startbild, QStringLiteral("DBS-Tabelle laden"));
        g.PunkteTabelleGeladen[3] = LadeHandicapTabelle(g.HandicapTabellenDaten);
        Beschriftung(startbild, QStringLiteral("Rudolph-Tabelle laden"));
        g.PunkteTabelleGeladen[4] = LadeRudolphTabelle(g.RudolphTabellenDaten, true, RudolphJugend);
        Beschriftung(startbild, QStringLiteral("Rudolph-Masters-Tabelle laden"));
        g.PunkteTabelleGeladen[5] = LadeRudolphTabelle(g.RudolphMastersTabellenDaten, true, RudolphMasters);
        Beschriftung(startbild, QStringLiteral("Kontrollzeiten laden"));
        LadeKontrollzeiten(g.KontrollzeitenDaten);
    }
    return erg;
}

LadeErgebnis LadeAlleDatenNeu()
{
    // The old set is freed first, and the reload shows no captions.
    GibSaisonDatenFrei();
    return LadeAlleDaten(nullptr);
}

void GibSaisonDatenFrei()
{
    auto& g = G();
    g.StaffelDaten.reset();
    // In calendar start mode or after a failed login the record tables are kept; everything else
    // here is always freed.
    if (!g.KalenderStartModus && !g.LoginFehlgeschlagen) {
        g.VereinsrekordTabellen.clear();
        g.AltersklassenrekordTabellen.clear();
    }
    g.OrtsbezeichnungenTabelle.leeren(OrtsBezeichnungen);
    g.WettkampfbezeichnungenTabelle.leeren(WettkampfBezeichnungen);
    // The highest numbers go back to 0 together with their tables, so no count refers to entries
    // that are gone.
    g.MaxOrtNr = 0;
    g.MaxWettkampfNr = 0;
    g.Personentabelle.clear();
    g.MaxPersonenNr = 0;
}
