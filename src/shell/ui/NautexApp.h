#pragma once

#include <QMainWindow>

// The main window.
class TNautexApp : public QMainWindow {
    Q_OBJECT
public:
    explicit TNautexApp(QWidget* parent = nullptr);
};
