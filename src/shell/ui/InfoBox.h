#pragma once

// The info box of the menu "Hilfe": program name, version with its release date and description
// on the page "Versionsinformationen". A new box is made for every showing.

#include "shell/ui/StandardBasisDialog.h"

class QLabel;
class QWidget;
class TTavoPageControl;

class TAboutBox : public TStandardBasisDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    TTavoPageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // "Versionsinformationen"
    QLabel* ProgramIcon = nullptr;
    QLabel* ProduktLabel = nullptr;
    QLabel* VersionsLabel = nullptr;
    QLabel* BeschreibungLabel = nullptr;
};

// "Version 2.3.7 vom 07.09.2025".
QString InfoVersionsText(const QString& version, const QString& datum);
// The release date of this version.
QString ProgrammVersionsDatum();

// The info command: fills the box and shows it modally.
void ZeigeInfoBox(QWidget* owner);
