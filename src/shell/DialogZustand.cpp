/*
 * Holds the widget-free decisions of the input dialogs, apart from their texts. An EingabeZustand
 * is fed change events, control exits and resets, and the dialog reads it back to decide on the
 * caption marker, the OK button and what closing does. Only MarkiereAenderung and
 * MarkiereWennGeaendert set ChangeAngezeigt, Zuruecksetzen clears it, and OkAktiv and Schliessen
 * only read the flags. The free functions give marking-menu states, column and question texts,
 * output choices and the index order after dropping list entries.
 */
#include "shell/DialogZustand.h"

#include <algorithm>

#include "core/IDListen.h"
#include "core/Namen.h"

QString MitAenderungsMarke(const QString& caption)
{
    return caption + QString::fromLatin1(AenderungsMarke);
}

QString OhneAenderungsMarke(const QString& caption)
{
    // Only a caption that really carries the marker loses two characters; a caption changed by the
    // dialog in the meantime must not be cut.
    if (!caption.endsWith(QLatin1Char('*')))
        return caption;
    // The floor matters only for a caption of just "*": it then becomes the empty string.
    return caption.left(std::max<qsizetype>(0, caption.size() - 2));
}

bool EingabeZustand::MarkiereAenderung(bool senderZeigtAenderung)
{
    // The marker is appended once per change period: after ChangeAngezeigt is set, every further
    // event returns false until Zuruecksetzen clears it. Before the first show nothing is marked.
    if (!FIstSichtbar || ChangeAngezeigt || OhneAbfrageBeenden || !senderZeigtAenderung)
        return false;
    ChangeAngezeigt = true;
    return true;
}

bool EingabeZustand::MarkiereWennGeaendert(bool hasChanged)
{
    // Unlike MarkiereAenderung, this does not wait for FIstSichtbar.
    if (!hasChanged || ChangeAngezeigt || OhneAbfrageBeenden)
        return false;
    ChangeAngezeigt = true;
    return true;
}

void EingabeZustand::PruefeVerlassen(const QString& alterEintrag, const QString& neuerEintrag)
{
    // Once one control has been left with a different value, later exits cannot clear the flag;
    // only Zuruecksetzen does.
    if (!FHasChanged)
        FHasChanged = alterEintrag != neuerEintrag;
}

bool EingabeZustand::Zuruecksetzen(bool hasChanged)
{
    bool entferneMarke = false;
    // ChangeAngezeigt is cleared only when the marker really comes off the caption; FHasChanged is
    // cleared in every case.
    if (hasChanged && ChangeAngezeigt && FIstSichtbar) {
        entferneMarke = true;
        ChangeAngezeigt = false;
    }
    FHasChanged = false;
    return entferneMarke;
}

bool EingabeZustand::OkAktiv(bool eingabenGueltig, bool gesamtZulaessig) const
{
    return eingabenGueltig && gesamtZulaessig && (ChangeAngezeigt || AuchOhneAenderung);
}

SchliessenAktion EingabeZustand::Schliessen(bool hasChanged, bool abfrageAbbrechen) const
{
    // Checked before the change state, so a dialog ended by OK or marked to end without question
    // never asks, even with changes.
    if (BeendenOK || OhneAbfrageBeenden)
        return SchliessenAktion::Schliessen;
    if (hasChanged && abfrageAbbrechen)
        return SchliessenAktion::Fragen;
    return SchliessenAktion::Verwerfen;
}

QString VerwerfenFrage()
{
    return QStringLiteral("Änderungen wirklich verwerfen?");
}

QString StandardLoeschAbfrage()
{
    return QStringLiteral("Eintrag wirklich löschen?");
}

MarkierungsMenue MarkierungsMenueFuer(int markiert, int anzahl)
{
    MarkierungsMenue m;
    // With 2 of 5 marked all three commands are on, with 0 marked only setzen, and with 5 of 5
    // only loeschen; an empty list gets none.
    m.setzen = markiert < anzahl;
    m.loeschen = markiert > 0;
    m.umkehren = m.setzen && m.loeschen;
    return m;
}

QString MannschaftsMarkierungsText(const QString& mannschaft, const QString& aktion)
{
    return QStringLiteral("Markierungen für Mannschaft \"") + mannschaft + QStringLiteral("\" ") + aktion;
}

QString MannschaftsSpaltenText(const MannschaftsTyp* mannschaft, const QString& anzeigeName)
{
    if (mannschaft)
        return mannschaft->Kuerzel.text();
    return IstMannschaftsName(anzeigeName) ? QString() : QStringLiteral("?");
}

int StandardAusgabeIndex(const QStringList& eintraege, const QString& standardAusgabe)
{
    const int i = static_cast<int>(eintraege.indexOf(standardAusgabe));
    // indexOf gives −1 when no item matches; both that and a match at index 0 yield 0.
    return i > 0 ? i : 0;
}

QStringList AusgabeEintraege(bool mitHtml)
{
    QStringList e{QStringLiteral("Monitor"), QStringLiteral("Drucker"), QStringLiteral("PDF"), QStringLiteral("TXT")};
    if (mitHtml)
        e << QStringLiteral("HTML");
    return e;
}

std::vector<int> ReihenfolgeNachDrop(int anzahl, const std::vector<int>& ausgewaehlt, int ziel)
{
    std::vector<int> liste(static_cast<size_t>(std::max(0, anzahl)));
    for (int i = 0; i < anzahl; ++i)
        liste[static_cast<size_t>(i)] = i;
    if (ziel >= anzahl)
        ziel = -1;

    std::vector<int> bewegt;
    for (int s : ausgewaehlt)
        if (s >= 0 && s < anzahl)
            bewegt.push_back(s);
    // Out-of-range and repeated selections are dropped, and the rest are taken in list order,
    // whatever order the caller passed them in.
    std::sort(bewegt.begin(), bewegt.end());
    bewegt.erase(std::unique(bewegt.begin(), bewegt.end()), bewegt.end());

    // A target that is itself being moved would vanish with its old place; the block of moved
    // entries then goes before the next entry that stays, so it keeps its order.
    while (ziel >= 0 && std::binary_search(bewegt.begin(), bewegt.end(), ziel))
        ziel = ziel + 1 < anzahl ? ziel + 1 : -1;

    // anzahl 5, ausgewaehlt {3, 1}, ziel 0: [0,1,2,3,4], then 1 goes before 0 giving [1,0,2,3,4],
    // then 3 goes before 0 giving [1,3,0,2,4]. A negative ziel appends each moved entry at the end
    // instead.
    for (int s : bewegt) {
        liste.erase(std::find(liste.begin(), liste.end(), s));
        const auto zielPos = ziel < 0 ? liste.end() : std::find(liste.begin(), liste.end(), ziel);
        liste.insert(zielPos, s);
    }
    return liste;
}

bool IstNachObenMoeglich(int anzahlAusgewaehlt, int index)
{
    return anzahlAusgewaehlt == 1 && index > 0;
}

bool IstNachUntenMoeglich(int anzahlAusgewaehlt, int index, int anzahl)
{
    // Index −1 and the last index both disable the downward move.
    return anzahlAusgewaehlt == 1 && index >= 0 && index < anzahl - 1;
}
