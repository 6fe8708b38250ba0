#pragma once

// File names made from texts of the user or of imported files.

#include <QString>

// "/" becomes "-", the characters < > ? " : | \ * are removed, the result is trimmed. So that a title
// can never name another folder or a hidden file, control characters and leading dots go too, and
// the name is cut so that it and the extension `endung` that follows it fit in 255 bytes of UTF-8
// (the longest file name the file systems take). The result is the name followed by `endung`;
// empty (without the extension) when nothing of the text is left.
QString DateinameAusText(const QString& text, const QString& endung = {});
