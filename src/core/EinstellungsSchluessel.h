#pragma once

// The keys of the settings file as one table: section, key, the field of the settings record it
// fills, its default and whether it is written. Loading, saving and the tests walk this table, so a
// key is named in exactly one place.

#include <QString>
#include <variant>
#include <vector>

#include "core/Einstellungen.h"

struct EinstellungsSchluessel {
    QString abschnitt;
    QString schluessel;
    std::variant<bool*, Byte*, Word*, Integer*, QString*> feld;
    qint64 vorgabe = 0; // default of a Boolean or numeric key; texts default to empty
    bool nurLesen = false; // read, never written
    int hoechstwert = -1; // larger numbers read as this, longer texts are cut to it; -1 none
    QString ersatzSchluessel; // read instead when the key itself is missing
};

// Defaults that depend on the day and on the clubs of the start community.
struct EinstellungsVorgaben {
    qint64 A = 1; // every club selected: 2^AnzahlStartrechte - 1 (low 8 bits)
    qint64 heute = 0; // today's day number
    qint64 jahresanfang = 0; // day number of 1 January of the current year
    qint64 jahr = 0; // the current year
};
EinstellungsVorgaben AktuelleEinstellungsVorgaben(); // from the clock and G().AnzahlStartrechte

// Every key that the generic reader and writer handle, pointing into `e`. Keys handled by hand:
// "Allgemein"/"Login", "E-Mail"/"Passwort" and the section "Mailliste".
std::vector<EinstellungsSchluessel> EinstellungsSchluesselListe(EinstellungsTyp& e, const EinstellungsVorgaben& v);

// Builds the table section by section.
class EinstellungsSammler {
public:
    EinstellungsSammler(std::vector<EinstellungsSchluessel>& liste)
        : m_liste(liste)
    {
    }
    void abschnitt(const QString& name) { m_abschnitt = name; }

    template <class T> EinstellungsSchluessel& feld(const QString& schluessel, T& f, qint64 vorgabe = 0)
    {
        m_liste.push_back(EinstellungsSchluessel {m_abschnitt, schluessel, &f, vorgabe, false, -1, {}});
        return m_liste.back();
    }
    template <class T> EinstellungsSchluessel& nurLesen(const QString& schluessel, T& f, qint64 vorgabe = 0)
    {
        m_liste.push_back(EinstellungsSchluessel {m_abschnitt, schluessel, &f, vorgabe, true, -1, {}});
        return m_liste.back();
    }
    // A list view's sort column in "Sortierung" and its direction (default ascending) in "Richtung".
    void sortierung(const QString& schluessel, Integer& spalte, qint64 vorgabe, Integer& richtung)
    {
        m_liste.push_back(
            EinstellungsSchluessel {QStringLiteral("Sortierung"), schluessel, &spalte, vorgabe, false, -1, {}});
        m_liste.push_back(EinstellungsSchluessel {QStringLiteral("Richtung"), schluessel, &richtung, 0, false, -1, {}});
    }

private:
    std::vector<EinstellungsSchluessel>& m_liste;
    QString m_abschnitt;
};


void SammleAllgemeineSchluessel(EinstellungsSammler& s, EinstellungsTyp& e, const EinstellungsVorgaben& v);
void SammleListenSchluessel(EinstellungsSammler& s, EinstellungsTyp& e, const EinstellungsVorgaben& v);
