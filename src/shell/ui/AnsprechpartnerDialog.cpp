/*
 * Builds and runs a dialog that edits one of the club's two contact records, either the contact
 * person or the office, with name, address and communication fields. The constructor lays out the
 * controls, fills the town list, installs validity rules and writes the record from Datensatz()
 * into the controls before the first show. Two buttons copy data over from a chosen person or
 * address. BearbeiteAnsprechpartner loads trainers, referees, mailing entries and both contact
 * records, then lets BearbeiteAnsprechpartnerDaten run the dialog and write the controls back.
 * After that it saves only the lists flagged as changed, plus the edited contact record.
 */
#include "shell/ui/AnsprechpartnerDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Global.h"
#include "core/PersonenDaten.h"
#include "core/Vereine.h"
#include "shell/ui/AuswahlDialoge.h"
#include "shell/ui/TavoCombos.h"
#include "shell/ui/TavoEdits.h"
#include "shell/ui/TavoSeiten.h"

namespace {

// Function-local static holding the callback set by SetzeAdressAbgleichFunktion. While it is
// empty, BearbeiteAnsprechpartnerDaten skips the address matching step.
AdressAbgleichFunktion& AdressAbgleich()
{
    static AdressAbgleichFunktion funktion;
    return funktion;
}

// Creates a control of type T under eltern and gives it the Latin-1 object name.
template <class T> T* Control(QWidget* eltern, const char* name)
{
    auto* c = new T(eltern);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// Links the label to its control through setBuddy.
QLabel* Beschriftung(QWidget* eltern, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, eltern);
    l->setBuddy(buddy);
    return l;
}

} // namespace

// Only art 1 yields "Ansprechpartner"; 0 and every other value yield "Geschäftsstelle".
QString AnsprechpartnerTitel(int art)
{
    return art == 1 ? QStringLiteral("Ansprechpartner") : QStringLiteral("Geschäftsstelle");
}

// Replaces the stored callback; an empty function switches the matching step off.
void SetzeAdressAbgleichFunktion(AdressAbgleichFunktion funktion)
{
    AdressAbgleich() = std::move(funktion);
}

