#pragma once

// Starts the test SMTP server (smtp_server.py, aiosmtpd) on 127.0.0.1 and reads what it received.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

class SmtpTestServer {
public:
    // With a user name the server requires that login.
    explicit SmtpTestServer(const QString& benutzer = {}, const QString& passwort = {})
    {
        // The script lies beside the tests; "data" need not exist, so the path is cleaned as text.
        QStringList argumente {
            QDir::cleanPath(QStringLiteral(NAUTEX_TEST_DATA_DIR "/../smtp_server.py")), m_ablage.path()};
        if (!benutzer.isEmpty())
            argumente << benutzer << passwort;
        const QString python
            = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
        m_prozess.setProcessChannelMode(QProcess::SeparateChannels);
        m_prozess.start(python, argumente);
        if (!m_prozess.waitForStarted(20000))
            return;
        while (!m_prozess.canReadLine() && m_prozess.state() == QProcess::Running)
            m_prozess.waitForReadyRead(20000);
        m_port = m_prozess.readLine().trimmed().toInt();
    }
    ~SmtpTestServer() { Stoppe(); }

    int Port() const { return m_port; }
    QString Ablage() const { return m_ablage.path(); }

    void Stoppe()
    {
        if (m_prozess.state() == QProcess::NotRunning)
            return;
        m_prozess.closeWriteChannel(); // the server ends when its input closes
        if (!m_prozess.waitForFinished(20000)) {
            m_prozess.kill();
            m_prozess.waitForFinished(5000);
        }
    }

    // The number of mails received so far.
    int Anzahl() const { return static_cast<int>(QDir(m_ablage.path()).entryList({"*.json"}, QDir::Files).size()); }

    // What the server stored about mail n (from 1).
    QJsonObject Mail(int n) const
    {
        QFile f(m_ablage.filePath(QString::number(n) + ".json"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    QByteArray Roh(int n) const
    {
        QFile f(m_ablage.filePath(QString::number(n) + ".eml"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_ablage;
    QProcess m_prozess;
    int m_port = 0;
};

inline QStringList AlsListe(const QJsonValue& wert)
{
    QStringList r;
    for (const QJsonValue& v : wert.toArray())
        r << v.toString();
    return r;
}
