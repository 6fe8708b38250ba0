#pragma once

// Small pieces the mail dialogs share: list-view setup and sorting by remembered settings, and the
// two choice windows (several rows of a list, or ticks in a check list).

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class TTavoListView;

struct MailListenSpalte {
    QString titel;
    int breite = 0;
    bool rechts = false;
    bool zahl = false; // sorted by the number stored with the column
};

// Columns, several rows may be marked, rows coloured as the settings say.
void RichteMailListeEin(TTavoListView* liste, const QList<MailListenSpalte>& spalten, bool mehrfach = true);
// Sorts by a remembered column and direction (column 0 or beyond: the first visible column).
void SortiereMailListe(TTavoListView* liste, int spalte, int richtung);

// A selection window with one column; the rows the user marked, in list order; nullopt on cancel.
std::optional<QList<int>> WaehleZeilen(
    QWidget* owner, const QString& titel, const QString& spalte, int breite, const QStringList& texte, bool sortiert);
// A check list in a window; the ticked rows; nullopt on cancel.
std::optional<QList<int>> WaehleHaken(QWidget* owner, const QString& titel, const QStringList& texte);
