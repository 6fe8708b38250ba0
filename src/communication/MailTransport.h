#pragma once

// Sends one mail through the user's SMTP server (libcurl). The caller hands over the finished mail;
// the transport checks every address, builds the MIME message (UTF-8 text, encoded headers,
// attachments in base64), talks to the server and, after a successful send, writes one record per
// recipient into the mail log "Mailversand.ntx". A failed send writes nothing and explains the
// reason in German.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/Feldtypen.h"

// Recipient kinds of a mail.
namespace EmpfaengerArt {
constexpr Byte An = 1;
constexpr Byte CC = 2;
constexpr Byte BCC = 3;
} // namespace EmpfaengerArt

struct MailEmpfaenger {
    Byte Art = EmpfaengerArt::An;
    QString Name; // display name for the header ("Mutter von Anna Meier"); may be empty
    QString Adresse; // the bare address
    QString Anzeige; // the text the user saw in the recipient list (goes into the log)
};

struct MailNachricht {
    QString AbsenderName;
    QString AbsenderAdresse;
    QList<MailEmpfaenger> Empfaenger;
    QString Betreff;
    QStringList Zeilen; // body lines
    QStringList Anhaenge; // full paths
    bool Empfangsbestaetigung = false;
};

// The server part of the settings section "E-Mail".
struct MailServerEinstellungen {
    QString Servername;
    QString Serverport;
    QString Username;
    QString Passwort;
    bool TLS = false;
    bool NurMailImEmpfaenger = false;
    bool BCCEmpfaenger = false;
};

// From the settings record; the password comes from the secret store when the record holds none.
MailServerEinstellungen MailServerAusEinstellungen();

// What actually goes out: the recipients after the BCC rule, in list order.
struct MailVersandPlan {
    QList<MailEmpfaenger> Empfaenger; // kinds as sent
    QStringList Umschlag; // envelope addresses, each once
};

// The BCC rule: with `bccBeiMehreren` and more than one recipient, every recipient goes as blind
// copy. Addresses that occur twice go into the envelope once (compared ignoring case).
MailVersandPlan PlaneVersand(const QList<MailEmpfaenger>& empfaenger, bool bccBeiMehreren);

// Header helpers.
QString OhneZeilenumbruch(const QString& text); // removes CR and LF
// RFC 2047 "encoded-word" form (UTF-8, base64) when the text holds anything but printable ASCII;
// the text itself otherwise. Long texts become several words, each within the length limit.
QByteArray KodiereKopfText(const QString& text);
// "name <address>" with the name encoded or quoted as needed; the bare address without a name.
QByteArray KodiereAdresse(const QString& name, const QString& adresse);
// RFC 5322 date of the given local time ("Sat, 12 Dec 2026 18:30:00 +0100").
QByteArray MailDatum(const QDateTime& zeit);

// The German text of a failure: the curl code, the last reply code and reply text of the server.
QString MailFehlerText(
    int curlCode, long antwortCode, const QString& serverAntwort, const QString& server, const QString& port);

// Checks, sends and logs. `zeitpunkt` becomes the time of sending. On failure `fehler` holds the
// reason (German) and nothing is logged. With TLS off the user is asked first (message seam)
// whether login and mail may travel unencrypted; No cancels with an empty `fehler`.
bool VerschickeMail(
    const MailNachricht& mail, const MailServerEinstellungen& server, QDateTime& zeitpunkt, QString& fehler);

// Writes one mail-log record per recipient (display text, address, kind, time, subject, attachment
// file names) into "Mailversand.ntx".
bool ProtokolliereMail(const MailNachricht& mail, const QList<MailEmpfaenger>& empfaenger, const QDateTime& zeit);

// The question asked before a send without TLS.
QString KlartextFrage();

// Days since 30.12.1899 with the time as fraction, and back.
TDateTime AlsTDateTime(const QDateTime& zeit);
QDateTime AusTDateTime(TDateTime wert);
