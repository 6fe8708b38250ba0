#pragma once

// Mailing lists: named sets of e-mail addresses in "Mailinglisten.ntx", and all their entries in
// "MailinglistenEinträge.ntx", each entry carrying the ID of its list.

#include <QString>
#include <memory>

#include "core/IDListen.h"

// One mailing list; record of "Mailinglisten.ntx".
struct MailingListeTyp {
    Word ID;
    Str50 Bezeichnung; // unique, ignoring case; followed by one spare byte
};
NAUTEX_RECORD_SIZE(MailingListeTyp, 54);
NAUTEX_FIELD_AT(MailingListeTyp, ID, 0);
NAUTEX_FIELD_AT(MailingListeTyp, Bezeichnung, 2);

// One address of a list; record of "MailinglistenEinträge.ntx". The compose dialog uses the same
// record for its recipient rows.
struct MailingEintragTyp {
    Word ListenID;
    Str23 Vorname;
    Str23 Nachname;
    Str45 EMail;
    Byte AdressArt; // 0 the person's own address, 1 the swimmer's mother, 2 the swimmer's father
    Bool8 Manuell;  // typed in by hand; only such entries can be edited
};
NAUTEX_RECORD_SIZE(MailingEintragTyp, 98);
NAUTEX_FIELD_AT(MailingEintragTyp, ListenID, 0);
NAUTEX_FIELD_AT(MailingEintragTyp, Vorname, 2);
NAUTEX_FIELD_AT(MailingEintragTyp, Nachname, 26);
NAUTEX_FIELD_AT(MailingEintragTyp, EMail, 50);
NAUTEX_FIELD_AT(MailingEintragTyp, AdressArt, 96);
NAUTEX_FIELD_AT(MailingEintragTyp, Manuell, 97);

class TMailingList : public TIDListe<MailingListeTyp> {
public:
    bool Laden();
    SpeicherErgebnis Speichern() const;

protected:
    Word IDVon(const MailingListeTyp& m) const override { return m.ID; }
    QString DataVon(const MailingListeTyp& m) const override { return m.Bezeichnung.text(); }
};

// Questions and answers of the address adjustment, kept by the caller across the calls of one OK,
// so that each question comes at most once.
struct MailingAnpassungsFragen {
    bool AendernFragen = true;  // the rename question is still to be asked
    bool LoeschenFragen = true; // the delete question is still to be asked
    bool Aendern = false;       // answer to the rename question
    bool Loeschen = false;      // answer to the delete question
};

class TMailingEintraegeList : public TIDListe<MailingEintragTyp> {
public:
    bool Laden();
    SpeicherErgebnis Speichern() const;

    // Copies of the entries of that list, collected from the last entry to the first; with
    // `entfernen` the entries also leave this list.
    std::unique_ptr<TMailingEintraegeList> GetListe(Word id, bool entfernen);
    // Appends copies of all entries of the other list.
    void AddList(const TMailingEintraegeList& liste);

    // Keeps the entries in step after a person's name or address changed: entries of the old name
    // or the old address are renamed or, when the address was emptied, deleted, each case after one
    // Yes/No question. True when something changed (the caller then saves).
    bool EintraegeAnpassen(const QString& vorname, const QString& nachname, bool zuruecksetzen,
                           MailingAnpassungsFragen& fragen, const QString& alteEMail, const QString& neueEMail,
                           const QString& alterNachname, const QString& alterVorname);

protected:
    Word IDVon(const MailingEintragTyp& m) const override { return m.ListenID; }
    // So FindData finds an entry by address, ignoring case.
    QString DataVon(const MailingEintragTyp& m) const override { return m.EMail.text(); }
};
