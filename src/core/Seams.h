#pragma once

// The logic never opens a window. Messages, questions, progress and the clock go through these
// small interfaces; the shell installs Qt implementations, tests install recording ones.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <deque>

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

class FesteUhr final : public IUhr {
public:
    explicit FesteUhr(QDateTime t) : zeit(std::move(t)) {}
    QDateTime zeit;
    QDateTime jetzt() const override { return zeit; }
};
