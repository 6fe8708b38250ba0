/*
 * Builds the main window: a menu bar from the menu tree, a tool bar of coloured command buttons, a
 * status bar of hand-placed panels and a clock timer. On the first show, FormShow fills the panels
 * and button states. FormPaint then runs from a zero timer, loads all data behind a splash screen
 * and either closes the program or runs the start commands. Commands go through the shared command
 * register. Its ausgefuehrt signal drives NachBefehl, which refreshes whatever a command may have
 * changed, and handlerGeaendert re-applies the stored button rules. Each menu recomputes the state
 * of its items when it opens.
 */
#include "shell/ui/NautexApp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <functional>
#include <memory>

#include "core/Ausgabe.h"
#include "core/DatenSatz.h"
#include "core/Datum.h"
#include "core/ErgebnisDateien.h"
#include "core/Global.h"
#include "core/Vereine.h"
#include "shell/MenueRegeln.h"
#include "shell/ui/BefehlsRegister.h"
#include "shell/ui/Hauptmenue.h"
#include "shell/ui/InfoBox.h"
#include "shell/ui/SplashScreenDialog.h"

// Shows the reasons of a disabled menu item when the mouse rests on it.
class TMenuItemHint : public QObject {
public:
    using QObject::QObject;
    // The disabled item whose hint is showing; set back to null whenever a tooltip event lands
    // anywhere else in a menu.
    QAction* ActiveMenuItem = nullptr;

protected:
    // Installed on every menu of the bar. Every tooltip event on a menu is consumed, so enabled
    // items never show a tooltip there. Only disabled items with a non-empty register hint get a
    // box, placed 16 pixels right of and below the cursor. All other positions hide any open
    // tooltip.
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* menue = qobject_cast<QMenu*>(objekt);
        if (!menue)
            return false;
        const auto* hilfe = static_cast<QHelpEvent*>(event);
        QAction* a = menue->actionAt(hilfe->pos());
        const QString hinweis = a ? TBefehlsRegister::Hinweis(a) : QString();
        if (a && !a->isEnabled() && !hinweis.isEmpty()) {
            ActiveMenuItem = a;
            QToolTip::showText(hilfe->globalPos() + QPoint(16, 16), hinweis, menue);
        } else {
            ActiveMenuItem = nullptr;
            QToolTip::hideText();
        }
        return true;
    }
};

namespace {

// Set by the constructor and cleared only by the destructor of the same window; NautexApp() hands
// it out.
TNautexApp* s_fenster = nullptr;

// The strip of status-bar panels; it lays its panels out again whenever its width changes.
class PanelLeiste : public QWidget {
public:
    PanelLeiste(QWidget* parent, std::function<void()> anordnen)
        : QWidget(parent)
        , m_anordnen(std::move(anordnen))
    {
    }

protected:
    // The base handler runs first so that width() already holds the new size when the callback
    // places the panels.
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        m_anordnen();
    }

private:
    std::function<void()> m_anordnen;
};

// Tool-bar pictures: a coloured tile with a short label, one colour per command group.
QIcon Symbol(const QString& kuerzel, const QColor& farbe)
{
    // Each icon is a 32 by 32 tile with a transparent corner, a rounded outline drawn in a darker
    // shade and a white label.
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(farbe.darker(140));
    p.setBrush(farbe);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
    QFont f = p.font();
    f.setBold(true);
    // Labels longer than two characters use a smaller font: "AKR" is drawn at 10 pixels and "BZ"
    // at 13.
    f.setPixelSize(kuerzel.size() > 2 ? 10 : 13);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, kuerzel);
    return QIcon(bild);
}

const QColor Stammdaten(0x2f, 0x6f, 0xb5);
const QColor Zeiten(0x2e, 0x8b, 0x57);
const QColor MeldungenFarbe(0xd2, 0x7d, 0x12);
const QColor Ergebnisse(0x7b, 0x4f, 0xa6);
const QColor DMS(0x1f, 0x8a, 0x8a);
const QColor Sonstiges(0x6b, 0x6b, 0x6b);

