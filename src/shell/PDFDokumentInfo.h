#pragma once

// The document information of a saved PDF file (title, subject, author, creator, producer,
// keywords). Qt's PDF writer sets only the title and the creator itself, so the whole dictionary is
// written afterwards as an incremental update: a new version of the information object and a short
// cross-reference section are appended, the writer's bytes stay as they are.

#include <QByteArray>
#include <QString>

struct TPDFDocumentInfo {
    QString Creator;
    QString Producer;
    QString Author;
    QString Subject;
    QString Title;
    QString Keywords;
};

// The PDF with `info` as its information dictionary; a creation date the file had is kept. The
// input comes back unchanged when its trailer cannot be read (not a classic cross-reference table).
QByteArray SetzePDFDokumentInfo(const QByteArray& pdf, const TPDFDocumentInfo& info);

// A PDF text string: "()" when empty, otherwise UTF-16BE with byte-order mark in hex notation, so
// that any title (umlauts, parentheses, backslashes) is taken literally.
QByteArray PDFTextString(const QString& text);
