/*
 * Loads the main window's background picture and fits it to an area. Each load failure is reported
 * through Meldungen().fehler and yields a null image.
 */
#include "shell/Hintergrundbild.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "core/Global.h"

QImage LadeHintergrundbild(const QString& datei)
{
    if (datei.isEmpty())
        return {};
    const QByteArray endung = QFileInfo(datei).suffix().toLower().toLatin1();
    // The lower-cased suffix is checked against Qt's readable formats before the file is opened.
    // It is then passed to the reader as the format, so the contents are decoded as that kind of
    // picture.
    if (endung.isEmpty() || !QImageReader::supportedImageFormats().contains(endung)) {
        Meldungen().fehler(QStringLiteral("Ungültige Dateiendung der Datei ") + datei);
        return {};
    }
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        Meldungen().fehler(QStringLiteral("Datei ") + datei + QStringLiteral(" könnte nicht gefunden werden!"));
        return {};
    }
    QImageReader leser(&f, endung);
    QImage bild = leser.read();
    if (bild.isNull())
        Meldungen().fehler(QStringLiteral("Die Datei ") + datei + QStringLiteral(" enthält kein lesbares Bild!"));
    return bild;
}

QImage HintergrundbildFuerFlaeche(const QImage& bild, const QSize& flaeche, bool anpassen)
{
    if (!anpassen || bild.isNull() || flaeche.isEmpty())
        return bild;
    // The picture is scaled to fit inside the area with its proportions kept: 800×600 into 400×400
    // gives 400×300.
    return bild.scaled(flaeche, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