// The documented hints of the actions; the tool buttons show them.
const std::map<QString, QString>& AktionsHinweise()
{
    // Built once on first use; the constructor copies each entry into its action's tooltip, which
    // buttons with a default action show as well.
    static const std::map<QString, QString> hinweise = {
        {"AAktiveBearbeiten", "Aktive bearbeiten"},
        {"ASaisonsBearbeiten", "Saisons bearbeiten"},
        {"ABestzeitenAnzeigen", "Bestzeiten anzeigen"},
        {"AVereinsrekordeAnzeigen", "Vereinsrekorde anzeigen"},
        {"AAltersklassenrekordeAnzeigen", "Altersklassenrekorde anzeigen"},
        {"AStaffelzeitenAnzeigen", "Staffelzeiten anzeigen"},
        {"AVerzeichnisseBearbeiten", "Verzeichnisse bearbeiten"},
        {"AMeldungenBearbeiten", "Meldungen"},
        {"AAuswertungenBearbeiten", "Ergebnisse"},
        {"ARanglisten", "Rangliste erstellen"},
        {"AEMail", "E-Mail schreiben"},
        {"AKalender", "Kalender"},
        {"AOptimierungsdaten", "DMS-Optimierungsdaten bearbeiten"},
        {"AOptimierung", "DMS-Optimierung"},
        {"AEinstellungen", "Einstellungen"},
        {"AMeldungenVersenden", "Meldungen per Mail versenden"},
        {"AVereinsuebersicht", "Vereinsübersicht"},
        {"AMastersOptimierungsdaten", "Masters-DMS-Optimierungsdaten bearbeiten"},
        {"AMastersOptimierung", "Masters-DMS-Optimierung"},
    };
    return hinweise;
}

// Status-bar widths of panels 0 to 6; panel 4 takes what the others leave.
constexpr std::array<int, 7> PanelBreiten {0, 130, 625, 175, 0, 72, 70};

} // namespace

// Null before the window is built and after it is destroyed.
TNautexApp* NautexApp()
{
    return s_fenster;
}

