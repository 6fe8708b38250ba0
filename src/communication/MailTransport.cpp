/*
 * Checks a mail and the SMTP settings, turns them into one libcurl SMTP transfer and, after a
 * successful send, logs one record per recipient. VerschickeMail drives the path: it checks server
 * name, port, sender and every recipient, reads all attachments, asks before a send without TLS,
 * then lets PlaneVersand fix the recipient kinds and the envelope. Header text passes through
 * OhneZeilenumbruch, KodiereKopfText and KodiereAdresse, while body and attachments become a curl
 * MIME tree. The small holders in the anonymous namespace free curl's lists, MIME tree and handle
 * when VerschickeMail returns. Failures become German text through MailFehlerText, and only a
 * success reaches ProtokolliereMail.
 */
#include "communication/MailTransport.h"

#include <curl/curl.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>
#include <cmath>
#include <memory>

#include "core/Global.h"
#include "core/IDListen.h"
#include "core/Texte.h"

namespace {

const QString Anfuehrung = QStringLiteral("\"");

// True only when every UTF-16 unit lies in 0x20..0x7E, so a tab, CR, LF or any non-ASCII character
// makes it false; an empty text counts as true.
bool IstDruckbaresAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

// A host name, an IPv4 address or an IPv6 address; nothing that could change the URL.
bool IstGueltigerServername(const QString& name)
{
    // The host form has 1 to 253 characters, starts and ends with a letter or digit, and admits
    // only letters, digits, dots and hyphens between; "mail.example.org" matches, "-mail" and
    // "a/b" do not.
    static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9.-]{0,251}[A-Za-z0-9])?$"));
    // An IPv6 candidate must also contain a colon (checked in the return) and holds only hex
    // digits, colons and dots, 2 to 45 characters, which admits a dotted IPv4 tail as in
    // ::ffff:192.0.2.1.
    static const QRegularExpression ipv6(QStringLiteral("^[0-9A-Fa-f:.]{2,45}$"));
    return host.match(name).hasMatch() || (name.contains(u':') && ipv6.match(name).hasMatch());
}

// Returns 0 for anything that is not a whole number in 1..65535 after trimming, so callers treat 0
// as invalid; " 587 " gives 587, "70000" and "abc" give 0.
int PortNummer(const QString& text)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    return ok && port > 0 && port <= 65535 ? port : 0;
}

// Owns a curl string list: curl_slist_append returns the new head, which Add stores, and the
// destructor frees every appended line. The easy handle keeps only the pointer, so the holder must
// live until curl_easy_perform returns.
struct CurlListe {
    curl_slist* liste = nullptr;
    ~CurlListe() { curl_slist_free_all(liste); }
    void Add(const QByteArray& zeile) { liste = curl_slist_append(liste, zeile.constData()); }
};

// Owns the MIME tree; curl_mime_free releases it with all its parts and the header lists handed to
// them with ownership.
struct CurlMime {
    curl_mime* mime = nullptr;
    ~CurlMime() { curl_mime_free(mime); }
};

// The handle is created at construction and may be null when curl_easy_init fails, which
// VerschickeMail checks before any option is set.
struct CurlHandle {
    CURL* curl = curl_easy_init();
    ~CurlHandle() { curl_easy_cleanup(curl); }
};

// Percent-encodes the UTF-8 bytes of every character outside the unreserved URL set, the form an
// RFC 2231 value needs; "Übung.pdf" becomes "%C3%9Cbung.pdf".
QByteArray ProzentKodiert(const QString& name)
{
    return QUrl::toPercentEncoding(name);
}

