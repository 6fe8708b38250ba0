/*
 * Keeps the seven weekday slot lists and the 70-entry training flag arrays of persons, teams and
 * coaches in step. Inserts, moves and deletes change the day list, pass the slot's Index to
 * UpdateIndex, and apply the matching flag operation with that same Index through fuerAlleFlags,
 * so a slot's 1-based Index is also its flag position within its day. fuerAlleFlags records which
 * holder kinds really changed; Speichern writes only those kinds besides the slots, and Verwerfen
 * reloads only the persons.
 */
#include "masterdata/TrainingszeitenDaten.h"

#include <algorithm>

#include "core/Global.h"
#include "core/PersonenRoutinen.h"
#include "core/Zeiten.h"

namespace {

// Each weekday owns 10 consecutive flags: Monday slot 1 is flag 0, Tuesday slot 3 is
// (2-1)*10+(3-1) = 12.
size_t Pos(int tag, int position)
{
    return size_t((tag - 1) * 10 + (position - 1));
}

// Every flag operation returns untouched for a day outside 1..7 or a position outside 1..10, so
// Pos stays within 0..69.
bool Gueltig(int tag, int position)
{
    return tag >= 1 && tag <= 7 && position >= 1 && position <= MaxTrainingsProTag;
}

} // namespace

void FuegeTrainingsFlagEin(std::span<Bool8, AnzahlTrainingsFlags> flags, int tag, int position)
{
    if (!Gueltig(tag, position))
        return;
    // Copies from the top down so each flag is read before it is overwritten; the day's flag at 10
    // is lost.
    for (int s = MaxTrainingsProTag; s > position; --s)
        flags[Pos(tag, s)] = flags[Pos(tag, s - 1)];
    flags[Pos(tag, position)] = false;
}

void EntferneTrainingsFlag(std::span<Bool8, AnzahlTrainingsFlags> flags, int tag, int position)
{
    if (!Gueltig(tag, position))
        return;
    for (int s = position; s < MaxTrainingsProTag; ++s)
        flags[Pos(tag, s)] = flags[Pos(tag, s + 1)];
    flags[Pos(tag, MaxTrainingsProTag)] = false;
}

void VerschiebeTrainingsFlag(std::span<Bool8, AnzahlTrainingsFlags> flags, int tag, int von, int nach)
{
    if (!Gueltig(tag, von) || !Gueltig(tag, nach) || von == nach)
        return;
    // Saved first because the remove and insert steps shift it away. Example von 2, nach 5: flags
    // 3..5 move to 2..4, the saved flag lands on 5, and 1 and 6..10 keep their values.
    const Bool8 wert = flags[Pos(tag, von)];
    EntferneTrainingsFlag(flags, tag, von);
    FuegeTrainingsFlagEin(flags, tag, nach);
    flags[Pos(tag, nach)] = wert;
}

template <class Op> void TTrainingszeitenDaten::fuerAlleFlags(Op op)
{
    // Reports whether any flag of this holder changed; comparing through bool counts only a change
    // between set and unset.
    auto anwenden = [&](Bool8* feld) {
        std::array<Bool8, AnzahlTrainingsFlags> vorher;
        std::copy(feld, feld + AnzahlTrainingsFlags, vorher.begin());
        op(std::span<Bool8, AnzahlTrainingsFlags>(feld, AnzahlTrainingsFlags));
        for (int i = 0; i < AnzahlTrainingsFlags; ++i)
            if (bool(vorher[size_t(i)]) != bool(feld[i]))
                return true;
        return false;
    };
    auto& g = G();
    // Person numbers without a record in the table are skipped.
    for (int nr = 1; nr <= g.MaxPersonenNr; ++nr)
        if (PersonenGesamtTyp* p = PersonAusTabelle(g.Personentabelle, nr))
            PersonenChanged = anwenden(p->Person.HatTraining) || PersonenChanged;
    for (int i = 0; i < Mannschaften.Count(); ++i)
        MannschaftenChanged = anwenden(Mannschaften[i].HatTraining) || MannschaftenChanged;
    for (int i = 0; i < Trainer.Count(); ++i)
        TrainerChanged = anwenden(Trainer[i].HatTraining) || TrainerChanged;
}

void TTrainingszeitenDaten::Laden()
{
    const QString endung = G().AktuelleSaison.Endung.text();
    for (auto& t : Tage)
        t.Clear();
    // All slots of the season come in one list and are spread to their weekday's list in file
    // order.
    TTrainingszeitenList alle;
    alle.Laden(endung);
    // Records with a weekday or slot out of range are refused by the loader; nothing else is dropped.
    for (int i = 0; i < alle.Count(); ++i)
        Tag(alle[i].Wochentag).Add(alle[i]);
    Mannschaften.Clear();
    Mannschaften.Laden(endung, G().DatenVerzeichnis);
    Trainer.Clear();
    Trainer.Laden(endung, G().DatenVerzeichnis);
    Changed = PersonenChanged = MannschaftenChanged = TrainerChanged = false;
}

