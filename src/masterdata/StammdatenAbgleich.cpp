/*
 * Carries one person's changed address data over to the namesakes of the other master-data kinds,
 * and deletes one person's namesakes across the managed data. Propagation runs as a fixed
 * sequence. ErzeugeAnpassungsListen opens a row for every kind except the source kind.
 * SucheAdressAbweichungen points each row at a namesake's fields and marks the cells that differ,
 * dropping rows with nothing marked. FrageAdressAnpassung asks the user and shows a selection
 * dialog, and UebernehmeAdressAenderungen writes the marked cells; PasseAdressenAn runs this whole
 * sequence. Deletion works the same way. SucheGleichnamigePersonen fills the slots of a
 * TLoeschListe, FrageLoeschAbgleich confirms them, and LoescheVerwalteteDaten deletes what is
 * still filled. Both selection dialogs fall back to defaults kept in a function-local static,
 * which SetzeStandardAbgleichDialoge replaces.
 */
#include "masterdata/StammdatenAbgleich.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "core/DateiSchicht.h"
#include "core/ErgebnisDateien.h"
#include "core/Global.h"
#include "core/Namen.h"
#include "core/PersonenRoutinen.h"
#include "core/Vereine.h"

namespace {

// Display names and first and last names are cut to their 23 characters for the questions.
QString FrageName(const QString& vorname, const QString& nachname)
{
    return AnzeigeName(vorname.left(23), nachname.left(23));
}

// The scan runs over numbers 1..MaxPersonenNr and matches the first and last name exactly,
// ignoring the birth date. The lowest matching number wins.
PersonenGesamtTyp* ErsterGleichnamigerAktiver(const QString& vorname, const QString& nachname)
{
    auto& g = G();
    for (int nr = 1; nr <= g.MaxPersonenNr; ++nr) {
        PersonenGesamtTyp* p = PersonAusTabelle(g.Personentabelle, nr);
        if (p && p->Person.Vorname.text() == vorname && p->Person.Nachname.text() == nachname)
            return p;
    }
    return nullptr;
}

// This is the key used with FindData on the coach and judge lists. Both lists are searched under
// the same text, first name first.
QString ListenName(const QString& vorname, const QString& nachname)
{
    return NameVornameZuerst(vorname, nachname, false);
}

struct StandardDialoge {
    AnpassungsAuswahl anpassen;
    LoeschAuswahl loeschen;
};

// The defaults start as empty functions. Until SetzeStandardAbgleichDialoge is called, the ask
// functions treat a missing dialog as accepting the table unchanged.
StandardDialoge& Standard()
{
    static StandardDialoge dialoge;
    return dialoge;
}

// The target holds pointers into `r`. It stays valid only while that record lives in its list and
// is not moved.
template <class T> AdressZiel ZielVon(T& r)
{
    return AdressZiel {&r.Adresse, &r.TPrivat, &r.TMobil, &r.EMail};
}

} // namespace

void ErzeugeAnpassungsListen(std::unique_ptr<TAnpassungsListen>& tabelle, int art)
{
    tabelle = std::make_unique<TAnpassungsListen>();
    // The source kind's row stays empty, so a record is never offered its own change. Every other
    // row starts without a target and without marked cells.
    for (int i = 0; i < AnzahlStammdatenArten; ++i)
        if (i != art)
            tabelle->zeilen[size_t(i)] = AnpassungsZeile {};
}

bool IstAdresseGleich(const AdressTyp& a, const AdressTyp& b)
{
    return a.Strasse == b.Strasse && a.Land == b.Land && a.PLZ == b.PLZ && a.Wohnort == b.Wohnort;
}

void VergleicheAdressFelder(const AdressDaten& daten, AnpassungsZeile& zeile)
{
    const AdressZiel& z = zeile.ziel;
    // The address is proposed only when the new address is complete and differs from the target's.
    // An incomplete new address is never copied over.
    zeile.zellen[FeldAdresse]
        = z.adresse && IstAdresseVollstaendig(daten.adresse) && !IstAdresseGleich(daten.adresse, *z.adresse);
    // An empty new value never counts as different. For example, a cleared phone number (new "",
    // old "123") is not propagated.
    auto anders = [](const QString& neu, const auto* alt) { return alt && !neu.isEmpty() && neu != alt->text(); };
    zeile.zellen[FeldTelefon] = anders(daten.telefon, z.telefon);
    zeile.zellen[FeldMobil] = anders(daten.mobil, z.mobil);
    zeile.zellen[FeldEMail] = anders(daten.eMail, z.eMail);
}

