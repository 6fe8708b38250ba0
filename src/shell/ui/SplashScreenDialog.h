#pragma once

// The start screen: program name and version, the description and the current loading step. The
// data loading writes its step captions into it through ILadeAnzeige.

#include <QDialog>

#include "core/DatenSatz.h"

class QLabel;

class TSplashScreenDialog : public QDialog, public ILadeAnzeige {
    Q_OBJECT
public:
    explicit TSplashScreenDialog(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;            // program name and version
    QLabel* BeschreibungLabel = nullptr; // description
    QLabel* DateiLabel = nullptr;        // the current loading step

    // Writes the caption into DateiLabel, repaints at once and holds it for PauseMs so that it can
    // be read.
    void zeige(const QString& beschriftung) override;
    int PauseMs = 150;
};
