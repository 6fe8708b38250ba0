/*
 * Runs the swimmer editor for new and changed persons and keeps related data in step. NeuerAktiver
 * and AendereAktiven both go through BearbeiteMitPruefung. It runs kontext.Editor and refuses a
 * result that duplicates another person in the global person table. Only an accepted result hands
 * on its entry corrections and pushes the address to the office, club contact, judges and coaches.
 * Deleting has two parts: LoescheAktivenAbgleich handles namesakes in the managed lists at delete
 * time, and LoescheDatenGeloeschterAktiver removes exclusion intervals and season times at save
 * time.
 */
#include "masterdata/PersonenProzeduren.h"

#include "core/Global.h"
#include "core/Namen.h"
#include "core/PersonenRoutinen.h"
#include "masterdata/SaisonZeitenLoeschen.h"

namespace {

void Setze(bool* flag)
{
    // Context flags may be null; then nothing is marked.
    if (flag)
        *flag = true;
}

AdressDaten AdressDatenVon(const PersonenStammDatenTyp& p)
{
    // Only the first phone, mobile and e-mail entries are passed on.
    return AdressDaten {p.Vorname.text(), p.Nachname.text(), p.Adresse, p.Telefon[0].text(), p.Mobil[0].text(),
        p.EigeneEMail[0].text()};
}

void PropagiereAdresse(const PersonenStammDatenTyp& person, AktivenKontext& k)
{
    const AnpassungsErgebnis e = PasseAdressenAn(AbgleichAktive, AdressDatenVon(person), k.Geschaeftsstelle, k.Vereinsdaten,
        k.Kampfrichter, k.Trainer, k.AnpassenDialog);
    if (e.trainer)
        Setze(k.TrainerChanged);
    if (e.kampfrichter)
        Setze(k.KampfrichterChanged);
    if (e.ansprechpartner)
        Setze(k.AnsprechpartnerChanged);
    if (e.geschaeftsstelle && k.Geschaeftsstelle) {
        // Without an office flag to defer to, the office is written to its file at once.
        if (k.GeschaeftsstelleChanged)
            *k.GeschaeftsstelleChanged = true;
        else
            SpeichereVereinsKontakt(*k.Geschaeftsstelle, false);
    }
}

// The editor may adjust the mailing lists on OK; a refused result takes that back.
struct MailingSicherung {
    explicit MailingSicherung(const AktivenKontext& k)
        : kontext(k)
        , flag(k.MailingListenEintraegeChanged ? *k.MailingListenEintraegeChanged : false)
    {
        if (k.MailingListenEintraege)
            eintraege = k.MailingListenEintraege->Kopien();
    }
    void stelleWiederHer() const
    {
        if (kontext.MailingListenEintraege) {
            kontext.MailingListenEintraege->Clear();
            for (const auto& e : eintraege)
                kontext.MailingListenEintraege->Add(e);
        }
        if (kontext.MailingListenEintraegeChanged)
            *kontext.MailingListenEintraegeChanged = flag;
    }
    // Held by reference, so the object must not outlive the context; it lives only inside
    // BearbeiteMitPruefung.
    const AktivenKontext& kontext;
    bool flag;
    std::vector<MailingEintragTyp> eintraege;
};

// Runs the editor with a correction list of its own; `pruefe` may refuse the result before anything
// is kept or propagated.
bool BearbeiteMitPruefung(PersonenStammDatenTyp& person, AktivenKontext& kontext, const AktivenEditorOptionen& optionen,
    const std::function<bool(const PersonenStammDatenTyp&)>& pruefe)
{
    if (!kontext.Editor)
        return false;
    // A copy is kept so a refused result can be undone; for AendereAktiven, person is the record
    // in the table, so this undoes the edit there.
    const PersonenStammDatenTyp vorher = person;
    const MailingSicherung sicherung(kontext);
    TMeldungsKorrekturListe korrekturen;
    AktivenEditorOptionen o = optionen;
    // The editor collects into a local list, so a refused result never reaches the caller's
    // corrections.
    o.FGeaendertePersonen = &korrekturen;
    if (!kontext.Editor(person, o, kontext))
        return false;
    if (pruefe && !pruefe(person)) {
        person = vorher;
        sicherung.stelleWiederHer();
        Meldungen().fehler(QString::fromUtf8(PersonExistiertSchon));
        return false;
    }
    // Corrections move only after the check; with no caller list, as for a new person, they are
    // dropped.
    if (optionen.FGeaendertePersonen)
        for (auto& k : korrekturen)
            optionen.FGeaendertePersonen->push_back(std::move(k));
    // Propagation comes last, so a refused result changes no other list.
    PropagiereAdresse(person, kontext);
    return true;
}

} // namespace

Word SucheGleichePerson(
    const PersonenTabelleTyp& tabelle, const PersonenStammDatenTyp& person, Word anzahl, Word ausgenommen)
{
    for (int nr = 1; nr <= anzahl; ++nr) {
        const PersonenGesamtTyp* p = PersonAusTabelle(tabelle, nr);
        // ausgenommen 0 excludes nobody, since numbers start at 1; the lowest matching number is
        // returned.
        if (!p || nr == ausgenommen)
            continue;
        const PersonenStammDatenTyp& s = p->Person;
        // The last name matches either the other person's last name or, when GeburtsnameGueltigBis
        // is set, that person's birth name. Example: a new Anna Meier matches a stored Anna Schulz
        // with birth name Meier and the same birth date.
        const bool nachname
            = s.Nachname == person.Nachname || (s.GeburtsnameGueltigBis != 0 && s.Geburtsname == person.Nachname);
        if (s.Vorname == person.Vorname && nachname && s.GebDatum == person.GebDatum)
            return Word(nr);
    }
    return 0;
}

