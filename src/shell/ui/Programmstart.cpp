/*
 * Runs the program from start to exit code. It installs the desktop message and progress services,
 * takes the single-instance lock, sets up the data directory and secret store, and loads the
 * settings into a main window. It then asks for the start password and either runs the
 * calendar-only command or the Qt event loop. The settings are written back after the loop only
 * when neither the calendar mode nor a failed login ended the run. OhneAutomatischesEnde brackets
 * the dialogs shown before the main window is visible.
 */
#include "shell/ui/Programmstart.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <memory>

#include "core/Ausgabe.h"
#include "core/DatenSatz.h"
#include "core/Einstellungen.h"
#include "core/ErgebnisDateien.h"
#include "core/Global.h"
#include "core/PersonenDaten.h"
#include "core/StartPasswort.h"
#include "shell/EinzelInstanz.h"
#include "shell/GeheimnisSpeicher.h"
#include "shell/ui/BefehlsRegister.h"
#include "shell/ui/FortschrittsDialog.h"
#include "shell/ui/LoginDialog.h"
#include "shell/ui/NautexApp.h"
#include "shell/ui/QtSeams.h"

namespace {
// Dialogs shown before the main window must not end the application when they close.
class OhneAutomatischesEnde {
public:
    // Saves the current quit-on-last-window flag and turns it off for the object's lifetime; the
    // destructor restores the saved value, so nested uses each put back what they found.
    OhneAutomatischesEnde()
        : m_vorher(QApplication::quitOnLastWindowClosed())
    {
        QApplication::setQuitOnLastWindowClosed(false);
    }
    ~OhneAutomatischesEnde() { QApplication::setQuitOnLastWindowClosed(m_vorher); }

private:
    bool m_vorher;
};
} // namespace

int StarteProgramm()
{
    StartParameter p;
    // Drops index 0, the program name; the other fields keep their defaults, so an empty
    // programmOrdner selects the program file's folder.
    p.argumente = QCoreApplication::arguments().mid(1);
    return StarteProgramm(p);
}

int StarteProgramm(const StartParameter& parameter)
{
    auto& g = G();
    if (parameter.qtDienste) {
        g.meldungen = std::make_unique<QtMeldungen>();
        g.fortschritt = std::make_unique<TFortschrittsFenster>();
    }
    // Before anything is read: a second copy would work on the same files.
    EinzelInstanz instanz(parameter.sperrOrdner);
    if (!instanz.sichern()) {
        Meldungen().fehler(ZweiteInstanzMeldung());
        return 1;
    }

    // An empty programmOrdner marks a real start; only then is the program file's own folder used
    // and the leftover file beside the program file removed.
    const bool echterStart = parameter.programmOrdner.isEmpty();
    const QString programmOrdner = echterStart ? QCoreApplication::applicationDirPath() : parameter.programmOrdner;
    InitialisiereDatenVerzeichnis(programmOrdner);
    if (parameter.qtDienste)
        g.geheimnisse = ErstelleGeheimnisSpeicher();
    // Before anything writes into it: a folder without data files is a new installation.
    const bool neu = IstNeueInstallation();

    TNautexApp fenster;
    fenster.StartbildPauseMs = parameter.startbildPauseMs;
    LadeEinstellungen();
    QDir::setCurrent(programmOrdner);
    if (echterStart)
        QFile::remove(QCoreApplication::applicationFilePath() + "T-E-M-P-");

    // Reset before the login check so that the save after the event loop depends only on this
    // start's login.
    g.LoginFehlgeschlagen = false;
    if (HatStartPasswort()) {
        OhneAutomatischesEnde ohneEnde;
        if (!PruefeLogin(&fenster))
            return 0; // the settings stay as they were
    }
    if (neu)
        LegeNeuenDatenbestandAn();

    // Only the exact single argument START_KALENDER selects this mode: just the live season's
    // persons are loaded, the calendar command runs with automatic quit off, and the event loop
    // and the settings save are skipped.
    if (parameter.argumente == QStringList {QStringLiteral("START_KALENDER")}) {
        g.KalenderStartModus = true;
        LadePersonen(g.DatenVerzeichnis, LiveSaisonEndung, g.Personentabelle, false, g.MaxPersonenNr);
        OhneAutomatischesEnde ohneEnde;
        Befehle().Ausfuehren(QStringLiteral("ZeigeKalenderStartModus"));
        return 0;
    }
    g.KalenderStartModus = false;

    fenster.showMaximized();
    const int code = QApplication::exec();
    // A load error of the main window turns the exit code into 1 whatever the loop returned.
    if (!g.KalenderStartModus && !g.LoginFehlgeschlagen)
        SpeichereEinstellungen();
    return fenster.HatLadeFehler() ? 1 : code;
}
