/*
 * Keeps one QAction, handler, optional check and rule flag per command name. Befehl makes actions
 * lazily and routes their trigger through Ausfuehren, which resolves aliases through Ziel.
 * Whenever a handler or rule changes, Aktualisiere recomputes the enabled state of that name and
 * of every alias pointing to it.
 */
#include "shell/ui/BefehlsRegister.h"

namespace {
const std::map<QString, QString>& Aliase()
{
    static const std::map<QString, QString> aliase = {
        {"MeldungenVersenden1", "AMeldungenVersenden"},
        {"MannschaftenBearbeiten1", "AMannschaften"},
        {"VereinsUebersicht1", "AVereinsuebersicht"},
        {"Punkterechner1", "APunkterechner"},
    };
    return aliase;
}
} // namespace

TBefehlsRegister& Befehle()
{
    static TBefehlsRegister* register_ = new TBefehlsRegister; // lives until the process ends
    return *register_;
}

QAction* TBefehlsRegister::Befehl(const QString& name)
{
    auto it = m_aktionen.find(name);
    if (it != m_aktionen.end())
        return it->second;
    auto* a = new QAction(name, this);
    a->setObjectName(name);
    // The name is captured by value, and the alias lookup happens at click time, so a handler
    // registered later still takes effect.
    connect(a, &QAction::triggered, this, [this, name] { Ausfuehren(name); });
    m_aktionen.emplace(name, a);
    // A new action starts disabled unless a handler already exists and its rule holds.
    Aktualisiere(name);
    return a;
}

QString TBefehlsRegister::Ziel(const QString& name) const
{
    if (m_handler.count(name))
        return name;
    const auto it = Aliase().find(name);
    // The item's own handler wins. The alias target is used only if it has a handler; otherwise
    // the unchanged name, which has no handler, is returned. For example, "Punkterechner1" without
    // its own handler resolves to "APunkterechner" once that one is registered.
    return it != Aliase().end() && m_handler.count(it->second) ? it->second : name;
}

void TBefehlsRegister::Registriere(const QString& name, std::function<void()> handler)
{
    if (handler)
        m_handler[name] = std::move(handler);
    else
        m_handler.erase(name);
    Aktualisiere(name);
    // Alias actions depend on the target's handler, so they are refreshed as well.
    for (const auto& [alias, ziel] : Aliase())
        if (ziel == name)
            Aktualisiere(alias);
    emit handlerGeaendert(name);
}

bool TBefehlsRegister::HatHandler(const QString& name) const
{
    return m_handler.count(Ziel(name)) > 0;
}

bool TBefehlsRegister::Ausfuehren(const QString& name)
{
    const auto it = m_handler.find(Ziel(name));
    if (it == m_handler.end())
        return false;
    const auto handler = it->second; // a copy: the handler may register commands itself
    handler();
    // Emits the requested name, not the alias target.
    emit ausgefuehrt(name);
    return true;
}

void TBefehlsRegister::SetzePruefung(const QString& name, std::function<QString()> pruefung)
{
    if (pruefung)
        m_pruefung[name] = std::move(pruefung);
    else
        m_pruefung.erase(name);
}

QString TBefehlsRegister::Pruefe(const QString& name) const
{
    const auto it = m_pruefung.find(name);
    // Without a check the reasons are empty, which means none.
    return it == m_pruefung.end() ? QString() : it->second();
}

void TBefehlsRegister::SetzeRegel(const QString& name, bool erfuellt)
{
    m_regel[name] = erfuellt;
    Aktualisiere(name);
}

bool TBefehlsRegister::IstRegelErfuellt(const QString& name) const
{
    const auto it = m_regel.find(name);
    // A name that never had a rule set counts as satisfied.
    return it == m_regel.end() || it->second;
}

void TBefehlsRegister::Aktualisiere(const QString& name)
{
    const auto it = m_aktionen.find(name);
    if (it != m_aktionen.end())
        it->second->setEnabled(IstRegelErfuellt(name) && HatHandler(name));
}

QString TBefehlsRegister::Hinweis(const QAction* aktion)
{
    return aktion->property("Hint").toString();
}

void TBefehlsRegister::SetzeHinweis(QAction* aktion, const QString& hinweis)
{
    aktion->setProperty("Hint", hinweis);
}

QStringList TBefehlsRegister::Namen() const
{
    QStringList namen;
    // Names come out sorted, following the std::map order.
    for (const auto& [name, a] : m_aktionen)
        namen << name;
    return namen;
}
