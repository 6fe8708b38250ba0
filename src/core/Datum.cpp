#include "core/Datum.h"

#include <QRegularExpression>

#include "core/Global.h"
#include "core/Zeiten.h"

namespace {

constexpr QDate Tag0 = QDate::fromJulianDay(2415019); // 30.12.1899
constexpr qint64 LetzterTag = 65534;

QString zweistellig(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

QString alsText(const QDate& d)
{
    return zweistellig(d.day()) + QLatin1Char('.') + zweistellig(d.month()) + QLatin1Char('.')
        + QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
}

// "d.m.yyyy" with one or two digits for day and month, blanks allowed in front of each number,
// nothing behind the year. A null QDate when the text is no date.
QDate leseDatum(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^ *(\\d{1,2}) *\\. *(\\d{1,2}) *\\. *(\\d{4})$"));
    const QRegularExpressionMatch m = muster.match(text);
    if (!m.hasMatch() || m.capturedLength(0) != text.size())
        return {};
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return d.isValid() ? d : QDate();
}

// The steps of reading a typed date up to the calendar check; false when it is no date.
bool bereiteDatumstextVor(const QString& text, QString& t)
{
    t = text.left(10);
    ErgaenzeJahrhundert(t);
    // Compared as texts: a blank or a missing digit in the year also fails.
    return t.right(4) >= QLatin1String("1900");
}

} // namespace

Word TagesNummer(const QDate& datum)
{
    if (!datum.isValid())
        return KeinDatum;
    const qint64 n = Tag0.daysTo(datum);
    if (n < 0 || n > LetzterTag)
        return UngueltigesDatum;
    return static_cast<Word>(n);
}

QDate DatumAlsDateTime(Word tag)
{
    return tag == KeinDatum ? QDate() : Tag0.addDays(tag);
}

Word HeuteTagesNummer()
{
    return TagesNummer(Heute());
}

bool IstDatumGueltig(Word tag)
{
    return tag != KeinDatum && tag != UngueltigesDatum;
}

QString DatumAlsText(Word tag)
{
    if (tag == KeinDatum)
        return QStringLiteral("00.00.0000");
    return alsText(DatumAlsDateTime(tag));
}

Word DatumAusText(const QString& text)
{
    if (!IstZeitEingetragen(text.left(10)))
        return KeinDatum;
    QString t;
    if (!bereiteDatumstextVor(text, t))
        return UngueltigesDatum;
    const QDate d = leseDatum(t);
    // A date after 03.06.2079 has no day number; TagesNummer refuses it instead of wrapping.
    return d.isValid() ? TagesNummer(d) : UngueltigesDatum;
}

void ErgaenzeJahrhundert(QString& text)
{
    // Only "dd.mm.yy": an 8-character text with a one-digit day and month ("1.5.2025") already
    // has its four-digit year.
    if (text.size() == 8 && text.at(5) == QLatin1Char('.'))
        text = text.left(6) + VierstelligesJahr(text.mid(6, 2));
}

QString VierstelligesJahr(const QString& jahr)
{
    if (jahr.isEmpty())
        return {};
    const QString diesesJahr = zweistellig(Heute().year() % 100);
    return ((jahr > diesesJahr ? QStringLiteral("19") : QStringLiteral("20")) + jahr).left(4);
}

QString JahrTextAusDatum(Word tag)
{
    return DatumAlsText(tag).right(4);
}

int JahrAusDatum(Word tag)
{
    return tag == KeinDatum ? 0 : DatumAlsDateTime(tag).year();
}

QString JahrAusDatumText(const QString& datum)
{
    return datum.right(4);
}

QString MonatJahrText(Word tag)
{
    const QString t = DatumAlsText(tag);
    return t.mid(3, 2) + QLatin1Char('/') + t.mid(8, 2);
}

QString WochentagAusDatum(const QString& datum)
{
    static const char* const namen[]
        = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    QString t;
    if (!bereiteDatumstextVor(datum, t))
        return {};
    const QDate d = leseDatum(t);
    return d.isValid() ? QString::fromLatin1(namen[d.dayOfWeek() - 1]) : QString();
}

QString DatumsBereichText(const QString& von, const QString& bis)
{
    if (!IstZeitEingetragen(von.right(4)) || !IstZeitEingetragen(bis.right(4)))
        return {};
    if (von == bis)
        return von.left(20);
    const Word erster = DatumAusText(von);
    const Word letzter = DatumAusText(bis);
    if (letzter < erster)
        return {};
    const QChar trenner = letzter - erster <= 1 ? QLatin1Char('/') : QLatin1Char('-');
    QString r = von.left(3);
    if (von.mid(3, 2) != bis.mid(3, 2))
        r += von.mid(3, 3);
    r += trenner + bis;
    return r.left(20);
}

QString StandText()
{
    return (QStringLiteral("Stand: ") + alsText(Heute())).left(20);
}
