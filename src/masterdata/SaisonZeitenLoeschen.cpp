/*
 * Deletes the kept season times of a date range and rebuilds everything derived from them. The
 * times file is filtered first, and the filtered list is then the only source for the rebuilds:
 * the all-time bests, then the loaded persons' season bests, and on the relay side the relay
 * classes' season bests. A filter takes a person list (empty means everyone), a range von..bis and
 * a course bit set. Each rebuild keeps the fastest remaining candidate through IstSchneller. Only
 * the two files of the live season are touched, by way of its Endung. Files are saved only when
 * something changed, and the whole data set is reloaded at the end.
 */
#include "masterdata/SaisonZeitenLoeschen.h"

#include "core/Alter.h"
#include "core/DatenSatz.h"
#include "core/Datum.h"
#include "core/Global.h"
#include "core/PersonenDaten.h"
#include "core/Rekorddaten.h"
#include "core/Strecken.h"
#include "core/ZeiteintragZuruecksetzen.h"
#include "core/Zeiten.h"

namespace {

QString Endung()
{
    return G().AktuelleSaison.Endung.text();
}

bool ImBereich(Word tag, Word von, Word bis)
{
    return von <= tag && tag <= bis;
}

// A season without dates (the default live season) lets every date pass.
bool InSaison(Word tag)
{
    const JahrTyp& s = G().AktuelleSaison;
    if (s.AnfangsDatum == 0 && s.EndDatum == 0)
        return true;
    return ImBereich(tag, s.AnfangsDatum, s.EndDatum);
}

// The faster time wins; an empty slot takes any.
template <class T> bool IstSchneller(const T& kandidat, const T* bisher)
{
    return !bisher || VergleicheZeiten(kandidat.Daten.Zeit, bisher->Daten.Zeit) < 0;
}

} // namespace

// Names are compared as decimal text. For example, person 7 matches the entry "7" but not "07".
bool IstPersonInListe(const QStringList& liste, Word nr)
{
    return liste.isEmpty() || liste.contains(QString::number(nr));
}

// Worked cases: with bahnen = 1 (short course only), distance 10 on a short course passes, the
// same distance on a long course fails, and open-water distance 25 fails because 1 is not above 3.
// Any set holding bit 4 (value 4..7) selects the open-water distances whatever their course flag.
bool IstStreckeInBahnen(int strecke, bool kurzbahn, Byte bahnen)
{
    const Byte bit = kurzbahn ? BahnKurz : BahnLang;
    if (strecke >= ErsteStaffelStrecke)
        return strecke < LetzteStaffelStrecke ? (bahnen & bit) != 0 : bahnen > 3;
    return strecke <= 22 ? (bahnen & bit) != 0 : bahnen > 3;
}

bool PasseEwigeBestzeitenAn(std::vector<EwigeBestzeitenTyp>& ewige, const std::vector<PIDEintragTyp>& zeiten,
    const QStringList& personen, Word von, Word bis, Byte bahnen)
{
    bool geaendert = false;
    // Erasing inside the loop returns the next iterator, so `it` is advanced only on the kept
    // paths.
    for (auto it = ewige.begin(); it != ewige.end();) {
        EwigeBestzeitenTyp& e = *it;
        if (!IstPersonInListe(personen, e.ID) || !ImBereich(e.Daten.Datum, von, bis)
            || !IstStreckeInBahnen(e.Strecke, e.IstKurzBahn, bahnen)) {
            ++it;
            continue;
        }
        // The age class of each candidate is worked out from the birth date at that candidate's
        // own date. So a time swum in another age class never replaces this entry. A person
        // missing from the table yields KeinDatum as the birth date.
        const PersonenGesamtTyp* p = PersonAusTabelle(G().Personentabelle, e.ID);
        const Word geburt = p ? p->Person.GebDatum : KeinDatum;
        const PIDEintragTyp* best = nullptr;
        for (const PIDEintragTyp& z : zeiten)
            if (z.ID == e.ID && z.Strecke == e.Strecke && bool(z.IstKurzBahn) == bool(e.IstKurzBahn)
                && AltersklasseAmDatum(geburt, z.Daten.Datum) == e.AK && IstSchneller(z, best))
                best = &z;
        // This is set for every entry that passes the filter, even when the replacement carries
        // the same data as before.
        geaendert = true;
        if (best) {
            e.Daten = best->Daten;
            ++it;
        } else {
            it = ewige.erase(it);
        }
    }
    return geaendert;
}

