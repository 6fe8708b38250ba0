#pragma once

// Shared fixture of the list tests: a fresh program state over a temporary data directory with
// recorded messages, and records full of junk bytes (as padding and the bytes behind short texts
// may hold them in real files).

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "core/Global.h"
#include "core/IDListen.h"

template <class T>
T JunkRecord(int saat)
{
    T r;
    auto* b = reinterpret_cast<unsigned char*>(&r);
    for (size_t i = 0; i < sizeof r; ++i)
        b[i] = static_cast<unsigned char>((i * 31 + static_cast<size_t>(saat) * 17 + 5) & 0xFF);
    return r;
}

// `anzahl` junk records, each made valid for the checks of its list by `richte`.
template <class T>
std::vector<T> JunkRecords(int anzahl, const std::function<void(T&, int)>& richte)
{
    std::vector<T> r;
    for (int i = 0; i < anzahl; ++i) {
        T rec = JunkRecord<T>(i + 1);
        richte(rec, i);
        r.push_back(rec);
    }
    return r;
}

template <class T>
QByteArray AlsBytes(const std::vector<T>& records)
{
    return RecordsAlsBytes(records.data(), records.size());
}

class ListenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        g.meldungen = std::move(m);
        g.DatenVerzeichnis = dir.path() + "/";
    }
    void TearDown() override { NeuerGlobalerZustand(); }

    QString ordner() const { return G().DatenVerzeichnis; }
    QString pfad(const QString& name) const { return ordner() + name; }
    static bool existiert(const QString& p) { return QFile::exists(p); }
    static QByteArray lies(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void schreib(const QString& p, const QByteArray& b)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QStringList meldungsTexte() const { return meldungen->eintraege; }
    static QString formatFehler(const QString& name)
    {
        return QString::fromUtf8("Fehler: Ungültiges Format der Datei \"%1\"").arg(name);
    }

    QTemporaryDir dir;
    AufzeichnendeMeldungen* meldungen = nullptr;
};
