#include "shell/ui/NautexApp.h"

#include <QLabel>
#include <QStatusBar>

#include "core/Ausgabe.h"
#include "core/Datum.h"
#include "core/Global.h"

TNautexApp::TNautexApp(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("NautexApp");
    setWindowTitle(ProgrammName());
    resize(1024, 700);
    m_saison = new QLabel(this);
    m_saison->setObjectName("SaisonLabel");
    m_datenVerzeichnis = new QLabel(this);
    m_datenVerzeichnis->setObjectName("DatenVerzeichnisLabel");
    m_datum = new QLabel(this);
    m_datum->setObjectName("DatumLabel");
    statusBar()->addWidget(m_saison);
    statusBar()->addWidget(m_datenVerzeichnis, 1);
    statusBar()->addPermanentWidget(m_datum);
    StatusZeileSetzen();
}

void TNautexApp::StatusZeileSetzen()
{
    const auto& g = G();
    m_saison->setText("Saison: " + g.AktuelleSaison.Bezeichnung.text());
    m_datenVerzeichnis->setText("Datenverzeichnis: " + g.DatenVerzeichnis);
    m_datum->setText(DatumAlsText(HeuteTagesNummer()));
}
