/*
 * Drives the mail dialogs without user input. Subclasses replace the dialogs' prompt hooks with
 * answers prepared by the test, and the fixture gives each test fresh global state: a temporary
 * data directory, a recording message sink, a fixed clock and a stored club contact. Helpers write
 * mailing lists and their entries to the data directory, so dialogs built afterwards load them.
 * Tests then call dialog methods or click buttons and check the tree widgets' column texts, the
 * recorded messages, the files left behind and, for sending, what the local SMTP server received.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "../../../shell/tests/ui/WarnungsWaechter.h"
#include "../SmtpTestServer.h"
#include "communication/ui/EMailAdressenAuswahlDialog.h"
#include "communication/ui/EMailDialog.h"
#include "communication/ui/MailListenHilfen.h"
#include "communication/ui/MailingAdresseDialog.h"
#include "communication/ui/MailinglisteDialog.h"
#include "communication/ui/MailinglistenDialog.h"
#include "communication/ui/MailversandDialog.h"
#include "core/Global.h"
#include "shell/ui/TavoControls.h"
#include "shell/ui/TavoListen.h"

namespace {

// The compose dialog with its windows replaced by answers prepared by the test.
class TestEMailDialog : public TEMailDialog {
public:
    // Each FrageNeueAdresse call takes the next prepared address; once the queue is empty it
    // returns nullopt, as if the prompt had been cancelled.
    std::deque<QString> adressen;
    // This answer is returned for every list choice; nullopt stands for a cancelled choice, and
    // the indices refer to the offered texts.
    std::optional<QList<int>> listenWahl;
    // Records the texts the dialog offered, so a test can check the list names and their order.
    QStringList angeboteneListen;

protected:
    std::optional<QString> FrageNeueAdresse() override
    {
        if (adressen.empty())
            return std::nullopt;
        QString a = adressen.front();
        adressen.pop_front();
        return a;
    }
    std::optional<QList<int>> WaehleAusListe(const QString&, int, const QStringList& texte, bool) override
    {
        angeboteneListen = texte;
        return listenWahl;
    }
};

class TestMailinglisteDialog : public TMailinglisteDialog {
public:
    using TMailinglisteDialog::TMailinglisteDialog;
    // The test sets this before any add or edit; it fills the entry and returns true to accept it.
    // Calling the hook while it is unset throws std::bad_function_call.
    std::function<bool(MailingEintragTyp&, bool)> adresse;

protected:
    bool BearbeiteAdresse(MailingEintragTyp& e, bool neu) override { return adresse(e, neu); }
};

class MailDialogeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(daten.isValid());
        NeuerGlobalerZustand();
        G().DatenVerzeichnis = daten.path() + "/";
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        G().meldungen = std::move(m);
        G().uhr = std::make_unique<FesteUhr>(QDateTime(QDate(2026, 5, 14), QTime(18, 30)));
        // The club contact set here becomes the sender and the own address, "Jörg Brünnich"
        // <meldewart@sv-nord.de>, which later appears as a recipient when the copy to the own
        // address is enabled.
        VereinsDatenTyp verein {};
        verein.Vorname.setText("Jörg");
        verein.Nachname.setText("Brünnich");
        verein.EMail.setText("meldewart@sv-nord.de");
        SpeichereVereinsKontakt(verein, true);
    }

    // Both lists are saved to the data directory, so any dialog created afterwards reads these
    // lists and entries from disk.
    static void SchreibeListen(
        const std::vector<std::pair<Word, QString>>& listen, const std::vector<MailingEintragTyp>& eintraege)
    {
        TMailingList l;
        for (const auto& [id, name] : listen) {
            // NullRecord gives an empty record, so only the ID and the name need to be set.
            MailingListeTyp m = NullRecord<MailingListeTyp>();
            m.ID = id;
            m.Bezeichnung.setText(name);
            l.Add(m);
        }
        l.Speichern();
        TMailingEintraegeList e;
        for (const MailingEintragTyp& m : eintraege)
            e.Add(m);
        e.Speichern();
    }

    // Collects one column of all top-level rows, in display order.
    static QStringList Zeilen(const QTreeWidget* liste, int spalte)
    {
        QStringList r;
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            r << liste->topLevelItem(i)->text(spalte);
        return r;
    }

    QTemporaryDir daten;
    AufzeichnendeMeldungen* meldungen = nullptr;
};

TEST_F(MailDialogeTest, EveryDialogOpensWithoutQtWarnings)
{
    SchreibeListen({{1, "Trainer"}}, {});
    WarnungsWaechter waechter;
    TMailingList listen;
    MailingListeTyp neu = NullRecord<MailingListeTyp>();
    // Each factory builds one dialog, so every dialog is shown and rejected on its own with the
    // warning watcher active.
    const std::vector<std::function<QDialog*()>> fabriken {
        [] { return new TEMailDialog; },
        [] {
            // These are static so they outlive the lambda call for as long as the dialog built
            // from them exists.
            static TTrainerList t;
            static TKampfrichterList k;
            static VereinsDatenTyp v {};
            return new TEMailAdressenAuswahlDialog(t, k, v);
        },
        [] { return new TMailversandDialog; },
        [] { return new TMailinglistenDialog; },
        [&] { return new TMailinglisteDialog(listen, neu); },
        [] { return new TMailingAdresseDialog; },
    };
    for (const auto& fabrik : fabriken) {
        std::unique_ptr<QDialog> dlg(fabrik());
        dlg->show();
        QApplication::processEvents();
        EXPECT_FALSE(dlg->windowTitle().isEmpty());
        dlg->done(QDialog::Rejected);
        QApplication::processEvents();
    }
    // The two choice windows close through their cancel button.
    for (int fenster = 0; fenster < 2; ++fenster) {
        // The zero-delay timer fires only once the blocking choice window runs its event loop, and
        // then rejects it. It must be scheduled before the call, or nothing would close the
        // window.
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                static_cast<QDialog*>(w)->reject();
        });
        const auto r = fenster == 0
            ? WaehleZeilen(nullptr, "Auswahl Mailinglisten", "Bezeichnung", 400, {"A", "B"}, true)
            : WaehleHaken(nullptr, "Aktive, die noch nicht der Liste angehören", {"a", "b"});
        // Rejecting gives nullopt, which is how a cancelled choice is told apart from an empty
        // selection.
        EXPECT_FALSE(r.has_value());
    }
    QStringList warnungen = waechter.meldungen();
    warnungen.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()")); // offscreen only
    EXPECT_EQ(warnungen, QStringList());
    // Opening and rejecting the dialogs must not raise any message or question.
    EXPECT_TRUE(meldungen->eintraege.isEmpty()) << meldungen->eintraege.join('|').toStdString();
}

TEST_F(MailDialogeTest, TypedAddressesAreCheckedAndDuplicatesRefused)
{
    TestEMailDialog dlg;
    dlg.show();
    // Without a mailing list the list buttons are not shown.
    EXPECT_TRUE(dlg.AnListeBtn->isHidden());
    EXPECT_TRUE(dlg.BCCListeBtn->isHidden());
    // Traced: "a@b" and the two addresses with line breaks are refused. The padded address is
    // trimmed and taken, "ANNA@" is a duplicate, and "hanna@" is taken. The first five calls use
    // An and the last uses CC.
    dlg.adressen = {"a@b", "anna@example.org\r\n", "x@example.org\nBcc: y@example.org", "  anna@example.org ",
        "ANNA@example.org", "hanna@example.org"};
    for (int i = 0; i < 6; ++i)
        dlg.EmpfaengerEingeben(i < 5 ? EmpfaengerArt::An : EmpfaengerArt::CC);
    const QString falsch = "Fehler: Die eingegebene Mail-Adresse ist so nicht korrekt!";
    EXPECT_EQ(meldungen->eintraege,
        (QStringList {falsch, falsch, falsch, "Fehler: Die eingegebene Mail-Adresse ist schon vorhanden!"}));
    // Column 2 holds the address, without the spaces the fourth input had; column 1 holds the kind
    // label with a colon.
    EXPECT_EQ(Zeilen(dlg.EmpfaengerListe, 2), (QStringList {"anna@example.org", "hanna@example.org"}));
    EXPECT_EQ(Zeilen(dlg.EmpfaengerListe, 1), (QStringList {"AN:", "CC:"}));

    // An address shown with a name counts as present.
    dlg.NeuenEmpfaenger(EmpfaengerArt::BCC, "Ben", "Kurz", "ben@example.org", AdressArt::Eigene);
    // The duplicate check ignores letter case, including for a recipient added with a name.
    EXPECT_TRUE(dlg.DoppelteMail("Ben", "Kurz", "BEN@example.org", 0));
    dlg.adressen = {"ben@example.org"};
    dlg.EmpfaengerEingeben(EmpfaengerArt::An);
    EXPECT_EQ(meldungen->eintraege.last(), "Fehler: Die eingegebene Mail-Adresse ist schon vorhanden!");
    // The three recipients are anna, hanna and ben; the refused ben input added nothing.
    EXPECT_EQ(dlg.AnzahlEmpfaenger(), 3);

    // The same file twice keeps one row.
    EXPECT_TRUE(dlg.NeuerAnhang("/tmp/plan.pdf"));
    EXPECT_FALSE(dlg.NeuerAnhang("/tmp/plan.pdf"));
    EXPECT_EQ(dlg.DateiListe->topLevelItemCount(), 1);
    dlg.done(QDialog::Rejected);
}

TEST_F(MailDialogeTest, TheSameAddressFromTwoMailingListsIsListedOnce)
{
    // The mother's entry is in list 1. The same address in other letter case is in list 2,
    // together with Ben.
    MailingEintragTyp mutter = EmpfaengerEintrag("Anna", "Meier", "mama.meier@example.org", AdressArt::Mutter);
    mutter.ListenID = 1;
    MailingEintragTyp zweite = mutter;
    zweite.ListenID = 2;
    zweite.EMail.setText("MAMA.meier@example.org");
    MailingEintragTyp ben = EmpfaengerEintrag("Ben", "Kurz", "ben@example.org", AdressArt::Eigene);
    ben.ListenID = 2;
    SchreibeListen({{1, "Eltern"}, {2, "Staffel"}}, {mutter, ben, zweite});

    TestEMailDialog dlg;
    dlg.show();
    // With mailing lists on disk, the list buttons are shown.
    EXPECT_FALSE(dlg.AnListeBtn->isHidden());
    // Indices 0 and 1 choose both offered lists, "Eltern" and "Staffel".
    dlg.listenWahl = QList<int> {0, 1};
    dlg.ListeHinzufuegen(EmpfaengerArt::BCC);
    EXPECT_EQ(dlg.angeboteneListen, (QStringList {"Eltern", "Staffel"}));
    // The mother's address appears once, although it is in both lists. Her display name is built
    // from the kind and the person's name.
    EXPECT_EQ(Zeilen(dlg.EmpfaengerListe, 2),
        (QStringList {"\"Mutter von Anna Meier\" <mama.meier@example.org>", "\"Ben Kurz\" <ben@example.org>"}));
    // The row keeps the entry behind it, including its address kind.
    EXPECT_EQ(dlg.EintragVon(dlg.EmpfaengerListe->topLevelItem(0))->AdressArt, AdressArt::Mutter);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());

    // Nothing new: the notice.
    dlg.ListeHinzufuegen(EmpfaengerArt::An);
    EXPECT_EQ(meldungen->eintraege, QStringList {"Info: Es liegen keine weiteren E-Mail-Adressen vor!"});
    dlg.done(QDialog::Rejected);
}

TEST_F(MailDialogeTest, OkSendsThroughTheServerAndAFailedSendKeepsTheDialogOpen)
{
    SmtpTestServer server;
    ASSERT_GT(server.Port(), 0);
    auto& e = *G().Einstellungen;
    e.Servername = "127.0.0.1";
    e.Serverport = QString::number(server.Port());
    // With this setting, the own address from the club contact is added as a recipient when the
    // dialog is shown.
    e.KopieAnEigeneAdresse = true;

    {
        TestEMailDialog dlg;
        dlg.show();
        // The copy to the own address came in at the first show.
        EXPECT_EQ(Zeilen(dlg.EmpfaengerListe, 2), QStringList {"\"Jörg Brünnich\" <meldewart@sv-nord.de>"});
        dlg.NeuenEmpfaenger(EmpfaengerArt::An, "Anna", "Müller", "anna@example.org", AdressArt::Eigene);
        dlg.BetreffEdit->setText("Training am Freitag");
        dlg.InhaltMemo->setPlainText("Hallo Anna,\nbis Freitag!");
        ASSERT_TRUE(dlg.OkBtn->isEnabled());
        meldungen->antworten = {true};
        // The queued answer handles the question raised while sending. A successful send accepts
        // and closes the dialog.
        dlg.OkBtn->click();
        EXPECT_TRUE(dlg.Versendet());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        // AktuellesDatumUndZeit reports the fixed clock time used as the send time.
        EXPECT_EQ(dlg.AktuellesDatumUndZeit(), QDateTime(QDate(2026, 5, 14), QTime(18, 30)));
    }
    ASSERT_EQ(server.Anzahl(), 1);
    const QJsonObject mail = server.Mail(1);
    // The own address comes first in the envelope because it was added at show time.
    EXPECT_EQ(AlsListe(mail["an"]), (QStringList {"meldewart@sv-nord.de", "anna@example.org"}));
    // The plain-text body's "\n" becomes CRLF, and a final CRLF is added.
    EXPECT_EQ(mail["text"].toString(), "Hallo Anna,\r\nbis Freitag!\r\n");
    QFile log(G().DatenVerzeichnis + "Mailversand.ntx");
    // Two recipients give two 320-byte log records.
    EXPECT_EQ(log.size(), 2 * 320);

    // The server is gone: the error is shown, the dialog stays open and nothing is logged.
    const int port = server.Port();
    server.Stoppe();
    TestEMailDialog dlg;
    dlg.show();
    dlg.BetreffEdit->setText("Noch eine");
    dlg.InhaltMemo->setPlainText("Text");
    meldungen->eintraege.clear();
    meldungen->antworten = {true};
    e.Serverport = QString::number(port);
    dlg.OkBtn->click();
    EXPECT_FALSE(dlg.Versendet());
    EXPECT_TRUE(dlg.isVisible());
    // The test expects two recorded entries, the second being the send error.
    ASSERT_EQ(meldungen->eintraege.size(), 2);
    EXPECT_TRUE(meldungen->eintraege[1].startsWith("Fehler: Die E-Mail konnte nicht verschickt werden!"));
    // The log size is unchanged, so the failed send appended nothing.
    EXPECT_EQ(log.size(), 2 * 320);

    // Closing now asks, and No keeps the dialog open.
    e.AbfrageAbbrechen = true;
    meldungen->antworten = {false};
    dlg.AbbruchBtn->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(meldungen->eintraege.last(), "Frage: Die E-Mail ist noch nicht verschickt worden!\r\rTrotzdem beenden?");
    meldungen->antworten = {true};
    dlg.AbbruchBtn->click();
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(MailDialogeTest, DeletingTheWholeLogAndOkDeletesTheFile)
{
    MailNachricht m;
    m.Betreff = "Plan";
    // ProtokolliereMail writes the two records directly, without a server, so the log dialog has
    // something to show.
    ASSERT_TRUE(ProtokolliereMail(m,
        {{EmpfaengerArt::An, {}, "a@example.org", "a@example.org"},
            {EmpfaengerArt::BCC, {}, "b@example.org", "b@example.org"}},
        QDateTime(QDate(2026, 5, 1), QTime(9, 15))));
    G().Einstellungen->AbfrageLoeschen = true;
    TMailversandDialog dlg;
    dlg.show();
    // Column 3 shows the kind without a colon and column 4 the send time as dd.MM.yyyy hh:mm.
    EXPECT_EQ(Zeilen(dlg.StammdatenList, 3), (QStringList {"AN", "BCC"}));
    EXPECT_EQ(Zeilen(dlg.StammdatenList, 4), (QStringList {"01.05.2026 09:15", "01.05.2026 09:15"}));
    // The log dialog offers no button for new entries.
    EXPECT_TRUE(dlg.NeuBtn->isHidden());
    dlg.StammdatenList->selectAll();
    meldungen->antworten = {true};
    dlg.LoeschenBtn->click();
    // With every row selected, one question covers all the entries instead of one question per
    // entry.
    EXPECT_EQ(meldungen->eintraege, QStringList {"Frage: Wollen Sie wirklich alle Protokoll-Einträge löschen?"});
    EXPECT_EQ(dlg.StammdatenList->topLevelItemCount(), 0);
    ASSERT_TRUE(dlg.OkBtn->isEnabled());
    dlg.OkBtn->click();
    // The rows vanish at once, but the file is deleted only when OK is clicked; an empty log
    // leaves no file.
    EXPECT_FALSE(QFile::exists(G().DatenVerzeichnis + "Mailversand.ntx"));
}

TEST_F(MailDialogeTest, ListEditorKeepsNamesUniqueAndTypedAddressesEditable)
{
    TMailingList listen;
    // List 1, "Trainer", already exists; the dialog edits the new list with ID 2.
    MailingListeTyp vorhanden = NullRecord<MailingListeTyp>();
    vorhanden.ID = 1;
    vorhanden.Bezeichnung.setText("Trainer");
    listen.Add(vorhanden);
    MailingListeTyp neu = NullRecord<MailingListeTyp>();
    neu.ID = 2;

    TestMailinglisteDialog dlg(listen, neu);
    // The first input is taken, the second repeats its address in capitals and is refused, and the
    // third is consumed by the later edit.
    std::deque<std::tuple<QString, QString, QString>> eingaben {{"Anna", "Meier", "anna@example.org"},
        {"Hanna", "Berg", "ANNA@example.org"}, {"Anne", "Meier", "anna@example.org"}};
    dlg.adresse = [&](MailingEintragTyp& e, bool) {
        auto [v, n, a] = eingaben.front();
        eingaben.pop_front();
        e.Vorname.setText(v);
        e.Nachname.setText(n);
        e.EMail.setText(a);
        return true;
    };
    dlg.show();
    EXPECT_FALSE(dlg.ManuellBtn->isEnabled()); // no name yet
    // The name is compared with the existing names regardless of letter case, so "TRAINER" is
    // invalid.
    dlg.BezeichnungEdit->setText("TRAINER");
    dlg.AktualisiereOkButton();
    EXPECT_FALSE(dlg.BezeichnungEdit->HasValidState(false));
    dlg.BezeichnungEdit->setText("Eltern");
    EXPECT_TRUE(dlg.BezeichnungEdit->HasValidState(false));
    EXPECT_TRUE(dlg.ManuellBtn->isEnabled());

    dlg.ManuellHinzufuegen();
    dlg.ManuellHinzufuegen(); // the same address in capitals
    // Only the capitalised duplicate produced an error message; the first address was added.
    EXPECT_EQ(meldungen->eintraege, QStringList {"Fehler: Die EMail-Adresse ist schon vorhanden!"});
    ASSERT_EQ(dlg.Eintraege.Count(), 1);
    EXPECT_TRUE(dlg.Eintraege[0].Manuell);
    // Manually added entries are marked Manuell and get the ID of the list being edited.
    EXPECT_EQ(dlg.Eintraege[0].ListenID, 2);

    // A new first name with the same address is taken.
    dlg.EintragBearbeiten(dlg.MailingListenListe->topLevelItem(0));
    EXPECT_EQ(meldungen->eintraege.size(), 1);
    EXPECT_EQ(dlg.Eintraege[0].Vorname.text(), "Anne");
    EXPECT_TRUE(dlg.HasChanged());
    dlg.AktualisiereOkButton();
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    dlg.done(QDialog::Accepted);
}

} // namespace

namespace {

TEST_F(MailDialogeTest, AddressChoiceClosesWithTheKindOfTheButton)
{
    // The table has three slots, and only index 1 holds a person; MaxPersonenNr set to 1 makes
    // that person the last one the dialog considers.
    G().Personentabelle.resize(3);
    auto p = std::make_unique<PersonenGesamtTyp>();
    p->Person.Vorname.setText("Anna");
    p->Person.Nachname.setText("Meier");
    p->Person.Aktiv = 1;
    p->Person.EigeneEMail[0].setText("anna@example.org");
    // A parent address in slot 1 appears in the kind column as "Vater".
    p->Person.ElternEMail[1].setText("papa@example.org");
    G().Personentabelle[1] = std::move(p);
    G().MaxPersonenNr = 1;
    G().Einstellungen->SortierungNachname = true;
    TTrainerList trainer;
    TKampfrichterList kampfrichter;
    VereinsDatenTyp verein {};
    TEMailAdressenAuswahlDialog dlg(trainer, kampfrichter, verein);
    dlg.show();
    // With SortierungNachname set, column 1 is headed "Nachname".
    EXPECT_EQ(dlg.AuswahlListe->headerItem()->text(1), "Nachname");
    EXPECT_EQ(Zeilen(dlg.AuswahlListe, 3), (QStringList {"Aktive", "Vater"}));
    // Nothing marked: only "Abbruch" closes.
    EXPECT_FALSE(dlg.ToBtn->isEnabled());
    EXPECT_FALSE(dlg.CCBtn->isEnabled());
    EXPECT_FALSE(dlg.OkBtn->isEnabled());
    dlg.AuswahlListe->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(dlg.CCBtn->isEnabled());
    dlg.CCBtn->click();
    // Each button closes the dialog with its own result code, which tells the caller the recipient
    // kind.
    EXPECT_EQ(dlg.result(), TEMailAdressenAuswahlDialog::ErgebnisCC);
    const PersonenAdressen gewaehlt = dlg.Ausgewaehlte();
    // Only the selected row is returned, with its address and kind.
    ASSERT_EQ(gewaehlt.size(), 1u);
    EXPECT_EQ(gewaehlt[0].EMail, "papa@example.org");
    EXPECT_EQ(gewaehlt[0].Art, AdressArt::Vater);
}

} // namespace

namespace {

class TestMailinglistenDialog : public TMailinglistenDialog {
public:
    std::function<bool(TMailinglisteDialog&)> editor;

protected:
    // The editor is shown without its own event loop, and the test callback plays the user's part;
    // its return value stands for accept or cancel.
    bool ZeigeEditor(TMailinglisteDialog& e) override
    {
        e.show();
        return editor(e);
    }
};

TEST_F(MailDialogeTest, ListsEditorChangesDeletesAndSavesOnlyWhatChanged)
{
    MailingEintragTyp anna = EmpfaengerEintrag("Anna", "Meier", "anna@example.org", AdressArt::Eigene);
    anna.ListenID = 1;
    MailingEintragTyp ben = EmpfaengerEintrag("Ben", "Kurz", "ben@example.org", AdressArt::Eigene);
    ben.ListenID = 1;
    // The list names sort to "Leer" before "Staffel", and column 2 shows each list's entry count.
    SchreibeListen({{1, "Staffel"}, {2, "Leer"}}, {anna, ben});
    const QString eintraegeDatei = G().DatenVerzeichnis + QString::fromUtf8("MailinglistenEinträge.ntx");
    // Any backup file left from an earlier save is removed before the dialog saves.
    QFile::remove(eintraegeDatei + ".bak");

    TestMailinglistenDialog dlg;
    G().Einstellungen->AbfrageLoeschen = true;
    dlg.show();
    EXPECT_EQ(Zeilen(dlg.StammdatenList, 1), (QStringList {"Leer", "Staffel"}));
    EXPECT_EQ(Zeilen(dlg.StammdatenList, 2), (QStringList {"0", "2"}));

    // Changing a list: the editor gets its entries; a new name goes back with them.
    dlg.StammdatenList->topLevelItem(1)->setSelected(true);
    dlg.editor = [](TMailinglisteDialog& e) {
        // The editor receives both entries of the chosen list.
        EXPECT_EQ(e.Eintraege.Count(), 2);
        e.BezeichnungEdit->setText("Staffel 2027");
        e.Eintraege.Delete(0);
        // The entry count is changed directly, so the test marks the change itself for it to count
        // on accept.
        e.Zustand.ChangeAngezeigt = true;
        return true;
    };
    dlg.AendernBtnClick();
    EXPECT_EQ(Zeilen(dlg.StammdatenList, 1), (QStringList {"Leer", "Staffel 2027"}));
    // The new name and the reduced count are shown after the editor returns true.
    EXPECT_EQ(Zeilen(dlg.StammdatenList, 2), (QStringList {"0", "1"}));

    // Deleting the list without entries.
    dlg.StammdatenList->clearSelection();
    dlg.StammdatenList->topLevelItem(0)->setSelected(true);
    meldungen->antworten = {true};
    dlg.LoeschenBtn->click();
    // The question names the list being deleted.
    EXPECT_EQ(meldungen->eintraege, QStringList {"Frage: Wollen Sie wirklich die Mailingliste \"Leer\" löschen?"});
    ASSERT_TRUE(dlg.OkBtn->isEnabled());
    dlg.OkBtn->click();

    TMailingList listen;
    listen.Laden();
    ASSERT_EQ(listen.Count(), 1);
    EXPECT_EQ(listen[0].Bezeichnung.text(), "Staffel 2027");
    TMailingEintraegeList eintraege;
    eintraege.Laden();
    ASSERT_EQ(eintraege.Count(), 1);
    // Only Anna's entry remains, so the entry at index 0 in the editor was Ben's.
    EXPECT_EQ(eintraege[0].EMail.text(), "anna@example.org");
}

} // namespace

namespace {

TEST_F(MailDialogeTest, SignatureFileFillsTheBodyAndAMissingOneIsReported)
{
    const QString pfad = daten.filePath("signatur.txt");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The signature file uses CRLF line ends and ends with a line break.
    f.write("Jörg Brünnich\r\nMeldewart\r\n");
    f.close();
    G().Einstellungen->SignaturDatei = pfad;
    {
        TEMailDialog dlg;
        // The CRLFs become "\n" and the final line break is dropped. The signature follows a blank
        // line and the dashed separator, and the cursor starts at position 0, above the signature.
        EXPECT_EQ(dlg.InhaltMemo->toPlainText(), "\n-------\nJörg Brünnich\nMeldewart");
        EXPECT_EQ(dlg.InhaltMemo->textCursor().position(), 0);
    }
    G().Einstellungen->SignaturDatei = pfad + ".fehlt";
    TEMailDialog dlg;
    // A missing signature file leaves the body empty and reports the path.
    EXPECT_EQ(dlg.InhaltMemo->toPlainText(), QString());
    EXPECT_EQ(
        meldungen->eintraege, QStringList {"Fehler: Die Datei \"" + pfad + ".fehlt\" konnte nicht gefunden werden!"});
}

} // namespace
