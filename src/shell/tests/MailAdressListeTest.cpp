/*
 * Tests how candidate mail addresses are collected from persons, trainers, judges and the club
 * contact. Addresses already in the list and repeats are skipped, both compared without regard to
 * case. Also tests checking a hand-typed address and the wording of the delete question.
 */
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/IDListen.h"
#include "core/TabellenDateien.h"
#include "shell/MailAdressListe.h"

namespace {

TEST(MailAdressListe, CandidatesInOrderWithoutKnownAddresses)
{
    NeuerGlobalerZustand();
    PersonenTabelleTyp personen(3);
    personen[1] = std::make_unique<PersonenGesamtTyp>();
    PersonenStammDatenTyp& p = personen[1]->Person;
    p.Vorname.setText("Max");
    p.Nachname.setText("Muster");
    p.EigeneEMail[0].setText("max@x.de");
    p.ElternEMail[0].setText("eltern@x.de");
    p.EigeneEMail[1].setText("MAX@X.DE"); // the same address once more
    p.ElternEMail[1].setText("vater@x.de");
    TTrainerList trainer;
    TrainerTyp t {};
    t.Vorname.setText("Tina");
    t.Nachname.setText("Trainer");
    t.EMail.setText("Liste@X.de"); // already in the list, other case
    trainer.Add(t);
    TKampfrichterList kampfrichter;
    KampfrichterTyp k {};
    k.Nachname.setText("Richter");
    k.EMail.setText("richter@x.de");
    kampfrichter.Add(k);
    VereinsDatenTyp kontakt {};
    kontakt.Nachname.setText("Kontakt");
    kontakt.EMail.setText("eltern@x.de");

    const auto kandidaten = MailKandidaten(personen, 2, trainer, kampfrichter, kontakt, {"liste@x.de"});
    QStringList adressen;
    for (const MailKandidat& c : kandidaten)
        adressen << c.adresse;
    EXPECT_EQ(adressen, (QStringList {"max@x.de", "eltern@x.de", "vater@x.de", "richter@x.de"}));
}

TEST(MailAdressListe, ManualAddressAndDeleteQuestion)
{
    const QStringList liste {"a@x.de", "b@x.de", "c@x.de"};
    // The duplicate check ignores case; text without '@' is refused as malformed; an empty result
    // means the address is accepted.
    EXPECT_EQ(PruefeManuelleMailAdresse(liste, "A@X.DE"), "Die eingegebene Mail-Adresse ist schon vorhanden!");
    EXPECT_EQ(PruefeManuelleMailAdresse(liste, "kein at"), "Die eingegebene Mail-Adresse ist so nicht korrekt!");
    EXPECT_EQ(PruefeManuelleMailAdresse(liste, "d@x.de"), "");

    // One address is named in quotes, several are counted, and when the count equals the list size
    // (3) the question says "alle".
    EXPECT_EQ(MailadressenLoeschFrage({"b@x.de"}, 3),
        QString::fromUtf8("Wollen Sie wirklich die Mailadresse \"b@x.de\" aus der Mailingliste löschen?"));
    EXPECT_EQ(MailadressenLoeschFrage({"a@x.de", "b@x.de"}, 3),
        QString::fromUtf8("Wollen Sie wirklich 2 Mailadressen aus der Mailingliste löschen?"));
    EXPECT_EQ(MailadressenLoeschFrage(liste, 3),
        QString::fromUtf8("Wollen Sie wirklich alle Mailadressen aus der Mailingliste löschen?"));
}

} // namespace