// Content-Disposition and Content-Type of an attachment with its file name: plain when it is
// simple ASCII, else as RFC 2231 parameter plus an encoded word for older programs.
void SetzeAnhangKoepfe(curl_mimepart* teil, const QString& dateiname, const QString& mimeTyp)
{
    // Line breaks are dropped first so that a file name cannot begin a new header line.
    const QString bereinigt = OhneZeilenumbruch(dateiname);
    QByteArray name;
    QByteArray zusatz;
    // A quote or backslash would need escaping inside the quoted name, so such names take the
    // encoded branch as well, e.g. a"b.pdf.
    if (IstDruckbaresAscii(bereinigt) && !bereinigt.contains(u'"') && !bereinigt.contains(u'\\')) {
        name = bereinigt.toLatin1();
    } else {
        // The quoted name then holds the encoded-word form for older readers, and filename*
        // carries the percent-encoded UTF-8, e.g. filename*=UTF-8''%C3%9Cbung.pdf for "Übung.pdf".
        name = KodiereKopfText(bereinigt);
        zusatz = "; filename*=UTF-8''" + ProzentKodiert(bereinigt);
    }
    // The last argument 1 to curl_mime_headers hands the list to the part, so it is freed together
    // with the MIME tree and needs no holder of its own.
    curl_slist* koepfe = nullptr;
    koepfe = curl_slist_append(
        koepfe, QByteArray("Content-Type: " + mimeTyp.toLatin1() + "; name=\"" + name + "\"").constData());
    koepfe = curl_slist_append(
        koepfe, QByteArray("Content-Disposition: attachment; filename=\"" + name + "\"" + zusatz).constData());
    curl_mime_headers(teil, koepfe, 1);
}

QString Domain(const QString& adresse)
{
    const int at = adresse.lastIndexOf(u'@');
    return at >= 0 ? adresse.mid(at + 1) : QStringLiteral("localhost");
}

} // namespace

// Server name and port are trimmed, the user name is not. An empty password in the settings record
// means the one stored under MailPasswortSchluessel in the secret store is used.
MailServerEinstellungen MailServerAusEinstellungen()
{
    const EinstellungsTyp& e = *G().Einstellungen;
    MailServerEinstellungen s;
    s.Servername = e.Servername.trimmed();
    s.Serverport = e.Serverport.trimmed();
    s.Username = e.Username;
    s.Passwort = e.Passwort.isEmpty() ? G().geheimnisse->lese(MailPasswortSchluessel) : e.Passwort;
    s.TLS = e.TLS;
    s.NurMailImEmpfaenger = e.NurMailImEmpfaenger;
    s.BCCEmpfaenger = e.BCCEmpfaenger;
    return s;
}

MailVersandPlan PlaneVersand(const QList<MailEmpfaenger>& empfaenger, bool bccBeiMehreren)
{
    MailVersandPlan plan;
    // The BCC rule needs at least two recipients: a single recipient keeps its given kind even
    // when bccBeiMehreren is set.
    const bool alleBlind = bccBeiMehreren && empfaenger.size() > 1;
    // e is a copy, so changing its kind leaves the caller's list as it was.
    for (MailEmpfaenger e : empfaenger) {
        if (alleBlind)
            e.Art = EmpfaengerArt::BCC;
        plan.Empfaenger << e;
        if (!plan.Umschlag.contains(e.Adresse, Qt::CaseInsensitive))
            plan.Umschlag << e.Adresse;
    }
    return plan;
}

QString OhneZeilenumbruch(const QString& text)
{
    QString r = text;
    r.remove(u'\r');
    r.remove(u'\n');
    return r;
}

QByteArray KodiereKopfText(const QString& text)
{
    const QString t = OhneZeilenumbruch(text);
    // Printable ASCII, including an empty text, goes out unchanged.
    if (IstDruckbaresAscii(t))
        return t.toLatin1();
    // An encoded word holds at most 75 characters: 45 bytes of UTF-8 give 60 of base64. Words are
    // cut between characters, never inside one.
    QByteArrayList woerter;
    // stueck gathers the UTF-8 bytes of the current word and is flushed before a character that
    // would push it past 45 bytes.
    QByteArray stueck;
    for (qsizetype i = 0; i < t.size(); ++i) {
        QString zeichen(t.at(i));
        // A high surrogate is joined with its following low surrogate, so a character outside the
        // BMP, four bytes in UTF-8, is never split across two words.
        if (t.at(i).isHighSurrogate() && i + 1 < t.size())
            zeichen += t.at(++i);
        const QByteArray utf8 = zeichen.toUtf8();
        // Worked case: 30 times "ü" (2 bytes each); after 22 characters stueck holds 44 bytes, the
        // 23rd would make 46, so the first word carries 44 bytes as 60 base64 characters (72 with
        // the frame) and the second word 16 bytes.
        if (stueck.size() + utf8.size() > 45) {
            woerter << "=?UTF-8?B?" + stueck.toBase64() + "?=";
            stueck.clear();
        }
        stueck += utf8;
    }
    if (!stueck.isEmpty())
        woerter << "=?UTF-8?B?" + stueck.toBase64() + "?=";
    // Words are separated by one space; whitespace between adjacent encoded words is dropped when
    // decoding, so the text reads back without gaps.
    return woerter.join(' ');
}

