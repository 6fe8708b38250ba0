#pragma once

// Shared set-up of the result import tests: a fresh program state with a fixed day and the own
// club "SV Musterstadt" (club number 1234, regional association 5), and files written into a
// temporary folder.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "core/Cp1252.h"
#include "core/Global.h"
#include "results/Protokoll.h"

class ProtokollTestBasis : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalerZustand& g = NeuerGlobalerZustand();
        g.uhr = std::make_unique<FesteUhr>(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
        g.EigenerVerein.Name = QStringLiteral("SV Musterstadt");
        g.EigenerVerein.VereinsNummer = QStringLiteral("1234");
        g.Landesverband = 5;
        ASSERT_TRUE(ordner.isValid());
    }
    void TearDown() override { NeuerGlobalerZustand(); }

    QString ordnerPfad() const { return ordner.path() + u'/'; }

    void schreibe(const QString& name, const QByteArray& inhalt) const
    {
        QFile f(ordner.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // Reads the text (as UTF-8) through a file of that name; the message of a refused file, else "".
    QString lese(TProtokoll& p, const QString& text, const QString& name = QStringLiteral("x.dsv7")) const
    {
        return leseBytes(p, text.toUtf8(), name);
    }
    QString leseBytes(TProtokoll& p, const QByteArray& bytes, const QString& name = QStringLiteral("x.dsv7")) const
    {
        schreibe(name, bytes);
        try {
            p.ProtokolldateiAuswerten(ordnerPfad(), name);
        } catch (const EProtokollException& e) {
            return e.Message();
        }
        return {};
    }

    static std::vector<const UebergabeTyp*> knoten(const TProtokoll& p)
    {
        std::vector<const UebergabeTyp*> v;
        for (const UebergabeTyp& k : p.Uebergabeliste())
            v.push_back(&k);
        return v;
    }

    QTemporaryDir ordner;
};

// The lines of a DSV 7 complete result list: header, one section, one individual event (1, 100 m
// freestyle, women) and one relay event (2, 4 x 50 m freestyle, men), ready for result lines.
inline QString Dsv7Kopf()
{
    return QStringLiteral("FORMAT:Wettkampfergebnisliste;7;\n"
                          "VERANSTALTUNG:Testmeeting;Musterstadt;25;AUTOMATISCH;\n"
                          "ABSCHNITT:1;01.03.2025;09:00;;\n"
                          "WETTKAMPF:1;E;1;1;100;F;GL;W;SW;;;\n"
                          "WETTKAMPF:2;E;1;4;50;F;GL;M;SW;;;\n");
}

// One own-club individual result of event 1 for person id `id`.
inline QString EigenesErgebnis(int id, const QString& zeit = QStringLiteral("00:01:05,32"))
{
    return QStringLiteral("PNERGEBNIS:1;E;0;1;;Muster, Anna;123456;%1;W;2010;;SV Musterstadt;1234;%2;;;;;;\n")
        .arg(id)
        .arg(zeit);
}