bool SucheAdressAbweichungen(const AdressDaten& daten, TAnpassungsListen& tabelle, VereinsDatenTyp* geschaeftsstelle,
    VereinsDatenTyp* vereinsdaten, TKampfrichterList* kampfrichter, TTrainerList* trainer)
{
    // The office and the contact person are single records. They count as namesakes only on an
    // exact first-name and last-name match.
    auto exakt = [&](const VereinsDatenTyp* v) {
        return v && v->Vorname.text() == daten.vorname && v->Nachname.text() == daten.nachname;
    };
    bool gefunden = false;
    for (int art = 0; art < AnzahlStammdatenArten; ++art) {
        auto& zeile = tabelle.zeilen[size_t(art)];
        if (!zeile)
            continue;
        std::optional<AdressZiel> ziel;
        switch (art) {
        case AbgleichAktive:
            // For the swimmer kind only the first namesake found is taken, as
            // ErsterGleichnamigerAktiver returns it.
            if (PersonenGesamtTyp* p = ErsterGleichnamigerAktiver(daten.vorname, daten.nachname))
                ziel = AdressZiel {
                    &p->Person.Adresse, &p->Person.Telefon[0], &p->Person.Mobil[0], &p->Person.EigeneEMail[0]};
            break;
        case AbgleichTrainer:
            if (TrainerTyp* t = trainer ? trainer->FindData(ListenName(daten.vorname, daten.nachname)) : nullptr)
                ziel = ZielVon(*t);
            break;
        case AbgleichKampfrichter:
            if (KampfrichterTyp* k
                = kampfrichter ? kampfrichter->FindData(ListenName(daten.vorname, daten.nachname)) : nullptr)
                ziel = ZielVon(*k);
            break;
        case AbgleichAnsprechpartner:
            if (exakt(vereinsdaten))
                ziel = ZielVon(*vereinsdaten);
            break;
        case AbgleichGeschaeftsstelle:
            if (exakt(geschaeftsstelle))
                ziel = ZielVon(*geschaeftsstelle);
            break;
        }
        if (ziel) {
            zeile->ziel = *ziel;
            VergleicheAdressFelder(daten, *zeile);
        }
        // A row without a namesake keeps its default, unmarked cells and is removed here along
        // with rows where nothing differs. The result is true when at least one row survives.
        if (!zeile->hatEintraege())
            zeile.reset();
        else
            gefunden = true;
    }
    return gefunden;
}

QString AdressAnpassungsFrage(const QString& vorname, const QString& nachname)
{
    return QStringLiteral("Sollen die veränderten Adress-Daten von \"") + FrageName(vorname, nachname)
        + QStringLiteral("\" auch in den anderen Stammdaten geändert werden?");
}

bool FrageAdressAnpassung(
    const QString& vorname, const QString& nachname, TAnpassungsListen& tabelle, const AnpassungsAuswahl& auswahl)
{
    bool irgendeine = false;
    // A table without any marked row skips both the question and the dialog.
    for (int art = 0; art < AnzahlStammdatenArten; ++art)
        irgendeine = irgendeine || HatListeEintraege(&tabelle, art);
    if (!irgendeine)
        return false;
    if (!Meldungen().frage(AdressAnpassungsFrage(vorname, nachname)))
        return false;
    // A dialog passed in takes precedence over the installed default. With neither, the yes to the
    // question accepts every marked cell. A dialog that returns false cancels the whole
    // propagation.
    const AnpassungsAuswahl& dialog = auswahl ? auswahl : Standard().anpassen;
    return !dialog || dialog(tabelle, FrageName(vorname, nachname));
}

