/*
 * Turns loaded records into the widget-free rows that the selection dialogs show, and writes the
 * user's folder marks back into their records. Each index-based loop starts at slot 1 and keeps
 * the slot or record number in the row, so a chosen row leads straight back to its record. The
 * address and person choices merge several sources in a fixed order and drop duplicates as they
 * go, so the first source to bring an address or a name decides the row that is shown. The folder
 * marks go out through VerzeichnisAuswahlListe and come back through UebernehmeVerzeichnisMarken,
 * with the same 1-based positions in both directions.
 */
#include "shell/Auswahl.h"

#include <QFileInfo>
#include <algorithm>

#include "core/DateiSchicht.h"
#include "core/Global.h"
#include "core/IDListen.h"
#include "core/TabellenDateien.h"
#include "core/WeitereRecords.h"

VeranstaltungsAuswahl VeranstaltungsZeilen(const MeldungsVerzeichnisArray& liste, int n,
                                           const QString& aktivesVerzeichnis)
{
    VeranstaltungsAuswahl ergebnis;
    // The count comes from the index file: never read past its last record.
    n = std::clamp(n, 0, MeldungsVerzeichnisPlaetze - 1);
    // Record 0 is never read. Every record from 1 to n gives exactly one row, so row position i-1
    // belongs to record i.
    for (int i = 1; i <= n; ++i) {
        const MeldungsVerzeichnisTyp& wk = liste[static_cast<size_t>(i)];
        // Only the first record whose folder matches is preselected. An empty active folder
        // preselects nothing, so records with no folder never match it.
        if (ergebnis.vorauswahl < 0 && !aktivesVerzeichnis.isEmpty() && wk.Verzeichnis.text() == aktivesVerzeichnis)
            ergebnis.vorauswahl = static_cast<int>(ergebnis.zeilen.size());
        ergebnis.zeilen.push_back({i, wk.Wettkampf.text(), wk.Datum.text(), wk.ErsterAbschnitt});
    }
    return ergebnis;
}

std::vector<PersonenAuswahlZeile> PersonenAuswahlZeilen(const PersonenTabelleTyp& tabelle, int anzahl,
                                                        int geschlechtsMaske, bool mitInaktiven)
{
    std::vector<PersonenAuswahlZeile> zeilen;
    for (int i = 1; i <= anzahl; ++i) {
        // Empty slots give a null pointer and are skipped, so `index` is the slot number and can
        // differ from the row position.
        const PersonenGesamtTyp* p = PersonAusTabelle(tabelle, i);
        if (!p)
            continue;
        const PersonenStammDatenTyp& s = p->Person;
        // A person passes when Geschlecht and the mask share at least one bit. For example, a mask
        // of 0 lists nobody, whatever the other flags say.
        if ((s.Geschlecht & geschlechtsMaske) == 0 || (!s.Aktiv && !mitInaktiven))
            continue;
        zeilen.push_back({i, s.Vorname.text(), s.Nachname.text(), s.Jahrgang.text()});
    }
    return zeilen;
}

bool AdressenGleich(const AdressTyp& a, const AdressTyp& b)
{
    // Names are not compared, so two people at the same address give a single row.
    return a.Strasse == b.Strasse && a.Land == b.Land && a.PLZ == b.PLZ && a.Wohnort == b.Wohnort;
}

bool IstAdresseInListe(const AdressZeilen& liste, const AdressTyp& adresse)
{
    return std::any_of(liste.begin(), liste.end(),
                       [&](const AdressZeile& z) { return AdressenGleich(z.adresse, adresse); });
}

void FuegeAdresseHinzu(AdressZeilen& liste, const QString& vorname, const QString& nachname,
                       const AdressTyp& adresse)
{
    // The first person to bring a complete address names its row. Later holders of that address
    // are dropped.
    if (IstAdresseVollstaendig(adresse) && !IstAdresseInListe(liste, adresse))
        liste.push_back({vorname, nachname, adresse});
}

