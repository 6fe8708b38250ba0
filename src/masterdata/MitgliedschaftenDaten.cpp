/*
 * Keeps the membership kinds of the chosen season in Liste and, beside it, a use count per kind ID
 * that the delete rules read. Laden fills both. Hinzufuegen and Loeschen keep the counts in step
 * with the list, and Speichern writes a fresh list in the displayed order.
 */
#include "masterdata/MitgliedschaftenDaten.h"

#include "core/Global.h"
#include "core/Texte.h"

void TMitgliedschaftenDaten::Laden()
{
    Liste.Clear();
    Liste.Laden(G().AktuelleSaison.Endung.text(), G().DatenVerzeichnis);
    ZaehleNutzung();
}

// A zero is seeded for every listed ID first, so unused kinds still have an entry, and a person
// whose kind is not listed is ignored. Example: kinds 1 and 2, three persons holding 1 and one
// holding 7 give {1: 3, 2: 0}.
void TMitgliedschaftenDaten::ZaehleNutzung()
{
    zaehler_.clear();
    for (int i = 0; i < Liste.Count(); ++i)
        zaehler_[Liste.ID(i)] = 0;
    auto& g = G();
    for (int nr = 1; nr <= g.MaxPersonenNr; ++nr)
        if (const PersonenGesamtTyp* p = PersonAusTabelle(g.Personentabelle, nr)) {
            const auto it = zaehler_.find(p->Person.Mitgliedschaft);
            if (it != zaehler_.end())
                ++it->second;
        }
}

int TMitgliedschaftenDaten::Anzahl(Word id) const
{
    const auto it = zaehler_.find(id);
    return it == zaehler_.end() ? 0 : it->second;
}

bool TMitgliedschaftenDaten::IstNeuMoeglich() const
{
    return Liste.Count() < MaxMitgliedschaften && G().IstAktuelleSaison;
}

bool TMitgliedschaftenDaten::IstLoeschenMoeglich(const std::vector<Word>& ids) const
{
    if (ids.empty() || !G().IstAktuelleSaison)
        return false;
    for (Word id : ids)
        if (Anzahl(id) != 0)
            return false;
    return true;
}

MitgliedschaftsTyp TMitgliedschaftenDaten::NeueMitgliedschaft() const
{
    MitgliedschaftsTyp m = NullRecord<MitgliedschaftsTyp>();
    m.ID = Liste.NextID();
    return m;
}

bool TMitgliedschaftenDaten::Hinzufuegen(const MitgliedschaftsTyp& kind)
{
    if (Liste.Count() >= MaxMitgliedschaften)
        return false;
    Liste.Add(kind);
    // The counter starts at 0, so a kind added in this session can be deleted again at once.
    zaehler_[kind.ID] = 0;
    return true;
}

void TMitgliedschaftenDaten::Loeschen(const std::vector<Word>& ids)
{
    for (Word id : ids) {
        // Kinds still in use are skipped without notice, so fewer kinds than passed may go;
        // IstLoeschenMoeglich is the check that refuses the whole selection.
        if (Anzahl(id) != 0)
            continue;
        const int i = Liste.IndexOfID(id);
        if (i >= 0)
            Liste.Delete(i);
        zaehler_.erase(id);
    }
}

QString TMitgliedschaftenDaten::LoeschAbfrageString(const std::vector<Word>& ids) const
{
    QString was;
    const MitgliedschaftsTyp* einzige = ids.size() == 1 ? Liste.FindID(ids[0]) : nullptr;
    if (einzige)
        was = QStringLiteral("die Mitgliedschaft \"") + einzige->Bezeichnung.text() + '"';
    else
        was = (int(ids.size()) == Liste.Count() ? QStringLiteral("alle") : QString::number(ids.size()))
            + QStringLiteral(" Mitgliedschaften");
    return QStringLiteral("Wollen Sie wirklich ") + was + QStringLiteral(" löschen?");
}

bool TMitgliedschaftenDaten::Speichern(const std::vector<Word>& reihenfolge) const
{
    TMitgliedschaftenList neu;
    // Only IDs found in Liste are written, so a kind missing from the order is left out of the
    // saved file.
    for (Word id : reihenfolge)
        if (const MitgliedschaftsTyp* m = Liste.FindID(id))
            neu.Add(*m);
    return neu.Speichern(G().AktuelleSaison.Endung.text()) != SpeicherErgebnis::Fehler;
}

QString TMitgliedschaftenDaten::BetragMitWaehrung(Integer cent)
{
    return BetragAlsText(cent, 0) + QStringLiteral(" €");
}