TNautexApp::TNautexApp(QWidget* parent)
    : QMainWindow(parent)
{
    // Set first so that code run during construction can already find the window.
    s_fenster = this;
    setObjectName("NautexApp");
    MyHint = new TMenuItemHint(this);
    MyHint->setObjectName("MyHint");
    setWindowTitle(ProgrammVersion() + " - Software für Schwimmvereine und Startgemeinschaften");
    resize(1280, 800);

    HintergrundBild = new QLabel(this);
    HintergrundBild->setObjectName("HintergrundBild");
    HintergrundBild->setAlignment(Qt::AlignCenter);
    HintergrundBild->setAutoFillBackground(true);
    QPalette pal = HintergrundBild->palette();
    pal.setColor(QPalette::Window, QColor(0x69, 0x69, 0x69)); // the system's 3-D dark shadow
    HintergrundBild->setPalette(pal);
    HintergrundBild->setMinimumSize(1, 1);
    setCentralWidget(HintergrundBild);

    // The panels are placed by StatusleisteAnordnen, not by a layout, so that long texts never
    // widen the window.
    statusBar()->setObjectName("StatusBar");
    // The strip calls back on every resize, because no layout places its labels.
    m_panelLeiste = new PanelLeiste(statusBar(), [this] { StatusleisteAnordnen(); });
    m_panelLeiste->setObjectName("StatusPanels");
    for (size_t i = 0; i < Panels.size(); ++i) {
        auto* p = new QLabel(m_panelLeiste);
        p->setObjectName(QStringLiteral("Panel%1").arg(i));
        p->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // Panels 1 to 6 are centred; panel 0 and any later panel keep the default left alignment.
        if (i >= 1 && i <= 6)
            p->setAlignment(Qt::AlignCenter);
        Panels[i] = p;
    }
    // Panel 0 is hidden and gets width 0 in StatusleisteAnordnen.
    Panels[0]->hide();
    // Without a layout the strip has no height of its own; it takes one panel's preferred height
    // plus two pixels.
    m_panelLeiste->setMinimumHeight(Panels[1]->sizeHint().height() + 2);
    // Stretch 1 gives the strip all the width of the status bar.
    statusBar()->addWidget(m_panelLeiste, 1);

    menuBar()->setObjectName("Menue");
    m_menues = BaueHauptmenue(menuBar());
    for (const auto& [name, menue] : m_menues) {
        menue->installEventFilter(MyHint);
        // A structured binding cannot be captured by a lambda before C++20, so the name is copied
        // first.
        const QString n = name;
        // The menu's item state is recomputed just before each opening.
        connect(menue, &QMenu::aboutToShow, this, [this, n] { MenueOeffnen(n); });
    }
    for (const auto& [name, hinweis] : AktionsHinweise())
        Befehl(name)->setToolTip(hinweis);

    BaueWerkzeugleiste();

    // Both handlers capture this; the destructor registers empty functions in their place.
    RegistriereBefehl("Beenden1", [this] { close(); });
    RegistriereBefehl("HelpAboutItem", [this] { ZeigeInfoBox(this); });
    connect(&Befehle(), &TBefehlsRegister::ausgefuehrt, this, &TNautexApp::NachBefehl);
    // A command that gains or loses its handler can change whether a button without a default
    // action may be enabled.
    connect(&Befehle(), &TBefehlsRegister::handlerGeaendert, this, [this] { KnoepfeAktualisieren(); });

    UhrTimer = new QTimer(this);
    UhrTimer->setObjectName("UhrTimer");
    // The clock shows only hours and minutes but is refreshed every second, so a new minute
    // appears within a second.
    UhrTimer->setInterval(1000);
    connect(UhrTimer, &QTimer::timeout, this, &TNautexApp::UhrTimerTimer);
    UhrTimer->start();
}

TNautexApp::~TNautexApp()
{
    // The register outlives the window. Its signals are cut and the two handlers are removed so
    // that it never calls into a destroyed window.
    disconnect(&Befehle(), nullptr, this, nullptr);
    RegistriereBefehl("Beenden1", {});
    RegistriereBefehl("HelpAboutItem", {});
    if (s_fenster == this)
        s_fenster = nullptr;
}

// Returns null for a name the menu tree did not create.
QMenu* TNautexApp::Menue(const QString& name) const
{
    const auto it = m_menues.find(name);
    return it == m_menues.end() ? nullptr : it->second;
}

// Adds one button to the tool bar. With folgtAktion, the button takes the action as its default
// action and mirrors its state, icon and tooltip, and a non-empty hint changes the action's
// tooltip, which the menu item shares. Otherwise the button copies the icon once, runs the command
// by name on click and is enabled only through SetzeKnopf, starting disabled.
QToolButton* TNautexApp::Knopf(const QString& name, const QString& aktion, const QString& hinweis, bool folgtAktion)
{
    auto* knopf = new QToolButton(ToolBar1);
    knopf->setObjectName(name);
    knopf->setAutoRaise(true);
    knopf->setFixedSize(39, 38);
    knopf->setIconSize(QSize(28, 28));
    QAction* a = Befehl(aktion);
    if (folgtAktion) {
        knopf->setDefaultAction(a);
        if (!hinweis.isEmpty())
            a->setToolTip(hinweis);
    } else {
        // Enabled by the window's own rule; the menu item of the same action keeps its own state.
        knopf->setIcon(a->icon());
        knopf->setToolTip(hinweis.isEmpty() ? a->toolTip() : hinweis);
        // The command name is captured by value; the click goes through the register, not through
        // the action.
        connect(knopf, &QToolButton::clicked, this, [aktion] { Befehle().Ausfuehren(aktion); });
        SetzeKnopf(knopf, false);
    }
    // A widget in a tool bar is shown and hidden through its action.
    m_knopfAktion[knopf] = ToolBar1->addWidget(knopf);
    return knopf;
}

