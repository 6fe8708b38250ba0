#pragma once

// The progress window of backup and restore, "Nautex-Backup", and the entries of the menu group
// "Datensicherung" and of the start-up check.

#include <QWidget>

#include "core/Seams.h"

class QLabel;
class QProgressBar;

// A plain window, shown without being modal while the archive is written or read.
class TBackupDialog : public QWidget, public IFortschritt {
    Q_OBJECT
public:
    explicit TBackupDialog(QWidget* parent = nullptr);

    QLabel* DateinameLabel = nullptr; // "Initialisiere Daten ..." until the first file
    QProgressBar* ProgressBar = nullptr;

    void beginne(const QString& status, int maximum) override;
    void schritt(int position, const QString& status) override;
    void ende() override { }
};

// "Daten sichern" (erstellen true), "Daten einspielen" (erstellen false) and the automatic backup
// (erstellen and automatisch true). The manual ways ask for the folder first; a restore reloads the
// data set. True when the data directory or the backup changed; the caller then refreshes the
// main window.
bool SichereDaten(bool erstellen, bool automatisch, QWidget* parent = nullptr);

// At start-up after the data set is loaded: the automatic backup when it is due.
bool PruefeAutomatischesBackup(QWidget* parent);
