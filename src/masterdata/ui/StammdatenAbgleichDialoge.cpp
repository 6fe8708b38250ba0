/*
 * Turns the two choice dialogs into the callback types the matching logic expects, and supplies
 * the propagation for club contact records. Each factory captures its owner in a QPointer, so a
 * callback called after the owner widget is destroyed falls back to the active window instead of
 * using a dangling pointer. RegistriereStammdatenAbgleich installs both factories, created without
 * an owner, plus the contact propagation.
 */
#include "masterdata/ui/StammdatenAbgleichDialoge.h"

#include <QApplication>
#include <QPointer>

#include "masterdata/ui/StammdatenAnpassenDialog.h"
#include "masterdata/ui/StammdatenLoeschenDialog.h"

namespace {

QWidget* Besitzer(const QPointer<QWidget>& owner)
{
    // With the default null owner the QPointer is null from the start, so every call uses the
    // window that is active at that moment.
    return owner ? owner.data() : QApplication::activeWindow();
}

} // namespace

AnpassungsAuswahl AnpassenDialogFuer(QWidget* owner)
{
    return [owner = QPointer<QWidget>(owner)](TAnpassungsListen& tabelle, const QString& anzeigeName) {
        return ZeigeStammdatenAnpassenDialog(tabelle, anzeigeName, Besitzer(owner));
    };
}

LoeschAuswahl LoeschenDialogFuer(QWidget* owner)
{
    return [owner = QPointer<QWidget>(owner)](
               TLoeschListe& tabelle) { return ZeigeStammdatenLoeschenDialog(tabelle, Besitzer(owner)); };
}

AdressAbgleichErgebnis AdressAbgleichVereinsKontakt(
    QWidget* owner, const VereinsDatenTyp& datensatz, TTrainerList& trainer, TKampfrichterList& kampfrichter)
{
    // Copies the contact's name and communication fields into the AdressDaten that the logic
    // compares against the namesakes.
    AdressDaten daten;
    daten.vorname = datensatz.Vorname.text();
    daten.nachname = datensatz.Nachname.text();
    daten.adresse = datensatz.Adresse;
    daten.telefon = datensatz.TPrivat.text();
    daten.mobil = datensatz.TMobil.text();
    daten.eMail = datensatz.EMail.text();
    // The contact person and the office are saved by their own dialog; without their records the
    // search offers neither of them.
    const AnpassungsErgebnis e = PasseAdressenAn(
        AbgleichAnsprechpartner, daten, nullptr, nullptr, &kampfrichter, &trainer, AnpassenDialogFuer(owner));
    // Only the swimmer, coach and judge flags are passed on; e.aktive becomes personen.
    AdressAbgleichErgebnis ergebnis;
    ergebnis.personen = e.aktive;
    ergebnis.trainer = e.trainer;
    ergebnis.kampfrichter = e.kampfrichter;
    return ergebnis;
}

void RegistriereStammdatenAbgleich()
{
    SetzeStandardAbgleichDialoge(AnpassenDialogFuer(), LoeschenDialogFuer());
    SetzeAdressAbgleichFunktion(AdressAbgleichVereinsKontakt);
}