void TNautexApp::BaueWerkzeugleiste()
{
    // A fixed tool bar; the buttons hang on its actions, which the visibility rules use.
    ToolBar1 = addToolBar(QStringLiteral("Werkzeugleiste"));
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setContentsMargins(5, 0, 0, 0);

    const std::vector<std::tuple<QString, QString, QColor>> bilder = {
        {"AEinstellungen", "Ein", Sonstiges},
        {"AEMail", "@", Sonstiges},
        {"AKalender", "Kal", Sonstiges},
        {"AAktiveBearbeiten", "Akt", Stammdaten},
        {"AMannschaften", "Ma", Stammdaten},
        {"ASaisonsBearbeiten", "Sai", Stammdaten},
        {"AVerzeichnisseBearbeiten", "Vz", Stammdaten},
        {"AVereinsuebersicht", "Ver", Stammdaten},
        {"ABestzeitenAnzeigen", "BZ", Zeiten},
        {"AAltersklassenrekordeAnzeigen", "AKR", Zeiten},
        {"AVereinsrekordeAnzeigen", "VR", Zeiten},
        {"AStaffelzeitenAnzeigen", "St", Zeiten},
        {"ARanglisten", "RL", Zeiten},
        {"AMeldungsStammdatenBearbeiten", "VS", MeldungenFarbe},
        {"AMeldungenBearbeiten", "Me", MeldungenFarbe},
        {"AMeldungenVersenden", "MV", MeldungenFarbe},
        {"AAuswertungenBearbeiten", "Erg", Ergebnisse},
        {"AOptimierungsdaten", "OD", DMS},
        {"AOptimierung", "Opt", DMS},
        {"AMastersOptimierungsdaten", "MD", DMS},
        {"AMastersOptimierung", "MO", DMS},
        {"APunkterechner", "Pkt", Sonstiges},
    };
    // Icons are set on the actions before the buttons are made, so buttons that copy the icon get
    // the coloured tile too.
    for (const auto& [aktion, kuerzel, farbe] : bilder)
        Befehl(aktion)->setIcon(Symbol(kuerzel, farbe));

    Knopf("ToolButton10", "AEinstellungen", {}, true);
    EMailButton = Knopf("EMailButton", "AEMail", {}, false);
    Knopf("KalenderButton", "AKalender", {}, true);
    ToolBar1->addSeparator();
    AktiveButton = Knopf("AktiveButton", "AAktiveBearbeiten", {}, true);
    Knopf("ToolButton6", "AMannschaften", "Mannschaften bearbeiten", true);
    Knopf("SaisonsButton", "ASaisonsBearbeiten", {}, true);
    Knopf("VerzeichnisseButton", "AVerzeichnisseBearbeiten", {}, true);
    Knopf("ToolButton8", "AVereinsuebersicht", {}, true);
    ToolBar1->addSeparator();
    BestzeitenToolButton = Knopf("BestzeitenToolButton", "ABestzeitenAnzeigen", {}, false);
    Knopf("AltersklassenrekordeButton", "AAltersklassenrekordeAnzeigen", {}, true);
    Knopf("VereinsrekordeButton", "AVereinsrekordeAnzeigen", {}, true);
    Knopf("StaffelzeitenToolButton", "AStaffelzeitenAnzeigen", {}, true);
    RanglistenButton = Knopf("RanglistenButton", "ARanglisten", {}, false);
    ToolBar1->addSeparator();
    Knopf("MeldungsStammdatenButton", "AMeldungsStammdatenBearbeiten", "Veranstaltungs-Stammdaten bearbeiten", true);
    MeldungenButton = Knopf("MeldungenButton", "AMeldungenBearbeiten", "Meldungen bearbeiten", false);
    MeldungenVersendenButton = Knopf("MeldungenVersendenButton", "AMeldungenVersenden", {}, false);
    ToolBar1->addSeparator();
    AuswertungenButton = Knopf("AuswertungenButton", "AAuswertungenBearbeiten", "Ergebnisse bearbeiten", false);
    Separator = ToolBar1->addSeparator();
    Separator->setObjectName("Separator");
    // Hidden at first; OptimierungsButtonsAktivieren shows it from FormShow.
    Separator->setVisible(false);
    OptimierungsdatenButton = Knopf("OptimierungsdatenButton", "AOptimierungsdaten", {}, false);
    OptimierungsButton = Knopf("OptimierungsButton", "AOptimierung", {}, false);
    ToolBar1->addSeparator();
    MastersOptimierungsdatenButton = Knopf("MastersOptimierungsdatenButton", "AMastersOptimierungsdaten", {}, false);
    MastersOptimierungsButton = Knopf("MastersOptimierungsButton", "AMastersOptimierung", {}, false);
    Separator2 = ToolBar1->addSeparator();
    Separator2->setObjectName("Separator2");
    // Hidden at first; MastersOptimierungsButtonsAktivieren shows it from FormShow.
    Separator2->setVisible(false);
    Knopf("ToolButton9", "APunkterechner", "Punkterechner", true);
}