TAnsprechpartnerDialog::TAnsprechpartnerDialog(TTrainerList& trainer, TKampfrichterList& kampfrichter,
    VereinsDatenTyp& vereinsdaten, VereinsDatenTyp& geschaeftsstelle, bool istAnsprechpartner, QWidget* parent)
    : TEingabeStandardDialog(parent)
    , Trainer(trainer)
    , Kampfrichter(kampfrichter)
    , Vereinsdaten(vereinsdaten)
    , Geschaeftsstelle(geschaeftsstelle)
    , IstAnsprechpartner(istAnsprechpartner)
{
    setObjectName(QStringLiteral("AnsprechpartnerDialog"));
    setWindowTitle(AnsprechpartnerTitel(istAnsprechpartner ? 1 : 0));
    auto* haupt = new QVBoxLayout(Inhalt);
    haupt->setContentsMargins(0, 0, 0, 0);

    auto* name = new TTavoGroupbox(QStringLiteral("Name"), Inhalt);
    auto* gn = new QGridLayout(name);
    VornameEdit = Control<TNameEdit>(name, "VornameEdit");
    NachnameEdit = Control<TNameEdit>(name, "NachnameEdit");
    PersonenBtn = new QPushButton(QStringLiteral("Personen"), name);
    PersonenBtn->setObjectName(QStringLiteral("PersonenBtn"));
    gn->addWidget(Beschriftung(name, QStringLiteral("Vorname"), VornameEdit), 0, 0);
    gn->addWidget(VornameEdit, 0, 1);
    gn->addWidget(PersonenBtn, 0, 2);
    gn->addWidget(Beschriftung(name, QStringLiteral("Nachname"), NachnameEdit), 1, 0);
    gn->addWidget(NachnameEdit, 1, 1);
    gn->setColumnStretch(1, 1);
    haupt->addWidget(name);

    auto* adresse = new TTavoGroupbox(QStringLiteral("Adresse"), Inhalt);
    auto* ga = new QGridLayout(adresse);
    StrasseEdit = Control<TTavoEdit>(adresse, "StrasseEdit");
    LandCombo = Control<TTavoCombo>(adresse, "LandCombo");
    LandCombo->setEditable(false);
    // Eleven entries, index 0 to 10. Index 0 disables the postcode edit in SetzeMaske and makes
    // the address invalid in IstAdresseGueltig.
    for (int land = 0; land <= 10; ++land)
        LandCombo->addItem(Laenderkennung(land));
    LandCombo->setMinimumWidth(60);
    PLZEdit = Control<TPLZEdit>(adresse, "PLZEdit");
    PLZEdit->setMinimumWidth(80);
    OrtCombo = Control<TTavoCombo>(adresse, "OrtCombo");
    OrtCombo->setEditable(true);
    // Typed towns stay in the edit text and are not added to the list.
    OrtCombo->setInsertPolicy(QComboBox::NoInsert);
    AdresseBtn = new QPushButton(QStringLiteral("Adresse"), adresse);
    AdresseBtn->setObjectName(QStringLiteral("AdresseBtn"));
    // Shows at least 5 rows even when the setting asks for fewer.
    const int zeilen = std::max<int>(G().Einstellungen->ListenEintraege, 5);
    LandCombo->setMaxVisibleItems(zeilen);
    OrtCombo->setMaxVisibleItems(zeilen);
    ga->addWidget(Beschriftung(adresse, QStringLiteral("Straße"), StrasseEdit), 0, 0);
    ga->addWidget(StrasseEdit, 0, 1, 1, 2);
    ga->addWidget(AdresseBtn, 0, 3);
    ga->addWidget(Beschriftung(adresse, QStringLiteral("Land - PLZ"), LandCombo), 1, 0);
    auto* landPlz = new QHBoxLayout;
    landPlz->addWidget(LandCombo);
    landPlz->addWidget(PLZEdit);
    landPlz->addStretch(1);
    ga->addLayout(landPlz, 1, 1, 1, 2);
    ga->addWidget(Beschriftung(adresse, QStringLiteral("Ort"), OrtCombo), 2, 0);
    ga->addWidget(OrtCombo, 2, 1, 1, 2);
    ga->setColumnStretch(1, 1);
    haupt->addWidget(adresse);

    auto* kommunikation = new TTavoGroupbox(QStringLiteral("Kommunikation"), Inhalt);
    auto* gk = new QGridLayout(kommunikation);
    PrivatEdit = Control<TTelefonEdit>(kommunikation, "PrivatEdit");
    GeschaeftEdit = Control<TTelefonEdit>(kommunikation, "GeschaeftEdit");
    MobilEdit = Control<TTelefonEdit>(kommunikation, "MobilEdit");
    FaxEdit = Control<TTelefonEdit>(kommunikation, "FaxEdit");
    MailEdit = Control<TMailEdit>(kommunikation, "MailEdit");
    gk->addWidget(Beschriftung(kommunikation, QStringLiteral("privat"), PrivatEdit), 0, 0);
    gk->addWidget(PrivatEdit, 0, 1);
    gk->addWidget(Beschriftung(kommunikation, QStringLiteral("Geschäft"), GeschaeftEdit), 0, 2);
    gk->addWidget(GeschaeftEdit, 0, 3);
    gk->addWidget(Beschriftung(kommunikation, QStringLiteral("Mobil"), MobilEdit), 1, 0);
    gk->addWidget(MobilEdit, 1, 1);
    gk->addWidget(Beschriftung(kommunikation, QStringLiteral("Fax"), FaxEdit), 1, 2);
    gk->addWidget(FaxEdit, 1, 3);
    gk->addWidget(Beschriftung(kommunikation, QStringLiteral("E-Mail"), MailEdit), 2, 0);
    gk->addWidget(MailEdit, 2, 1, 1, 3);
    gk->setColumnStretch(1, 1);
    gk->setColumnStretch(3, 1);
    haupt->addWidget(kommunikation);
    setMinimumWidth(480);

    // Form create: the town list, the validity rules.
    QStringList orte;
    FuelleWohnortCombo(orte, Trainer, Kampfrichter, Vereinsdaten, Geschaeftsstelle);
    OrtCombo->addItems(orte);
    FShowIsValid = G().Einstellungen->EingabeShowValid;

    // First name, last name and e-mail only need to be non-empty.
    VornameEdit->SetIsValid([this](QWidget*) { return !VornameEdit->text().isEmpty(); });
    NachnameEdit->SetIsValid([this](QWidget*) { return !NachnameEdit->text().isEmpty(); });
    MailEdit->SetIsValid([this](QWidget*) { return !MailEdit->text().isEmpty(); });
    // One rule covers all four address controls, so the address is judged as a whole.
    auto adressRegel = [this](QWidget*) { return IstAdresseGueltig(); };
    StrasseEdit->SetIsValid(adressRegel);
    PLZEdit->SetIsValid(adressRegel);
    OrtCombo->SetIsValid(adressRegel);
    LandCombo->SetIsValid(adressRegel);
    // The four share one rule: any of them changing re-checks the others.
    connect(StrasseEdit, &QLineEdit::textChanged, this, [this] { AktualisiereOkButton(); });
    connect(PLZEdit, &QLineEdit::textChanged, this, [this] { AktualisiereOkButton(); });
    connect(OrtCombo, &QComboBox::editTextChanged, this, [this] { AktualisiereOkButton(); });
    // activated fires only when the user picks an entry. Code that sets the index itself therefore
    // calls SetzeMaske on its own.
    connect(LandCombo, &QComboBox::activated, this, [this] { LandComboChange(); });
    connect(PersonenBtn, &QPushButton::clicked, this, [this] { PersonenBtnClick(); });
    connect(AdresseBtn, &QPushButton::clicked, this, [this] { AdresseBtnClick(); });

    // Form show puts the record in; done here already so that the controls hold it before the
    // first show (the base counts changes only from then on).
    const VereinsDatenTyp& d = Datensatz();
    PrivatEdit->setText(d.TPrivat.text());
    GeschaeftEdit->setText(d.TGeschaeft.text());
    MobilEdit->setText(d.TMobil.text());
    FaxEdit->setText(d.Fax.text());
    MailEdit->setText(d.EMail.text());
    OrtCombo->setEditText(d.Adresse.Wohnort.text());
    // Clamps the stored country to a valid index; for example, 14 becomes 10.
    LandCombo->setCurrentIndex(std::clamp<int>(d.Adresse.Land, 0, 10));
    // Must follow the country selection, because the mask is built from LandCombo's current index.
    SetzeMaske(d.Adresse.PLZ.text());
    StrasseEdit->setText(d.Adresse.Strasse.text());
    VornameEdit->setText(d.Vorname.text());
    NachnameEdit->setText(d.Nachname.text());
    // The old names and e-mail are kept so that the mailing entries can be matched and adjusted
    // after saving.
    AlterVorname = d.Vorname.text();
    AlterNachname = d.Nachname.text();
    AlteEMail = d.EMail.text();
}