AdressZeilen AdressAuswahlZeilen(const PersonenTabelleTyp& tabelle, int maxNr, const TTrainerList& trainer,
                                 const TKampfrichterList& kampfrichter, const VereinsDatenTyp& kontakt,
                                 const VereinsDatenTyp* zweiterKontakt)
{
    AdressZeilen zeilen;
    // The order of these loops sets which source wins: persons first, then coaches, judges and the
    // contacts. A coach who lives at a person's address gets no row.
    for (int i = 1; i <= maxNr; ++i)
        if (const PersonenGesamtTyp* p = PersonAusTabelle(tabelle, i))
            FuegeAdresseHinzu(zeilen, p->Person.Vorname.text(), p->Person.Nachname.text(), p->Person.Adresse);
    for (int i = 0; i < trainer.Count(); ++i)
        FuegeAdresseHinzu(zeilen, trainer[i].Vorname.text(), trainer[i].Nachname.text(), trainer[i].Adresse);
    for (int i = 0; i < kampfrichter.Count(); ++i)
        FuegeAdresseHinzu(zeilen, kampfrichter[i].Vorname.text(), kampfrichter[i].Nachname.text(),
                          kampfrichter[i].Adresse);
    // The first contact is offered without any check of its own. An empty or incomplete address is
    // dropped by FuegeAdresseHinzu.
    FuegeAdresseHinzu(zeilen, kontakt.Vorname.text(), kontakt.Nachname.text(), kontakt.Adresse);
    if (zweiterKontakt)
        FuegeAdresseHinzu(zeilen, zweiterKontakt->Vorname.text(), zweiterKontakt->Nachname.text(),
                          zweiterKontakt->Adresse);
    return zeilen;
}

bool IstPersonInAuswahl(const PersonFuerAdresseZeilen& liste, const QString& vorname, const QString& nachname)
{
    return std::any_of(liste.begin(), liste.end(), [&](const PersonFuerAdresseZeile& z) {
        // Only the exact first and last name are compared. A later record with the same names is
        // dropped even if its data differ, and the row keeps the kind of the first one.
        return z.daten.vorname == vorname && z.daten.nachname == nachname;
    });
}

void FuegePersonInAuswahlEin(PersonFuerAdresseZeilen& liste, int art, const PersonenKontaktDaten& daten)
{
    if (!IstPersonInAuswahl(liste, daten.vorname, daten.nachname))
        liste.push_back({art, daten});
}

PersonenKontaktDaten KontaktDatenVon(const PersonenStammDatenTyp& person)
{
    // Only the first phone, mobile and e-mail entries (index 0) of a person are copied.
    return {person.Vorname.text(),   person.Nachname.text(), person.GebDatum,
            person.Adresse,          person.Telefon[0].text(), person.Mobil[0].text(),
            person.EigeneEMail[0].text()};
}

PersonenKontaktDaten KontaktDatenVon(const TrainerTyp& trainer)
{
    return {trainer.Vorname.text(), trainer.Nachname.text(), trainer.GebDatum,     trainer.Adresse,
            trainer.TPrivat.text(), trainer.TMobil.text(),   trainer.EMail.text()};
}

PersonenKontaktDaten KontaktDatenVon(const KampfrichterTyp& kampfrichter)
{
    return {kampfrichter.Vorname.text(), kampfrichter.Nachname.text(), kampfrichter.GebDatum,
            kampfrichter.Adresse,        kampfrichter.TPrivat.text(),  kampfrichter.TMobil.text(),
            kampfrichter.EMail.text()};
}

PersonenKontaktDaten KontaktDatenVon(const VereinsDatenTyp& kontakt)
{
    return {kontakt.Vorname.text(), kontakt.Nachname.text(), 0,
            kontakt.Adresse,        kontakt.TPrivat.text(),  kontakt.TMobil.text(),
            kontakt.EMail.text()};
}