bool BearbeiteAktivenDaten(
    PersonenStammDatenTyp& person, AktivenKontext& kontext, const AktivenEditorOptionen& optionen)
{
    return BearbeiteMitPruefung(person, kontext, optionen, {});
}

bool AendereAktiven(Word nr, AktivenKontext& kontext, const AktivenEditorOptionen& optionen)
{
    auto& g = G();
    PersonenGesamtTyp* p = PersonAusTabelle(g.Personentabelle, nr);
    if (!p)
        return false;
    return BearbeiteMitPruefung(p->Person, kontext, optionen, [&](const PersonenStammDatenTyp& neu) {
        return SucheGleichePerson(g.Personentabelle, neu, g.MaxPersonenNr, nr) == 0;
    });
}

bool NeuerAktiver(
    PersonenStammDatenTyp& person, AktivenKontext& kontext, bool geschlechtAendern, bool mannschaftAendern)
{
    auto& g = G();
    InitialisierePerson(person, person.Mannschaft, person.Geschlecht);
    AktivenEditorOptionen o;
    o.GeschlechtAendern = geschlechtAendern;
    o.MannschaftAendern = mannschaftAendern;
    o.AuchOhneAenderung = false;
    o.FGeaendertePersonen = nullptr; // a new person has no entries yet
    const bool ok = BearbeiteMitPruefung(person, kontext, o, [&](const PersonenStammDatenTyp& neu) {
        return SucheGleichePerson(g.Personentabelle, neu, g.MaxPersonenNr, 0) == 0;
    });
    if (!ok)
        return false;
    const Word nr = ErmittleFreienIndex(g.Personentabelle, g.MaxPersonenNr);
    // 0 means no free number; the person is then not stored.
    if (nr == 0)
        return false;
    person.No = nr;
    auto neu = std::make_unique<PersonenGesamtTyp>();
    neu->Person = person;
    InitialisiereBestzeiten(neu->Person, 1);
    // The table now owns the record, with its best times initialised.
    g.Personentabelle[nr] = std::move(neu);
    return true;
}

std::unique_ptr<TLoeschListe> LoescheAktivenAbgleich(const PersonenStammDatenTyp& person, TTrainerList* trainer,
    TKampfrichterList* kampfrichter, QStringList& loeschListe, TMailingEintraegeList* mailingListenEintraege,
    const LoeschAuswahl& auswahl)
{
    auto tabelle = ErzeugeLoeschListe();
    tabelle->eigeneArt[SlotAktive] = true;
    tabelle->meldungsStatistik = LoeschPersonAusAktivem(person);
    tabelle->auswertungen = LoeschPersonAusAktivem(person);
    const QString vorname = person.Vorname.text();
    const QString nachname = person.Nachname.text();
    // The question is asked only when namesakes were found; with none, or when declined, every
    // slot is emptied, so the caller marks no list as changed.
    if (SucheGleichnamigePersonen(vorname, nachname, trainer, *tabelle, mailingListenEintraege, kampfrichter)
        && FrageLoeschAbgleich(vorname, nachname, *tabelle, auswahl)) {
        LoescheVerwalteteDaten(trainer, kampfrichter, mailingListenEintraege, loeschListe, *tabelle);
    } else {
        for (int s = 0; s < AnzahlLoeschSlots; ++s)
            tabelle->leere(s);
    }
    return tabelle;
}

void LoescheDatenGeloeschterAktiver(QStringList& loeschListe)
{
    if (loeschListe.isEmpty())
        return;
    TAusschlussIntervalleList intervalle;
    const QString ordner = G().DatenVerzeichnis;
    intervalle.Laden(".ntx", ordner);
    bool entfernt = false;
    for (const QString& nr : loeschListe)
        entfernt = intervalle.PersonLoeschen(Word(nr.toUInt())) || entfernt;
    if (entfernt)
        intervalle.Speichern(".ntx", ordner);
    LoescheSaisonZeiten(loeschListe, 0, 65535, AlleBahnen);
    // Cleared so the caller's next save does not repeat the removal.
    loeschListe.clear();
}

Word PassNrVergebenAn(const QString& passNr, Word eigeneNr)
{
    if (passNr.isEmpty())
        return 0;
    auto& g = G();
    for (int nr = 1; nr <= g.MaxPersonenNr; ++nr) {
        const PersonenGesamtTyp* p = PersonAusTabelle(g.Personentabelle, nr);
        // The person's own number is skipped, so it may keep its ID; the lowest other holder is
        // returned.
        if (p && nr != eigeneNr && p->Person.PassNr.text() == passNr)
            return Word(nr);
    }
    return 0;
}

QString PassNrVergebenText(const PersonenStammDatenTyp& andere)
{
    return QStringLiteral("Die ID \"") + andere.PassNr.text() + QStringLiteral("\" ist schon bei \"")
        + AnzeigeName(andere.Vorname, andere.Nachname, andere.Jahrgang) + QStringLiteral("\" eingetragen!");
}