QByteArray KodiereAdresse(const QString& name, const QString& adresse)
{
    const QString n = OhneZeilenumbruch(name).trimmed();
    // The address goes out as Latin-1; VerschickeMail checks every address with IstEMailGueltig
    // before calling this.
    const QByteArray a = OhneZeilenumbruch(adresse).toLatin1();
    if (n.isEmpty())
        return a;
    QByteArray anzeige;
    if (IstDruckbaresAscii(n)) {
        QByteArray zitiert;
        for (const QChar c : n) {
            if (c == u'"' || c == u'\\')
                zitiert += '\\';
            zitiert += static_cast<char>(c.unicode());
        }
        anzeige = '"' + zitiert + '"';
    } else {
        // Encoded words may not stand inside quotes, so a non-ASCII name stays unquoted.
        anzeige = KodiereKopfText(n);
    }
    return anzeige + " <" + a + ">";
}

QByteArray MailDatum(const QDateTime& zeit)
{
    // The C locale keeps day and month names in English, as the mail date format needs, whatever
    // the user's locale.
    const QLocale c = QLocale::c();
    // The offset comes from the given time itself: +3600 s gives versatz 60, printed +0100; -16200
    // s gives -270, printed -0430.
    const int versatz = zeit.offsetFromUtc() / 60;
    const int betrag = std::abs(versatz);
    return (c.toString(zeit, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss "))
        + QString::asprintf("%c%02d%02d", versatz < 0 ? '-' : '+', betrag / 60, betrag % 60))
        .toLatin1();
}

QString KlartextFrage()
{
    return QString::fromUtf8("Die Verbindung zum Mailserver ist nicht durch TLS geschützt. Wenn der Server keine "
                             "Verschlüsselung anbietet, werden Benutzername, Passwort und E-Mail unverschlüsselt "
                             "übertragen.\r\rTrotzdem verschicken?");
}

// Known server reply codes are checked before curl codes, so a 535 gives the login text whatever
// curl reported; only when no listed reply code is present does the curl code choose the reason.
// The server code, when passed, is appended after an empty line.
QString MailFehlerText(
    int curlCode, long antwortCode, const QString& serverAntwort, const QString& server, const QString& port)
{
    QString grund;
    // The server's reply code says most about a refused mail.
    if (antwortCode == 535 || antwortCode == 534 || antwortCode == 530 || curlCode == CURLE_LOGIN_DENIED)
        grund = QString::fromUtf8("Der Mailserver hat die Anmeldung abgelehnt. Bitte Benutzername und Passwort in "
                                  "den Einstellungen prüfen.");
    else if (antwortCode == 550 || antwortCode == 551 || antwortCode == 553)
        grund = QString::fromUtf8("Der Mailserver hat einen Empfänger oder den Absender abgelehnt.");
    else if (antwortCode == 552)
        grund = QString::fromUtf8("Die E-Mail ist für den Mailserver zu groß.");
    else if (antwortCode == 554)
        grund = QString::fromUtf8("Der Mailserver hat die E-Mail abgelehnt.");
    else if (antwortCode == 421 || antwortCode == 450 || antwortCode == 451 || antwortCode == 452)
        grund = QString::fromUtf8("Der Mailserver kann die E-Mail zurzeit nicht annehmen. Bitte später noch "
                                  "einmal versuchen.");
    else {
        // Reached when the reply code is 0 or not listed, for instance when the connection never
        // got as far as a reply.
        switch (curlCode) {
        case CURLE_COULDNT_RESOLVE_HOST:
            grund = QString::fromUtf8("Der Mailserver \"%1\" wurde nicht gefunden. Bitte den Servernamen in den "
                                      "Einstellungen und die Internetverbindung prüfen.")
                        .arg(server);
            break;
        case CURLE_COULDNT_CONNECT:
            grund = QString::fromUtf8("Es konnte keine Verbindung zum Mailserver \"%1\" über Port %2 hergestellt "
                                      "werden.")
                        .arg(server, port);
            break;
        case CURLE_OPERATION_TIMEDOUT:
            grund = QString::fromUtf8("Der Mailserver antwortet nicht (Zeitüberschreitung).");
            break;
        case CURLE_USE_SSL_FAILED:
            grund = QString::fromUtf8("Der Mailserver bietet keine verschlüsselte Verbindung (TLS) an.");
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
            grund = QString::fromUtf8("Das Zertifikat des Mailservers ist nicht gültig; die Verbindung wurde aus "
                                      "Sicherheitsgründen abgebrochen.");
            break;
        case CURLE_SSL_CONNECT_ERROR:
            grund = QString::fromUtf8("Die verschlüsselte Verbindung (TLS) zum Mailserver konnte nicht aufgebaut "
                                      "werden.");
            break;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_WEIRD_SERVER_REPLY:
            grund = QString::fromUtf8("Die Verbindung zum Mailserver wurde unterbrochen.");
            break;
        // Any code not listed falls back to curl's own message, so an unknown failure still names
        // a cause.
        default:
            grund = QString::fromUtf8("Beim Versand ist ein Fehler aufgetreten (%1).")
                        .arg(QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(curlCode))));
        }
    }
    QString text = QString::fromUtf8("Die E-Mail konnte nicht verschickt werden!\r\r") + grund;
    // VerschickeMail passes only the numeric reply code as text, so the suffix reads "Code 550".
    if (!serverAntwort.isEmpty())
        text += QString::fromUtf8("\r\rAntwort des Mailservers: Code ") + serverAntwort;
    return text;
}

