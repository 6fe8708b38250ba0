/*
 * Tests the mail transport end to end against a local SMTP process. Each fixture run starts from
 * fresh global state: a temporary data directory, a recording message sink, a fixed clock and a
 * stored password. VerschickeMail is then called, and the test inspects three things: what the
 * server stored as JSON, the raw message, and the records appended to Mailversand.ntx. Server()
 * must be called for each send because it writes the port into the settings that
 * MailServerAusEinstellungen reads. Questions raised while sending are answered from
 * meldungen->antworten and recorded in meldungen->eintraege. The last two tests call the
 * header-encoding and TDateTime helpers directly.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "SmtpTestServer.h"
#include "communication/MailTransport.h"
#include "core/Global.h"
#include "core/IDListen.h"

namespace {

// Shared setup for the transport tests; each test gets its own data directory and attachment
// directory, both removed when the fixture is destroyed.
class MailTransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(daten.isValid());
        NeuerGlobalerZustand();
        // The trailing slash is required because file names such as "Mailversand.ntx" are appended
        // to DatenVerzeichnis without a separator.
        G().DatenVerzeichnis = daten.path() + "/";
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        // The raw pointer is taken before ownership moves into G(), so tests can still set answers
        // and read the recorded entries.
        meldungen = m.get();
        G().meldungen = std::move(m);
        G().uhr = std::make_unique<FesteUhr>(QDateTime(QDate(2026, 5, 14), QTime(18, 30)));
        // The password is written to the secret store under MailPasswortSchluessel; the servers
        // started with "verein"/"geh€im" accept only this pair, so the non-ASCII character also
        // checks how the password is passed to the server.
        G().geheimnisse->schreibe(MailPasswortSchluessel, QStringLiteral("geh€im"));
        auto& e = *G().Einstellungen;
        e.Servername = QStringLiteral("127.0.0.1");
        e.Username = QStringLiteral("verein");
        // With TLS off, sending asks whether to continue unencrypted, so each successful send
        // needs one true answer queued first.
        e.TLS = false;
    }

    MailServerEinstellungen Server(int port)
    {
        // The port is written into the global settings and the server description is then built
        // from those settings, so the two always agree.
        G().Einstellungen->Serverport = QString::number(port);
        return MailServerAusEinstellungen();
    }

    static MailNachricht Nachricht()
    {
        MailNachricht m;
        m.AbsenderName = QStringLiteral("Jörg Brünnich");
        m.AbsenderAdresse = QStringLiteral("meldewart@sv-nord.de");
        m.Betreff = QStringLiteral("Grüße zum Saisonstart – Übungsplan für Größere");
        m.Zeilen = {QStringLiteral("Hallo zusammen,"), QString(), QStringLiteral("anbei der Plan für Mai (äöüß €).")};
        return m;
    }

    QString PdfDatei()
    {
        // Every byte value, so that any damage by the encoding shows.
        QByteArray inhalt("%PDF-1.4\n");
        // 40 rounds of all 256 byte values give 10240 bytes between the "%PDF-1.4" header and the
        // "%%EOF" trailer.
        for (int runde = 0; runde < 40; ++runde)
            for (int b = 0; b < 256; ++b)
                inhalt += static_cast<char>(b);
        inhalt += "\n%%EOF\n";
        // The bytes are kept so the test can later compare them with the file the server decoded.
        pdfInhalt = inhalt;
        const QString pfad = anhaenge.filePath(QStringLiteral("Meldeergebnis Mai.pdf"));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }

    QByteArray LogBytes() const
    {
        QFile f(G().DatenVerzeichnis + "Mailversand.ntx");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir daten;
    QTemporaryDir anhaenge;
    QByteArray pdfInhalt;
    AufzeichnendeMeldungen* meldungen = nullptr;
};

TEST_F(MailTransportTest, ToCcBccUmlautSubjectAndPdfArriveIntactAndAreLogged)
{
    SmtpTestServer server(QStringLiteral("verein"), QStringLiteral("geh€im"));
    ASSERT_GT(server.Port(), 0);
    MailNachricht m = Nachricht();
    m.Empfaenger = {{EmpfaengerArt::An, QStringLiteral("Anna Müller"), QStringLiteral("anna@example.org"),
                        QStringLiteral("\"Anna Müller\" <anna@example.org>")},
        {EmpfaengerArt::CC, QStringLiteral("Mutter von Ben \"Benni\" Kurz"), QStringLiteral("mama.kurz@example.org"),
            QStringLiteral("mama.kurz@example.org")},
        {EmpfaengerArt::BCC, QString(), QStringLiteral("geheim@example.net"), QStringLiteral("geheim@example.net")}};
    m.Anhaenge = {PdfDatei()};
    m.Empfangsbestaetigung = true;
    // Only one answer is queued; the entry check below shows that exactly one question is asked.
    meldungen->antworten = {true}; // send without TLS

    QDateTime zeit;
    QString fehler;
    ASSERT_TRUE(VerschickeMail(m, Server(server.Port()), zeit, fehler)) << fehler.toStdString();
    EXPECT_EQ(fehler, QString());
    EXPECT_EQ(zeit, QDateTime(QDate(2026, 5, 14), QTime(18, 30)));
    EXPECT_EQ(meldungen->eintraege, QStringList {"Frage: " + KlartextFrage()});

    ASSERT_EQ(server.Anzahl(), 1);
    const QJsonObject mail = server.Mail(1);
    EXPECT_EQ(mail["von"].toString(), "meldewart@sv-nord.de");
    // The envelope lists all three addresses, the BCC one included, in recipient order.
    EXPECT_EQ(AlsListe(mail["an"]), (QStringList {"anna@example.org", "mama.kurz@example.org", "geheim@example.net"}));
    EXPECT_EQ(mail["login"].toString(), "verein"); // the password from the secret store was accepted

    const QJsonObject kopf = mail["kopf"].toObject();
    EXPECT_EQ(AlsListe(kopf["Subject"]), QStringList {m.Betreff});
    // The header is built from the name and the address, not from the recipient's fourth field;
    // that field is what the log stores as Empfaenger.
    EXPECT_EQ(AlsListe(kopf["From"]), QStringList {"Jörg Brünnich <meldewart@sv-nord.de>"});
    EXPECT_EQ(AlsListe(kopf["To"]), QStringList {"Anna Müller <anna@example.org>"});
    // A display name containing quotes is wrapped in quotes, and its inner quotes are escaped with
    // backslashes.
    EXPECT_EQ(AlsListe(kopf["Cc"]), QStringList {"\"Mutter von Ben \\\"Benni\\\" Kurz\" <mama.kurz@example.org>"});
    EXPECT_TRUE(kopf["Bcc"].toArray().isEmpty());
    // The BCC address appears only in the envelope; checking the raw message makes sure no header
    // carries it.
    EXPECT_FALSE(server.Roh(1).contains("geheim@example.net"));
    EXPECT_EQ(AlsListe(kopf["Date"]), QStringList {"Thu, 14 May 2026 18:30:00 +0200"});
    EXPECT_EQ(AlsListe(kopf["Disposition-Notification-To"]), QStringList {"Jörg Brünnich <meldewart@sv-nord.de>"});
    // The body lines are joined with CRLF and end with one more CRLF; the empty QString in Zeilen
    // becomes the blank second line.
    EXPECT_EQ(mail["text"].toString(), m.Zeilen.join("\r\n") + "\r\n");

    const QJsonArray anhaengeJson = mail["anhaenge"].toArray();
    ASSERT_EQ(anhaengeJson.size(), 1);
    const QJsonObject anhang = anhaengeJson[0].toObject();
    EXPECT_EQ(anhang["name"].toString(), "Meldeergebnis Mai.pdf");
    EXPECT_EQ(anhang["typ"].toString(), "application/pdf");
    QFile empfangen(anhang["datei"].toString());
    ASSERT_TRUE(empfangen.open(QIODevice::ReadOnly));
    EXPECT_EQ(empfangen.readAll(), pdfInhalt);

    // One 320-byte log record per recipient, in list order, with the kind each one went out as.
    const QByteArray log = LogBytes();
    // Three recipients give three records of 320 bytes each, so any change to the record layout
    // changes this size.
    ASSERT_EQ(log.size(), 3 * 320);
    TMailVersandList liste;
    ASSERT_TRUE(liste.Laden(".ntx", G().DatenVerzeichnis));
    ASSERT_EQ(liste.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(liste[i].ID, i + 1);
        // The recipients are An, CC and BCC in that order, so the kinds are expected to be stored
        // as 1, 2 and 3.
        EXPECT_EQ(liste[i].Typ, i + 1);
        EXPECT_EQ(liste[i].Betreff.text(), m.Betreff);
        EXPECT_EQ(liste[i].Dateianhaenge.text(), "Meldeergebnis Mai.pdf");
        // VersandtAm is stored as a TDateTime number and must convert back to the fixed clock time
        // that VerschickeMail returned.
        EXPECT_EQ(AusTDateTime(liste[i].VersandtAm), zeit);
    }
    EXPECT_EQ(liste[0].Empfaenger.text(), "\"Anna Müller\" <anna@example.org>");
    EXPECT_EQ(liste[1].MailAdresse.text(), "mama.kurz@example.org");

    // A second mail appends with the next IDs.
    meldungen->antworten = {true};
    // The second send has only Anna and no attachment; it appends one record with ID 4, so IDs
    // continue from those already in the file.
    m.Empfaenger.resize(1);
    m.Anhaenge.clear();
    ASSERT_TRUE(VerschickeMail(m, Server(server.Port()), zeit, fehler)) << fehler.toStdString();
    EXPECT_EQ(LogBytes().size(), 4 * 320);
    liste.Clear();
    liste.Laden(".ntx", G().DatenVerzeichnis);
    EXPECT_EQ(liste[3].ID, 4);
}

TEST_F(MailTransportTest, SeveralRecipientsGoAsBlindCopiesWhenTheSettingSaysSo)
{
    // Without a user name the server requires no login, which matches the cleared Username below.
    SmtpTestServer server;
    ASSERT_GT(server.Port(), 0);
    G().Einstellungen->BCCEmpfaenger = true;
    G().Einstellungen->Username.clear();
    MailNachricht m = Nachricht();
    // The second recipient differs from the first only in letter case; the empty fourth fields
    // show that the display text is not needed for sending.
    m.Empfaenger = {{EmpfaengerArt::An, QStringLiteral("Anna"), QStringLiteral("anna@example.org"), {}},
        {EmpfaengerArt::CC, QString(), QStringLiteral("ANNA@example.org"), {}},
        {EmpfaengerArt::An, QStringLiteral("Bernd"), QStringLiteral("bernd@example.org"), {}}};
    meldungen->antworten = {true};
    QDateTime zeit;
    QString fehler;
    ASSERT_TRUE(VerschickeMail(m, Server(server.Port()), zeit, fehler)) << fehler.toStdString();
    const QJsonObject mail = server.Mail(1);
    // The same address twice goes into the envelope once.
    EXPECT_EQ(AlsListe(mail["an"]), (QStringList {"anna@example.org", "bernd@example.org"}));
    const QJsonObject kopf = mail["kopf"].toObject();
    // With BCCEmpfaenger set and several recipients, the To header is the empty group
    // "undisclosed-recipients:;" and no recipient address appears in the raw message.
    EXPECT_EQ(AlsListe(kopf["To"]), QStringList {"undisclosed-recipients:;"});
    EXPECT_TRUE(kopf["Cc"].toArray().isEmpty());
    EXPECT_FALSE(server.Roh(1).contains("bernd@"));

    TMailVersandList liste;
    liste.Laden(".ntx", G().DatenVerzeichnis);
    // The log keeps all three entries, the duplicate address included, although the envelope had
    // only two.
    ASSERT_EQ(liste.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(liste[i].Typ, EmpfaengerArt::BCC);

    // One recipient alone keeps its kind; "only the address" drops the name from the header.
    G().Einstellungen->NurMailImEmpfaenger = true;
    meldungen->antworten = {true};
    // With a single recipient the BCC setting does not apply, and the recipient keeps its An kind.
    m.Empfaenger.resize(1);
    ASSERT_TRUE(VerschickeMail(m, Server(server.Port()), zeit, fehler)) << fehler.toStdString();
    EXPECT_EQ(AlsListe(server.Mail(2)["kopf"].toObject()["To"]), QStringList {"anna@example.org"});
}

TEST_F(MailTransportTest, FailuresSendNothingLogNothingAndSayWhy)
{
    SmtpTestServer server(QStringLiteral("verein"), QStringLiteral("geh€im"));
    ASSERT_GT(server.Port(), 0);
    MailNachricht m = Nachricht();
    m.Empfaenger = {{EmpfaengerArt::An, {}, QStringLiteral("anna@example.org"), {}}};
    QDateTime zeit;
    QString fehler;

    // Refused addresses: the send stops before any connection and names the address.
    for (const QString& adresse : {QStringLiteral("a@b"), QStringLiteral("anna@example.org\r\nBcc: x@y.de"),
             QStringLiteral("anna@example.org\n")}) {
        MailNachricht falsch = m;
        falsch.Empfaenger << MailEmpfaenger {EmpfaengerArt::CC, {}, adresse, {}};
        EXPECT_FALSE(VerschickeMail(falsch, Server(server.Port()), zeit, fehler));
        // The error message quotes the address with its line breaks removed by OhneZeilenumbruch.
        EXPECT_TRUE(fehler.startsWith("Die Mail-Adresse \"" + OhneZeilenumbruch(adresse) + "\" ist so nicht korrekt!"))
            << fehler.toStdString();
    }
    MailNachricht ohneAbsender = m;
    ohneAbsender.AbsenderAdresse = QStringLiteral("meldewart");
    EXPECT_FALSE(VerschickeMail(ohneAbsender, Server(server.Port()), zeit, fehler));
    EXPECT_TRUE(fehler.startsWith("Die Mail-Adresse des Absenders")) << fehler.toStdString();
    MailNachricht fehlenderAnhang = m;
    fehlenderAnhang.Anhaenge = {anhaenge.filePath("fehlt.pdf")};
    EXPECT_FALSE(VerschickeMail(fehlenderAnhang, Server(server.Port()), zeit, fehler));
    EXPECT_TRUE(fehler.startsWith("Die Datei \"" + anhaenge.filePath("fehlt.pdf"))) << fehler.toStdString();
    // A server name containing path and query characters is refused before any connection, with
    // the name quoted in the message.
    G().Einstellungen->Servername = QStringLiteral("127.0.0.1/evil?x");
    EXPECT_FALSE(VerschickeMail(m, MailServerAusEinstellungen(), zeit, fehler));
    EXPECT_EQ(fehler, QString::fromUtf8("Der Servername \"127.0.0.1/evil?x\" ist ungültig!"));
    // The valid server name is restored so that the following sends reach the test server.
    G().Einstellungen->Servername = QStringLiteral("127.0.0.1");
    // No question was asked, so every check above ran before the question about the unencrypted
    // connection.
    EXPECT_TRUE(meldungen->eintraege.isEmpty()); // nothing was asked

    // Declining the question about the unencrypted connection sends nothing.
    meldungen->antworten = {false};
    EXPECT_FALSE(VerschickeMail(m, Server(server.Port()), zeit, fehler));
    // Declining is not treated as an error: the call returns false with an empty message.
    EXPECT_EQ(fehler, QString());

    // A wrong password: the server's refusal in German words; the password appears nowhere.
    G().geheimnisse->schreibe(MailPasswortSchluessel, QStringLiteral("falsch-XYZ"));
    meldungen->antworten = {true};
    EXPECT_FALSE(VerschickeMail(m, Server(server.Port()), zeit, fehler));
    EXPECT_TRUE(fehler.contains("hat die Anmeldung abgelehnt")) << fehler.toStdString();
    EXPECT_FALSE(fehler.contains("falsch-XYZ"));

    // None of the refused, declined or failed attempts reached the server's mail store.
    EXPECT_EQ(server.Anzahl(), 0);

    // The server stopped: no connection.
    const int port = server.Port();
    // After stopping, the old port has no listener, so the connection attempt itself fails.
    server.Stoppe();
    meldungen->antworten = {true};
    EXPECT_FALSE(VerschickeMail(m, Server(port), zeit, fehler));
    // "\r\r" separates the paragraphs of the message, and the message names both the server and
    // the port.
    EXPECT_TRUE(fehler.startsWith("Die E-Mail konnte nicht verschickt werden!\r\rEs konnte keine Verbindung zum "
                                  "Mailserver \"127.0.0.1\" über Port "
        + QString::number(port)))
        << fehler.toStdString();
    EXPECT_FALSE(QFile::exists(G().DatenVerzeichnis + "Mailversand.ntx"));
    // A failed send leaves the send time invalid, and no log file is created.
    EXPECT_FALSE(zeit.isValid());
}

TEST(MailKopfTest, EncodedWordsStayShortAndKeepCharactersWhole)
{
    EXPECT_EQ(KodiereKopfText(QStringLiteral("Testmail von Nautex")), "Testmail von Nautex");
    // CR and LF are removed without replacement, so a header value cannot be split into a second
    // header line.
    EXPECT_EQ(KodiereKopfText(QStringLiteral("Zeile\r\nBcc: x@y.de")), "ZeileBcc: x@y.de");
    // The text is 124 UTF-8 bytes: 30 two-byte ü, one four-byte emoji and 30 two-byte ä. That is
    // too long for one encoded word, so splits are needed that must not cut a character apart.
    const QString lang = QString(30, QChar(0x00FC)) + QStringLiteral("😀") + QString(30, QChar(0x00E4));
    const QByteArray k = KodiereKopfText(lang);
    QString zurueck;
    for (const QByteArray& wort : k.split(' ')) {
        // 75 characters minus the 12 of "=?UTF-8?B?" and "?=" leaves 63 Base64 characters, so each
        // word holds at most 45 bytes (60 characters).
        EXPECT_LE(wort.size(), 75);
        ASSERT_TRUE(wort.startsWith("=?UTF-8?B?") && wort.endsWith("?="));
        // mid(10, size - 12) strips the 10-character prefix and the 2-character suffix before
        // Base64 decoding.
        const QByteArray utf8 = QByteArray::fromBase64(wort.mid(10, wort.size() - 12));
        // Every word decodes on its own.
        EXPECT_EQ(QString::fromUtf8(utf8).toUtf8(), utf8);
        zurueck += QString::fromUtf8(utf8);
    }
    EXPECT_EQ(zurueck, lang);
    // The name's newline is dropped and its quotes are escaped; an empty name gives the bare
    // address.
    EXPECT_EQ(KodiereAdresse(QStringLiteral("A \"B\"\n"), QStringLiteral("a@b.de")), "\"A \\\"B\\\"\" <a@b.de>");
    EXPECT_EQ(KodiereAdresse(QString(), QStringLiteral("a@b.de")), "a@b.de");
}

TEST(MailKopfTest, TDateTimeRoundTrip)
{
    const QDateTime t(QDate(2026, 12, 12), QTime(18, 5, 30));
    // TDateTime counts days from 1899-12-30, so 06:00 on that day is 6/24 = 0.25.
    EXPECT_DOUBLE_EQ(AlsTDateTime(QDateTime(QDate(1899, 12, 30), QTime(6, 0))), 0.25);
    EXPECT_EQ(AusTDateTime(AlsTDateTime(t)), t);
}

} // namespace
