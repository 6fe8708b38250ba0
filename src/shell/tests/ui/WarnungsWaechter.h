/*
 * The constructor points the static s_meldungen at this instance's list and installs behandle,
 * keeping the previous handler. The destructor puts that handler back. The statics serve one guard
 * at a time, so a newer guard takes them over.
 */
#pragma once

// Collects every Qt warning, critical and fatal message while it lives; smoke tests fail on any.

#include <QStringList>
#include <QtGlobal>

class WarnungsWaechter {
public:
    WarnungsWaechter()
    {
        s_meldungen = &m_meldungen;
        s_vorher = qInstallMessageHandler(&WarnungsWaechter::behandle);
    }
    ~WarnungsWaechter()
    {
        qInstallMessageHandler(s_vorher);
        s_meldungen = nullptr;
    }
    WarnungsWaechter(const WarnungsWaechter&) = delete;
    WarnungsWaechter& operator=(const WarnungsWaechter&) = delete;

    const QStringList& meldungen() const { return m_meldungen; }

private:
    static void behandle(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
    {
        // Other message types, and all messages once no guard is live, go on to the previous
        // handler.
        if (s_meldungen && (typ == QtWarningMsg || typ == QtCriticalMsg || typ == QtFatalMsg))
            s_meldungen->append(text);
        else if (s_vorher)
            s_vorher(typ, kontext, text);
    }

    QStringList m_meldungen;
    static inline QStringList* s_meldungen = nullptr;
    static inline QtMessageHandler s_vorher = nullptr;
};
