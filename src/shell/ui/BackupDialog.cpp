/*
 * Shows a progress window while a backup is written or restored, and picks the way: the automatic
 * backup into the configured folder, a manual backup into a chosen folder, or a restore from a
 * chosen folder. TBackupDialog serves as the IFortschritt that the backup routines report to.
 * beginne sets the label and the range, and schritt moves the bar forward. Both call processEvents
 * so the window repaints during the long work. For a backup the window is shown before the work
 * starts; for a restore it first appears at the first beginne.
 */
#include "shell/ui/BackupDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <functional>

#include "core/Datum.h"
#include "core/Global.h"
#include "core/WeitereRecords.h"
#include "shell/Datensicherung.h"
#include "shell/ui/AuswahlDialoge.h"

TBackupDialog::TBackupDialog(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("BackupDialog"));
    setWindowTitle(QStringLiteral("Nautex-Backup"));
    auto* v = new QVBoxLayout(this);
    DateinameLabel = new QLabel(QStringLiteral("Initialisiere Daten ..."), this);
    DateinameLabel->setObjectName(QStringLiteral("DateinameLabel"));
    DateinameLabel->setMinimumWidth(360);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    v->addWidget(DateinameLabel);
    v->addWidget(ProgressBar);
}

void TBackupDialog::beginne(const QString& status, int maximum)
{
    DateinameLabel->setText(status);
    // A maximum of 0 or less becomes 1, so the bar always has a determinate range; a 0..0 range
    // would make QProgressBar show a busy indicator instead.
    ProgressBar->setRange(0, std::max(maximum, 1));
    ProgressBar->setValue(0);
    QApplication::processEvents();
}

void TBackupDialog::schritt(int position, const QString& status)
{
    // Clamps the position, because QProgressBar ignores values outside its range. With a maximum
    // of 10, position 12 shows as 10 rather than leaving the bar where it was.
    ProgressBar->setValue(std::min(position, ProgressBar->maximum()));
    DateinameLabel->setText(status);
    QApplication::processEvents();
}

namespace {

// The window lives on the stack, so it closes when the work returns. It is shown and events are
// processed first, so it is visible before the first progress call.
bool MitFenster(QWidget* parent, const QString& zusatz, const std::function<bool(IFortschritt&)>& arbeit)
{
    TBackupDialog fenster(parent);
    fenster.setWindowTitle(fenster.windowTitle() + zusatz);
    fenster.show();
    QApplication::processEvents();
    return arbeit(fenster);
}

} // namespace

bool SichereDaten(bool erstellen, bool automatisch, QWidget* parent)
{
    if (erstellen && automatisch) {
        const QString pfad = G().Einstellungen->BackupPfad;
        // A blank or whitespace-only configured path cancels the automatic backup without showing
        // a window.
        if (pfad.trimmed().isEmpty())
            return false;
        return MitFenster(parent, QStringLiteral(" erstellen"),
            [&](IFortschritt& f) { return ErstelleDatensicherung(pfad, true, f); });
    }
    if (erstellen) {
        const QString ordner = QFileDialog::getExistingDirectory(parent,
            QStringLiteral("Bitte wählen Sie das Verzeichnis, in dem die Backup-Datei gespeichert werden soll:"));
        if (ordner.isEmpty())
            return false;
        return MitFenster(parent, QStringLiteral(" erstellen"),
            [&](IFortschritt& f) { return ErstelleDatensicherung(ordner, false, f); });
    }
    SelectDirTyp auswahl;
    auswahl.Dateinamen = QStringList {QString::fromLatin1(BackupDateiName)};
    auswahl.IstAnd = false;
    // The picker accepts only a folder that fits the backup file's name.
    if (!WaehleVerzeichnis(parent,
            QStringLiteral("Bitte wählen Sie das Verzeichnis, aus dem das Backup eingespielt werden soll:"), auswahl))
        return false;
    // The window shows only after both questions were answered with Yes.
    TBackupDialog fenster(parent);
    fenster.setWindowTitle(fenster.windowTitle() + QStringLiteral(" einspielen"));
    // Forwards progress to the window and shows it on beginne, so SpieleDatensicherungEin decides
    // when the window appears. ende does nothing here.
    struct Zeigend final : IFortschritt {
        TBackupDialog& f;
        explicit Zeigend(TBackupDialog& fenster)
            : f(fenster)
        {
        }
        void beginne(const QString& s, int m) override
        {
            f.show();
            f.beginne(s, m);
        }
        void schritt(int p, const QString& s) override { f.schritt(p, s); }
        void ende() override { }
    } zeigend(fenster);
    return SpieleDatensicherungEin(auswahl.Directory, zeigend);
}

bool PruefeAutomatischesBackup(QWidget* parent)
{
    const EinstellungsTyp& e = *G().Einstellungen;
    // When the backup is not due, nothing runs; when it is due, the result can still be false if
    // no backup path is set.
    if (!IstAutomatischesBackupFaellig(e.Backup, e.BackupIntervall, e.BackupDatum, HeuteTagesNummer()))
        return false;
    return SichereDaten(true, true, parent);
}
