/*
 * Writes the console fallback messages to stderr, each line prefixed with its kind. Questions are
 * printed as well and always answered No.
 */
#include "core/Seams.h"

#include <cstdio>

namespace {
void schreibe(const char* art, const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", art, text.toLocal8Bit().constData());
}
} // namespace

void KonsolenMeldungen::fehler(const QString& text) { schreibe("Fehler", text); }
void KonsolenMeldungen::warnung(const QString& text) { schreibe("Warnung", text); }
void KonsolenMeldungen::information(const QString& text) { schreibe("Info", text); }
bool KonsolenMeldungen::frage(const QString& text)
{
    schreibe("Frage", text);
    return false;
}
