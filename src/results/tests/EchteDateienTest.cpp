// DSV result lists written by other meet programs (the shared test data, never copied into the
// repository): each is read for the club with the most results, and what arrives is compared with
// a plain scan of the same file.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "results/Protokoll.h"
#include "results/tests/ProtokollTestHilfe.h"

namespace {

class EchteDSVDateien : public ProtokollTestBasis {};

QString EchteDatenOrdner() { return QStringLiteral(NAUTEX_SHARED_TESTDATA_DIR "/real"); }

// The fields behind the keyword of every line starting with `schluessel`.
QList<QStringList> Zeilen(const QStringList& zeilen, const QString& schluessel)
{
    QList<QStringList> ergebnis;
    for (const QString& z : zeilen) {
        if (!z.startsWith(schluessel))
            continue;
        QStringList felder = z.mid(schluessel.size()).split(u';');
        for (QString& f : felder)
            f = f.trimmed();
        ergebnis << felder;
    }
    return ergebnis;
}

bool IstNullnummer(const QString& nummer)
{
    for (const QChar c : nummer)
        if (c != u'0')
            return false;
    return true;
}

struct Erwartung {
    QString verein;
    QString nummer;
    int ergebnisse = 0;
    int teilnehmer = 0;         // distinct members of the club's relays
    int splits = 0;             // split nodes the club's results must get
    bool mitReaktionen = false; // the club has reaction times other than zero
};

// Picks the club with the most result lines among those with a club number of their own, and counts
// what the reader must bring for it.
Erwartung Erwarte(const QStringList& zeilen)
{
    const QList<QStringList> pn = Zeilen(zeilen, QStringLiteral("PNERGEBNIS:"));
    const QList<QStringList> st = Zeilen(zeilen, QStringLiteral("STERGEBNIS:"));
    QHash<QString, int> anzahl;
    QHash<QString, QSet<QString>> namenJeNummer;
    QHash<QString, QString> nummerJeName;
    const auto zaehle = [&](const QString& name, const QString& nummer) {
        anzahl[name] += 1;
        namenJeNummer[nummer].insert(name);
        nummerJeName[name] = nummer;
    };
    for (const QStringList& f : pn)
        if (f.size() > 12)
            zaehle(f[11], f[12]);
    for (const QStringList& f : st)
        if (f.size() > 8)
            zaehle(f[7], f[8]);

    Erwartung e;
    int beste = 0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
        const QString nummer = nummerJeName.value(it.key());
        if (nummer.isEmpty() || IstNullnummer(nummer) || namenJeNummer.value(nummer).size() != 1)
            continue;
        if (it.value() > beste || (it.value() == beste && it.key() < e.verein)) {
            beste = it.value();
            e.verein = it.key();
            e.nummer = nummer;
        }
    }

    QSet<QString> personen;
    QSet<QString> staffeln;
    QStringList staffelErgebnisse; // relay id, event, round of each of the club's relay results
    const auto istVerein = [&](const QString& name, const QString& nummer) {
        return name == e.verein || nummer == e.nummer;
    };
    for (const QStringList& f : pn)
        if (f.size() > 12 && istVerein(f[11], f[12])) {
            ++e.ergebnisse;
            personen.insert(f[7]);
        }
    for (const QStringList& f : st)
        if (f.size() > 8 && istVerein(f[7], f[8])) {
            ++e.ergebnisse;
            staffeln.insert(f[6]);
            staffelErgebnisse << f[6] + u'|' + f[0] + u'|' + f[1];
        }
    // Splits of a swimmer lie on the 50 m grid (100 m above 200 m); a relay split equal to the final
    // time adds nothing. Each result of the same id, event and round gets each distance once.
    QHash<QString, int> strecke;
    for (const QStringList& f : Zeilen(zeilen, QStringLiteral("WETTKAMPF:")))
        if (f.size() > 4)
            strecke[f[0]] = f[4].toInt();
    QHash<QString, QSet<int>> personSplits;
    for (const QStringList& f : Zeilen(zeilen, QStringLiteral("PNZWISCHENZEIT:"))) {
        if (f.size() < 5 || !personen.contains(f[0]))
            continue;
        const int d = strecke.value(f[1]);
        const int l = f[3].toInt();
        if (d > 0 && l > 0 && l % (d > 200 ? 100 : 50) == 0)
            personSplits[f[0] + u'|' + f[1] + u'|' + f[2]].insert(l);
    }
    for (const QStringList& f : pn)
        if (f.size() > 12 && istVerein(f[11], f[12]))
            e.splits += static_cast<int>(personSplits.value(f[7] + u'|' + f[0] + u'|' + f[1]).size());
    const QList<QStringList> stSplits = Zeilen(zeilen, QStringLiteral("STZWISCHENZEIT:"));
    for (const QStringList& f : st) {
        if (f.size() < 10 || !istVerein(f[7], f[8]))
            continue;
        QSet<int> laengen;
        for (const QStringList& z : stSplits)
            if (z.size() > 5 && z[0] == f[6] && z[1] == f[0] && z[2] == f[1] && z[4].toInt() > 0 && z[5] != f[9])
                laengen.insert(z[4].toInt());
        e.splits += static_cast<int>(laengen.size());
    }
    for (const QStringList& f : Zeilen(zeilen, QStringLiteral("PNREAKTION:")))
        e.mitReaktionen = e.mitReaktionen ||
                          (f.size() > 4 && personen.contains(f[0]) && f[4].contains(QRegularExpression("[1-9]")));
    // Each relay result gets the members of its relay, event and round, one per start position.
    QHash<QString, QSet<QString>> positionen;
    for (const QStringList& f : Zeilen(zeilen, QStringLiteral("STAFFELPERSON:")))
        if (f.size() > 5 && staffeln.contains(f[0]))
            positionen[f[0] + u'|' + f[1] + u'|' + f[2]].insert(f[5]);
    for (const QString& ergebnis : staffelErgebnisse)
        e.teilnehmer += static_cast<int>(positionen.value(ergebnis).size());
    return e;
}

} // namespace

