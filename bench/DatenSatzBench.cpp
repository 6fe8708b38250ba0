// Loading and saving the season data set of a big club: 2,000 swimmers, 100,000 season times,
// 20,000 all-time bests, 5,000 relay times, 3 clubs. Targets on one core: the whole load (without
// start screen) under 100 ms, saving all season files under 200 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "core/DatenSatz.h"
#include "core/Global.h"
#include "core/PersonenDaten.h"
#include "core/Rekorddaten.h"
#include "core/Zeitdateien.h"

namespace {

// Sizes of the generated data set; only the person count is checked after loading.
constexpr int Aktive = 2000;
constexpr int Zeiten = 100000;
constexpr int Bestzeiten = 20000;
constexpr int Staffelzeiten = 5000;

// Time text with a leading blank and minutes 1 to 9; i = 1234 gives " 2:34,34" and date 45000 +
// 1234 % 300 = 45034.
void Eintrag(PEintragTyp& e, int i)
{
    e.Zeit = QString(" %1:%2,%3").arg(i % 9 + 1).arg(i % 60, 2, 10, QChar('0')).arg(i % 100, 2, 10, QChar('0'));
    e.Datum = Word(45000 + i % 300);
    e.Ort = 0;
    e.Wettkampf = 0;
}

// Writes the synthetic data set into a fresh data directory once per process.
const QString& DatenVerzeichnis()
{
    // Static directory and flag: the data set is written once, and later calls return the path
    // held in the global state.
    static QTemporaryDir dir;
    static bool fertig = false;
    if (fertig)
        return G().DatenVerzeichnis;
    // A new global state with an AufzeichnendeMeldungen sink is set up before the directory is
    // initialised.
    auto& g = NeuerGlobalerZustand();
    g.meldungen = std::make_unique<AufzeichnendeMeldungen>();
    InitialisiereDatenVerzeichnis(dir.path());
    g.AnzahlStartrechte = 3;
    // Sized 4 for 3 start rights because swimmers get Startrecht 1 + nr % 3, indexes 1 to 3.
    g.Startrechte.resize(4);
    g.StartrechtKuerzel.resize(4);
    g.StartrechtMitDes.resize(4);
    LegeNeuenDatenbestandAn();

    // Slot 0 stays empty; swimmers sit at their numbers 1 to Aktive.
    PersonenTabelleTyp tabelle(Aktive + 1);
    for (int nr = 1; nr <= Aktive; ++nr) {
        auto p = std::make_unique<PersonenGesamtTyp>();
        InitialisierePerson(p->Person, 0, Byte(1 + nr % 2));
        p->Person.No = Word(nr);
        p->Person.Vorname = QString("Vorname%1").arg(nr);
        p->Person.Nachname = QString("Nachname%1").arg(nr);
        p->Person.Jahrgang = QString::number(1990 + nr % 20);
        p->Person.Startrecht = Byte(1 + nr % 3);
        tabelle[size_t(nr)] = std::move(p);
    }
    Word maxNr = Aktive;
    SpeicherePersonen(g.DatenVerzeichnis, tabelle, maxNr, ".ntx");

    std::vector<PIDEintragTyp> zeiten(Zeiten);
    for (int i = 0; i < Zeiten; ++i) {
        auto& z = zeiten[size_t(i)];
        z = PIDEintragTyp{};
        Eintrag(z.Daten, i);
        // Each block of 2000 times gives every swimmer one; i = 4500 gives swimmer 501, short
        // course (block 2 is even) and distance 1 + 1 % 27 = 2.
        z.ID = Word(1 + i % Aktive);
        z.IstKurzBahn = (i / Aktive) % 2 == 0;
        z.Strecke = Byte(1 + (i / (2 * Aktive)) % 27);
    }
    SpeichereZeiten(g.DatenVerzeichnis, ".ntx", zeiten);

    std::vector<EwigeBestzeitenTyp> besten(Bestzeiten);
    for (int i = 0; i < Bestzeiten; ++i) {
        auto& b = besten[size_t(i)];
        b = EwigeBestzeitenTyp{};
        Eintrag(b.Daten, i);
        b.ID = Word(1 + i % Aktive);
        b.AK = Byte(1 + (i / Aktive) % 5);
        b.IstKurzBahn = (i / (5 * Aktive)) % 2 == 0;
        b.Strecke = Byte(1 + i % 27);
    }
    SpeichereEwigeBestzeiten(g.DatenVerzeichnis, ".ntx", besten);

    std::vector<PStaffelEintragTyp> staffeln(Staffelzeiten);
    for (int i = 0; i < Staffelzeiten; ++i) {
        auto& s = staffeln[size_t(i)];
        s = PStaffelEintragTyp{};
        Eintrag(s.Daten, i);
        s.Geschlecht = Byte(1 + i % 3);
        s.IstKurzBahn = i % 2 == 0;
        s.Strecke = Byte(ErsteStaffelStrecke + i % 17);
        s.Von = QStringLiteral("00");
        s.Bis = QStringLiteral("99");
    }
    SpeichereStaffelzeiten(g.DatenVerzeichnis, ".ntx", staffeln);
    // Set only after all four kinds of file are written.
    fertig = true;
    return g.DatenVerzeichnis;
}

void BM_LadeAlleDaten(benchmark::State& state)
{
    // Called before the loop so writing the data set stays out of the measured time.
    DatenVerzeichnis();
    for (auto _ : state) {
        const LadeErgebnis erg = LadeAlleDatenNeu();
        benchmark::DoNotOptimize(erg);
    }
    // Checked once after the loop, against the state the last load left.
    if (G().MaxPersonenNr != Aktive)
        state.SkipWithError("the persons did not load");
}
BENCHMARK(BM_LadeAlleDaten)->Unit(benchmark::kMillisecond);

void BM_SpeichereSaisonDateien(benchmark::State& state)
{
    const QString ordner = DatenVerzeichnis();
    // One untimed load fills the global tables that every iteration writes back.
    LadeAlleDatenNeu();
    auto& g = G();
    for (auto _ : state) {
        Word maxNr = g.MaxPersonenNr;
        SpeicherePersonen(ordner, g.Personentabelle, maxNr, ".ntx");
        SpeichereAktuelleZeiten();
        SpeichereAktuelleEwigeBestzeiten();
        SpeichereAktuelleStaffelzeiten();
        SpeichereVereinsrekorde(g.VereinsrekordTabellen, ".ntx");
        SpeichereAltersklassenrekorde(g.AltersklassenrekordTabellen, ".ntx");
        SpeichereStaffeln(*g.StaffelDaten, ".ntx");
    }
}
BENCHMARK(BM_SpeichereSaisonDateien)->Unit(benchmark::kMillisecond);

} // namespace