void UebernehmeAdressAenderungen(const TAnpassungsListen& tabelle, const AdressDaten& daten)
{
    // Only the cells still marked after the dialog are written. The source data is copied field by
    // field into the target's storage.
    for (const auto& zeile : tabelle.zeilen) {
        if (!zeile)
            continue;
        const AdressZiel& z = zeile->ziel;
        if (zeile->zellen[FeldAdresse] && z.adresse)
            *z.adresse = daten.adresse;
        if (zeile->zellen[FeldTelefon] && z.telefon)
            z.telefon->setText(daten.telefon);
        if (zeile->zellen[FeldMobil] && z.mobil)
            z.mobil->setText(daten.mobil);
        if (zeile->zellen[FeldEMail] && z.eMail)
            z.eMail->setText(daten.eMail);
    }
}

bool HatListeEintraege(const TAnpassungsListen* tabelle, int art)
{
    // An out-of-range kind or a null table counts as having no entries.
    if (!tabelle || art < 0 || art >= AnzahlStammdatenArten)
        return false;
    const auto& zeile = tabelle->zeilen[size_t(art)];
    return zeile && zeile->hatEintraege();
}

void GibAnpassungsListenFrei(std::unique_ptr<TAnpassungsListen>& tabelle)
{
    tabelle.reset();
}

// This returns the target's current value, not the new one. An empty value is shown as "-".
QString AnpassungsZielWert(const AnpassungsZeile& zeile, int feld)
{
    QString wert;
    const AdressZiel& z = zeile.ziel;
    switch (feld) {
    case FeldAdresse:
        wert = z.adresse ? AdresseEinzeilig(*z.adresse) : QString();
        break;
    case FeldTelefon:
        wert = z.telefon ? z.telefon->text() : QString();
        break;
    case FeldMobil:
        wert = z.mobil ? z.mobil->text() : QString();
        break;
    case FeldEMail:
        wert = z.eMail ? z.eMail->text() : QString();
        break;
    }
    return wert.isEmpty() ? QStringLiteral("-") : wert;
}

QString AnpassungsBoxText(const AnpassungsZeile& zeile, int feld)
{
    static const char* const texte[AnzahlAdressFelder] = {"Adresse: ", "Telefon: ", "Mobil: ", "E-Mail: "};
    if (feld < 0 || feld >= AnzahlAdressFelder)
        return {};
    const QString text = QString::fromUtf8(texte[feld]);
    // A marked cell shows its label followed by the target's current value, for example "Telefon:
    // -" when the target has no phone. An unmarked cell shows only the label.
    return zeile.zellen[size_t(feld)] ? text + AnpassungsZielWert(zeile, feld) : text;
}

QStringList StammdatenArtBeschriftungen()
{
    return {QStringLiteral("Aktive"), QStringLiteral("Trainer"), QStringLiteral("Kampfrichter"),
        QStringLiteral("Ansprechpartner"), QStringLiteral("Geschäftsstelle")};
}

AnpassungsErgebnis PasseAdressenAn(int art, const AdressDaten& daten, VereinsDatenTyp* geschaeftsstelle,
    VereinsDatenTyp* vereinsdaten, TKampfrichterList* kampfrichter, TTrainerList* trainer,
    const AnpassungsAuswahl& auswahl)
{
    AnpassungsErgebnis e;
    std::unique_ptr<TAnpassungsListen> tabelle;
    ErzeugeAnpassungsListen(tabelle, art);
    // The question comes only after the search has found deviations. The changes are applied only
    // after the user has agreed.
    if (SucheAdressAbweichungen(daten, *tabelle, geschaeftsstelle, vereinsdaten, kampfrichter, trainer)
        && FrageAdressAnpassung(daten.vorname, daten.nachname, *tabelle, auswahl)) {
        UebernehmeAdressAenderungen(*tabelle, daten);
        // The result flags report the rows still marked after the dialog. The caller uses them to
        // know which lists it must save. All flags stay false when nothing was found or the user
        // declined.
        e.aktive = HatListeEintraege(tabelle.get(), AbgleichAktive);
        e.trainer = HatListeEintraege(tabelle.get(), AbgleichTrainer);
        e.kampfrichter = HatListeEintraege(tabelle.get(), AbgleichKampfrichter);
        e.ansprechpartner = HatListeEintraege(tabelle.get(), AbgleichAnsprechpartner);
        e.geschaeftsstelle = HatListeEintraege(tabelle.get(), AbgleichGeschaeftsstelle);
    }
    // The table is freed on every path, including the paths where nothing was applied.
    GibAnpassungsListenFrei(tabelle);
    return e;
}

