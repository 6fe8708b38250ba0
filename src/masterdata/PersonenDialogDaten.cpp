/*
 * Holds what the swimmer list edits between loading and saving, and drives the person procedures
 * on it. verbindeKontext points the shared AktivenKontext at this object's lists and change flags.
 * Each step calls it first, so the procedures write straight into these members and raise the
 * flags that SpeichereDaten later reads. Deleting works in two stages: Loeschen removes persons
 * from the table and queues their numbers, and SpeichereDaten clears their stored data before
 * writing the person file.
 */
#include "masterdata/PersonenDialogDaten.h"

#include "core/Global.h"
#include "core/Namen.h"
#include "core/PersonenRoutinen.h"
#include "core/Startklassen.h"

void TPersonenDialogDaten::verbindeKontext()
{
    // The context holds only addresses, so the procedures change this instance's members directly;
    // its editor and dialog fields are not touched here.
    kontext_.Mannschaften = &Mannschaften;
    kontext_.Trainingszeiten = &Trainingszeiten;
    kontext_.Mitgliedschaften = &Mitgliedschaften;
    kontext_.MailingListenEintraege = &MailingListenEintraege;
    kontext_.Geschaeftsstelle = &Geschaeftsstelle;
    kontext_.Vereinsdaten = &Vereinsdaten;
    kontext_.Kampfrichter = &Kampfrichter;
    kontext_.Trainer = &Trainer;
    kontext_.MailingListenEintraegeChanged = &MailingListenEintraegeChanged;
    kontext_.AnsprechpartnerChanged = &AnsprechpartnerChanged;
    kontext_.KampfrichterChanged = &KampfrichterChanged;
    kontext_.TrainerChanged = &TrainerChanged;
    kontext_.GeschaeftsstelleChanged = &GeschaeftsstelleChanged;
}

void TPersonenDialogDaten::Laden()
{
    const QString endung = G().AktuelleSaison.Endung.text();
    const QString ordner = G().DatenVerzeichnis;
    Mannschaften.Clear();
    Mannschaften.Laden(endung, ordner);
    Trainingszeiten.Clear();
    Trainingszeiten.Laden(endung);
    Trainer.Clear();
    Trainer.Laden(endung, ordner);
    Kampfrichter.Clear();
    Kampfrichter.Laden(endung, ordner);
    LadeVereinsKontakt(Vereinsdaten, true);
    LadeVereinsKontakt(Geschaeftsstelle, false);
    MailingListenEintraege.Clear();
    MailingListenEintraege.Laden();
    Mitgliedschaften.Clear();
    // Unlike the other lists, the membership kinds come from the live season's file, whichever
    // season is chosen.
    Mitgliedschaften.Laden(QString::fromLatin1(LiveSaisonEndung), ordner);
    TrainerChanged = KampfrichterChanged = AnsprechpartnerChanged = MailingListenEintraegeChanged = false;
    GeschaeftsstelleChanged = false;
    verbindeKontext();
}

bool TPersonenDialogDaten::IstSichtbar(const PersonenStammDatenTyp& p, const AktivenFilter& f)
{
    if (!(p.Aktiv ? f.aktive : f.inaktive))
        return false;
    // A sex outside 1..3 is hidden before it is used as an index.
    if (p.Geschlecht < 1 || p.Geschlecht > 3 || !IstGeschlechtErlaubt(p.Geschlecht) || !f.geschlecht[p.Geschlecht - 1])
        return false;
    // Club c maps to bit c - 1; a start right above 32 has no bit and is never hidden by the club
    // filter.
    if (HatMehrereVereine() && p.Startrecht != 0 && p.Startrecht <= 32 && !(f.vereine & (1u << (p.Startrecht - 1))))
        return false;
    return true;
}

void TPersonenDialogDaten::Zaehle(const PersonenStammDatenTyp& p, AktivenDatenZaehler& z, int delta)
{
    // Clamps at zero instead of wrapping: a counter at 0 given delta -1 stays 0.
    auto add = [&](Word& w) { w = Word(std::max(0, int(w) + delta)); };
    if (p.Geschlecht >= 1 && p.Geschlecht <= 3)
        add(z[p.Geschlecht - 1]);
    add(z[p.Aktiv ? 3 : 4]);
}

bool TPersonenDialogDaten::Neu(Word& nr, Byte mannschaft, Byte geschlecht)
{
    verbindeKontext();
    PersonenStammDatenTyp person {};
    person.Mannschaft = mannschaft;
    person.Geschlecht = geschlecht;
    nr = 0;
    if (!NeuerAktiver(person, kontext_, true, true))
        return false;
    nr = person.No;
    PersonenChanged = true;
    return true;
}

