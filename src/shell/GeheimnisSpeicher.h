#pragma once

// Passwords in the desktop's secret store (Secret Service, KWallet) through QtKeychain. Where no
// store answers, they go to a file beside the settings file that only the user may read; the user
// is warned once, when that file is created.

#include <QString>
#include <map>
#include <memory>

#include "core/Seams.h"

namespace QKeychain {
class Job;
}

class TGeheimnisSpeicher final : public IGeheimnisSpeicher {
public:
    // `dienst` names the program in the secret store. Without `mitSchluesselbund` only the file is
    // used (systems known to have no secret store, and tests).
    TGeheimnisSpeicher(QString dienst, QString ersatzDatei, bool mitSchluesselbund = true);

    QString lese(const QString& schluessel) override;
    bool schreibe(const QString& schluessel, const QString& wert) override;
    void loesche(const QString& schluessel) override;

    const QString& ersatzDatei() const { return m_ersatzDatei; }

private:
    enum class Ergebnis { Ok, NichtGefunden, NichtVerfuegbar };
    Ergebnis fuehreAus(QKeychain::Job* job);

    bool leseDatei(const QString& schluessel, QString& wert) const;
    bool schreibeDatei(const QString& schluessel, const QString* wert); // nullptr removes the key

    QString m_dienst;
    QString m_ersatzDatei;
    bool m_schluesselbund;
    std::map<QString, QString> m_bekannt; // values read or written this run
};

// The store for this installation: service "Nautex", fallback file "Nautex-Geheimnisse.ini" in the
// data directory.
std::unique_ptr<IGeheimnisSpeicher> ErstelleGeheimnisSpeicher();