// ---------------------------------------------------------------------------------------------
// Deletion.

QStringList LoeschSlotBeschriftungen()
{
    return {QStringLiteral("Aktive"), QStringLiteral("Trainer"), QStringLiteral("Kampfrichter"),
        QStringLiteral("Mailinglisten"), QStringLiteral("Meldungs-Statistiken"),
        QStringLiteral("Kampfrichter-Statistiken"), QStringLiteral("Auswertungen")};
}

// A slot number outside the known ones reports false, and the matching case in leere does nothing.
bool TLoeschListe::belegt(int slot) const
{
    switch (slot) {
    case SlotAktive:
        return aktiver != 0;
    case SlotTrainer:
        return trainer != nullptr;
    case SlotKampfrichter:
        return kampfrichter != nullptr;
    case SlotMailinglisten:
        return !mailing.empty();
    case SlotMeldungsStatistiken:
        return meldungsStatistik.has_value();
    case SlotKampfrichterStatistiken:
        return kampfrichterStatistik.has_value();
    case SlotAuswertungen:
        return auswertungen.has_value();
    }
    return false;
}

void TLoeschListe::leere(int slot)
{
    switch (slot) {
    case SlotAktive:
        aktiver = 0;
        break;
    case SlotTrainer:
        trainer = nullptr;
        break;
    case SlotKampfrichter:
        kampfrichter = nullptr;
        break;
    case SlotMailinglisten:
        mailing.clear();
        break;
    case SlotMeldungsStatistiken:
        meldungsStatistik.reset();
        break;
    case SlotKampfrichterStatistiken:
        kampfrichterStatistik.reset();
        break;
    case SlotAuswertungen:
        auswertungen.reset();
        break;
    }
}

bool TLoeschListe::irgendeinSlotBelegt() const
{
    for (int s = 0; s < AnzahlLoeschSlots; ++s)
        if (belegt(s))
            return true;
    return false;
}

std::unique_ptr<TLoeschListe> ErzeugeLoeschListe()
{
    return std::make_unique<TLoeschListe>();
}

LoeschPerson LoeschPersonAusAktivem(const PersonenStammDatenTyp& person)
{
    return LoeschPerson {person.Vorname.text(), person.Nachname.text(), person.Jahrgang.text()};
}

bool SucheGleichnamigePersonen(const QString& vorname, const QString& nachname, TTrainerList* trainer,
    TLoeschListe& tabelle, TMailingEintraegeList* mailingListenEintraege, TKampfrichterList* kampfrichter)
{
    // Slot 0
    if (!tabelle.eigeneArt[SlotAktive]) {
        if (PersonenGesamtTyp* p = ErsterGleichnamigerAktiver(vorname, nachname)) {
            // The swimmer's entry statistics and results are keyed by the swimmer's name and
            // Jahrgang. They are therefore deleted only when a swimmer namesake exists.
            tabelle.aktiver = p->Person.No;
            tabelle.meldungsStatistik = LoeschPersonAusAktivem(p->Person);
            tabelle.auswertungen = LoeschPersonAusAktivem(p->Person);
        }
    }
    // Slot 1
    if (!tabelle.eigeneArt[SlotTrainer] && trainer)
        tabelle.trainer = trainer->FindData(ListenName(vorname, nachname));
    // Slot 2
    if (!tabelle.eigeneArt[SlotKampfrichter] && kampfrichter) {
        if (const KampfrichterTyp* k = kampfrichter->FindData(ListenName(vorname, nachname))) {
            tabelle.kampfrichter = k;
            // Judge statistics are matched by name only, so the Jahrgang is left empty.
            tabelle.kampfrichterStatistik = LoeschPerson {k->Vorname.text(), k->Nachname.text(), QString()};
        }
    }
    // Slot 3
    tabelle.mailing.clear();
    if (mailingListenEintraege)
        for (const auto& e : mailingListenEintraege->Eintraege())
            if (e->Vorname.text() == vorname && e->Nachname.text() == nachname)
                tabelle.mailing.push_back(e.get());
    // The own-kind marks are cleared after the search, so the next search on this table covers
    // every kind.
    tabelle.eigeneArt = {};
    return tabelle.irgendeinSlotBelegt();
}

