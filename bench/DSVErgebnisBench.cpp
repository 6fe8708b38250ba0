// Reading a large DSV 7 result list: 20,000 results of the own club with 20,000 split times (about
// 2 MB), read into the competition record and the hand-over list, beside the floor of a plain pass
// that only cuts the same file into lines and fields.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "core/Global.h"
#include "results/Protokoll.h"

namespace {

// Both the number of PNERGEBNIS rows written and the hand-over list size the read benchmark
// insists on, so the two move together.
constexpr int Ergebnisse = 20000;
constexpr int Wettkaempfe = 40;

QByteArray ErzeugeErgebnisliste()
{
    QByteArray text;
    text.reserve(3'000'000);
    text += "FORMAT:Wettkampfergebnisliste;7;\r\n"
            "ERZEUGER:Benchmark;1.0;bench@example.org;\r\n"
            "VERANSTALTUNG:Großes Meeting;Musterstadt;25;AUTOMATISCH;\r\n"
            "ABSCHNITT:1;01.03.2025;09:00;;\r\n";
    for (int w = 1; w <= Wettkaempfe; ++w) {
        // The stroke letter is taken from the literal by w % 5 and the sex alternates, odd M and
        // even W; w = 1 gives index 1 and M.
        text += QStringLiteral("WETTKAMPF:%1;E;1;1;100;%2;GL;%3;SW;;;\r\n")
                    .arg(w)
                    .arg(QLatin1Char("SRBFL"[w % 5]))
                    .arg(QLatin1Char(w % 2 ? 'M' : 'W'))
                    .toUtf8();
        text += QStringLiteral("WERTUNG:%1;E;%1;JG;0;9999;;Offen;\r\n").arg(w).toUtf8();
    }
    text += "VEREIN:SV Musterstadt;1234;5;GER;\r\n";
    for (int i = 1; i <= Ergebnisse; ++i) {
        // i = 1 goes to competition 2 and i = 40 to competition 1, so each of the 40 competitions
        // gets 500 results.
        const int w = 1 + i % Wettkaempfe;
        // Times span 6000 to 8999 hundredths; i = 1234 gives 7234, split into minute 1, second 72
        // % 60 = 12 and hundredths 34, so "00:01:12,34".
        const int hundertstel = 6000 + i % 3000;
        const QString zeit = QStringLiteral("00:%1:%2,%3")
                                 .arg(hundertstel / 6000, 2, 10, QLatin1Char('0'))
                                 .arg(hundertstel / 100 % 60, 2, 10, QLatin1Char('0'))
                                 .arg(hundertstel % 100, 2, 10, QLatin1Char('0'));
        // Every row carries the club name and number of the VEREIN record, the same values the
        // read benchmark sets as the own club.
        text += QStringLiteral("PNERGEBNIS:%1;E;%1;%2;;Name%3, Vor%3;%4;%3;%5;2010;;SV Musterstadt;1234;%6;;;GER;;;\r\n")
                    .arg(w)
                    .arg(1 + i / Wettkaempfe)
                    .arg(i)
                    .arg(100000 + i)
                    .arg(QLatin1Char(w % 2 ? 'M' : 'W'))
                    .arg(zeit)
                    .toUtf8();
        // One split at 50 per result, linked by the result number i and competition w; seconds run
        // 30 to 49.
        text += QStringLiteral("PNZWISCHENZEIT:%1;%2;E;50;00:00:%3,%4;\r\n")
                    .arg(i)
                    .arg(w)
                    .arg(30 + i % 20)
                    .arg(i % 100, 2, 10, QLatin1Char('0'))
                    .toUtf8();
    }
    text += "DATEIENDE\r\n";
    return text;
}

// Owns the temporary directory, so the file lives as long as this object; the constructor builds
// and writes it.
struct Ergebnisdatei {
    QTemporaryDir ordner;
    QString name = QStringLiteral("gross.dsv7");
    qint64 groesse = 0;

    Ergebnisdatei()
    {
        QFile f(ordner.filePath(name));
        const QByteArray inhalt = ErzeugeErgebnisliste();
        // Taken from the generated bytes and set even if the file cannot be opened; both
        // benchmarks use it for their byte rate.
        groesse = inhalt.size();
        if (f.open(QIODevice::WriteOnly))
            f.write(inhalt);
    }
    // Ends in a slash because the reader takes directory and name apart, while the floor just
    // joins them.
    QString pfad() const { return ordner.path() + u'/'; }
};

const Ergebnisdatei& Datei()
{
    // Built on first use and shared; both benchmarks call this before their timed loops, so
    // generating the file is never measured.
    static const Ergebnisdatei datei;
    return datei;
}

void BM_DSVErgebnislisteLesen(benchmark::State& state)
{
    const Ergebnisdatei& datei = Datei();
    // A fresh global state whose own club matches the club of every result row.
    GlobalerZustand& g = NeuerGlobalerZustand();
    g.EigenerVerein.Name = QStringLiteral("SV Musterstadt");
    g.EigenerVerein.VereinsNummer = QStringLiteral("1234");
    g.Landesverband = 5;
    for (auto _ : state) {
        TProtokoll p;
        p.ProtokolldateiAuswerten(datei.pfad(), datei.name);
        if (p.Uebergabeliste().size() != Ergebnisse)
            state.SkipWithError("unexpected number of results");
        benchmark::DoNotOptimize(p.Uebergabeliste().front().Down.size());
    }
    // Bytes per iteration are the file size, so the rate compares directly with the floor.
    state.SetBytesProcessed(state.iterations() * datei.groesse);
}
BENCHMARK(BM_DSVErgebnislisteLesen)->Unit(benchmark::kMillisecond);

// The floor: load the file, decode it and cut it into lines and trimmed fields, nothing more.
void BM_DSVErgebnislisteZerlegen(benchmark::State& state)
{
    const Ergebnisdatei& datei = Datei();
    for (auto _ : state) {
        QFile f(datei.pfad() + datei.name);
        if (!f.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open the file");
        const QString text = QString::fromUtf8(f.readAll());
        qsizetype felder = 0;
        // Splitting on the newline alone leaves the carriage return of each CRLF line, which the
        // trimming removes.
        for (const QStringView zeile : QStringView(text).split(u'\n')) {
            const QStringList teile = zeile.trimmed().toString().split(u';');
            for (const QString& feld : teile)
                felder += feld.trimmed().size() > 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(felder);
    }
    state.SetBytesProcessed(state.iterations() * datei.groesse);
}
BENCHMARK(BM_DSVErgebnislisteZerlegen)->Unit(benchmark::kMillisecond);

} // namespace