PersonFuerAdresseZeilen PersonFuerAdresseAuswahlZeilen(const PersonenTabelleTyp& tabelle, int maxNr,
                                                       const TTrainerList& trainer,
                                                       const TKampfrichterList& kampfrichter,
                                                       const VereinsDatenTyp& kontakt,
                                                       const VereinsDatenTyp* zweiterKontakt)
{
    PersonFuerAdresseZeilen zeilen;
    for (int i = 1; i <= maxNr; ++i)
        if (const PersonenGesamtTyp* p = PersonAusTabelle(tabelle, i))
            FuegePersonInAuswahlEin(zeilen, ArtAktiver, KontaktDatenVon(p->Person));
    for (int i = 0; i < trainer.Count(); ++i)
        FuegePersonInAuswahlEin(zeilen, ArtTrainer, KontaktDatenVon(trainer[i]));
    for (int i = 0; i < kampfrichter.Count(); ++i)
        FuegePersonInAuswahlEin(zeilen, ArtKampfrichter, KontaktDatenVon(kampfrichter[i]));
    // Here, unlike in the address choice, a contact record needs a last name. Persons, coaches and
    // judges are taken without that check.
    if (!kontakt.Nachname.text().isEmpty())
        FuegePersonInAuswahlEin(zeilen, ArtKontakt, KontaktDatenVon(kontakt));
    if (zweiterKontakt && !zweiterKontakt->Nachname.text().isEmpty())
        FuegePersonInAuswahlEin(zeilen, ArtZweiterKontakt, KontaktDatenVon(*zweiterKontakt));
    return zeilen;
}

CheckListe VerzeichnisAuswahlListe(const SubDirArray& liste, int n)
{
    CheckListe auswahl;
    n = std::clamp(n, 0, static_cast<int>(liste.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const SubDirTyp& e = liste[static_cast<size_t>(i)];
        // The flag is handed over twice: as the object, which UebernehmeVerzeichnisMarken reads
        // back, and as the initial tick.
        auswahl.append({e.Bezeichnung.text(), e.Anzeigen ? 1 : 0, bool(e.Anzeigen)});
    }
    return auswahl;
}

int UebernehmeVerzeichnisMarken(SubDirArray& liste, int n, const CheckListe& auswahl)
{
    n = std::clamp(n, 0, static_cast<int>(liste.size()) - 1);
    // The count is also limited to the size of the check list, and entries beyond it keep their
    // old flag. For example, with n = 5 and three items, entries 1 to 3 are updated and entries 4
    // and 5 stay as they were.
    n = std::min(n, static_cast<int>(auswahl.size()));
    int markiert = 0;
    for (int i = 1; i <= n; ++i) {
        // The check list is 0-based while the folder list starts at 1, so entry i reads item i-1.
        const bool an = auswahl[i - 1].objekt != 0;
        liste[static_cast<size_t>(i)].Anzeigen = an;
        markiert += an ? 1 : 0;
    }
    // Only entries updated in this call are counted.
    return markiert;
}

bool IstVerzeichnisPassend(const QString& ordner, const SelectDirTyp& auswahl)
{
    if (auswahl.Dateinamen.isEmpty())
        return true;
    QString pfad = ordner;
    // The trailing slash lets the file name be appended directly to form the path.
    if (!pfad.endsWith('/'))
        pfad += '/';
    const auto vorhanden = [&](const QString& name) {
        // Each name must pass IstSichererNamensteil before the file system is asked. It must also
        // resolve to a regular file, so a subfolder of that name does not count.
        return IstSichererNamensteil(name) && QFileInfo(pfad + VorhandenerDateiname(pfad, name)).isFile();
    };
    return auswahl.IstAnd ? std::all_of(auswahl.Dateinamen.begin(), auswahl.Dateinamen.end(), vorhanden)
                          : std::any_of(auswahl.Dateinamen.begin(), auswahl.Dateinamen.end(), vorhanden);
}

void MeldungKeineErgebnisse() { Meldungen().fehler(QStringLiteral("Es wurden keine entsprechenden Ergebnisse gefunden!")); }