QString LoeschAbgleichFrage(const QString& vorname, const QString& nachname)
{
    return QStringLiteral("Sollen die Daten von \"") + FrageName(vorname, nachname)
        + QStringLiteral("\" auch aus den anderen verwalteten Daten gelöscht werden?");
}

bool FrageLoeschAbgleich(
    const QString& vorname, const QString& nachname, TLoeschListe& tabelle, const LoeschAuswahl& auswahl)
{
    // Without any filled slot the user is not asked at all, and false is returned.
    if (!tabelle.irgendeinSlotBelegt())
        return false;
    if (!Meldungen().frage(LoeschAbgleichFrage(vorname, nachname)))
        return false;
    const LoeschAuswahl& dialog = auswahl ? auswahl : Standard().loeschen;
    return !dialog || dialog(tabelle);
}

void SetzeStandardAbgleichDialoge(AnpassungsAuswahl anpassen, LoeschAuswahl loeschen)
{
    Standard() = {std::move(anpassen), std::move(loeschen)};
}

void EntferneAktivenAusTabelle(Word nr)
{
    auto& g = G();
    // Freeing the person's time lists before resetting the slot releases them together with the
    // record. A number without a record does nothing.
    if (PersonenGesamtTyp* p = PersonAusTabelle(g.Personentabelle, nr)) {
        GibPersonenZeitlistenFrei(*p);
        g.Personentabelle[nr].reset();
    }
}

void LoescheVerwalteteDaten(TTrainerList* trainer, TKampfrichterList* kampfrichter,
    TMailingEintraegeList* mailingListenEintraege, QStringList& loeschListe, TLoeschListe& tabelle)
{
    // The swimmer record must still exist while its statistics and results are removed.
    if (tabelle.auswertungen)
        LoescheAuswertungenPerson(*tabelle.auswertungen);
    if (tabelle.kampfrichterStatistik)
        LoescheKampfrichterStatistikenPerson(*tabelle.kampfrichterStatistik);
    if (tabelle.meldungsStatistik)
        LoescheMeldungsStatistikenPerson(*tabelle.meldungsStatistik);
    // The entries removed are the pointers collected by SucheGleichnamigePersonen. The list passed
    // here must therefore be the one that was searched, and it must be unchanged since that
    // search.
    if (mailingListenEintraege)
        for (const MailingEintragTyp* e : tabelle.mailing)
            mailingListenEintraege->Remove(e);
    if (tabelle.kampfrichter && kampfrichter)
        kampfrichter->Remove(tabelle.kampfrichter);
    if (tabelle.trainer && trainer)
        trainer->Remove(tabelle.trainer);
    if (tabelle.aktiver != 0) {
        // The number is added to loeschListe so that LoescheDatenGeloeschterAktiver can later
        // purge that number's kept times before the number is reused.
        loeschListe << QString::number(tabelle.aktiver);
        EntferneAktivenAusTabelle(tabelle.aktiver);
    }
}

