/*
 * Keeps the one program-wide state behind G(). NeuerGlobalerZustand destroys it, so references
 * taken earlier from G() no longer point at a live object.
 */
#include "core/Global.h"

namespace {
std::unique_ptr<GlobalerZustand>& instanz()
{
    static std::unique_ptr<GlobalerZustand> z = std::make_unique<GlobalerZustand>();
    return z;
}
} // namespace

GlobalerZustand& G() { return *instanz(); }

GlobalerZustand& NeuerGlobalerZustand()
{
    instanz() = std::make_unique<GlobalerZustand>();
    return *instanz();
}
