/*
 * Registers the shell's menu commands by name and keeps the main window's background picture
 * drawn. ZeigeHintergrundbild loads the picture named in the settings and hands it, with the
 * Anpassen flag, to a single THintergrundFlaeche. That object is owned by the picture label and
 * filters its events, redrawing the scaled picture on each resize when fitting is on.
 */
#include "shell/ui/ShellBefehle.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include "core/Global.h"
#include "shell/Hintergrundbild.h"
#include "shell/ui/AnsprechpartnerDialog.h"
#include "shell/ui/BackupDialog.h"
#include "shell/ui/BefehlsRegister.h"
#include "shell/ui/NautexApp.h"
#include "shell/ui/OptionenDialog.h"

namespace {

// Scales the loaded picture again whenever the area changes size.
class THintergrundFlaeche : public QObject {
public:
    // Parented to the label, so it is deleted with it.
    explicit THintergrundFlaeche(QLabel* flaeche) : QObject(flaeche), FFlaeche(flaeche) { flaeche->installEventFilter(this); }

    void Setze(const QImage& bild, bool anpassen)
    {
        FBild = bild;
        FAnpassen = anpassen;
        Zeichne();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // Only resizes of the watched label redraw, and only for a fitted, loaded picture;
        // returning false lets the label handle the event as well.
        if (objekt == FFlaeche && ereignis->type() == QEvent::Resize && FAnpassen && !FBild.isNull())
            Zeichne();
        return false;
    }

private:
    void Zeichne()
    {
        // A null image clears the label's pixmap.
        FFlaeche->setPixmap(FBild.isNull() ? QPixmap()
                                           : QPixmap::fromImage(HintergrundbildFuerFlaeche(FBild, FFlaeche->size(), FAnpassen)));
    }

    QLabel* FFlaeche;
    QImage FBild;
    bool FAnpassen = false;
};

void ZeigeHintergrundbild()
{
    TNautexApp* fenster = NautexApp();
    if (!fenster || !fenster->HintergrundBild)
        return;
    QLabel* flaeche = fenster->HintergrundBild;
    // One per main window; it goes with the window's picture area.
    static QPointer<THintergrundFlaeche> zeichner;
    // The QPointer turns null when its label is destroyed, and a different label fails the parent
    // check, so a new main window gets its own painter.
    if (!zeichner || zeichner->parent() != flaeche)
        zeichner = new THintergrundFlaeche(flaeche);
    const EinstellungsTyp& e = *G().Einstellungen;
    zeichner->Setze(LadeHintergrundbild(e.BildDatei), e.Anpassen);
}

} // namespace

void RegistriereShellBefehle()
{
    RegistriereBefehl("AEinstellungen", [] {
        // The picture is reloaded only when the settings were taken over, since the file name or
        // Anpassen may have changed.
        if (BearbeiteEinstellungen(NautexApp()))
            ZeigeHintergrundbild();
    });
    RegistriereBefehl("DatenSichern1", [] { SichereDaten(true, false, NautexApp()); });
    RegistriereBefehl("DatenEinspielen1", [] { SichereDaten(false, false, NautexApp()); });
    RegistriereBefehl("AutomatischesBackup", [] { PruefeAutomatischesBackup(NautexApp()); });
    RegistriereBefehl("Ansprechpartner1", [] { BearbeiteAnsprechpartner(1, NautexApp()); });
    RegistriereBefehl("Geschaeftsstelle1", [] { BearbeiteAnsprechpartner(0, NautexApp()); });
    RegistriereBefehl("LadeHintergrundbild", ZeigeHintergrundbild);
}