void TAnsprechpartnerDialog::FormShow()
{
    // Puts the record's town into the edit text again before the base show runs.
    OrtCombo->setEditText(Datensatz().Adresse.Wohnort.text());
    TEingabeStandardDialog::FormShow();
}

void TAnsprechpartnerDialog::SetzeMaske(const QString& plz)
{
    const int land = LandCombo->currentIndex();
    const PLZMaske m = SetzePLZMaske(land, plz);
    PLZEdit->SetEditMask(m.maske);
    PLZEdit->setText(m.text);
    // Without a country (index 0) the postcode cannot be edited.
    PLZEdit->setEnabled(land > 0);
}

bool TAnsprechpartnerDialog::IstAdresseGueltig() const
{
    // Valid only when the street is non-empty, the trimmed town is non-empty, the postcode passes
    // its mask and a country is chosen.
    return !StrasseEdit->text().isEmpty() && !OrtCombo->currentText().trimmed().isEmpty() && PLZEdit->Validate()
        && LandCombo->currentIndex() > 0;
}

void TAnsprechpartnerDialog::LandComboChange()
{
    // Strips the mask's '_' placeholders and spaces, so that typed digits carry into the new
    // country's mask; for example, "12___" becomes "12".
    SetzeMaske(PLZEdit->text().remove(u'_').trimmed());
    OnStandardChange(LandCombo);
}

