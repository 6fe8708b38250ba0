#pragma once

#include <QMainWindow>

class QLabel;

// The main window.
class TNautexApp : public QMainWindow {
    Q_OBJECT
public:
    explicit TNautexApp(QWidget* parent = nullptr);
    // Fills the status bar from the loaded data set.
    void StatusZeileSetzen();

private:
    QLabel* m_saison = nullptr;
    QLabel* m_datenVerzeichnis = nullptr;
    QLabel* m_datum = nullptr;
};
