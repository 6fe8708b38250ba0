#pragma once

// Turns a LENEX document into one normalised line per element, read by a real XML parser: the
// declared encoding, a byte-order mark, single quotes, tags over several lines, whole documents on
// one line, comments, CDATA and character references are all taken care of here. Each element
// becomes '<TAG a="v" ...>', '<TAG a="v" ... />' or '</TAG>', indented by depth, values escaped
// again with MaskiereXML, characters outside Windows-1252 as "?", control characters as blanks.

#include <QByteArray>
#include <QString>
#include <optional>

// The lines joined by "\n"; none when the document is not well-formed.
std::optional<QString> NormalisiereLenexDokument(const QByteArray& roh);