TrainingszeitTyp NeuesTraining(int wochentag)
{
    TrainingszeitTyp t = NullRecord<TrainingszeitTyp>();
    t.Wochentag = Byte(wochentag);
    t.TrainingsArt = 1;
    t.Beginn.setText(QStringLiteral("00:00"));
    t.Ende.setText(QStringLiteral("00:00"));
    t.Abfahrt.setText(QStringLiteral("00:00"));
    return t;
}

bool TTrainingszeitenDaten::IstNeuMoeglich(int wochentag) const
{
    return wochentag >= 1 && wochentag <= 7 && Tag(wochentag).Count() < MaxTrainingsProTag;
}

void TTrainingszeitenDaten::einfuegen(const TrainingszeitTyp& slot)
{
    const int tag = slot.Wochentag;
    TTrainingszeitenList& liste = Tag(tag);
    TrainingszeitTyp neu = slot;
    // The Index comes from the slot's place in the day; UpdateIndex is called with +1 from it, the
    // flags open an unflagged place at the same position, and the record goes to list position
    // Index-1.
    neu.Index = liste.SucheNeuenIndex(neu);
    liste.UpdateIndex(nullptr, +1, neu.Index);
    const int index = neu.Index;
    fuerAlleFlags([&](auto flags) { FuegeTrainingsFlagEin(flags, tag, index); });
    liste.Insert(index - 1, neu);
    Changed = true;
}

bool TTrainingszeitenDaten::NeuEinfuegen(const TrainingszeitTyp& slot)
{
    // The check also refuses a weekday outside 1..7 before Tag is used with it.
    if (!IstNeuMoeglich(slot.Wochentag)) {
        Meldungen().fehler(QStringLiteral("Am ") + WochentagKurz(slot.Wochentag)
            + QStringLiteral(" sind schon 10 Trainingszeiten eingetragen!"));
        return false;
    }
    einfuegen(slot);
    return true;
}

bool TTrainingszeitenDaten::Aendern(int wochentag, int position, const TrainingszeitTyp& neu)
{
    TTrainingszeitenList& alt = Tag(wochentag);
    if (position < 0 || position >= alt.Count())
        return false;
    TrainingszeitTyp& slot = alt[position];
    const int alterIndex = slot.Index;
    if (neu.Wochentag != wochentag) {
        // The target day is checked before anything changes, so a refusal leaves lists and flags
        // as they were.
        if (!IstNeuMoeglich(neu.Wochentag)) {
            Meldungen().fehler(QStringLiteral("Am ") + WochentagKurz(neu.Wochentag)
                + QStringLiteral(" sind schon 10 Trainingszeiten eingetragen!"));
            return false;
        }
        // Each holder's flag goes with the slot to the new day.
        alt.Delete(position);
        alt.UpdateIndex(nullptr, -1, alterIndex);
        TTrainingszeitenList& ziel = Tag(neu.Wochentag);
        TrainingszeitTyp verschoben = neu;
        verschoben.Index = ziel.SucheNeuenIndex(verschoben);
        ziel.UpdateIndex(nullptr, +1, verschoben.Index);
        const int neuerTag = neu.Wochentag;
        const int neuerIndex = verschoben.Index;
        fuerAlleFlags([&](auto flags) {
            // The flag is taken from the old day, the old day closes up, and the target day opens
            // a place at the new Index that receives the saved flag.
            const Bool8 wert = flags[Pos(wochentag, alterIndex)];
            EntferneTrainingsFlag(flags, wochentag, alterIndex);
            FuegeTrainingsFlagEin(flags, neuerTag, neuerIndex);
            flags[Pos(neuerTag, neuerIndex)] = wert;
        });
        ziel.Insert(neuerIndex - 1, verschoben);
        Changed = true;
        return true;
    }
    const bool zeitGeaendert = !(slot.Beginn == neu.Beginn) || !(slot.Ende == neu.Ende);
    // Without a changed begin or end the slot keeps its place: the values are copied over it and
    // its old Index restored, since neu may carry another one.
    if (!zeitGeaendert) {
        const Byte index = slot.Index;
        slot = neu;
        slot.Index = index;
        Changed = true;
        return true;
    }
    // A changed time re-sorts within the day: the entry is taken out, the new Index is searched
    // among the remaining entries, and the flags move only when the place differs.
    auto eintrag = alt.Extract(position);
    alt.UpdateIndex(nullptr, -1, alterIndex);
    *eintrag = neu;
    const int neuerIndex = alt.SucheNeuenIndex(*eintrag);
    alt.UpdateIndex(nullptr, +1, neuerIndex);
    eintrag->Index = static_cast<Byte>(neuerIndex);
    if (neuerIndex != alterIndex)
        fuerAlleFlags([&](auto flags) { VerschiebeTrainingsFlag(flags, wochentag, alterIndex, neuerIndex); });
    alt.Insert(neuerIndex - 1, std::move(eintrag));
    Changed = true;
    return true;
}

