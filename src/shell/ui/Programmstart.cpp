#include "shell/ui/Programmstart.h"

#include <QApplication>
#include <QLabel>
#include <memory>

#include "core/Ausgabe.h"
#include "core/DatenSatz.h"
#include "core/Einstellungen.h"
#include "core/ErgebnisDateien.h"
#include "core/Global.h"
#include "shell/GeheimnisSpeicher.h"
#include "shell/ui/NautexApp.h"
#include "shell/ui/QtSeams.h"
#include "shell/ui/FortschrittsDialog.h"
#include "shell/ui/SplashScreenDialog.h"

int StarteProgramm()
{
    auto& g = G();
    g.meldungen = std::make_unique<QtMeldungen>();
    g.fortschritt = std::make_unique<TFortschrittsFenster>();
    InitialisiereDatenVerzeichnis(QCoreApplication::applicationDirPath());
    g.geheimnisse = ErstelleGeheimnisSpeicher();
    // Before anything writes into it: a folder without data files is a new installation.
    const bool neu = IstNeueInstallation();
    LadeEinstellungen();
    if (neu)
        LegeNeuenDatenbestandAn();
    LadeGewaehlteSaison();

    TNautexApp fenster;
    fenster.show();
    auto startbild = std::make_unique<TSplashScreenDialog>();
    startbild->show();
    startbild->DateiLabel->setText(QStringLiteral("Initialisierung"));
    startbild->repaint();
    QApplication::processEvents();
    fenster.setEnabled(false);
    const LadeErgebnis erg = LadeAlleDaten(startbild.get());
    startbild->hide();
    startbild.reset();
    fenster.setEnabled(true);
    if (erg.programmEnde)
        return 1;
    fenster.StatusZeileSetzen();
    const int code = QApplication::exec();
    SpeichereEinstellungen();
    return code;
}
