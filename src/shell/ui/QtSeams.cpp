/*
 * Shows the core's messages as modal Qt message boxes titled with the program name and parented to
 * the active window, with the data layer's carriage returns turned into newlines.
 */
#include "shell/ui/QtSeams.h"

#include <QApplication>
#include <QMessageBox>

#include "core/Ausgabe.h"

namespace {
// Texts of the data layer use "\r" as line break.
QString Zeilen(const QString& text)
{
    QString t = text;
    // "\r\n" is replaced first so that such a pair becomes one newline, not two.
    t.replace("\r\n", "\n").replace('\r', '\n');
    return t;
}
QWidget* Elternfenster() { return QApplication::activeWindow(); }
} // namespace

void QtMeldungen::fehler(const QString& text)
{
    QMessageBox::critical(Elternfenster(), ProgrammName(), Zeilen(text));
}

void QtMeldungen::warnung(const QString& text)
{
    QMessageBox::warning(Elternfenster(), ProgrammName(), Zeilen(text));
}

void QtMeldungen::information(const QString& text)
{
    QMessageBox::information(Elternfenster(), ProgrammName(), Zeilen(text));
}

bool QtMeldungen::frage(const QString& text)
{
    // Yes is the default button; only Yes gives true.
    return QMessageBox::question(Elternfenster(), ProgrammName(), Zeilen(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}