bool TNautexApp::IstKnopfSichtbar(QToolButton* knopf) const
{
    const auto it = m_knopfAktion.find(knopf);
    // False for a button that Knopf did not create.
    return it != m_knopfAktion.end() && it->second->isVisible();
}

void TNautexApp::SetzeKnopf(QToolButton* knopf, bool regel)
{
    // The rule is kept for every button, so KnoepfeAktualisieren can re-apply it after a handler
    // change.
    m_knopfRegel[knopf] = regel;
    const QAction* a = knopf->defaultAction();
    // Buttons that do not follow an action name theirs through the click connection; the rule
    // alone is not enough while the command has no handler.
    static const std::map<QString, QString> aktionen = {
        {"EMailButton", "AEMail"},
        {"BestzeitenToolButton", "ABestzeitenAnzeigen"},
        {"RanglistenButton", "ARanglisten"},
        {"MeldungenButton", "AMeldungenBearbeiten"},
        {"MeldungenVersendenButton", "AMeldungenVersenden"},
        {"AuswertungenButton", "AAuswertungenBearbeiten"},
        {"OptimierungsdatenButton", "AOptimierungsdaten"},
        {"OptimierungsButton", "AOptimierung"},
        {"MastersOptimierungsdatenButton", "AMastersOptimierungsdaten"},
        {"MastersOptimierungsButton", "AMastersOptimierung"},
    };
    // A button with a default action follows its action's state and ignores the rule.
    if (a)
        return;
    const auto it = aktionen.find(knopf->objectName());
    // Example: MeldungenButton with rule true stays disabled until AMeldungenBearbeiten has a
    // handler; a button missing from the table is never enabled.
    knopf->setEnabled(regel && it != aktionen.end() && Befehle().HatHandler(it->second));
}

void TNautexApp::KnoepfeAktualisieren()
{
    // Re-applies each stored rule; buttons with a default action are skipped inside SetzeKnopf.
    for (const auto& [knopf, regel] : m_knopfRegel)
        SetzeKnopf(knopf, regel);
}

// --- Showing and the first load ----------------------------------------------------------------------

void TNautexApp::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Runs only on the first show, so later shows after minimising or hiding do nothing here.
    if (m_gezeigt)
        return;
    m_gezeigt = true;
    // Sets everything that is known before the data load; FormPaint refreshes the data-dependent
    // parts afterwards.
    FormShow();
    // The load waits until the window has been drawn once, so that the user sees where the
    // program is while the start screen counts the files.
    if (LadenNachDemZeigen)
        QTimer::singleShot(0, this, &TNautexApp::FormPaint);
}

