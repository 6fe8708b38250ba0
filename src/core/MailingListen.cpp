/*
 * Loads and saves the two mailing-list files in the data folder and works on the entry list:
 * copying out or moving one list's entries, appending another list's entries, and carrying a
 * person's name or address change into matching entries. EintraegeAnpassen asks its two Yes/No
 * questions through a MailingAnpassungsFragen that the caller keeps, so one answer covers every
 * later entry and every later call until the caller passes zuruecksetzen.
 */
#include "core/MailingListen.h"

#include "core/Global.h"
#include "core/Namen.h"

namespace {

// First name, blank, last name without capitals.
QString VornameZuerst(const QString& vorname, const QString& nachname)
{
    return NameVornameZuerst(vorname, nachname, false);
}

// Laden and Speichern of the entry list share this base, so both always name the same file.
const QString EintraegeBasis = QString::fromUtf8("MailinglistenEinträge");

} // namespace

// Laden gets the joined file name while Speichern gets base and extension apart; a rename has to
// change both.
bool TMailingList::Laden() { return LadeDatei(G().DatenVerzeichnis, "Mailinglisten.ntx"); }

SpeicherErgebnis TMailingList::Speichern() const
{
    return SpeichereDatei(G().DatenVerzeichnis, "Mailinglisten", ".ntx");
}

bool TMailingEintraegeList::Laden() { return LadeDatei(G().DatenVerzeichnis, EintraegeBasis + ".ntx"); }

SpeicherErgebnis TMailingEintraegeList::Speichern() const
{
    return SpeichereDatei(G().DatenVerzeichnis, EintraegeBasis, ".ntx");
}

std::unique_ptr<TMailingEintraegeList> TMailingEintraegeList::GetListe(Word id, bool entfernen)
{
    auto liste = std::make_unique<TMailingEintraegeList>();
    // Walks from the end, so Delete(i) removes only entries already visited and lower indices stay
    // valid; the copies therefore come out in reverse file order.
    for (int i = Count() - 1; i >= 0; --i) {
        if ((*this)[i].ListenID != id)
            continue;
        // The copy is taken before Delete, which would otherwise remove the entry being copied.
        liste->Add((*this)[i]);
        if (entfernen)
            Delete(i);
    }
    return liste;
}

void TMailingEintraegeList::AddList(const TMailingEintraegeList& liste)
{
    for (const auto& e : liste.Eintraege())
        Add(*e);
}

bool TMailingEintraegeList::EintraegeAnpassen(const QString& vorname, const QString& nachname, bool zuruecksetzen,
                                              MailingAnpassungsFragen& fragen, const QString& alteEMail,
                                              const QString& neueEMail, const QString& alterNachname,
                                              const QString& alterVorname)
{
    const bool nameGeaendert = vorname != alterVorname || nachname != alterNachname;
    // An address only counts as changed when there was an old one: old "" and new "a@b" with the
    // same name returns false and touches nothing.
    const bool adresseGeaendert = !alteEMail.isEmpty() && alteEMail != neueEMail;
    if (!nameGeaendert && !adresseGeaendert)
        return false;
    // Re-arms both questions for a new OK; without it the answers of an earlier call are reused
    // silently.
    if (zuruecksetzen) {
        fragen.AendernFragen = true;
        fragen.LoeschenFragen = true;
    }

    // An empty old name would match every entry without a name.
    const QString alterName = VornameZuerst(alterVorname, alterNachname);
    bool geaendert = false;
    for (int i = Count() - 1; i >= 0; --i) {
        MailingEintragTyp& e = (*this)[i];
        // Example: old "Anna" "Meier" gives "Anna Meier", which also matches an entry "anna
        // MEIER".
        const bool nameTrifft =
            !alterName.isEmpty() && GleichOhneGrossKlein(VornameZuerst(e.Vorname, e.Nachname), alterName);
        // Unlike the name, the address compares with case.
        const bool adresseTrifft = !alteEMail.isEmpty() && e.EMail.text() == alteEMail;
        if (!nameTrifft && !adresseTrifft)
            continue;

        // An emptied address means deletion, even when the name matches as well; the continue
        // keeps the deleted index out of the rename branch.
        if (adresseTrifft && neueEMail.isEmpty()) {
            // Asked only once; later matches and later calls take the stored answer in
            // fragen.Loeschen.
            if (fragen.LoeschenFragen) {
                fragen.LoeschenFragen = false;
                fragen.Loeschen = Meldungen().frage(
                    "\"" + AnzeigeName(e.Vorname, e.Nachname) + "\" ist mit der Mailadresse \"" +
                    alteEMail + "\" in min. einer Mailingsliste enthalten.\r" +
                    QString::fromUtf8("Soll der Eintrag gelöscht werden?"));
            }
            if (fragen.Loeschen) {
                Delete(i);
                geaendert = true;
            }
            continue;
        }

        if (fragen.AendernFragen) {
            fragen.AendernFragen = false;
            fragen.Aendern = Meldungen().frage(
                QString::fromUtf8("Der Name bzw. die E-Mail-Adressen haben sich geändert!\rDie Person ist min. in "
                                  "eine Mailingliste eingetragen!\r\rSoll die Mailingliste ebenfalls geändert werden?"));
        }
        if (fragen.Aendern) {
            // Only the matching part changes: an entry found by address alone keeps its name, one
            // found by name alone keeps its address.
            if (nameTrifft) {
                e.Vorname.setText(vorname);
                e.Nachname.setText(nachname);
            }
            if (adresseTrifft)
                e.EMail.setText(neueEMail);
            geaendert = true;
        }
    }
    // False after a No answer, because nothing was renamed or deleted.
    return geaendert;
}
