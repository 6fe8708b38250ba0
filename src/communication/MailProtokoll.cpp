/*
 * Builds the texts of the mail send log: the label of a recipient kind, the send time as day and
 * minute, and the question asked before log entries are deleted.
 */
#include "communication/MailProtokoll.h"

#include "communication/MailTransport.h"

QString MailTypText(Byte typ)
{
    switch (typ) {
    case EmpfaengerArt::An:
        return QStringLiteral("AN");
    case EmpfaengerArt::CC:
        return QStringLiteral("CC");
    case EmpfaengerArt::BCC:
        return QStringLiteral("BCC");
    default:
        // Any other kind gives an empty label.
        return {};
    }
}

QString MailVersandZeitText(TDateTime zeit)
{
    return AusTDateTime(zeit).toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

QString MailProtokollLoeschFrage(int markiert, int gesamt, const MailVersandTyp& einer)
{
    QString t = QStringLiteral("Wollen Sie wirklich ");
    // One entry is named by recipient, address, send time and subject; several give "alle" when
    // every row is marked, otherwise their count.
    if (markiert == 1)
        t += QString("den Protokoll-Eintrag \"%1 <%2> vom %3 mit dem\nBetreff \"%4\"")
                 .arg(einer.Empfaenger.text(), einer.MailAdresse.text(), MailVersandZeitText(einer.VersandtAm),
                     einer.Betreff.text());
    else
        t += (markiert == gesamt ? QStringLiteral("alle") : QString::number(markiert))
            + QString::fromUtf8(" Protokoll-Einträge");
    return t + QString::fromUtf8(" löschen?");
}
