/*
 * Builds the swimmer vCard generator by passing the base dialog twelve field captions, the
 * settings entries PersonenVCardEintraege and PersonenVCardEinzelneDateien, and the parent, then
 * sets its object name and title.
 */
#include "masterdata/ui/PersonenVCardGeneratorBasisDialog.h"

#include "core/Global.h"

TPersonenVCardGeneratorBasisDialog::TPersonenVCardGeneratorBasisDialog(QWidget* parent)
    : TVCardGeneratorBasisDialog(
        {QStringLiteral("Geburtsdatum"), QStringLiteral("Adresse"), QStringLiteral("Telefon 1"),
            QStringLiteral("Telefon 2"), QStringLiteral("Mobil"), QStringLiteral("Mobil Mutter"),
            QStringLiteral("Mobil Vater"), QStringLiteral("E-Mail 1"), QStringLiteral("E-Mail 2"),
            QStringLiteral("E-Mail Mutter"), QStringLiteral("E-Mail Vater"), QStringLiteral("Stammverein")},
        G().Einstellungen->PersonenVCardEintraege, G().Einstellungen->PersonenVCardEinzelneDateien, parent)
{
    setObjectName(QStringLiteral("TPersonenVCardGeneratorBasisDialog"));
    setWindowTitle(QStringLiteral("VCard-Generator [Aktive]"));
}