bool SetzeSaisonBestzeitenNeu(const std::vector<PIDEintragTyp>& zeiten, const QStringList& personen, Word von, Word bis)
{
    auto& g = G();
    bool geloescht = false;
    for (int nr = 1; nr <= g.MaxPersonenNr; ++nr) {
        PersonenGesamtTyp* p = PersonAusTabelle(g.Personentabelle, nr);
        if (!p || !IstPersonInListe(personen, Word(nr)))
            continue;
        // `kurz` doubles as the course index of bestzeit and as the course flag compared with
        // IstKurzBahn.
        for (int kurz = 0; kurz < 2; ++kurz)
            for (int strecke = ErsteEinzelStrecke; strecke <= LetzteEinzelStrecke; ++strecke) {
                PEintragTyp& b = p->Person.bestzeit(kurz, 0, strecke);
                if (!ImBereich(b.Datum, von, bis) || !InSaison(b.Datum))
                    continue;
                SetzeBestzeiteintragZurueck(b, strecke);
                // A positive index points at this distance's split mark, slot zz-1 of ZZeiten. The
                // mark is cleared here together with the time and set again from the replacement
                // below.
                const int zz = ZwischenzeitIndex(strecke);
                if (zz > 0)
                    p->Person.ZZeiten[kurz][zz - 1] = false;
                geloescht = true;
                const PIDEintragTyp* best = nullptr;
                // There is no range check here: the caller has already removed the range from
                // `zeiten`, so every candidate is a remaining time. A candidate only has to lie
                // inside the season's dates.
                for (const PIDEintragTyp& z : zeiten)
                    if (z.ID == nr && z.Strecke == strecke && bool(z.IstKurzBahn) == bool(kurz)
                        && InSaison(z.Daten.Datum) && IstSchneller(z, best))
                        best = &z;
                if (!best)
                    continue;
                b.Zeit = best->Daten.Zeit;
                b.Datum = best->Daten.Datum;
                b.Ort = best->Daten.Ort;
                b.Wettkampf = best->Daten.Wettkampf;
                b.IstVereinfachterWettkampf = best->Daten.IstVereinfachterWettkampf;
                if (zz > 0)
                    p->Person.ZZeiten[kurz][zz - 1] = best->IstZwischenZeit;
            }
    }
    if (geloescht)
        SpeicherePersonen(g.DatenVerzeichnis, g.Personentabelle, g.MaxPersonenNr, Endung());
    return geloescht;
}

void LoescheSaisonZeiten(const QStringList& personen, Word von, Word bis, Byte bahnen)
{
    const QString ordner = G().DatenVerzeichnis;
    std::vector<PIDEintragTyp> zeiten;
    LadeZeiten(ordner, Endung(), zeiten);
    const size_t vorher = zeiten.size();
    // Only times that match all three filters are erased. A person in the list still keeps times
    // outside von..bis and times on courses that are not selected.
    std::erase_if(zeiten, [&](const PIDEintragTyp& z) {
        return IstPersonInListe(personen, z.ID) && ImBereich(z.Daten.Datum, von, bis)
            && IstStreckeInBahnen(z.Strecke, z.IstKurzBahn, bahnen);
    });
    if (zeiten.size() != vorher)
        SpeichereZeiten(ordner, Endung(), zeiten);

    std::vector<EwigeBestzeitenTyp> ewige;
    LadeEwigeBestzeiten(ordner, Endung(), ewige);
    // This must run after the erase, so that the rebuilt all-time bests can only draw on the times
    // that remain.
    if (PasseEwigeBestzeitenAn(ewige, zeiten, personen, von, bis, bahnen))
        SpeichereEwigeBestzeiten(ordner, Endung(), ewige);

    SetzeSaisonBestzeitenNeu(zeiten, personen, von, bis);
}

