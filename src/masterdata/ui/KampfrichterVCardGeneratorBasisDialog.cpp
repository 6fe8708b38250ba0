/*
 * Builds the judge variant of the vCard generator dialog: it hands the base eight field captions
 * plus the judge entry and single-file settings, then loads the current season's judges from the
 * data directory into Kampfrichter.
 */
#include "masterdata/ui/KampfrichterVCardGeneratorBasisDialog.h"

#include "core/Global.h"
#include "core/IDListen.h"

TKampfrichterVCardGeneratorBasisDialog::TKampfrichterVCardGeneratorBasisDialog(QWidget* parent)
    : TVCardGeneratorBasisDialog(
        {QStringLiteral("Geburtsdatum"), QStringLiteral("Adresse"), QStringLiteral("Telefon (p)"),
            QStringLiteral("Telefon (g)"), QStringLiteral("Fax"), QStringLiteral("Mobil"), QStringLiteral("E-Mail"),
            QStringLiteral("Stammverein")},
        G().Einstellungen->KampfrichterVCardEintraege, G().Einstellungen->KampfrichterVCardEinzelneDateien, parent)
    , Kampfrichter(std::make_unique<TKampfrichterList>())
{
    setObjectName(QStringLiteral("TKampfrichterVCardGeneratorBasisDialog"));
    setWindowTitle(QStringLiteral("VCard-Generator [Kampfrichter]"));
    // The judges are loaded inside the constructor, so the list is filled once construction
    // returns.
    Kampfrichter->Laden(G().AktuelleSaison.Endung.text(), G().DatenVerzeichnis);
}

// Defined here, where TKampfrichterList is a complete type, because the header only
// forward-declares it and unique_ptr needs the full type to delete it.
TKampfrichterVCardGeneratorBasisDialog::~TKampfrichterVCardGeneratorBasisDialog() = default;
