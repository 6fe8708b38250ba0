#pragma once

// The base fixture of tests that read and write record files: a fresh program state with recorded
// messages over a temporary data directory, and small helpers for the files in it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/Global.h"
#include "core/Seams.h"

class DatenVerzeichnisTest : public ::testing::Test {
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
    // Writes the bytes, making the folder when needed.
    static void schreib(const QString& p, const QByteArray& b)
    {
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QStringList dateien(const QString& unterordner = {}) const
    {
        return QDir(ordner() + unterordner).entryList(QDir::Files, QDir::Name);
    }
    QStringList meldungsTexte() const { return meldungen->eintraege; }
    static QString formatFehler(const QString& name)
    {
        return QString::fromUtf8("Fehler: Ungültiges Format der Datei \"%1\"").arg(name);
    }

    QTemporaryDir dir;
    AufzeichnendeMeldungen* meldungen = nullptr;
};
