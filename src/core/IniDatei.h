#pragma once

// The settings file: the classic INI format in Windows-1252 with CRLF lines. Section and key names
// compare case-insensitively; the order of existing lines and unknown lines (comments) is kept.

#include <QString>
#include <QStringList>
#include <vector>

class TIniDatei {
public:
    TIniDatei() = default;
    // Reads the file when it exists; a missing file is an empty INI file.
    explicit TIniDatei(const QString& pfad);

    const QString& pfad() const { return m_pfad; }
    void setzeText(const QByteArray& inhalt); // parses a file image

    QString leseText(const QString& abschnitt, const QString& schluessel, const QString& vorgabe = {}) const;
    // A value that is not a whole number gives the default.
    int leseZahl(const QString& abschnitt, const QString& schluessel, int vorgabe) const;
    // Any whole number other than 0 is true; a value that is not a number gives the default.
    bool leseBool(const QString& abschnitt, const QString& schluessel, bool vorgabe) const;
    double leseFliesszahl(const QString& abschnitt, const QString& schluessel, double vorgabe) const;

    void schreibeText(const QString& abschnitt, const QString& schluessel, const QString& wert);
    void schreibeZahl(const QString& abschnitt, const QString& schluessel, int wert);
    void schreibeBool(const QString& abschnitt, const QString& schluessel, bool wert);
    void schreibeFliesszahl(const QString& abschnitt, const QString& schluessel, double wert);

    bool hatAbschnitt(const QString& abschnitt) const;
    bool hatSchluessel(const QString& abschnitt, const QString& schluessel) const;
    QStringList schluessel(const QString& abschnitt) const; // in file order
    QStringList abschnitte() const;
    void loescheSchluessel(const QString& abschnitt, const QString& schluessel);
    void loescheAbschnitt(const QString& abschnitt);

    QByteArray alsBytes() const;
    // Writes the whole file through a temporary file; false when it could not be written.
    bool speichern() const;
    bool speichern(const QString& pfad) const;

    // The INI file of the folder named like `name` but for case, or `name` itself.
    static QString findeDatei(const QString& ordner, const QString& name);

private:
    struct Zeile {
        QString schluessel; // empty for comments and blank lines
        QString wert;
        QString roh;        // the line as read, for lines that are not key=value
    };
    struct Abschnitt {
        QString name;       // empty for lines before the first section
        std::vector<Zeile> zeilen;
    };
    const Abschnitt* finde(const QString& abschnitt) const;
    Abschnitt& findeOderNeu(const QString& abschnitt);
    const Zeile* findeZeile(const QString& abschnitt, const QString& schluessel) const;

    QString m_pfad;
    std::vector<Abschnitt> m_abschnitte;
};
