#pragma once

// Readable texts in the failure messages of the tests.

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& liste, std::ostream* os)
{
    *os << '{';
    for (const QString& t : liste)
        *os << " \"" << t.toStdString() << '"';
    *os << " }";
}