// Counts whole calendar days from 30.12.1899 and adds the time of day as fraction, ignoring the
// zone offset; 02.01.2026 03:04 gives 46024 + 184/1440 ≈ 46024.1278.
TDateTime AlsTDateTime(const QDateTime& zeit)
{
    const QDateTime basis(QDate(1899, 12, 30), QTime(0, 0), zeit.timeZone());
    const qint64 tage = basis.date().daysTo(zeit.date());
    return static_cast<double>(tage) + zeit.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime AusTDateTime(TDateTime wert)
{
    // floor keeps values below zero right: -0.25 gives day -1 and fraction 0.75, i.e. 29.12.1899
    // 18:00.
    const double tage = std::floor(wert);
    // Rounding to whole milliseconds absorbs the floating-point error, so a value written by
    // AlsTDateTime reads back to the same millisecond.
    const qint64 ms = std::llround((wert - tage) * 86400000.0);
    return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(tage)), QTime(0, 0)).addMSecs(ms);
}

// Loads the whole log, appends one record per recipient with IDs from NextID and saves once; the
// result is false only when saving reports Fehler. The display text falls back to the address when
// Anzeige is empty.
bool ProtokolliereMail(const MailNachricht& mail, const QList<MailEmpfaenger>& empfaenger, const QDateTime& zeit)
{
    QStringList namen;
    // Only file names go into the log, not directories, joined by ", " for every record.
    for (const QString& pfad : mail.Anhaenge)
        namen << QFileInfo(pfad).fileName();
    TMailVersandList log;
    log.Laden(".ntx", G().DatenVerzeichnis);
    for (const MailEmpfaenger& e : empfaenger) {
        MailVersandTyp m = NullRecord<MailVersandTyp>();
        m.ID = log.NextID();
        m.Empfaenger.setText(e.Anzeige.isEmpty() ? e.Adresse : e.Anzeige);
        m.MailAdresse.setText(e.Adresse);
        m.Typ = e.Art;
        m.VersandtAm = AlsTDateTime(zeit);
        m.Betreff.setText(OhneZeilenumbruch(mail.Betreff));
        m.Dateianhaenge.setText(namen.join(QStringLiteral(", ")));
        log.Add(m);
    }
    return log.Speichern(".ntx") != SpeicherErgebnis::Fehler;
}

