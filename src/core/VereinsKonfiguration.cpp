/*
 * Copies the club identity and the start-community clubs between the settings section "Verein" and
 * the global state. Loading sizes the three club tables to the club count plus one, and saving
 * writes back the same keys that loading reads.
 */
#include "core/VereinsKonfiguration.h"

#include <algorithm>

#include "core/Global.h"
#include "core/IniDatei.h"

namespace {
const QString Abschnitt = QStringLiteral("Verein");
constexpr int MaxVereine = 20;
} // namespace

void LadeVereinsKonfiguration(const TIniDatei& ini)
{
    // Without the section the clubs stay as they are (one unnamed club on a new installation).
    if (!ini.hatAbschnitt(Abschnitt))
        return;
    auto& g = G();
    g.EigenerVerein.Name = ini.leseText(Abschnitt, "Name").left(50);
    g.EigenerVerein.VereinsNummer = ini.leseText(Abschnitt, "Nummer").left(4);
    const int lv = ini.leseZahl(Abschnitt, "Landesverband", 0);
    // A regional association outside 0..18 is stored as 0.
    g.Landesverband = Byte(lv >= 0 && lv <= 18 ? lv : 0);

    // The count is kept within 1..20, so a missing key or a key of 0 still gives one club.
    const int anzahl = std::clamp(ini.leseZahl(Abschnitt, "Anzahl", 1), 1, MaxVereine);
    g.AnzahlStartrechte = Byte(anzahl);
    // Slot 0 is left unused, so club numbers 1..anzahl index the tables directly, which is what
    // IstVereinsNummer expects.
    g.Startrechte.assign(size_t(anzahl) + 1, Str30{});
    g.StartrechtKuerzel.assign(size_t(anzahl) + 1, Str7{});
    g.StartrechtMitDes.assign(size_t(anzahl) + 1, false);
    for (int v = 1; v <= anzahl; ++v) {
        const QString n = QString::number(v);
        // The first club defaults to the own club.
        g.Startrechte[size_t(v)] = ini.leseText(Abschnitt, "Name" + n, v == 1 ? g.EigenerVerein.Name : QString());
        g.StartrechtKuerzel[size_t(v)] = ini.leseText(Abschnitt, "Kuerzel" + n);
        g.StartrechtMitDes[size_t(v)] = ini.leseBool(Abschnitt, "MitDes" + n, false);
    }
}

void SpeichereVereinsKonfiguration(TIniDatei& ini)
{
    const auto& g = G();
    ini.schreibeText(Abschnitt, "Name", g.EigenerVerein.Name);
    ini.schreibeText(Abschnitt, "Nummer", g.EigenerVerein.VereinsNummer);
    ini.schreibeZahl(Abschnitt, "Landesverband", g.Landesverband);
    ini.schreibeZahl(Abschnitt, "Anzahl", g.AnzahlStartrechte);
    // The loop also stops at the table size, so a count larger than the tables never reads past
    // them.
    for (int v = 1; v <= g.AnzahlStartrechte && size_t(v) < g.Startrechte.size(); ++v) {
        const QString n = QString::number(v);
        ini.schreibeText(Abschnitt, "Name" + n, g.Startrechte[size_t(v)].text());
        ini.schreibeText(Abschnitt, "Kuerzel" + n, g.StartrechtKuerzel[size_t(v)].text());
        ini.schreibeBool(Abschnitt, "MitDes" + n, g.StartrechtMitDes[size_t(v)]);
    }
}