bool TPersonenDialogDaten::Aendern(Word nr)
{
    verbindeKontext();
    AktivenEditorOptionen o;
    o.GeschlechtAendern = true;
    o.MannschaftAendern = true;
    o.AuchOhneAenderung = false;
    // Corrections from the editor are appended here and applied to the entries by SpeichereDaten.
    o.FGeaendertePersonen = &FGeaendertePersonen;
    if (!AendereAktiven(nr, kontext_, o))
        return false;
    PersonenChanged = true;
    return true;
}

void TPersonenDialogDaten::Loeschen(const std::vector<Word>& nummern)
{
    verbindeKontext();
    auto& g = G();
    for (auto it = nummern.rbegin(); it != nummern.rend(); ++it) {
        const Word nr = *it;
        const PersonenGesamtTyp* p = PersonAusTabelle(g.Personentabelle, nr);
        if (!p)
            continue;
        const PersonenStammDatenTyp person = p->Person;
        // The number is queued before the namesake question, so the person's times and exclusion
        // intervals go at save time whatever is chosen.
        PersonenLoeschListe << QString::number(nr);
        const auto tabelle = LoescheAktivenAbgleich(
            person, &Trainer, &Kampfrichter, PersonenLoeschListe, &MailingListenEintraege, kontext_.LoeschenDialog);
        // A slot stays occupied only when namesakes were found and their deletion confirmed, so
        // only then is that list marked for saving.
        if (tabelle->belegt(SlotTrainer))
            TrainerChanged = true;
        if (tabelle->belegt(SlotKampfrichter))
            KampfrichterChanged = true;
        if (tabelle->belegt(SlotMailinglisten))
            MailingListenEintraegeChanged = true;
        EntferneAktivenAusTabelle(nr);
    }
    PersonenChanged = true;
}

QString TPersonenDialogDaten::LoeschAbfrageString(int ausgewaehlt, int zeilen, const PersonenStammDatenTyp* einzige)
{
    QString wen;
    if (ausgewaehlt == 1 && einzige)
        wen = '"' + PersonenAnzeigeName(*einzige, false).left(80) + '"';
    else
        wen = (ausgewaehlt == zeilen ? QStringLiteral("allen") : QString::number(ausgewaehlt))
            + QStringLiteral(" Aktiven");
    return QStringLiteral("Wollen Sie wirklich die Daten von ") + wen + QStringLiteral(" löschen?");
}

bool TPersonenDialogDaten::SpeichereDaten()
{
    auto& g = G();
    const QString endung = g.AktuelleSaison.Endung.text();
    // Runs before the person file is written; it also empties PersonenLoeschListe, so a second
    // save does not repeat the removal.
    LoescheDatenGeloeschterAktiver(PersonenLoeschListe);
    bool ok
        = SpeicherePersonen(g.DatenVerzeichnis, g.Personentabelle, g.MaxPersonenNr, endung) != SpeicherErgebnis::Fehler;
    if (TrainerChanged)
        ok = Trainer.Speichern(endung) != SpeicherErgebnis::Fehler && ok;
    if (KampfrichterChanged)
        ok = Kampfrichter.Speichern(endung) != SpeicherErgebnis::Fehler && ok;
    if (AnsprechpartnerChanged)
        ok = SpeichereVereinsKontakt(Vereinsdaten, true) && ok;
    if (GeschaeftsstelleChanged)
        ok = SpeichereVereinsKontakt(Geschaeftsstelle, false) && ok;
    if (MailingListenEintraegeChanged)
        ok = MailingListenEintraege.Speichern() != SpeicherErgebnis::Fehler && ok;
    // The flags are cleared even when a save failed.
    TrainerChanged = KampfrichterChanged = AnsprechpartnerChanged = MailingListenEintraegeChanged = false;
    GeschaeftsstelleChanged = false;
    if (!FGeaendertePersonen.empty()) {
        // The entry corrections run only after the person file and the other lists are written.
        MeldungenUeberarbeiten(FGeaendertePersonen);
        FGeaendertePersonen.clear();
    }
    PersonenChanged = false;
    return ok;
}

void TPersonenDialogDaten::AenderungenVerwerfen()
{
    auto& g = G();
    GibPersonentabelleFrei(g.Personentabelle, g.MaxPersonenNr);
    LadePersonenMitZeiten(g.AktuelleSaison.Endung.text());
    PersonenLoeschListe.clear();
    FGeaendertePersonen.clear();
}
