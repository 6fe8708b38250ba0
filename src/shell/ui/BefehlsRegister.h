#pragma once

// The commands of the main window, by name. Every menu item and tool-bar action of the main menu
// has a QAction here whose objectName is the item's name ("MehrereBearbeiten1", "AEinstellungen",
// "Ortsnamen1" ...). A feature makes its command work by registering a handler:
//
//     RegistriereBefehl("AAktiveBearbeiten", [] { BearbeiteAktive(); });
//     RegistriereBefehl("Ortsnamen1", [] { BearbeiteBezeichnungen(1); });
//
// A command without a handler stays disabled. With a handler it is enabled subject to its rule:
// the main window computes the built-in rules when a menu opens (shell/MenueRegeln.h) or, for the
// tool-bar actions, in its refreshers, and passes the result in through SetzeRegel. A feature may
// add a check of its own, run when the item's menu opens, whose reasons follow the built-in ones:
//
//     Befehle().SetzePruefung("Trainingszeiten1", [] { return QString(); /* or the reasons */ });
//
// A disabled item keeps the reasons of its failed rule in the property "Hint" (see Hinweis()); the
// main window shows them as a tooltip when the mouse rests on the item.
//
// Tool buttons that the main window enables by its own rule (EMailButton, BestzeitenToolButton,
// RanglistenButton, MeldungenButton, MeldungenVersendenButton, AuswertungenButton and the four
// optimisation buttons) run the same handler as the menu item but keep their own state.
//
// Names that are not menu items hook the start-up and first-load sequence (all optional):
//   "ZeigeKalenderStartModus"   the calendar in its reduced start mode (command line "START_KALENDER")
//   "AutomatischesBackup"       the automatic backup, run when it is due after the data set is loaded
//   "FrageNachZeitenUebernahme" the offer to take waiting results into the best times
//   "LadeHintergrundbild"       loads the background picture into NautexApp()->HintergrundBild
// Where two items run the same procedure, the second name follows the first unless it has a handler
// of its own: "MeldungenVersenden1" → "AMeldungenVersenden", "MannschaftenBearbeiten1" →
// "AMannschaften", "VereinsUebersicht1" → "AVereinsuebersicht", "Punkterechner1" → "APunkterechner".
//
// Handlers run on the user-interface thread, modally; after a handler the registry emits
// ausgefuehrt(name), on which the main window refreshes what the command may have changed.

#include <QAction>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

class TBefehlsRegister : public QObject {
    Q_OBJECT
public:
    // The action of the command; made on first use (disabled, caption = name until the menu sets it).
    QAction* Befehl(const QString& name);
    // Sets or replaces the handler; an empty function removes it.
    void Registriere(const QString& name, std::function<void()> handler);
    bool HatHandler(const QString& name) const;
    // Runs the handler (following the aliases); false when there is none.
    bool Ausfuehren(const QString& name);

    // An additional check of a command, run when its menu opens: it returns the reasons (one per
    // line) why the command cannot run now, or nothing. They follow the built-in reasons of the
    // item. An empty function removes the check.
    void SetzePruefung(const QString& name, std::function<QString()> pruefung);
    bool HatPruefung(const QString& name) const { return m_pruefung.count(name) > 0; }
    QString Pruefe(const QString& name) const;

    // The rule's verdict for the item: enabled exactly when the rule holds and a handler exists.
    void SetzeRegel(const QString& name, bool erfuellt);
    bool IstRegelErfuellt(const QString& name) const;
    // Reasons of the last failed rule, as set by the main window; empty when none are shown.
    static QString Hinweis(const QAction* aktion);
    static void SetzeHinweis(QAction* aktion, const QString& hinweis);

    // Every name that has an action.
    QStringList Namen() const;

signals:
    void ausgefuehrt(const QString& name);
    void handlerGeaendert(const QString& name);

private:
    QString Ziel(const QString& name) const;
    void Aktualisiere(const QString& name);

    std::map<QString, QAction*> m_aktionen;
    std::map<QString, std::function<void()>> m_handler;
    std::map<QString, std::function<QString()>> m_pruefung;
    std::map<QString, bool> m_regel; // missing: the rule holds
};

// The program's one registry.
TBefehlsRegister& Befehle();
inline QAction* Befehl(const QString& name)
{
    return Befehle().Befehl(name);
}
inline void RegistriereBefehl(const QString& name, std::function<void()> handler)
{
    Befehle().Registriere(name, std::move(handler));
}