// Runs the background-picture command, selects the stored season, places the panels and sets the
// panel texts and date. It then sets every tool-button rule from the current competition and
// result folders.
void TNautexApp::FormShow()
{
    Befehle().Ausfuehren("LadeHintergrundbild");
    LadeGewaehlteSaison();
    StatusleisteAnordnen();
    MitgliederMenueSetzen();
    StatusTexteSetzen();
    Panels[5]->setText(DatumAlsText(HeuteTagesNummer()));
    const auto& wk = G().AktuellesMeldungsverzeichnis;
    ChangeAuswahl(wk.MitPflichtzeiten);
    OptimierungsButtonsAktivieren();
    MastersOptimierungsButtonsAktivieren();
    EMailButtonSetzen();
    // The results button is allowed only when a result folder is set.
    SetzeKnopf(AuswertungenButton, !G().AktuellesAuswertungsverzeichnis.Verzeichnis.text().isEmpty());
    MeldungsButtonsAktivieren();
    AktiveButtonsAktivieren();
}

void TNautexApp::FormPaint()
{
    // Guards against a second run, for example if the zero timer were queued twice.
    if (m_ersterPaint)
        return;
    m_ersterPaint = true;
    // The whole window is disabled while loading, so no command can run on half-loaded data.
    setEnabled(false);
    auto startbild = std::make_unique<TSplashScreenDialog>();
    startbild->PauseMs = StartbildPauseMs;
    startbild->show();
    startbild->DateiLabel->setText(QStringLiteral("Initialisierung"));
    startbild->repaint();
    // Lets the splash screen and the drawn main window appear before the blocking load starts.
    QApplication::processEvents();
    const LadeErgebnis erg = LadeAlleDaten(startbild.get());
    startbild->hide();
    // The splash screen is destroyed before any start command can open a dialog.
    startbild.reset();
    m_ladeFehler = erg.programmEnde;
    // The backup check runs before the load error is evaluated.
    PruefeAutomatischesBackup();
    setEnabled(true);
    m_geladen = true;
    // What the loaded data set decides.
    StatusTexteSetzen();
    AktiveButtonsAktivieren();
    // m_ohneFrage skips the close question, and the zero timer lets FormPaint return before the
    // window closes.
    if (m_ladeFehler) {
        // The data set is unusable: end once control is back in the event loop.
        m_ohneFrage = true;
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    Befehle().Ausfuehren("FrageNachZeitenUebernahme");
    // Only bit 2 of the setting decides whether the calendar opens at start.
    if (G().Einstellungen->StartKalender & 2)
        Befehle().Ausfuehren("AKalender");
    activateWindow();
    setFocus();
}

void TNautexApp::PruefeAutomatischesBackup()
{
    const auto& e = *G().Einstellungen;
    // The subtraction is done in int. Example: with today as day 1000 and an interval of 7, a
    // backup on day 990 gives 993 > 990 and runs the backup, while one on day 993 does not.
    if (e.Backup && int(HeuteTagesNummer()) - int(e.BackupIntervall) > int(e.BackupDatum))
        Befehle().Ausfuehren("AutomatischesBackup");
}

void TNautexApp::closeEvent(QCloseEvent* event)
{
    // The question is asked only when closing was not forced and the setting asks for it; a "no"
    // ignores the event and the window stays open.
    if (!m_ohneFrage && G().Einstellungen->AbfrageSchliessen
        && !Meldungen().frage(QStringLiteral("Wollen Sie das Programm wirklich beenden?"))) {
        event->ignore();
        return;
    }
    event->accept();
}

// --- Status bar -------------------------------------------------------------------------------------

void TNautexApp::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The strip also lays itself out on its own resize; this call covers window resizes that the
    // strip may not see.
    StatusleisteAnordnen();
}