void TAnsprechpartnerDialog::PersonenBtnClick()
{
    QString email, mobil, telefon, nachname, vorname;
    AdressTyp adresse {};
    Word gebDatum = 0;
    // Passes the other of the two contact records as an additional source.
    const VereinsDatenTyp& zweiter = IstAnsprechpartner ? Geschaeftsstelle : Vereinsdaten;
    // On cancel the controls stay untouched.
    if (!WaehlePersonFuerAdresse(Trainer, Kampfrichter, Datensatz(), email, mobil, telefon, adresse, gebDatum, nachname,
            vorname, &zweiter, this))
        return;
    MobilEdit->setText(mobil);
    MailEdit->setText(email);
    // Selects a matching list entry if one exists, then sets the edit text anyway so that an
    // unknown town still shows.
    const int ort = OrtCombo->findText(adresse.Wohnort.text());
    if (ort >= 0)
        OrtCombo->setCurrentIndex(ort);
    OrtCombo->setEditText(adresse.Wohnort.text());
    // The country is set before SetzeMaske, which reads it.
    LandCombo->setCurrentIndex(std::clamp<int>(adresse.Land, 0, 10));
    SetzeMaske(adresse.PLZ.text());
    StrasseEdit->setText(adresse.Strasse.text());
    PrivatEdit->setText(telefon);
    VornameEdit->setText(vorname);
    NachnameEdit->setText(nachname);
    // The chosen person yields no business number or fax, so the old values are cleared.
    GeschaeftEdit->clear();
    FaxEdit->clear();
    // Disables the button once a person has been taken over.
    PersonenBtn->setEnabled(false);
    OnStandardChange(VornameEdit);
}

void TAnsprechpartnerDialog::AdresseBtnClick()
{
    AdressTyp adresse {};
    const VereinsDatenTyp& zweiter = IstAnsprechpartner ? Geschaeftsstelle : Vereinsdaten;
    if (!WaehleAdresseAus(Trainer, Kampfrichter, Datensatz(), adresse, &zweiter, this))
        return;
    // Asks only when a town is already filled in; a "no" keeps the current address.
    if (!OrtCombo->currentText().isEmpty()
        && !Meldungen().frage(QStringLiteral("Wollen Sie die Adresse wirklich überschreiben?")))
        return;
    OrtCombo->setEditText(adresse.Wohnort.text());
    LandCombo->setCurrentIndex(std::clamp<int>(adresse.Land, 0, 10));
    SetzeMaske(adresse.PLZ.text());
    StrasseEdit->setText(adresse.Strasse.text());
    OnStandardChange(StrasseEdit);
}

void TAnsprechpartnerDialog::ControlsInDatensatz(VereinsDatenTyp& d) const
{
    d.Vorname.setText(VornameEdit->text());
    d.Nachname.setText(NachnameEdit->text());
    d.Adresse.Strasse.setText(StrasseEdit->text());
    d.Adresse.Wohnort.setText(OrtCombo->currentText().trimmed());
    // A current index of -1 (no entry) is stored as country 0.
    d.Adresse.Land = Byte(std::max(LandCombo->currentIndex(), 0));
    // The postcode is stored without the mask's placeholders.
    d.Adresse.PLZ.setText(PLZEdit->text().remove(u'_').trimmed());
    d.TPrivat.setText(PrivatEdit->text());
    d.TGeschaeft.setText(GeschaeftEdit->text());
    d.TMobil.setText(MobilEdit->text());
    d.Fax.setText(FaxEdit->text());
    d.EMail.setText(MailEdit->text());
}

