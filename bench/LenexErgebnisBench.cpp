// Reading a large LENEX 3 result file: 10,000 results of the own club with 40,000 split times,
// read into the competition record and the hand-over list, beside the floor of a plain
// QXmlStreamReader pass over the same file.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "core/Global.h"
#include "results/Protokoll.h"

namespace {

// 2000 athletes with 5 results each give 10,000 results, and 4 splits each give 40,000 splits.
constexpr int Athleten = 2000;
constexpr int ErgebnisseJeAthlet = 5;
constexpr int ZwischenzeitenJeErgebnis = 4;
constexpr int Wettkaempfe = 20;

// LENEX time with a dot before the hundredths; 12345 gives minute 2, second 123 % 60 = 3, so
// "00:02:03.45".
QString LenexZeitText(int hundertstel)
{
    return QStringLiteral("00:%1:%2.%3")
        .arg(hundertstel / 6000, 2, 10, QLatin1Char('0'))
        .arg(hundertstel / 100 % 60, 2, 10, QLatin1Char('0'))
        .arg(hundertstel % 100, 2, 10, QLatin1Char('0'));
}

QByteArray ErzeugeLenexDatei()
{
    QString t;
    // Reserved in characters so appending several MB of XML does not keep reallocating.
    t.reserve(8'000'000);
    t += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\">\n"
         "  <CONSTRUCTOR name=\"Benchmark\" version=\"1\"><CONTACT email=\"bench@example.org\" /></CONSTRUCTOR>\n"
         "  <MEETS>\n    <MEET name=\"Großes Meeting\" city=\"Musterstadt\" course=\"LCM\" nation=\"GER\">\n"
         "      <SESSIONS>\n        <SESSION number=\"1\" date=\"2025-03-01\">\n          <EVENTS>\n";
    // Events 1 to 20 alternate sex, odd M and even F, with the stroke taken by w % 5.
    for (int w = 1; w <= Wettkaempfe; ++w)
        t += QStringLiteral("            <EVENT eventid=\"%1\" number=\"%1\" gender=\"%2\" round=\"TIM\">\n"
                            "              <SWIMSTYLE distance=\"200\" relaycount=\"1\" stroke=\"%3\" />\n"
                            "            </EVENT>\n")
                 .arg(w)
                 .arg(w % 2 ? "M" : "F")
                 .arg(QStringList{"FREE", "BACK", "BREAST", "FLY", "MEDLEY"}[w % 5]);
    t += "          </EVENTS>\n        </SESSION>\n      </SESSIONS>\n      <CLUBS>\n"
         "        <CLUB name=\"SV Musterstadt\" code=\"1234\" nation=\"GER\">\n          <ATHLETES>\n";
    int resultid = 0;
    for (int a = 1; a <= Athleten; ++a) {
        // Odd athlete numbers are male, matching the odd male events.
        const bool mann = a % 2 == 1;
        t += QStringLiteral("            <ATHLETE athleteid=\"%1\" firstname=\"Vor%1\" lastname=\"Name%1\" "
                            "gender=\"%2\" birthdate=\"2010-01-01\" license=\"%3\">\n              <RESULTS>\n")
                 .arg(a)
                 .arg(mann ? "M" : "F")
                 .arg(100000 + a);
        for (int e = 0; e < ErgebnisseJeAthlet; ++e) {
            // Men get events 1, 3, 5, 7, 9 and women 2, 4, 6, 8, 10, so events 11 to 20 stay
            // without results.
            const int w = 2 * e + (mann ? 1 : 2); // events of the athlete's sex
            // Final times run 12000 to 14999 hundredths, 2:00.00 to 2:29.99; a = 1, e = 0 gives
            // 12007.
            const int zeit = 12000 + (a * 7 + e * 13) % 3000;
            t += QStringLiteral("                <RESULT resultid=\"%1\" eventid=\"%2\" swimtime=\"%3\" place=\"%4\">\n"
                                "                  <SPLITS>\n")
                     .arg(++resultid)
                     .arg(w)
                     .arg(LenexZeitText(zeit))
                     .arg(1 + a % 50);
            // Splits at 50 to 200 m take a quarter, half, three quarters and all of the final
            // time; 12007 gives 3001, 6003, 9005, 12007.
            for (int s = 1; s <= ZwischenzeitenJeErgebnis; ++s)
                t += QStringLiteral("                    <SPLIT distance=\"%1\" swimtime=\"%2\" />\n")
                         .arg(50 * s)
                         .arg(LenexZeitText(zeit * s / 4));
            t += "                  </SPLITS>\n                </RESULT>\n";
        }
        t += "              </RESULTS>\n            </ATHLETE>\n";
    }
    t += "          </ATHLETES>\n        </CLUB>\n      </CLUBS>\n    </MEET>\n  </MEETS>\n</LENEX>\n";
    return t.toUtf8();
}

// Keeps the content in memory as well; members initialise in declaration order, so directory and
// content exist before the constructor body writes the file.
struct LenexDatei {
    QTemporaryDir ordner;
    QString name = QStringLiteral("gross.lef");
    QByteArray inhalt = ErzeugeLenexDatei();

    LenexDatei()
    {
        QFile f(ordner.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(inhalt);
    }
    QString pfad() const { return ordner.path() + u'/'; }
};

// Built once on first use and shared by both LENEX benchmarks, outside their timed loops.
const LenexDatei& Datei()
{
    static const LenexDatei datei;
    return datei;
}

void BM_LenexErgebnisseLesen(benchmark::State& state)
{
    const LenexDatei& datei = Datei();
    GlobalerZustand& g = NeuerGlobalerZustand();
    // A fresh global state with an AufzeichnendeMeldungen sink and the file's club as own club.
    g.meldungen = std::make_unique<AufzeichnendeMeldungen>();
    g.EigenerVerein.Name = QStringLiteral("SV Musterstadt");
    g.EigenerVerein.VereinsNummer = QStringLiteral("1234");
    for (auto _ : state) {
        TProtokoll p;
        p.ProtokolldateiAuswerten(datei.pfad(), datei.name);
        // Every one of the 10,000 results must reach the hand-over list.
        if (p.Uebergabeliste().size() != size_t(Athleten * ErgebnisseJeAthlet))
            state.SkipWithError("unexpected number of results");
        benchmark::DoNotOptimize(p.Uebergabeliste().size());
    }
    state.SetBytesProcessed(state.iterations() * datei.inhalt.size());
}
// MinTime(2.0) keeps this slow benchmark running at least two seconds so enough iterations are
// timed.
BENCHMARK(BM_LenexErgebnisseLesen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor: read the file and walk every element and attribute with QXmlStreamReader.
void BM_LenexXmlDurchlauf(benchmark::State& state)
{
    const LenexDatei& datei = Datei();
    for (auto _ : state) {
        QFile f(datei.pfad() + datei.name);
        if (!f.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open the file");
        // The whole file is read into memory first and parsed from the byte array.
        QXmlStreamReader xml(f.readAll());
        qsizetype attribute = 0;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement)
                attribute += xml.attributes().size();
        benchmark::DoNotOptimize(attribute);
    }
    state.SetBytesProcessed(state.iterations() * datei.inhalt.size());
}
BENCHMARK(BM_LenexXmlDurchlauf)->Unit(benchmark::kMillisecond);

} // namespace