bool VerschickeMail(
    const MailNachricht& mail, const MailServerEinstellungen& server, QDateTime& zeitpunkt, QString& fehler)
{
    // fehler is cleared first, so a No at the TLS question returns false with an empty fehler.
    fehler.clear();
    // The checks run in order and the first failure returns; nothing goes out before all of them
    // pass.
    if (server.Servername.isEmpty() || server.Serverport.isEmpty()) {
        fehler = QStringLiteral("Es liegen keine Mail-Einstellungen vor!");
        return false;
    }
    if (!IstGueltigerServername(server.Servername)) {
        fehler = QString::fromUtf8("Der Servername \"%1\" ist ungültig!").arg(OhneZeilenumbruch(server.Servername));
        return false;
    }
    const int port = PortNummer(server.Serverport);
    if (port == 0) {
        fehler = QString::fromUtf8("Der Serverport \"%1\" ist ungültig!").arg(OhneZeilenumbruch(server.Serverport));
        return false;
    }
    if (!IstEMailGueltig(mail.AbsenderAdresse)) {
        fehler = QString::fromUtf8("Die Mail-Adresse des Absenders \"%1\" ist so nicht korrekt!\rBitte die Daten "
                                   "des Ansprechpartners prüfen.")
                     .arg(OhneZeilenumbruch(mail.AbsenderAdresse));
        return false;
    }
    if (mail.Empfaenger.isEmpty()) {
        fehler = QString::fromUtf8("Die E-Mail hat keinen Empfänger!");
        return false;
    }
    for (const MailEmpfaenger& e : mail.Empfaenger) {
        if (!IstEMailGueltig(e.Adresse)) {
            fehler = QString::fromUtf8("Die Mail-Adresse \"%1\" ist so nicht korrekt!\rDie E-Mail wurde nicht "
                                       "verschickt.")
                         .arg(OhneZeilenumbruch(e.Adresse));
            return false;
        }
    }

    // Attachments are read before anything goes out, so that a missing file stops the send.
    QList<QByteArray> anhangDaten;
    // anhangDaten keeps the order of mail.Anhaenge; the MIME loop below pairs the two by index.
    for (const QString& pfad : mail.Anhaenge) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) {
            fehler = QString::fromUtf8("Die Datei \"%1\" konnte nicht gelesen werden!\rDie E-Mail wurde nicht "
                                       "verschickt.")
                         .arg(pfad);
            return false;
        }
        anhangDaten << f.readAll();
    }

    // The question comes after all checks, so it is asked only for a mail that could actually go
    // out.
    if (!server.TLS && !Meldungen().frage(KlartextFrage()))
        return false;

    const MailVersandPlan plan = PlaneVersand(mail.Empfaenger, server.BCCEmpfaenger);
    // The time is taken once, so the Date header, zeitpunkt and the log records all carry the same
    // moment.
    const QDateTime jetzt = Jetzt();

    CurlHandle h;
    if (!h.curl) {
        fehler = QStringLiteral("Die E-Mail konnte nicht verschickt werden!");
        return false;
    }
    CURL* curl = h.curl;

    // Port 465 is implicit TLS; every other port starts plain and switches with STARTTLS.
    const bool implizitTLS = server.TLS && port == 465;
    QString host = server.Servername;
    // An IPv6 literal needs brackets in the URL, so "::1" becomes "[::1]"; a name that passed the
    // host pattern never holds a colon.
    if (host.contains(u':'))
        host = '[' + host + ']';
    const QByteArray url = QString("%1://%2:%3").arg(implizitTLS ? "smtps" : "smtp", host).arg(port).toLatin1();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Restricts the handle to SMTP and SMTPS.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // With TLS set the transfer fails unless TLS is in place; without it STARTTLS is still tried,
    // but a plain connection is accepted, which is what KlartextFrage warns about.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(server.TLS ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    // Peer certificate and host name are both verified.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // 30 seconds to connect and 10 minutes for the whole transfer, attachments included.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 600L);
    // Keeps curl from using signals for its timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);

    const QByteArray user = OhneZeilenumbruch(server.Username).toUtf8();
    const QByteArray passwort = server.Passwort.toUtf8();
    // Without a user name no login is attempted, even when a password is set.
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, passwort.constData());
    }

    // MAIL FROM and every RCPT address go in angle brackets.
    const QByteArray von = "<" + mail.AbsenderAdresse.toLatin1() + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, von.constData());
    CurlListe rcpt;
    for (const QString& a : plan.Umschlag)
        rcpt.Add("<" + a.toLatin1() + ">");
    // Recipients come from the deduplicated envelope, so BCC addresses are delivered although they
    // appear in no header.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt.liste);

    // Headers. Blind copies get no header at all.
    CurlListe koepfe;
    koepfe.Add("Date: " + MailDatum(jetzt));
    koepfe.Add("From: " + KodiereAdresse(mail.AbsenderName, mail.AbsenderAdresse));
    QByteArrayList an;
    QByteArrayList cc;
    for (const MailEmpfaenger& e : plan.Empfaenger) {
        // NurMailImEmpfaenger drops display names, so To and Cc show bare addresses.
        const QByteArray text = KodiereAdresse(server.NurMailImEmpfaenger ? QString() : e.Name, e.Adresse);
        // BCC recipients match neither branch and are written into no header.
        if (e.Art == EmpfaengerArt::An)
            an << text;
        else if (e.Art == EmpfaengerArt::CC)
            cc << text;
    }
    // When every recipient is blind there is neither To nor Cc, so the empty group
    // undisclosed-recipients:; is written as To.
    if (!an.isEmpty())
        koepfe.Add("To: " + an.join(", "));
    else if (cc.isEmpty())
        koepfe.Add("To: undisclosed-recipients:;");
    if (!cc.isEmpty())
        koepfe.Add("Cc: " + cc.join(", "));
    koepfe.Add("Subject: " + KodiereKopfText(mail.Betreff));
    // A fresh UUID left of the at sign and the sender's domain right of it.
    koepfe.Add("Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@"
        + Domain(mail.AbsenderAdresse).toLatin1() + ">");
    if (mail.Empfangsbestaetigung)
        koepfe.Add("Disposition-Notification-To: " + KodiereAdresse(mail.AbsenderName, mail.AbsenderAdresse));
    koepfe.Add("X-Mailer: Nautex");
    // For an SMTP MIME transfer this list supplies the top-level mail headers.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, koepfe.liste);

    // Body: the text, then each attachment.
    CurlMime mime;
    // The tree is bound to this handle and freed by CurlMime when the function returns.
    mime.mime = curl_mime_init(curl);
    curl_mimepart* text = curl_mime_addpart(mime.mime);
    // Lines are joined with CRLF and end with one; quoted-printable then keeps long lines and
    // non-ASCII bytes within SMTP limits.
    const QByteArray inhalt = mail.Zeilen.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    curl_mime_data(text, inhalt.constData(), static_cast<size_t>(inhalt.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    const QMimeDatabase mimeDb;
    // Index i matches anhangDaten, which was filled in the same order.
    for (qsizetype i = 0; i < mail.Anhaenge.size(); ++i) {
        const QByteArray& daten = anhangDaten.at(i);
        curl_mimepart* teil = curl_mime_addpart(mime.mime);
        curl_mime_data(teil, daten.constData(), static_cast<size_t>(daten.size()));
        curl_mime_encoder(teil, "base64");
        const QFileInfo info(mail.Anhaenge.at(i));
        // QMimeDatabase picks the MIME type from the file's name and content.
        SetzeAnhangKoepfe(teil, info.fileName(), mimeDb.mimeTypeForFile(info).name());
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.mime);

    // No verbose trace, since it would carry the login; the reply code tells the reason.
    const CURLcode ergebnis = curl_easy_perform(curl);
    if (ergebnis != CURLE_OK) {
        long antwortCode = 0;
        // The last reply code the server sent; stays 0 when none arrived.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &antwortCode);
        // Only codes from 400 up are shown as the server's answer.
        fehler = MailFehlerText(ergebnis, antwortCode, antwortCode >= 400 ? QString::number(antwortCode) : QString(),
            server.Servername, QString::number(port));
        return false;
    }

    // zeitpunkt changes only on success.
    zeitpunkt = jetzt;
    // The log gets the plan's recipients, so each record holds the kind actually used, e.g. BCC
    // after the rule.
    ProtokolliereMail(mail, plan.Empfaenger, jetzt);
    return true;
}
