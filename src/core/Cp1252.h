#pragma once

#include <QByteArray>
#include <QString>

// The data files and the program's own exchange files hold text in the Windows-1252 code page.
// A table lookup is far faster than a QStringDecoder per short text.
namespace Cp1252 {

QString decode(const char* data, qsizetype len);
inline QString decode(const QByteArray& b) { return decode(b.constData(), b.size()); }

// Characters the code page cannot hold become "?".
QByteArray encode(const QString& text);

// The code page byte for one character, or '?' when it has none.
char encodeChar(QChar c);

} // namespace Cp1252