void TTrainingszeitenDaten::Loeschen(int wochentag, std::vector<int> positionen)
{
    TTrainingszeitenList& liste = Tag(wochentag);
    // Worked from the largest position down, so a deletion never shifts a position still to come;
    // out-of-range positions are skipped, and a repeated position deletes the entry that moved
    // into that place.
    std::sort(positionen.begin(), positionen.end());
    for (auto it = positionen.rbegin(); it != positionen.rend(); ++it) {
        if (*it < 0 || *it >= liste.Count())
            continue;
        const int index = liste[*it].Index;
        liste.Delete(*it);
        liste.UpdateIndex(nullptr, -1, index);
        fuerAlleFlags([&](auto flags) { EntferneTrainingsFlag(flags, wochentag, index); });
        Changed = true;
    }
}

QString TTrainingszeitenDaten::LoeschAbfrageString(int wochentag, const std::vector<int>& positionen) const
{
    const TTrainingszeitenList& liste = Tag(wochentag);
    QString was;
    // One valid position names the slot by its times; otherwise the count is given, or "alle" when
    // it equals the day's slot count, as for 3 of 3.
    if (positionen.size() == 1 && positionen[0] >= 0 && positionen[0] < liste.Count()) {
        const TrainingszeitTyp& t = liste[positionen[0]];
        was = QStringLiteral("das Training (") + t.Beginn.text() + QStringLiteral(" - ") + t.Ende.text() + ')';
    } else {
        was = (int(positionen.size()) == liste.Count() ? QStringLiteral("alle") : QString::number(positionen.size()))
            + QStringLiteral(" Trainingszeiten");
    }
    return QStringLiteral("Wollen Sie wirklich ") + was + QStringLiteral(" am ") + WochentagKurz(Byte(wochentag))
        + QStringLiteral(" löschen?");
}

QStringList TTrainingszeitenDaten::Orte() const
{
    QStringList r;
    // First occurrence kept, Monday to Sunday in list order; empty texts are left out and
    // duplicates match exactly.
    for (const auto& tag : Tage)
        for (const auto& t : tag.Eintraege())
            if (!t->Ort.isEmpty() && !r.contains(t->Ort.text()))
                r << t->Ort.text();
    return r;
}

QStringList TTrainingszeitenDaten::Treffpunkte() const
{
    QStringList r;
    for (const auto& tag : Tage)
        for (const auto& t : tag.Eintraege())
            if (!t->Treffpunkt.isEmpty() && !r.contains(t->Treffpunkt.text()))
                r << t->Treffpunkt.text();
    return r;
}

bool TTrainingszeitenDaten::Speichern()
{
    auto& g = G();
    const QString endung = g.AktuelleSaison.Endung.text();
    TTrainingszeitenList alle;
    for (const auto& tag : Tage)
        for (const auto& t : tag.Eintraege())
            alle.Add(*t);
    bool ok = alle.Speichern(endung) != SpeicherErgebnis::Fehler;
    if (MannschaftenChanged)
        ok = Mannschaften.Speichern(endung) != SpeicherErgebnis::Fehler && ok;
    if (TrainerChanged)
        ok = Trainer.Speichern(endung) != SpeicherErgebnis::Fehler && ok;
    if (PersonenChanged)
        ok = SpeicherePersonen(g.DatenVerzeichnis, g.Personentabelle, g.MaxPersonenNr, endung)
                != SpeicherErgebnis::Fehler
            && ok;
    Changed = PersonenChanged = MannschaftenChanged = TrainerChanged = false;
    return ok;
}

void TTrainingszeitenDaten::Verwerfen()
{
    // Only the persons are reloaded; the team and coach lists keep their in-memory flags.
    if (PersonenChanged) {
        auto& g = G();
        GibPersonentabelleFrei(g.Personentabelle, g.MaxPersonenNr);
        LadePersonenMitZeiten(g.AktuelleSaison.Endung.text());
    }
    Changed = PersonenChanged = MannschaftenChanged = TrainerChanged = false;
}

bool IstTrainingsZeitraumGueltig(const QString& beginn, const QString& ende)
{
    // A text that is not a valid time leaves the period accepted; two valid times are compared as
    // texts, which follows the clock for the two-digit "00:00" form NeuesTraining uses.
    if (!IstUhrzeitGueltig(beginn) || !IstUhrzeitGueltig(ende))
        return true;
    return beginn < ende;
}

bool IstAbfahrtGueltig(const QString& abfahrt, const QString& beginn)
{
    // An empty departure is refused; with the same text comparison "17:30" before "18:00" passes.
    return IstZeitEingetragen(abfahrt) && abfahrt < beginn;
}
