#pragma once

// The logic never opens a window. Messages, questions, progress and the clock go through these
// small interfaces; the shell installs Qt implementations, tests install recording ones.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <optional>

class IMeldungen {
public:
    virtual ~IMeldungen() = default;
    virtual void fehler(const QString& text) = 0;      // error box with OK
    virtual void warnung(const QString& text) = 0;     // warning box with OK
    virtual void information(const QString& text) = 0; // information box with OK
    virtual bool frage(const QString& text) = 0;       // Yes/No question; true for Yes
};

class IFortschritt {
public:
    virtual ~IFortschritt() = default;
    // Shows the progress display captioned "Fortschritt" with a status line; maximum steps.
    virtual void beginne(const QString& status, int maximum) = 0;
    virtual void schritt(int position, const QString& status) = 0;
    virtual void ende() = 0;
};

class IUhr {
public:
    virtual ~IUhr() = default;
    virtual QDateTime jetzt() const = 0;
    QDate heute() const { return jetzt().date(); }
};

// Passwords never go into the settings file: the shell keeps them in the desktop's secret store
// (or a file readable by the user only). Keys name the secret, e.g. "E-Mail/Passwort".
class IGeheimnisSpeicher {
public:
    virtual ~IGeheimnisSpeicher() = default;
    virtual QString lese(const QString& schluessel) = 0; // empty when none is stored
    virtual bool schreibe(const QString& schluessel, const QString& wert) = 0;
    virtual void loesche(const QString& schluessel) = 0;
};

// The names of the installed printers; nullopt when the platform cannot be asked.
class IDruckerListe {
public:
    virtual ~IDruckerListe() = default;
    virtual std::optional<QStringList> namen() = 0;
};

// Used until the shell installs its windows: messages go to stderr, questions answer No.
class KonsolenMeldungen final : public IMeldungen {
public:
    void fehler(const QString& text) override;
    void warnung(const QString& text) override;
    void information(const QString& text) override;
    bool frage(const QString& text) override;
};

class StilleFortschritt final : public IFortschritt {
public:
    void beginne(const QString&, int) override {}
    void schritt(int, const QString&) override {}
    void ende() override {}
};

class SystemUhr final : public IUhr {
public:
    QDateTime jetzt() const override { return QDateTime::currentDateTime(); }
};

// For tests: records every message as "Fehler: text", "Warnung: text", "Info: text",
// "Frage: text" and answers questions from a queue (No when the queue is empty).
class AufzeichnendeMeldungen final : public IMeldungen {
public:
    QStringList eintraege;
    std::deque<bool> antworten;
    void fehler(const QString& text) override { eintraege << "Fehler: " + text; }
    void warnung(const QString& text) override { eintraege << "Warnung: " + text; }
    void information(const QString& text) override { eintraege << "Info: " + text; }
    bool frage(const QString& text) override
    {
        eintraege << "Frage: " + text;
        if (antworten.empty())
            return false;
        const bool a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

class AufzeichnenderFortschritt final : public IFortschritt {
public:
    QStringList eintraege;
    int maximum = 0;
    int position = 0;
    void beginne(const QString& status, int max) override
    {
        maximum = max;
        position = 0;
        eintraege << "Beginn: " + status;
    }
    void schritt(int pos, const QString& status) override
    {
        position = pos;
        eintraege << QString("%1: %2").arg(pos).arg(status);
    }
    void ende() override { eintraege << "Ende"; }
};

// Secrets held in memory only: the default until the shell installs its store, and for tests.
class SpeicherGeheimnisse final : public IGeheimnisSpeicher {
public:
    std::map<QString, QString> werte;
    QString lese(const QString& schluessel) override
    {
        const auto it = werte.find(schluessel);
        return it == werte.end() ? QString() : it->second;
    }
    bool schreibe(const QString& schluessel, const QString& wert) override
    {
        werte[schluessel] = wert;
        return true;
    }
    void loesche(const QString& schluessel) override { werte.erase(schluessel); }
};

// A fixed printer list; the default (no printers known) selects nothing and reports nothing.
class FesteDruckerListe final : public IDruckerListe {
public:
    std::optional<QStringList> liste = QStringList{};
    std::optional<QStringList> namen() override { return liste; }
};

class FesteUhr final : public IUhr {
public:
    explicit FesteUhr(QDateTime t) : zeit(std::move(t)) {}
    QDateTime zeit;
    QDateTime jetzt() const override { return zeit; }
};