TEST_F(EchteDSVDateien, EveryResultListBringsTheClubsResults)
{
    const QDir ordner(EchteDatenOrdner());
    if (!ordner.exists())
        GTEST_SKIP() << "The shared real-world DSV files are not there (" << EchteDatenOrdner().toStdString()
                     << "); nothing to read.";

    int ergebnislisten = 0;
    QDirIterator it(ordner.path(), {QStringLiteral("*.dsv"), QStringLiteral("*.dsv6"), QStringLiteral("*.dsv7")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo datei(it.next());
        SCOPED_TRACE(datei.filePath().toStdString());
        QFile f(datei.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QStringList zeilen = text.split(u'\n');
        for (QString& z : zeilen)
            z = z.trimmed();
        const bool istErgebnisliste = text.contains(QLatin1String("ergebnisliste"), Qt::CaseInsensitive);

        NeuerGlobalerZustand();
        const Erwartung e = Erwarte(zeilen);
        G().EigenerVerein.Name = e.verein;
        G().EigenerVerein.VereinsNummer = e.nummer;

        TProtokoll p;
        QString meldung;
        try {
            p.ProtokolldateiAuswerten(datei.absolutePath() + u'/', datei.fileName());
        } catch (const EProtokollException& ex) {
            meldung = ex.Message();
        }
        if (!istErgebnisliste) {
            EXPECT_EQ(meldung, QStringLiteral("Falsches Format der Datei \"%1\"!").arg(datei.fileName()));
            continue;
        }
        ++ergebnislisten;
        ASSERT_TRUE(meldung.isEmpty()) << meldung.toStdString();
        ASSERT_GT(e.ergebnisse, 0);

        int splits = 0;
        int teilnehmer = 0;
        bool reaktion = false;
        for (const UebergabeTyp& k : p.Uebergabeliste()) {
            reaktion = reaktion || k.ReaktionsZeit.text() != u"+0,00";
            for (const UebergabeTyp& unten : k.Down) {
                if (IstTeilnehmerKnoten(unten)) {
                    ++teilnehmer;
                    reaktion = reaktion || unten.ReaktionsZeit.text() != u"+0,00";
                } else {
                    ++splits;
                    EXPECT_TRUE(unten.ZwischenZeit);
                    EXPECT_FALSE(unten.Zeit.isEmpty());
                }
            }
            EXPECT_FALSE(k.Zeit.isEmpty());
            EXPECT_EQ(k.Mannschaftsname.text().left(40), e.verein.left(40));
        }
        EXPECT_EQ(static_cast<int>(p.Uebergabeliste().size()), e.ergebnisse) << e.verein.toStdString();
        EXPECT_EQ(teilnehmer, e.teilnehmer);
        EXPECT_EQ(splits, e.splits);
        EXPECT_GT(splits, 0);
        EXPECT_EQ(reaktion, e.mitReaktionen);
        EXPECT_GT(p.WKDaten().Anzahl, 0);
        EXPECT_FALSE(p.WKDaten().Wettkampf.isEmpty());
    }
    EXPECT_GE(ergebnislisten, 1);
}
