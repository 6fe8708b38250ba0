/*
 * Builds the test club in the process-wide state that G() returns, so each test that holds a
 * Verein starts from a freshly reset global state. The constructor first resets that state,
 * installs a recording message sink and a fixed clock, and sets the season file ending. It then
 * writes the team, training and membership lists through their Speichern calls into the temporary
 * folder. Last, it fills the person table through NeuePerson. The folder member exists before the
 * constructor body runs, so its path is already valid when the data folder is set.
 */
#pragma once

// A small club for the swimmer-dialog tests: a private data folder with two teams, three training
// slots and two membership kinds, five swimmers in the person table, and a fixed day (15.06.2024).

#include <QTemporaryDir>
#include <memory>

#include "core/Datum.h"
#include "core/Global.h"
#include "core/IDListen.h"
#include "core/PersonenDaten.h"

namespace aktiventest {

// Puts a fresh person record with number nr into the global person table and returns that record,
// so the caller can fill in the remaining fields. An entry already stored under the same number is
// replaced. The table index is the person number.
inline PersonenStammDatenTyp& NeuePerson(
    Word nr, const char* vorname, const char* nachname, const char* geb, Byte geschlecht, bool aktiv = true)
{
    auto& g = G();
    // Grows the table so that index nr exists. For example, nr 5 on a table of size 5 makes it
    // size 6. Gaps left by the resize stay as empty pointers.
    if (g.Personentabelle.size() <= nr)
        g.Personentabelle.resize(nr + 1);
    auto p = std::make_unique<PersonenGesamtTyp>();
    InitialisierePerson(p->Person, 0, geschlecht);
    p->Person.No = nr;
    p->Person.Vorname.setText(QString::fromUtf8(vorname));
    p->Person.Nachname.setText(QString::fromUtf8(nachname));
    p->Person.GebDatum = DatumAusText(QString::fromLatin1(geb));
    // Takes the birth year from the last four characters of the text, so "12.03.2010" gives
    // "2010". This expects the full dd.mm.yyyy form.
    p->Person.Jahrgang.setText(QString::fromLatin1(geb).right(4));
    p->Person.Aktiv = aktiv;
    g.Personentabelle[nr] = std::move(p);
    // Only ever raises the highest number, so adding the persons out of order still leaves the
    // largest one.
    g.MaxPersonenNr = std::max<Word>(g.MaxPersonenNr, nr);
    // The record lives on the heap behind its unique_ptr, so this reference stays valid when later
    // calls resize the table.
    return g.Personentabelle[nr]->Person;
}

class Verein {
public:
    Verein()
    {
        // Must come first: it replaces the global state, and every setting below writes into the
        // new one.
        NeuerGlobalerZustand();
        auto& g = G();
        g.meldungen = std::make_unique<AufzeichnendeMeldungen>();
        // Pins "now" to 15.06.2024 10:00, which is the day the deletion questions in the tests
        // show as their period.
        g.uhr = std::make_unique<FesteUhr>(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        // The trailing slash is kept because the list files are named by appending to this folder
        // path.
        g.DatenVerzeichnis = ordner.path() + QLatin1Char('/');
        g.AktuelleSaison.Endung.setText(QStringLiteral(".ntx"));
        g.IstAktuelleSaison = true;
        auto& e = *g.Einstellungen;
        e.AktivendatenAnzeigen = 3;
        e.AktivendatenGeschlecht = 3;
        e.AktivendatenStammvereine = 1;
        e.MitgliederVerwaltung = true;
        e.AbfrageLoeschen = true;
        e.SpalteAktive = 1;
        e.ListenEintraege = 12;
        e.SortierungNachname = true;
        e.MitKomma = true;
        g.Startrechte[1].setText(QStringLiteral("SV Musterstadt 1921"));
        g.StartrechtKuerzel[1].setText(QStringLiteral("SVM"));
        // Slot 0 holds an empty record so that real persons start at number 1 and each table index
        // equals its person number.
        g.Personentabelle.resize(1);
        g.Personentabelle[0] = std::make_unique<PersonenGesamtTyp>();

        TMannschaftenList mannschaften;
        for (Byte nr : {Byte(1), Byte(2)}) {
            MannschaftsTyp m = NullRecord<MannschaftsTyp>();
            m.Nr = nr;
            m.Bezeichnung.setText(nr == 1 ? QStringLiteral("Leistungsgruppe") : QStringLiteral("Nachwuchs"));
            m.Kuerzel.setText(nr == 1 ? QStringLiteral("LG") : QStringLiteral("NW"));
            mannschaften.Add(m);
        }
        mannschaften.Speichern(QStringLiteral(".ntx"));

        TTrainingszeitenList training;
        const char* zeiten[][2] = {{"17:00", "18:30"}, {"18:30", "20:00"}};
        // Day 1 gets two slots (indices 1 and 2, using both time rows) and day 4 gets one (index
        // 1, 17:00–18:30), which makes three slots in all.
        for (Byte tag : {Byte(1), Byte(4)})
            for (Byte i = 1; i <= (tag == 1 ? 2 : 1); ++i) {
                TrainingszeitTyp t = NullRecord<TrainingszeitTyp>();
                t.Wochentag = tag;
                t.Index = i;
                t.TrainingsArt = 1;
                t.Beginn.setText(QString::fromLatin1(zeiten[i - 1][0]));
                t.Ende.setText(QString::fromLatin1(zeiten[i - 1][1]));
                t.Ort.setText(QStringLiteral("Hallenbad Nord"));
                t.Abfahrt.setText(QStringLiteral("00:00"));
                training.Add(t);
            }
        training.Speichern(QStringLiteral(".ntx"));

        TMitgliedschaftenList kinds;
        for (Word id : {Word(1), Word(2)}) {
            MitgliedschaftsTyp m = NullRecord<MitgliedschaftsTyp>();
            m.ID = id;
            m.Bezeichnung.setText(id == 1 ? QStringLiteral("Erwachsene") : QStringLiteral("Kinder und Jugendliche"));
            m.Beitrag = id == 1 ? 12000 : 8400;
            m.Aufnahmegebuehr = 2500;
            kinds.Add(m);
        }
        kinds.Speichern(QStringLiteral(".ntx"));

        auto& anna = NeuePerson(1, "Anna", "Schmidt", "12.03.2010", 2);
        anna.Mannschaft = 1;
        anna.Mitgliedschaft = 2;
        anna.EintrittsDatum = DatumAusText(QStringLiteral("01.09.2016"));
        anna.MitgliedsNr.setText(QStringLiteral("1001"));
        anna.ElternEMail[0].setText(QStringLiteral("mutter.schmidt@example.org"));
        anna.ElternEMail[1].setText(QStringLiteral("vater.schmidt@example.org"));
        anna.Adresse.Strasse.setText(QStringLiteral("Lindenstraße 4"));
        anna.Adresse.Land = Deutschland;
        anna.Adresse.PLZ.setText(QStringLiteral("48143"));
        anna.Adresse.Wohnort.setText(QStringLiteral("Münster"));
        anna.Telefon[0].setText(QStringLiteral("0251 123456"));
        anna.HatTraining[0] = true;
        auto& ben = NeuePerson(2, "Ben", "Müller", "05.11.2008", 1);
        ben.Mannschaft = 1;
        ben.Mitgliedschaft = 2;
        ben.EintrittsDatum = DatumAusText(QStringLiteral("15.01.2015"));
        ben.MitgliedsNr.setText(QStringLiteral("1002"));
        ben.ElternEMail[0].setText(QStringLiteral("mutter.mueller@example.org"));
        ben.PassNr.setText(QStringLiteral("123456"));
        auto& clara = NeuePerson(3, "Clara", "Özdemir", "23.07.2012", 2);
        clara.Mannschaft = 2;
        clara.Mitgliedschaft = 2;
        clara.EintrittsDatum = DatumAusText(QStringLiteral("01.04.2019"));
        clara.MitgliedsNr.setText(QStringLiteral("1003"));
        // The only inactive person and the only one without a team.
        auto& david = NeuePerson(4, "David", "Becker", "30.01.1985", 1, false);
        david.Mitgliedschaft = 1;
        david.EintrittsDatum = DatumAusText(QStringLiteral("01.01.2000"));
        david.MitgliedsNr.setText(QStringLiteral("0815"));
        david.EigeneEMail[0].setText(QStringLiteral("david.becker@example.org"));
        auto& emma = NeuePerson(5, "Emma", "Wagner", "08.08.2011", 2);
        emma.Mannschaft = 2;
        emma.Mitgliedschaft = 2;
        emma.EintrittsDatum = DatumAusText(QStringLiteral("01.02.2018"));
        emma.MitgliedsNr.setText(QStringLiteral("1005"));
    }
    // The cast holds only because the constructor installed an AufzeichnendeMeldungen as the
    // message sink.
    AufzeichnendeMeldungen& meldungen() { return static_cast<AufzeichnendeMeldungen&>(Meldungen()); }

    // Removed together with its contents when the Verein is destroyed, so no list files survive a
    // test.
    QTemporaryDir ordner;
};

} // namespace aktiventest
