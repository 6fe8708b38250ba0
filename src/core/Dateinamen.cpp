/*
 * Turns a free text into one file-name component followed by an extension, cutting it by UTF-8
 * bytes rather than by characters.
 */
#include "core/Dateinamen.h"

namespace {
constexpr int MaxDateinamenBytes = 255;

// The longest front of the text whose UTF-8 form fits in the given bytes; never splits a character.
QString HoechstensBytes(const QString& text, int bytes)
{
    int belegt = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is measured and kept as one unit, so a character outside the basic
        // plane, four bytes in UTF-8, is never cut in half.
        const bool paar = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const int laenge = paar ? 2 : 1;
        const int n = static_cast<int>(text.mid(i, laenge).toUtf8().size());
        if (belegt + n > bytes)
            break;
        belegt += n;
        i += laenge;
    }
    return text.left(i);
}
} // namespace

QString DateinameAusText(const QString& text, const QString& endung)
{
    static const QString verboten = QStringLiteral("<>?\":|\\*");
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'/')
            ergebnis += u'-';
        else if (!verboten.contains(c) && c.category() != QChar::Other_Control)
            ergebnis += c;
    }
    ergebnis = ergebnis.trimmed();
    while (ergebnis.startsWith(u'.'))
        ergebnis = ergebnis.mid(1).trimmed();
    // With the extension ".ntx", four bytes, 251 bytes remain for the name; trimming again after
    // the cut drops a blank left at the new end.
    const int platz = MaxDateinamenBytes - static_cast<int>(endung.toUtf8().size());
    ergebnis = HoechstensBytes(ergebnis, platz).trimmed();
    return ergebnis.isEmpty() ? QString() : ergebnis + endung;
}
