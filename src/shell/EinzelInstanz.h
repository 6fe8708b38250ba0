#pragma once

// Only one copy of the program may work on the user's data at a time. The first start takes a lock
// file in the user's runtime folder and keeps it until it ends; a lock left behind by a program that
// died is taken over.

#include <QString>
#include <memory>

class QLockFile;

class EinzelInstanz {
public:
    // `ordner`: where the lock lives; empty for the user's runtime folder.
    explicit EinzelInstanz(const QString& ordner = {});
    ~EinzelInstanz();
    EinzelInstanz(const EinzelInstanz&) = delete;
    EinzelInstanz& operator=(const EinzelInstanz&) = delete;

    // True when this process now holds the lock (or held it already).
    bool sichern();
    QString sperrDatei() const { return m_pfad; }

private:
    QString m_pfad;
    std::unique_ptr<QLockFile> m_sperre;
};

// The text of the message shown by a second start: the program title, " ist bereits gestartet!",
// a line break and "Das Programm kann nur einmal gestartet werden!".
QString ZweiteInstanzMeldung();