bool BearbeiteAnsprechpartnerDaten(TTrainerList& trainer, TKampfrichterList& kampfrichter,
    VereinsDatenTyp& vereinsdaten, bool& mailingListenEintraegeChanged, bool& kampfrichterChanged, bool& trainerChanged,
    bool& personenChanged, int art, TMailingEintraegeList& mailingListenEintraege, VereinsDatenTyp& geschaeftsstelle,
    QWidget* parent)
{
    TAnsprechpartnerDialog dialog(trainer, kampfrichter, vereinsdaten, geschaeftsstelle, art == 1, parent);
    // Cancelling, or accepting without changes, returns false before anything is written into the
    // record.
    if (dialog.exec() != QDialog::Accepted || !dialog.HasChanged())
        return false;
    VereinsDatenTyp& d = dialog.Datensatz();
    // Copies the controls into the record that the dialog edits.
    dialog.ControlsInDatensatz(d);
    // Mailing entries and persons are adjusted only in the current season.
    if (G().IstAktuelleSaison) {
        MailingAnpassungsFragen fragen;
        // The flags are only ever set to true here, never reset, so the caller's earlier true
        // values survive.
        if (mailingListenEintraege.EintraegeAnpassen(d.Vorname.text(), d.Nachname.text(), false, fragen,
                dialog.AlteEMail, d.EMail.text(), dialog.AlterNachname, dialog.AlterVorname))
            mailingListenEintraegeChanged = true;
        if (AdressAbgleich()) {
            const AdressAbgleichErgebnis e = AdressAbgleich()(parent, d, trainer, kampfrichter);
            // The OR keeps a flag that was already set.
            personenChanged = personenChanged || e.personen;
            trainerChanged = trainerChanged || e.trainer;
            kampfrichterChanged = kampfrichterChanged || e.kampfrichter;
        }
    }
    return true;
}

bool BearbeiteAnsprechpartner(int art, QWidget* parent)
{
    auto& g = G();
    const QString endung = g.AktuelleSaison.Endung.text();
    TTrainerList trainer;
    TKampfrichterList kampfrichter;
    TMailingEintraegeList mailing;
    // Trainers and referees are loaded for the current season's ending.
    trainer.Laden(endung, g.DatenVerzeichnis);
    kampfrichter.Laden(endung, g.DatenVerzeichnis);
    mailing.Laden();
    VereinsDatenTyp vereinsdaten {}, geschaeftsstelle {};
    LadeVereinsKontakt(vereinsdaten, true);
    LadeVereinsKontakt(geschaeftsstelle, false);

    bool mailingGeaendert = false, kampfrichterGeaendert = false, trainerGeaendert = false, personenGeaendert = false;
    if (!BearbeiteAnsprechpartnerDaten(trainer, kampfrichter, vereinsdaten, mailingGeaendert, kampfrichterGeaendert,
            trainerGeaendert, personenGeaendert, art, mailing, geschaeftsstelle, parent))
        return false;
    // Saves only the lists whose flags were set by the dialog run.
    if (personenGeaendert)
        SpeicherePersonen(g.DatenVerzeichnis, g.Personentabelle, g.MaxPersonenNr, endung);
    if (trainerGeaendert)
        trainer.Speichern(endung);
    if (kampfrichterGeaendert)
        kampfrichter.Speichern(endung);
    if (mailingGeaendert)
        mailing.Speichern();
    // Art 1 saves the contact person record; any other art saves the office record.
    if (art == 1)
        SpeichereVereinsKontakt(vereinsdaten, true);
    else
        SpeichereVereinsKontakt(geschaeftsstelle, false);
    return true;
}