void TNautexApp::StatusleisteAnordnen()
{
    // Panel 4 takes what the fixed panels leave; the last panel keeps its 50 pixels so that date
    // and clock always stay inside the bar.
    constexpr int letztesPanel = 50;
    const int gesamt = m_panelLeiste->width();
    std::array<int, 8> breite {};
    for (size_t i = 0; i < PanelBreiten.size(); ++i)
        breite[i] = PanelBreiten[i];
    breite[7] = letztesPanel;
    int fest = 0;
    for (const int b : breite)
        fest += b;
    // Example: the fixed widths sum to 1122 (0, 130, 625, 175, 0, 72, 70 and 50 for panel 7). A
    // 1400-pixel strip gives panel 4 278 pixels.
    breite[4] = std::max(0, gesamt - fest);
    // A narrow window takes the room from the competition's name, so that the date and the clock
    // stay readable.
    if (fest > gesamt)
        breite[2] = std::max(120, breite[2] - (fest - gesamt));
    const int hoehe = m_panelLeiste->height();
    int x = 0;
    for (size_t i = 0; i < Panels.size(); ++i) {
        // Panels are placed left to right with no gaps, at the strip's full height.
        Panels[i]->setGeometry(x, 0, breite[i], hoehe);
        x += breite[i];
    }
}

void TNautexApp::StatusTexteSetzen()
{
    const auto& g = G();
    Panels[1]->setText(g.AktuelleSaison.Bezeichnung.text());
    VeranstaltungsBezeichnungSetzen();
    Panels[3]->setText(g.AktuellesAuswertungsverzeichnis.Bezeichnung.text());
    Panels[4]->setText(g.DatenVerzeichnis);
    // Long texts are cut by the fixed widths; the tooltips show panels 1 to 4 in full.
    for (size_t i = 1; i <= 4; ++i)
        Panels[i]->setToolTip(Panels[i]->text());
}

void TNautexApp::VeranstaltungsBezeichnungSetzen()
{
    Panels[2]->setText(VeranstaltungsBezeichnung());
    Panels[2]->setToolTip(Panels[2]->text());
}

void TNautexApp::UhrTimerTimer()
{
    // Panel 5 holds the date, set once in FormShow; panel 6 is the clock.
    Panels[6]->setText(Jetzt().toString(QStringLiteral("hh:mm")));
}

void TNautexApp::ChangeAuswahl(bool mitPflichtzeiten)
{
    // The caption of this menu command depends on whether the current competition has required
    // times and whether it is manual.
    Befehl("JahrgaengeEingeben1")
        ->setText(JahrgaengeBeschriftung(mitPflichtzeiten, G().AktuellesMeldungsverzeichnis.Manuell));
}

// --- Tool-button rules ---------------------------------------------------------------------------

void TNautexApp::OptimierungsButtonsAktivieren()
{
    // Visibility goes through the buttons' tool-bar actions; the same value also becomes their
    // rule.
    const bool da = IstOptimierungMoeglich();
    m_knopfAktion[OptimierungsdatenButton]->setVisible(da);
    SetzeKnopf(OptimierungsdatenButton, da);
    m_knopfAktion[OptimierungsButton]->setVisible(da);
    SetzeKnopf(OptimierungsButton, da);
    Separator->setVisible(true);
}

void TNautexApp::MastersOptimierungsButtonsAktivieren()
{
    const bool da = IstOptimierungMoeglich();
    m_knopfAktion[MastersOptimierungsdatenButton]->setVisible(da);
    SetzeKnopf(MastersOptimierungsdatenButton, da);
    m_knopfAktion[MastersOptimierungsButton]->setVisible(da);
    SetzeKnopf(MastersOptimierungsButton, da);
    Separator2->setVisible(true);
}

void TNautexApp::AktiveButtonsAktivieren()
{
    // AAktiveBearbeiten is followed by its button, so its state is set through the register rule,
    // not through SetzeKnopf.
    Befehle().SetzeRegel("AAktiveBearbeiten", IstAktiveBearbeitenMoeglich());
    SetzeKnopf(BestzeitenToolButton, SindBestzeitenVorhanden());
    SetzeKnopf(RanglistenButton, SindRanglistenMoeglich());
}

