/*
 * Answers counting questions about the results in two columns, 0 and 1, and finds a result's team
 * through the global person table.
 */
#include "core/WeitereRecords.h"

#include "core/Global.h"

int TAuswertungStatistiken::GetWert(int zeile, int staffel) const
{
    // Any column other than 0 or 1 reads as 0, and so does any row outside 1..8.
    if (staffel < 0 || staffel > 1)
        return 0;
    switch (zeile) {
    case 1: return static_cast<int>(Teilnehmer[staffel].size());
    case 2: return AnzahlStarts[staffel];
    case 3: return AnzahlErgebnisse[staffel];
    case 4: return AnzahlSaisonBestzeiten[staffel];
    case 5: return AnzahlEwigeBestzeiten[staffel];
    case 6: return AnzahlVereinsSaisonBestzeiten[staffel];
    case 7: return AnzahlAltersklassenrekorde[staffel];
    case 8: return AnzahlVereinsrekorde[staffel];
    default: return 0;
    }
}

bool TAuswertungStatistiken::StatusVorhanden(int status) const
{
    if (status < 1 || status > 7)
        return false;
    // Status numbers start at 1, so status s is stored at index s − 1.
    return AnzahlProStatus[0][status - 1] != 0 || AnzahlProStatus[1][status - 1] != 0;
}

int TAuswertungStatistiken::GetStatusAnzahl() const
{
    int n = 0;
    // Status 1 is never counted, so the result ranges from 0 to 6.
    for (int s = 2; s <= 7; ++s)
        if (StatusVorhanden(s))
            ++n;
    return n;
}

Byte MannschaftDerPerson(const PErgebnisTyp& ergebnis)
{
    const PErgebnis& e = ergebnis.Daten;
    const PersonenTabelleTyp& tabelle = G().Personentabelle;
    // Slot 0 holds the default person, never a swimmer.
    for (size_t nr = 1; nr < tabelle.size(); ++nr) {
        const PersonenGesamtTyp* p = tabelle[nr].get();
        if (!p)
            continue;
        const PersonenStammDatenTyp& person = p->Person;
        // The birth name matches only when GeburtsnameGueltigBis is set. The first person who
        // matches on last name, first name and year decides the team, and 0 is returned when
        // nobody matches.
        const bool nachname =
            e.Nachname == person.Nachname || (person.GeburtsnameGueltigBis != 0 && e.Nachname == person.Geburtsname);
        if (nachname && e.Vorname == person.Vorname && e.Jahrgang == person.Jahrgang)
            return person.Mannschaft;
    }
    return 0;
}
