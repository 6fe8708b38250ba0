#pragma once

// The line reader of every import of an outside file (DSV lists, LENEX files): the whole file in
// memory, handed out one line at a time, with the DSV comment conventions. A LENEX document (a
// ".lef", or a file starting with an XML tag that names the LENEX root) is read by an XML parser
// into one normalised line per element (LenexXml.h); one the parser finds not well-formed falls
// back to the split of elements that touch on one line. Its two error reports are raised as EProtokollException, whose
// message is the whole German report that the import command shows.

#include <QByteArray>
#include <QString>
#include <exception>
#include <vector>

// The exception of every import: the message is the complete report for the user's error box.
class EProtokollException : public std::exception {
public:
    explicit EProtokollException(const QString& nachricht);
    const QString& Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// The import file cannot be opened. A subclass, so that the import commands, which catch
// EProtokollException around their reading, show it in their error box as well.
class EDateiNichtLesbar : public EProtokollException {
public:
    using EProtokollException::EProtokollException;
};

class TDateiEintraege {
public:
    TDateiEintraege() = default;

    // Loads ordner + name (joined as they stand; ordner ends in "/"). The messages name the file by
    // `name`. Raises EDateiNichtLesbar when the file cannot be read.
    void Laden(const QString& ordner, const QString& name);
    // The same for file contents already in memory (an unpacked archive entry, tests).
    void LadenAusDaten(const QByteArray& inhalt, const QString& name);

    void Reset() { FZeilenNummer = 0; }
    bool Eof() const { return FZeilenNummer >= Anzahl(); }

    // Writes the next line into `zeile` and advances the line counter. At the end of the file
    // `zeile` becomes empty, the counter stays and the result is false.
    //
    // Every line is decoded as UTF-8 when it is valid UTF-8 and as Windows-1252 otherwise, so the
    // caller's UTF-8 flag is accepted for its readers' sake but changes nothing. Characters outside
    // Windows-1252 stay as they are until a text is stored into a record field.
    //
    // LENEX mode: the line trimmed; result true. DSV mode: the first "REKORD:" with its value up to
    // the next ";" is cut out, comments "(* ... *)" are removed (also when they run over several
    // lines; the counter then ends behind the closing line) and the line is trimmed; the result is
    // true when a comment was closed. `fortsetzung` reads the line as inside an open comment.
    // A comment still open at the end of the file raises SyntaxFehler.
    bool ZeileEinlesen(QString& zeile, bool lenex = false, bool fortsetzung = false, bool utf8 = false);

    // "Falsches Format der Datei "<name>"!"
    [[noreturn]] void FalschesFormat() const;
    // "Fehler in der Datei "<name>" in Zeile <n>!" with the current counter, which right after
    // reading a line is that line's 1-based number.
    [[noreturn]] void SyntaxFehler() const;

    int ZeilenNummer() const { return FZeilenNummer; } // index of the next line, from 0
    int Anzahl() const { return static_cast<int>(FZeilen.size()); }
    const QString& Dateiname() const { return FDateiname; }
    // Line `index` (0-based) decoded and untouched by comment handling; empty outside the file.
    QString Zeile(int index) const;

private:
    struct Bereich {
        qsizetype anfang;
        qsizetype laenge;
    };

    void ZerlegeZeilen();
    void ZerlegeTextZeilen();
    void ZerlegeLenexZeilen();
    QString DekodierteZeile(int index, bool trimmen) const;
    void EntferneRekord(QString& zeile) const;
    bool EntferneKommentare(QString& zeile, bool offen);

    int FZeilenNummer = 0;
    QByteArray FInhalt;           // the file's bytes as UTF-8 or Windows-1252, byte-order mark removed
    QString FText;                // a normalised LENEX document; when set, FZeilen lie within it
    std::vector<Bereich> FZeilen; // the lines within FInhalt (or FText), without their line ends
    QString FDateiname;
};
