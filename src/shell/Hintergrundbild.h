#pragma once

// The main window's background picture, chosen on the page "Sonstiges" of the settings dialog
// (`BildDatei`, `Anpassen`). The window shows what these return; the errors are reported here.

#include <QImage>
#include <QSize>
#include <QString>

// The picture of the file; a null image for an empty name and after an error: "Ungültige
// Dateiendung der Datei <name>" for a kind of picture that cannot be read, "Datei <name> könnte
// nicht gefunden werden!" for a file that cannot be opened, and "Die Datei <name> enthält kein
// lesbares Bild!" for damaged contents.
QImage LadeHintergrundbild(const QString& datei);

// With `anpassen` the picture scaled proportionally to fit the area; otherwise unchanged.
QImage HintergrundbildFuerFlaeche(const QImage& bild, const QSize& flaeche, bool anpassen);
