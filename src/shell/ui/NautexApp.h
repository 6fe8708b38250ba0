#pragma once

// The main window: menu bar, tool bar, status bar with clock and the background picture. It loads
// the season data set once, behind the start screen, right after it was first shown, and is the
// owner of every dialog. Other parts reach it through NautexApp() and call its refreshers after
// they changed what the buttons or the status bar depend on.
//
// The menu's commands live in the command registry (BefehlsRegister.h); this window only builds the
// menu tree, computes the availability of the items when a menu opens (shell/MenueRegeln.h) and
// shows the reasons of a disabled item as its tooltip.

#include <QMainWindow>
#include <array>
#include <map>

class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;
class TMenuItemHint;

class TNautexApp : public QMainWindow {
    Q_OBJECT
public:
    explicit TNautexApp(QWidget* parent = nullptr);
    ~TNautexApp() override;

    QLabel* HintergrundBild = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QTimer* UhrTimer = nullptr;
    TMenuItemHint* MyHint = nullptr;
    // Status-bar panels 0 to 7: hints (hidden), season, competition, result folder, data directory,
    // date, clock, free.
    std::array<QLabel*, 8> Panels {};

    QToolButton* EMailButton = nullptr;
    QToolButton* AktiveButton = nullptr;
    QToolButton* BestzeitenToolButton = nullptr;
    QToolButton* RanglistenButton = nullptr;
    QToolButton* MeldungenButton = nullptr;
    QToolButton* MeldungenVersendenButton = nullptr;
    QToolButton* AuswertungenButton = nullptr;
    QToolButton* OptimierungsdatenButton = nullptr;
    QToolButton* OptimierungsButton = nullptr;
    QToolButton* MastersOptimierungsdatenButton = nullptr;
    QToolButton* MastersOptimierungsButton = nullptr;
    QAction* Separator = nullptr;
    QAction* Separator2 = nullptr;

    // The submenus (top menus included) by their item names.
    QMenu* Menue(const QString& name) const;

    // The window loads the data set after its first show; tests switch that off or shorten the
    // start screen's pause per caption.
    bool LadenNachDemZeigen = true;
    int StartbildPauseMs = 150;
    // The first load is done; true when a fatal failure ends the program.
    bool IstGeladen() const { return m_geladen; }
    bool HatLadeFehler() const { return m_ladeFehler; }

    // What the window does when it is shown, on its first paint and on the clock's tick.
    void FormShow();
    void FormPaint();
    void UhrTimerTimer();
    // Whether the tool button is shown (tool-bar widgets are shown through their action).
    bool IstKnopfSichtbar(QToolButton* knopf) const;

    void StatusleisteAnordnen();
    void VeranstaltungsBezeichnungSetzen();
    void ChangeAuswahl(bool mitPflichtzeiten);
    void OptimierungsButtonsAktivieren();
    void MastersOptimierungsButtonsAktivieren();
    void MeldungsButtonsAktivieren();
    void AktiveButtonsAktivieren();
    void MitgliederMenueSetzen();
    void EMailButtonSetzen();
    void PruefeAutomatischesBackup();
    // Season, competition, result folder and data directory written again.
    void StatusTexteSetzen();

    // Computes the items of the (sub)menu as its opening does.
    void MenueOeffnen(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BaueWerkzeugleiste();
    QToolButton* Knopf(const QString& name, const QString& aktion, const QString& hinweis, bool folgtAktion);
    void SetzeKnopf(QToolButton* knopf, bool regel);
    void KnoepfeAktualisieren();
    void NachBefehl(const QString& name);
    void SetzeMenuePunkt(QAction* punkt, bool istBefehl, const QString& gruende);

    std::map<QString, QMenu*> m_menues;
    std::map<QToolButton*, bool> m_knopfRegel;
    std::map<QToolButton*, QAction*> m_knopfAktion;
    QWidget* m_panelLeiste = nullptr;
    bool m_gezeigt = false;
    bool m_ersterPaint = false;
    bool m_geladen = false;
    bool m_ladeFehler = false;
    bool m_ohneFrage = false;
};

// The main window while it exists, else nullptr.
TNautexApp* NautexApp();
