/*
 * Decides which stored times a proof choice touches, and rewrites the season's time file for
 * swimmers or relays. SetzeNachweise loads the live file and writes a backup. It then sets or
 * clears the flag on each affected time through Betroffen and Setze, and saves.
 * UeberarbeiteNachweiseAusfuehren then reports the count and reloads all data, so memory matches
 * the rewritten file.
 */
#include "masterdata/NachweiseUeberarbeiten.h"

#include "core/DatenSatz.h"
#include "core/Datum.h"
#include "core/ErgebnisRoutinen.h"
#include "core/Global.h"
#include "core/Namen.h"
#include "core/Zeitdateien.h"

namespace {

template <class T> bool Betroffen(const T& z, const NachweisAuswahl& a)
{
    // Both date bounds are inclusive; by competition only the competition number is compared.
    return a.nachDatum ? (a.von <= z.Daten.Datum && z.Daten.Datum <= a.bis) : z.Daten.Wettkampf == a.wettkampf;
}

template <class T> void Setze(T& z, const NachweisAuswahl& a)
{
    // With moeglich false every affected time loses its proof; with true, a time of a simplified
    // competition stays false.
    z.NachweisMoeglich = a.moeglich && !z.Daten.IstVereinfachterWettkampf;
}

} // namespace

QString NachweisDialogTitel(int art)
{
    return (art == 0 ? QStringLiteral("Aktiven") : QStringLiteral("Staffel"))
        + QStringLiteral("-Nachweise überarbeiten");
}

TextListe NachweisWettkaempfe()
{
    TextListe liste;
    const auto& g = G();
    for (int nr = 1; nr <= g.MaxWettkampfNr; ++nr)
        if (const BezeichnungsEintrag* e = g.WettkampfbezeichnungenTabelle.eintrag(nr))
            liste.append(TextListenEintrag {e->Bezeichnung.text(), nr});
    SortiereOhneGrossKlein(liste);
    return liste;
}

bool IstNachweisAuswahlGueltig(bool auswahlGemacht, bool nachDatum, Word von, Word bis)
{
    if (!auswahlGemacht)
        return false;
    // By competition, or with an invalid date, a made choice passes; only two valid dates with von
    // after bis fail.
    if (!nachDatum || !IstDatumGueltig(von) || !IstDatumGueltig(bis))
        return true;
    return von <= bis;
}

int SetzeNachweise(const NachweisAuswahl& auswahl)
{
    const QString ordner = G().DatenVerzeichnis;
    const QString live = QString::fromLatin1(LiveSaisonEndung);
    int anzahl = 0;
    if (auswahl.art == 0) {
        std::vector<PIDEintragTyp> zeiten;
        LadeZeiten(ordner, live, zeiten);
        // An empty file returns 0 before any backup is written, so this call leaves an existing
        // .bak untouched.
        if (zeiten.empty())
            return 0;
        // Written before the loop, so the backup holds the times as they were before any flag
        // changed.
        SpeichereZeiten(ordner, ".bak", zeiten);
        // Read once; without loaded settings, split times count as not allowed.
        const bool zwischenzeiten = G().Einstellungen && G().Einstellungen->ZwischenzeitenAlsNachweis;
        for (PIDEintragTyp& z : zeiten) {
            if (!Betroffen(z, auswahl))
                continue;
            if (z.IstZwischenZeit && !zwischenzeiten && !IstVorZwischenzeitenStichtag(z.Daten.Datum))
                continue;
            ++anzahl;
            Setze(z, auswahl);
        }
        SpeichereZeiten(ordner, live, zeiten);
    } else {
        std::vector<PStaffelEintragTyp> zeiten;
        LadeStaffelzeiten(ordner, live, zeiten);
        if (zeiten.empty())
            return 0;
        SpeichereStaffelzeiten(ordner, ".bak", zeiten);
        for (PStaffelEintragTyp& z : zeiten) {
            if (!Betroffen(z, auswahl))
                continue;
            ++anzahl;
            Setze(z, auswahl);
        }
        SpeichereStaffelzeiten(ordner, live, zeiten);
    }
    return anzahl;
}

QString NachweisMeldung(int anzahl, bool moeglich)
{
    const bool eins = anzahl == 1;
    return QStringLiteral("Es wurde") + (eins ? QString() : QStringLiteral("n")) + ' ' + QString::number(anzahl)
        + QStringLiteral(" Zeit") + (eins ? QString() : QStringLiteral("en")) + QStringLiteral(" als Nachweis ")
        + (moeglich ? QStringLiteral("zugelassen") : QStringLiteral("gelöscht")) + '!';
}

void UeberarbeiteNachweiseAusfuehren(const NachweisAuswahl& auswahl)
{
    const int anzahl = SetzeNachweise(auswahl);
    Meldungen().information(NachweisMeldung(anzahl, auswahl.moeglich));
    LadeAlleDatenNeu();
}