bool LoescheAuswertungenPerson(const LoeschPerson& person)
{
    SubDirArray verzeichnisse;
    Word hoechster = 0;
    if (!LadeAuswertungsVerzeichnisse(G().DatenVerzeichnis, verzeichnisse, hoechster))
        return false;
    bool geaendert = false;
    // Directory indices run from 1 up to `hoechster`, capped by the array size. Empty names and
    // names that IstSichererNamensteil rejects are skipped.
    for (int i = 1; i <= hoechster && i < int(verzeichnisse.size()); ++i) {
        const QString dir = verzeichnisse[size_t(i)].Verzeichnis.text();
        if (dir.isEmpty() || !IstSichererNamensteil(dir))
            continue;
        const QString ordner = G().DatenVerzeichnis + dir + '/';
        const QStringList kopfdateien = QDir(ordner).entryList({QStringLiteral("*.wkd")}, QDir::Files, QDir::Name);
        for (const QString& kopf : kopfdateien) {
            const QString basis = kopf.left(kopf.size() - 4);
            // The results file is derived from each header file's base name plus ".wk".
            // VorhandenerDateiname supplies the name actually present in the folder.
            const QString name = VorhandenerDateiname(ordner, basis + ".wk");
            const QString pfad = ordner + name;
            if (!QFileInfo::exists(pfad))
                continue;
            QByteArray bytes;
            if (!LeseRecordBytes(ordner, name, sizeof(PErgebnis), bytes))
                continue;
            const QDateTime datum = QFileInfo(pfad).lastModified();
            QByteArray rest;
            // Records are processed as fixed-size blocks of sizeof(PErgebnis), and the records
            // that do not belong to the person are copied into `rest`. For example, a file of 10
            // records with 2 of the person is rewritten with 8.
            const qsizetype anzahl = bytes.size() / qsizetype(sizeof(PErgebnis));
            for (qsizetype k = 0; k < anzahl; ++k) {
                PErgebnis r;
                std::memcpy(
                    static_cast<void*>(&r), bytes.constData() + k * qsizetype(sizeof(PErgebnis)), sizeof(PErgebnis));
                const bool derPerson = r.Vorname.text() == person.vorname && r.Nachname.text() == person.nachname
                    && r.Jahrgang.text() == person.jahrgang;
                if (!derPerson)
                    rest.append(reinterpret_cast<const char*>(&r), qsizetype(sizeof(PErgebnis)));
            }
            if (rest.size() == bytes.size())
                continue;
            // An emptied file stays, so that the competition's header keeps its results file.
            if (SchreibeRecordBytes(ordner, name.left(name.size() - 3), name.right(3), rest, false, true)
                == SpeicherErgebnis::Geschrieben) {
                geaendert = true;
                QFile f(pfad);
                // The earlier modification time is put back after the rewrite, so the file keeps
                // its date after the deletion.
                if (datum.isValid() && f.open(QIODevice::ReadWrite))
                    f.setFileTime(datum, QFileDevice::FileModificationTime);
            }
        }
    }
    return geaendert;
}

namespace {

template <class Liste, class Laden, class Speichern, class Passt>
bool LoescheInAllenSaisons(Laden laden, Speichern speichern, Passt passt)
{
    std::vector<JahrTyp> jahre;
    if (!LadeJahre(jahre, false))
        return false;
    bool geaendert = false;
    for (const JahrTyp& j : jahre) {
        // Seasons whose extension IstGueltigeSaisonEndung rejects are skipped. A season whose file
        // fails to load is also skipped rather than being written empty.
        if (!IstGueltigeSaisonEndung(j.Endung.text()))
            continue;
        const QString endung = '.' + j.Endung.text();
        Liste liste;
        if (!laden(liste, endung))
            continue;
        const size_t vorher = liste.size();
        std::erase_if(liste, passt);
        // A season's file is saved only when records were removed from it.
        if (liste.size() != vorher) {
            speichern(liste, endung);
            geaendert = true;
        }
    }
    return geaendert;
}

} // namespace

bool LoescheKampfrichterStatistikenPerson(const LoeschPerson& person)
{
    return LoescheInAllenSaisons<MeldungsStatistikKampfrichterListe>(
        [](auto& l, const QString& e) { return LadeMeldungsstatistikKampfrichter(l, e); },
        [](const auto& l, const QString& e) { return SpeichereMeldungsstatistikKampfrichter(l, e); },
        [&](const MeldungsStatistikKampfrichterTyp& r) {
            return r.Vorname.text() == person.vorname && r.Nachname.text() == person.nachname;
        });
}

bool LoescheMeldungsStatistikenPerson(const LoeschPerson& person)
{
    return LoescheInAllenSaisons<MeldungsStatistikPersonenListe>(
        [](auto& l, const QString& e) { return LadeMeldungsstatistikPersonen(l, e); },
        [](const auto& l, const QString& e) { return SpeichereMeldungsstatistikPersonen(l, e); },
        [&](const MeldungsStatistikPersonTyp& r) {
            // Entry statistics match on name and Jahrgang, while judge statistics above match on
            // name alone.
            return r.Vorname.text() == person.vorname && r.Nachname.text() == person.nachname
                && r.Jahrgang.text() == person.jahrgang;
        });
}
