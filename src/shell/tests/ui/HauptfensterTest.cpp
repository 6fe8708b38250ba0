/*
 * Drives the program start through StarteProgramm and the main window TNautexApp in temporary
 * program and lock folders, then checks exit codes, recorded messages and which files exist.
 * StarteProgramm waits inside modal dialogs and the window's event loop, so the helpers act from
 * timers running in those loops. LoginBediener answers login dialogs, and NachDemLaden runs its
 * checks once the window has loaded, then closes the window so the start returns. Yes/no questions
 * take their answers from the sink's antworten list. The other tests build TNautexApp directly and
 * check command enabling, hints, menus, backup timing, quitting and the background image.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <functional>

#include "WarnungsWaechter.h"
#include "core/Ausgabe.h"
#include "core/Datum.h"
#include "core/Einstellungen.h"
#include "core/Global.h"
#include "core/StartPasswort.h"
#include "shell/EinzelInstanz.h"
#include "shell/ui/BefehlsRegister.h"
#include "shell/ui/LoginDialog.h"
#include "shell/ui/NautexApp.h"
#include "shell/ui/Programmstart.h"
#include "shell/ui/ShellBefehle.h"
#include "shell/ui/TavoEdits.h"

namespace {

// Replaces the message sink in the current global state and returns a pointer that the global
// state keeps owning. A later NeuerGlobalerZustand, as in MitStartPasswort, discards the sink, so
// this must be called after any such reset.
AufzeichnendeMeldungen* Aufzeichnung()
{
    auto m = std::make_unique<AufzeichnendeMeldungen>();
    auto* roh = m.get();
    G().meldungen = std::move(m);
    return roh;
}

// Answers every login dialog that comes up: types the next text of the list and presses OK, or
// presses "Abbruch" for an empty text. Counts the dialogs it saw.
class LoginBediener {
public:
    explicit LoginBediener(QStringList eingaben)
        : m_eingaben(std::move(eingaben))
    {
        // The timer fires every 20 ms inside whichever event loop is running, including a modal
        // dialog's, which is how it reaches dialogs opened by blocking calls.
        QObject::connect(&m_takt, &QTimer::timeout, [this] { bediene(); });
        m_takt.start(20);
    }
    int dialoge = 0;

private:
    void bediene()
    {
        auto* d = qobject_cast<TLoginDialog*>(QApplication::activeModalWidget());
        // The property marks a dialog that was already answered, so later ticks before it closes
        // neither type again nor count it twice.
        if (!d || d->property("bedient").toBool())
            return;
        d->setProperty("bedient", true);
        // Past the end of the list the text is empty, so any extra dialog is cancelled instead of
        // being left open.
        const QString text = dialoge < m_eingaben.size() ? m_eingaben[dialoge] : QString();
        ++dialoge;
        if (text.isEmpty()) {
            d->AbbruchBtn->click();
            return;
        }
        d->PasswortEdit->setFocus();
        QTest::keyClicks(d->PasswortEdit, text);
        EXPECT_TRUE(d->OkBtn->isEnabled());
        d->OkBtn->click();
    }
    QStringList m_eingaben;
    QTimer m_takt;
};

class HauptfensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NeuerGlobalerZustand();
        // Both folders are fresh for each test. The lock folder is the same one that EinzelInstanz
        // uses in the second-start test.
        parameter.programmOrdner = programm.path();
        parameter.sperrOrdner = sperre.path();
        parameter.qtDienste = false;
        parameter.startbildPauseMs = 0;
    }
    QString IniPfad() const { return programm.path() + "/Nautex.ini"; }
    QByteArray IniInhalt() const
    {
        QFile f(IniPfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes a settings file with the start password.
    void MitStartPasswort(const QString& passwort)
    {
        // The settings file is written to the temporary program folder. The reset at the end drops
        // the password from memory, so the code under test can only learn it from the file.
        G().DatenVerzeichnis = programm.path() + '/';
        SetzeStartPasswort(passwort);
        ASSERT_TRUE(SpeichereEinstellungen());
        NeuerGlobalerZustand();
    }
    QTemporaryDir programm;
    QTemporaryDir sperre;
    StartParameter parameter;
};

TEST_F(HauptfensterTest, ZweiterStartMeldetSichUndEndetMitEins)
{
    // Holding the lock in the same folder makes StarteProgramm find a running instance, so it
    // reports the error and returns 1.
    EinzelInstanz erste(sperre.path());
    ASSERT_TRUE(erste.sichern());
    auto* m = Aufzeichnung();
    EXPECT_EQ(StarteProgramm(parameter), 1);
    EXPECT_EQ(m->eintraege,
        QStringList {"Fehler: " + ProgrammVersion()
            + " ist bereits gestartet!\rDas Programm kann nur einmal gestartet werden!"});
    // Nothing else ran: no settings file, no data set.
    EXPECT_FALSE(QFile::exists(IniPfad()));
    EXPECT_EQ(NautexApp(), nullptr);
}

TEST_F(HauptfensterTest, DreiFalschePasswoerterBeendenOhneAenderung)
{
    MitStartPasswort("Schwimmen!");
    const QByteArray vorher = IniInhalt();
    ASSERT_FALSE(vorher.isEmpty());
    Aufzeichnung();
    // The list has four texts, but only three dialogs appear. No prompt follows the third wrong
    // entry, so the right password is never typed, the start returns 0 and the settings file stays
    // byte for byte the same.
    LoginBediener bediener({"falsch", "auch falsch", "wieder falsch", "Schwimmen!"});
    EXPECT_EQ(StarteProgramm(parameter), 0);
    EXPECT_EQ(bediener.dialoge, 3);
    EXPECT_TRUE(G().LoginFehlgeschlagen);
    EXPECT_EQ(IniInhalt(), vorher);
    EXPECT_FALSE(QFile::exists(programm.path() + "/Personen.ntx")); // no new data set either
}

TEST_F(HauptfensterTest, AbbruchBeendetSofortUndRichtigBeimDrittenVersuch)
{
    MitStartPasswort("Schwimmen!");
    G().DatenVerzeichnis = programm.path() + '/';
    // MitStartPasswort reset the state, so the settings are loaded here before PruefeLogin is
    // called without a program start.
    LadeEinstellungen();
    {
        // Each LoginBediener lives in its own block, so its timer is gone before the next one
        // starts. Otherwise the first one, with its list used up, could press Abbruch on the
        // second round's dialogs.
        LoginBediener bediener({""});
        EXPECT_FALSE(PruefeLogin(nullptr));
        EXPECT_EQ(bediener.dialoge, 1);
        EXPECT_TRUE(G().LoginFehlgeschlagen);
    }
    {
        LoginBediener bediener({"a", "b", "Schwimmen!"});
        EXPECT_TRUE(PruefeLogin(nullptr));
        EXPECT_EQ(bediener.dialoge, 3);
        EXPECT_FALSE(G().LoginFehlgeschlagen);
    }
}

// Runs `pruefe` once the main window has loaded its data set, then closes the window.
void NachDemLaden(std::function<void(TNautexApp&)> pruefe)
{
    // The timer lives on the heap and is deleted later, because it has to outlive this function.
    // It keeps polling inside StarteProgramm's event loop until the window reports that its data
    // set is loaded, and closing the window afterwards lets the start return. If the window never
    // loads, pruefe never runs, which is why callers set and check a flag.
    auto* takt = new QTimer;
    QObject::connect(takt, &QTimer::timeout, [takt, pruefe] {
        TNautexApp* f = NautexApp();
        if (!f || !f->IstGeladen())
            return;
        takt->stop();
        takt->deleteLater();
        pruefe(*f);
        f->close();
    });
    takt->start(20);
}

TEST_F(HauptfensterTest, LeeresDatenverzeichnisStartetMitNeuemDatenbestand)
{
    WarnungsWaechter waechter;
    auto* m = Aufzeichnung();
    // Two yes answers are scripted for the questions asked during this start.
    m->antworten = {true, true};
    bool geprueft = false;
    NachDemLaden([&](TNautexApp& f) {
        geprueft = true;
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.isEnabled());
        EXPECT_TRUE(f.windowTitle().endsWith(" - Software für Schwimmvereine und Startgemeinschaften"));
        EXPECT_EQ(f.Panels[1]->text(), "Aktuelle Saison");
        EXPECT_EQ(f.Panels[4]->text(), programm.path() + '/');
        EXPECT_EQ(f.Panels[5]->text().size(), 10);
        // A swimmer command names what is missing.
        emit f.Menue("Aktive1")->aboutToShow();
        // The aboutToShow emitted above refreshes the menu's commands, setting their enabled state
        // and hints as opening the menu would.
        QAction* mehrere = Befehl("MehrereBearbeiten1");
        EXPECT_FALSE(mehrere->isEnabled());
        EXPECT_TRUE(TBefehlsRegister::Hinweis(mehrere).startsWith("Es liegen keine Aktiven vor!"));
        // Top menus in their order, German captions.
        QStringList titel;
        for (QAction* a : f.menuBar()->actions())
            if (a->isVisible())
                titel << a->text();
        EXPECT_EQ(titel,
            (QStringList {"&Datei", "Stammdaten", "verwaltete &Zeiten", "&Veranstaltungen", "&Ergebnisse",
                "Optimierungen", "Training", "Sonstige Funktionen", "&Hilfe"}));
        // No persons yet: the optimisation buttons are hidden.
        EXPECT_FALSE(f.IstKnopfSichtbar(f.OptimierungsButton));
        EXPECT_FALSE(f.IstKnopfSichtbar(f.MastersOptimierungsdatenButton));
        EXPECT_TRUE(f.IstKnopfSichtbar(f.AktiveButton));
        const QString bild = qEnvironmentVariable("NAUTEX_HAUPTFENSTER_BILD");
        if (!bild.isEmpty()) {
            f.showNormal();
            f.resize(1366, 768);
            f.UhrTimerTimer();
            QApplication::processEvents();
            // Date and clock inside the bar, whatever the width.
            EXPECT_LE(f.Panels[6]->geometry().right(), f.Panels[6]->parentWidget()->width());
            EXPECT_TRUE(f.grab().save(bild));
        }
    });
    EXPECT_EQ(StarteProgramm(parameter), 0);
    EXPECT_TRUE(geprueft);
    EXPECT_TRUE(QFile::exists(programm.path() + "/Jahre.ntx")); // the new data set
    EXPECT_TRUE(QFile::exists(IniPfad())); // settings written at the end
    EXPECT_EQ(NautexApp(), nullptr);
    QStringList warnungen = waechter.meldungen();
    warnungen.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()")); // offscreen only
    EXPECT_EQ(warnungen, QStringList {});
}

TEST_F(HauptfensterTest, FehlendeVereinsrekordeBeendenDasProgrammNachDemLaden)
{
    // Not a new installation (a data file exists), but the files the load needs are missing.
    QFile personen(programm.path() + "/Trainer.ntx");
    // An empty Trainer.ntx is enough for the start to treat the folder as an existing installation
    // and try to load it.
    ASSERT_TRUE(personen.open(QIODevice::WriteOnly));
    personen.close();
    auto* m = Aufzeichnung();
    // Three yes answers are scripted, but the check below shows that the quit question was never
    // asked.
    m->antworten = {true, true, true};
    EXPECT_EQ(StarteProgramm(parameter), 1);
    EXPECT_FALSE(m->eintraege.filter("Fehler: ").isEmpty());
    EXPECT_TRUE(m->eintraege.filter("Frage: Wollen Sie").isEmpty()); // closed without the question
    EXPECT_TRUE(QFile::exists(IniPfad())); // the settings are still written
    EXPECT_EQ(NautexApp(), nullptr);
}

TEST_F(HauptfensterTest, KalenderStartModusOhneKalenderEndetSauber)
{
    Aufzeichnung();
    // With this argument the calendar start mode is set. Without a calendar the start ends with 0
    // and writes no settings file.
    parameter.argumente = QStringList {"START_KALENDER"};
    EXPECT_EQ(StarteProgramm(parameter), 0);
    EXPECT_TRUE(G().KalenderStartModus);
    EXPECT_FALSE(QFile::exists(IniPfad()));
}

TEST_F(HauptfensterTest, BefehleSindOhneHandlerGesperrt)
{
    G().DatenVerzeichnis = programm.path() + '/';
    TNautexApp fenster;
    // With loading turned off the window reads no data set, so only the command wiring is
    // exercised.
    fenster.LadenNachDemZeigen = false;
    QAction* staffelklassen = Befehl("StaffelklassenEingeben1");
    EXPECT_EQ(staffelklassen->text(), "Staffelklassen");
    EXPECT_FALSE(staffelklassen->isEnabled());
    int aufrufe = 0;
    // Registering a handler enables the action at once, and registering an empty one below
    // disables it again.
    RegistriereBefehl("StaffelklassenEingeben1", [&] { ++aufrufe; });
    EXPECT_TRUE(staffelklassen->isEnabled());
    staffelklassen->trigger();
    EXPECT_EQ(aufrufe, 1);
    RegistriereBefehl("StaffelklassenEingeben1", {});
    EXPECT_FALSE(staffelklassen->isEnabled());

    // A rule that fails keeps a command disabled even with a handler, and its reason is the hint.
    G().Einstellungen->FehlerMeldungenAnzeigen = true;
    G().MaxPersonenNr = 0;
    RegistriereBefehl("SaisonVergleich1", [] {});
    // Rules are evaluated when the menu opens, so each change of MaxPersonenNr is followed by
    // MenueOeffnen before the state is read.
    fenster.MenueOeffnen("VerwalteteZeiten");
    EXPECT_FALSE(Befehl("SaisonVergleich1")->isEnabled());
    EXPECT_EQ(TBefehlsRegister::Hinweis(Befehl("SaisonVergleich1")), "Es liegen keine Aktiven vor!");
    G().MaxPersonenNr = 2;
    fenster.MenueOeffnen("VerwalteteZeiten");
    EXPECT_TRUE(Befehl("SaisonVergleich1")->isEnabled());
    EXPECT_EQ(TBefehlsRegister::Hinweis(Befehl("SaisonVergleich1")), "");
    RegistriereBefehl("SaisonVergleich1", {});

    // A feature's own check adds its reasons after the built-in ones.
    RegistriereBefehl("SaisonVergleich1", [] {});
    Befehle().SetzePruefung("SaisonVergleich1", [] { return QStringLiteral("Es fehlt noch etwas!"); });
    G().MaxPersonenNr = 0;
    fenster.MenueOeffnen("VerwalteteZeiten");
    EXPECT_EQ(
        TBefehlsRegister::Hinweis(Befehl("SaisonVergleich1")), "Es liegen keine Aktiven vor!\nEs fehlt noch etwas!");
    G().MaxPersonenNr = 2;
    fenster.MenueOeffnen("VerwalteteZeiten");
    // With swimmers present the built-in rule passes, but the feature's own check still returns a
    // reason. The command therefore stays disabled until that check is removed.
    EXPECT_FALSE(Befehl("SaisonVergleich1")->isEnabled());
    Befehle().SetzePruefung("SaisonVergleich1", {});
    fenster.MenueOeffnen("VerwalteteZeiten");
    EXPECT_TRUE(Befehl("SaisonVergleich1")->isEnabled());
    RegistriereBefehl("SaisonVergleich1", {});

    // The second menu item of a procedure follows the first one's handler.
    RegistriereBefehl("APunkterechner", [] {});
    // Punkterechner1 is enabled by the handler registered under APunkterechner alone.
    EXPECT_TRUE(Befehl("Punkterechner1")->isEnabled());
    RegistriereBefehl("APunkterechner", {});
    EXPECT_FALSE(Befehl("Punkterechner1")->isEnabled());

    // Buttons the window enables itself need their rule and a handler.
    fenster.FormShow();
    EXPECT_FALSE(fenster.BestzeitenToolButton->isEnabled());
    RegistriereBefehl("ABestzeitenAnzeigen", [] {});
    // MaxPersonenNr is still 2 from above, so the button's rule passes once the handler exists.
    EXPECT_TRUE(Befehl("ABestzeitenAnzeigen")->isEnabled()); // the menu item: no rule of its own
    EXPECT_TRUE(fenster.BestzeitenToolButton->isEnabled()); // swimmers exist
    G().MaxPersonenNr = 0;
    // AktiveButtonsAktivieren applies the rule again after the count drops to 0, and the button is
    // disabled again.
    fenster.AktiveButtonsAktivieren();
    EXPECT_FALSE(fenster.BestzeitenToolButton->isEnabled());
    RegistriereBefehl("ABestzeitenAnzeigen", {});
}

TEST_F(HauptfensterTest, MitgliederverwaltungFolgtDerEinstellung)
{
    G().DatenVerzeichnis = programm.path() + '/';
    TNautexApp fenster;
    QAction* menue = fenster.Menue("Mitgliederverwaltung1")->menuAction();
    // By default the setting is off and the menu is hidden. With the setting on outside the
    // current season, the menu is shown but stays disabled.
    fenster.MitgliederMenueSetzen();
    EXPECT_FALSE(menue->isVisible());
    G().Einstellungen->MitgliederVerwaltung = true;
    G().IstAktuelleSaison = false;
    fenster.MitgliederMenueSetzen();
    EXPECT_TRUE(menue->isVisible());
    EXPECT_FALSE(menue->isEnabled());
}

TEST_F(HauptfensterTest, LoginDialogGibtOkErstMitEingabeFrei)
{
    WarnungsWaechter waechter;
    TLoginDialog dialog;
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), "Login-Dialog");
    // OK stays disabled until text is typed, and the check box switches the field between hidden
    // and plain echo.
    EXPECT_FALSE(dialog.OkBtn->isEnabled());
    EXPECT_EQ(dialog.PasswortEdit->echoMode(), QLineEdit::Password);
    dialog.PasswortEdit->setFocus();
    QTest::keyClicks(dialog.PasswortEdit, "abc");
    EXPECT_TRUE(dialog.OkBtn->isEnabled());
    dialog.PasswortCheck->click();
    EXPECT_EQ(dialog.PasswortEdit->echoMode(), QLineEdit::Normal);
    const QString bild = qEnvironmentVariable("NAUTEX_LOGIN_BILD");
    if (!bild.isEmpty()) {
        EXPECT_TRUE(dialog.grab().save(bild));
    }
    dialog.PasswortCheck->click();
    EXPECT_EQ(dialog.PasswortEdit->echoMode(), QLineEdit::Password);
    QStringList warnungen = waechter.meldungen();
    warnungen.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    EXPECT_EQ(warnungen, QStringList {});
}

TEST_F(HauptfensterTest, AutomatischeSicherungNachDemIntervall)
{
    G().DatenVerzeichnis = programm.path() + '/';
    const QDate heute(2026, 3, 10);
    G().uhr = std::make_unique<FesteUhr>(QDateTime(heute, QTime(9, 0)));
    auto& e = *G().Einstellungen;
    e.Backup = true;
    e.BackupIntervall = 7;
    int sicherungen = 0;
    RegistriereBefehl("AutomatischesBackup", [&] { ++sicherungen; });
    TNautexApp fenster;
    // The interval is 7 days. A backup 7 days ago triggers nothing, while one 8 days ago triggers
    // a backup, so more than the interval must have passed. With Backup off nothing runs, even
    // though the date is still 8 days back.
    e.BackupDatum = TagesNummer(heute.addDays(-7));
    fenster.PruefeAutomatischesBackup();
    EXPECT_EQ(sicherungen, 0);
    e.BackupDatum = TagesNummer(heute.addDays(-8));
    fenster.PruefeAutomatischesBackup();
    EXPECT_EQ(sicherungen, 1);
    e.Backup = false;
    fenster.PruefeAutomatischesBackup();
    EXPECT_EQ(sicherungen, 1);
    RegistriereBefehl("AutomatischesBackup", {});
}

TEST_F(HauptfensterTest, BeendenFragtNurMitDerEinstellung)
{
    G().DatenVerzeichnis = programm.path() + '/';
    auto* m = Aufzeichnung();
    TNautexApp fenster;
    fenster.LadenNachDemZeigen = false;
    fenster.show();
    G().Einstellungen->AbfrageSchliessen = true;
    // The scripted no keeps the window open, and the question is recorded. With the setting off
    // the window closes, and no second question is recorded.
    m->antworten = {false};
    Befehl("Beenden1")->trigger();
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(m->eintraege, QStringList {"Frage: Wollen Sie das Programm wirklich beenden?"});
    G().Einstellungen->AbfrageSchliessen = false;
    Befehl("Beenden1")->trigger();
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(m->eintraege.size(), 1);
}

TEST_F(HauptfensterTest, GesperrterMenuepunktZeigtSeineGruendeAlsTooltip)
{
    G().DatenVerzeichnis = programm.path() + '/';
    G().Einstellungen->FehlerMeldungenAnzeigen = true;
    TNautexApp fenster;
    fenster.LadenNachDemZeigen = false;
    fenster.show();
    QMenu* aktive = fenster.Menue("Aktive1");
    // The menu is popped up so that its action geometry is valid. A tooltip event at the action's
    // centre is then sent to it directly.
    aktive->popup(QPoint(10, 10));
    QApplication::processEvents();
    QAction* mehrere = Befehl("MehrereBearbeiten1");
    const QPoint stelle = aktive->actionGeometry(mehrere).center();
    QHelpEvent tipp(QEvent::ToolTip, stelle, aktive->mapToGlobal(stelle));
    QApplication::sendEvent(aktive, &tipp);
    // With no swimmers and no teams, both reasons appear, joined by a newline.
    EXPECT_EQ(QToolTip::text(), "Es liegen keine Aktiven vor!\nEs liegen keine Mannschaften vor!");
    const QString bild = qEnvironmentVariable("NAUTEX_MENUE_BILD");
    if (!bild.isEmpty()) {
        EXPECT_TRUE(aktive->grab().save(bild));
    }
    aktive->close();
}

} // namespace

TEST_F(HauptfensterTest, HintergrundbildFolgtDerFlaecheWennEsAngepasstWird)
{
    G().DatenVerzeichnis = programm.path() + '/';
    QImage bild(400, 200, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    const QString datei = programm.path() + "/bild.png";
    ASSERT_TRUE(bild.save(datei));
    G().Einstellungen->BildDatei = datei;
    // With Anpassen on, the image follows the area. After the window shrinks to 400 by 300, the
    // pixmap is narrower than before and stays within the label's width and height.
    G().Einstellungen->Anpassen = true;
    // This registers the LadeHintergrundbild command that is run below.
    RegistriereShellBefehle();
    TNautexApp fenster;
    fenster.resize(800, 600);
    fenster.show();
    QApplication::processEvents();
    Befehle().Ausfuehren("LadeHintergrundbild");
    const QSize vorher = fenster.HintergrundBild->pixmap().size();
    ASSERT_FALSE(vorher.isEmpty());
    EXPECT_LE(vorher.width(), fenster.HintergrundBild->width());
    fenster.resize(400, 300);
    QApplication::processEvents();
    const QSize nachher = fenster.HintergrundBild->pixmap().size();
    EXPECT_LT(nachher.width(), vorher.width());
    EXPECT_LE(nachher.width(), fenster.HintergrundBild->width());
    EXPECT_LE(nachher.height(), fenster.HintergrundBild->height());
    fenster.close();
}