bool SetzeStaffelklassenZeitenNeu(const std::vector<PStaffelEintragTyp>& staffelzeiten, Word von, Word bis)
{
    auto& g = G();
    if (!g.StaffelDaten)
        return false;
    bool geloescht = false;
    for (int k = 1; k <= AnzahlStaffelklassen; ++k) {
        Staffelklasse& klasse = g.StaffelDaten->klasse(k);
        if (klasse.Name.isEmpty())
            continue;
        for (int sex = 0; sex < 3; ++sex)
            for (int strecke = ErsteStaffelStrecke; strecke <= LetzteStaffelStrecke; ++strecke)
                for (int bahn = 0; bahn < 2; ++bahn) {
                    // The entry is cleared by its date alone. The course set given to the caller
                    // does not take part in this test.
                    StaffelTyp& e = klasse.eintrag(sex, 0, bahn, strecke);
                    if (!ImBereich(e.Datum, von, bis))
                        continue;
                    SetzeStaffelzeitZurueck(e, strecke);
                    geloescht = true;
                    const PStaffelEintragTyp* best = nullptr;
                    for (const PStaffelEintragTyp& z : staffelzeiten) {
                        if (z.Strecke != strecke || bool(z.IstKurzBahn) != bool(bahn) || z.Geschlecht != sex + 1
                            || !InSaison(z.Daten.Datum))
                            continue;
                        // Class 1 accepts a relay time of any age range. Every other class takes
                        // only times whose Von and Bis texts equal its own.
                        if (k != 1 && (z.Von.text() != klasse.Von.text() || z.Bis.text() != klasse.Bis.text()))
                            continue;
                        if (IstSchneller(z, best))
                            best = &z;
                    }
                    if (!best)
                        continue;
                    e.Zeit = best->Daten.Zeit;
                    e.Datum = best->Daten.Datum;
                    e.Ort = best->Daten.Ort;
                    for (int t = 0; t < 4; ++t)
                        e.Teilnehmer[t] = best->Teilnehmer[t];
                }
    }
    if (geloescht)
        SpeichereStaffeln(*g.StaffelDaten, Endung());
    return geloescht;
}

void LoescheStaffelzeitenImZeitraum(Word von, Word bis, Byte bahnen)
{
    const QString ordner = G().DatenVerzeichnis;
    std::vector<PStaffelEintragTyp> zeiten;
    LadeStaffelzeiten(ordner, Endung(), zeiten);
    const size_t vorher = zeiten.size();
    std::erase_if(zeiten, [&](const PStaffelEintragTyp& z) {
        return ImBereich(z.Daten.Datum, von, bis) && IstStreckeInBahnen(z.Strecke, z.IstKurzBahn, bahnen);
    });
    if (zeiten.size() != vorher)
        SpeichereStaffelzeiten(ordner, Endung(), zeiten);
    SetzeStaffelklassenZeitenNeu(zeiten, von, bis);
}

QString ZeitenLoeschenTitel(bool staffeln)
{
    return QStringLiteral("\"alte\" Saison-Zeiten löschen (")
        + (staffeln ? QStringLiteral("Staffeln") : QStringLiteral("Aktive")) + ')';
}

QString ZeitenLoeschFrage(bool einzelneAktive, Word von, Word bis)
{
    return QStringLiteral("Wollen Sie wirklich alle Zeiten ")
        + (einzelneAktive ? QStringLiteral("für die ausgewählten Aktiven ") : QString())
        + QStringLiteral("im Zeitraum (") + DatumAlsText(von) + QStringLiteral(" - ") + DatumAlsText(bis)
        + QStringLiteral(") löschen?");
}

void LoescheAlteSaisonZeitenAusfuehren(int art, const QStringList& personen, Word von, Word bis, Byte bahnen)
{
    // Any `art` other than 0 takes the relay path, and the relay path ignores the person list.
    if (art == 0)
        LoescheSaisonZeiten(personen, von, bis, bahnen);
    else
        LoescheStaffelzeitenImZeitraum(von, bis, bahnen);
    // The reload runs after both paths, so the views pick up the rewritten files and the rebuilt
    // bests.
    LadeAlleDatenNeu();
}
