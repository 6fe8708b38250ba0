/*
 * Sets up a test fixture for the master-data tests. SetUp rebuilds the global state with
 * NeuerGlobalerZustand and keeps a raw pointer to the message recorder that the global state owns.
 * Slot 0 of the person table holds a default person, so test persons use numbers from 1 upward.
 * Derived fixtures must call StammdatenTest::SetUp before they add their own data.
 */
#pragma once

// A fresh program state on a private data directory, recorded messages and a fixed day, and small
// makers of persons and times for the master-data tests.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/Datum.h"
#include "core/Global.h"
#include "core/IDListen.h"
#include "core/PersonenDaten.h"
#include "core/PersonenRoutinen.h"

class StammdatenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        // The pointer is taken before ownership moves into the global state, so tests can read
        // questions and queue answers through it.
        meldungen = m.get();
        g.meldungen = std::move(m);
        g.uhr = std::make_unique<FesteUhr>(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
        // A trailing slash is needed because file names are appended directly to this path.
        g.DatenVerzeichnis = dir.path() + "/";
        g.Personentabelle.clear();
        auto standard = std::make_unique<PersonenGesamtTyp>();
        InitialisierePerson(standard->Person, 0, 0);
        g.Personentabelle.push_back(std::move(standard));
        g.MaxPersonenNr = 0;
    }

    static Word Tag(int j, int m, int t) { return TagesNummer(QDate(j, m, t)); }

    // Stores a person in slot `nr` of the person table.
    PersonenStammDatenTyp& Person(
        Word nr, const QString& vorname, const QString& nachname, Word gebDatum, Byte geschlecht = 1)
    {
        auto& g = G();
        // Growing the table fills any gap with null entries. For example, Person(4) on a table of
        // size 1 leaves slots 1 to 3 empty.
        if (g.Personentabelle.size() <= nr)
            g.Personentabelle.resize(size_t(nr) + 1);
        auto p = std::make_unique<PersonenGesamtTyp>();
        InitialisierePerson(p->Person, 0, geschlecht);
        p->Person.No = nr;
        p->Person.Vorname.setText(vorname);
        p->Person.Nachname.setText(nachname);
        p->Person.GebDatum = gebDatum;
        p->Person.Jahrgang.setText(JahrTextAusDatum(gebDatum));
        g.Personentabelle[nr] = std::move(p);
        // The highest number only grows, so adding a lower number later keeps it.
        g.MaxPersonenNr = std::max<Word>(g.MaxPersonenNr, nr);
        return g.Personentabelle[nr]->Person;
    }

    // Builds a time entry from a NullRecord, with result text, date, ID, course length and
    // distance set.
    static PIDEintragTyp Zeit(Word id, bool kurz, Byte strecke, const QString& zeit, Word datum)
    {
        PIDEintragTyp z = NullRecord<PIDEintragTyp>();
        z.Daten.Zeit.setText(zeit);
        z.Daten.Datum = datum;
        z.ID = id;
        z.IstKurzBahn = kurz;
        z.Strecke = strecke;
        return z;
    }

    QByteArray Datei(const QString& name) const
    {
        QFile f(dir.filePath(name));
        // A missing or unreadable file yields an empty array rather than a failure.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool Existiert(const QString& name) const { return QFile::exists(dir.filePath(name)); }

    QTemporaryDir dir;
    AufzeichnendeMeldungen* meldungen = nullptr;
};