void TNautexApp::MeldungsButtonsAktivieren()
{
    // One call decides both reporting buttons.
    const MeldungsKnoepfe k = MeldungsKnoepfeZustand();
    SetzeKnopf(MeldungenButton, k.meldungen);
    SetzeKnopf(MeldungenVersendenButton, k.versenden);
}

void TNautexApp::EMailButtonSetzen()
{
    SetzeKnopf(EMailButton, IstMailVersandMoeglich());
}

void TNautexApp::MitgliederMenueSetzen()
{
    // The member menu is a submenu, so its state is set directly on its menu action, not through
    // the register.
    QAction* punkt = Menue("Mitgliederverwaltung1")->menuAction();
    const bool sichtbar = IstMitgliederMenueSichtbar();
    punkt->setVisible(sichtbar);
    if (sichtbar)
        SetzeMenuePunkt(punkt, false, MitgliederMenueGruende());
}

// --- Menus --------------------------------------------------------------------------------------

void TNautexApp::SetzeMenuePunkt(QAction* punkt, bool istBefehl, const QString& gruende)
{
    // An empty reason list frees the item. Commands go through the register rule; submenus are
    // enabled directly. Freeing an item also clears its hint.
    const bool frei = gruende.isEmpty();
    if (istBefehl)
        Befehle().SetzeRegel(punkt->objectName(), frei);
    else
        punkt->setEnabled(frei);
    TBefehlsRegister::SetzeHinweis(punkt, frei ? QString() : MenueHinweis(gruende));
}

void TNautexApp::MenueOeffnen(const QString& name)
{
    std::map<QString, QString> gesetzt; // reasons of the documented rules of this opening
    // Each state field is optional and applied only when set. A name resolves to a submenu first,
    // otherwise to a command action.
    for (const MenuePunktZustand& z : ::MenueOeffnen(name)) {
        QMenu* unter = Menue(z.name);
        const bool istBefehl = unter == nullptr;
        QAction* punkt = unter ? unter->menuAction() : Befehl(z.name);
        // Documented reasons are remembered here so that registered checks can add to them below.
        if (z.gruende) {
            gesetzt[z.name] = *z.gruende;
            SetzeMenuePunkt(punkt, istBefehl, *z.gruende);
        }
        if (z.aktiv) {
            if (istBefehl)
                Befehle().SetzeRegel(z.name, *z.aktiv);
            else
                punkt->setEnabled(*z.aktiv);
        }
        if (z.sichtbar)
            punkt->setVisible(*z.sichtbar);
        if (z.beschriftung)
            punkt->setText(*z.beschriftung);
    }
    // Checks that a feature registered for its command add their reasons to the documented ones.
    const QMenu* menue = Menue(name);
    if (!menue)
        return;
    for (QAction* punkt : menue->actions()) {
        const QString befehl = punkt->objectName();
        // Only command items of this menu that have a registered check are revisited; submenus are
        // skipped.
        if (punkt->menu() || !Befehle().HatPruefung(befehl))
            continue;
        QString gruende = gesetzt.count(befehl) ? gesetzt[befehl] : QString();
        const QString weitere = Befehle().Pruefe(befehl);
        if (!weitere.isEmpty())
            gruende = gruende.isEmpty() ? weitere : gruende + '\n' + weitere;
        SetzeMenuePunkt(punkt, true, gruende);
    }
}

void TNautexApp::NachBefehl(const QString& name)
{
    // Each branch refreshes only what that command can change; other commands reach just the
    // status texts.
    if (name == "ASaisonsBearbeiten") {
        MitgliederMenueSetzen();
        AktiveButtonsAktivieren();
    } else if (name == "AEinstellungen") {
        EMailButtonSetzen();
        MitgliederMenueSetzen();
    } else if (name == "Geschaeftsstelle1") {
        EMailButtonSetzen();
    }
    // A command may have changed the season, the active competition or the result folder.
    if (m_geladen)
        StatusTexteSetzen();
}
