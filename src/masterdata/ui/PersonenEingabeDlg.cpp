/*
 * Edits one swimmer's record. ErzeugeControls lays out the groups, the two optional tabs and the
 * signal wiring, and InstalliereRegeln gives each input its validity rule. SetDaten stores the
 * addresses of the caller's person and lists, then ZeigeDaten fills the combos, copies the record
 * into the controls and removes tabs that have nothing to show. While the user edits, handlers
 * keep dependent controls consistent and call AktualisiereOkButton. On OK, OkBtnClick checks the
 * ID, writes the controls back through SchreibeDaten, adjusts mailing-list entries and queues
 * entry-relevant changes; the caller's objects must outlive the dialog.
 */
#include "masterdata/ui/PersonenEingabeDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Alter.h"
#include "core/Datum.h"
#include "core/Global.h"
#include "core/IDListen.h"
#include "core/MailingListen.h"
#include "core/PersonenRoutinen.h"
#include "core/Startklassen.h"
#include "core/Strecken.h"
#include "core/TabellenDateien.h"
#include "core/Vereine.h"
#include "masterdata/AktivenEingabe.h"
#include "masterdata/PersonenProzeduren.h"
#include "masterdata/ui/DialogHilfen.h"
#include "shell/Beschriftungen.h"
#include "shell/ui/TavoControls.h"
#include "shell/ui/TavoListen.h"

namespace {

// Entry for "no further nationality", with data 0. ZeigeDaten adds it only to the second and third
// combo.
const QString KeineNation = QStringLiteral("---");

// Reads the date from the edit's text through DatumAusText, so the value matches what the field
// shows.
Word Datum(const TDatumEdit* e)
{
    return DatumAusText(e->text());
}

// A length of zero or less leaves the edit's default maximum.
template <class E> E* NeuesEdit(QWidget* parent, const char* name, int laenge)
{
    auto* e = new E(parent);
    e->setObjectName(QLatin1String(name));
    if (laenge > 0)
        e->setMaxLength(laenge);
    return e;
}

TTavoCombo* NeueCombo(QWidget* parent, const char* name)
{
    auto* c = new TTavoCombo(parent);
    c->setObjectName(QLatin1String(name));
    // At least eight rows are visible, whatever the setting says.
    c->setMaxVisibleItems(std::max<int>(G().Einstellungen->ListenEintraege, 8));
    return c;
}

TDatumEdit* NeuesDatum(QWidget* parent, const char* name, bool auchLeer)
{
    auto* e = new TDatumEdit(parent);
    e->setObjectName(QLatin1String(name));
    // The optional dates (Geburtsname gültig bis, Sportgesundheit, Austritt, Beitrag) are made
    // with auchLeer true, and the required ones with false.
    e->AuchLeer = auchLeer;
    return e;
}

} // namespace

TPersonenEingabeDlg::TPersonenEingabeDlg(QWidget* parent)
    : TEingabeStandardDialog(parent)
{
    setObjectName(QStringLiteral("TPersonenEingabeDlg"));
    setWindowTitle(QStringLiteral("Aktiven-Stammdaten"));
    ErzeugeControls();
    InstalliereRegeln();
}

TPersonenEingabeDlg::~TPersonenEingabeDlg()
{
    // Sort settings are saved only when the training list was shown. StammdatenList is null after
    // ZeigeDaten removed the tab.
    if (FMitTraining && StammdatenList) {
        G().Einstellungen->SpalteAktiveTrainingszeiten = StammdatenList->LastSorted;
        G().Einstellungen->RichtungAktiveTrainingszeiten = StammdatenList->SortDir;
    }
}

void TPersonenEingabeDlg::ErzeugeControls()
{
    auto* haupt = new QGridLayout(Inhalt);
    haupt->setContentsMargins(0, 0, 0, 0);

    // --- "Name"
    auto* nameGroup = new QGroupBox(QStringLiteral("Name"), Inhalt);
    auto* ng = new QGridLayout(nameGroup);
    VornameEdit = NeuesEdit<TNameEdit>(nameGroup, "VornameEdit", 23);
    NachnameEdit = NeuesEdit<TNameEdit>(nameGroup, "NachnameEdit", 23);
    GeburtsnameEdit = NeuesEdit<TNameEdit>(nameGroup, "GeburtsnameEdit", 23);
    GeburtsnameGueltigBisEdit = NeuesDatum(nameGroup, "GeburtsnameGueltigBisEdit", true);
    ZeileMitLabel(ng, 0, 0, QStringLiteral("Vorname"), VornameEdit, 3);
    ZeileMitLabel(ng, 1, 0, QStringLiteral("Nachname"), NachnameEdit, 3);
    ZeileMitLabel(ng, 2, 0, QStringLiteral("Geburtsname"), GeburtsnameEdit);
    GeburtsnameGueltigBisLabel = NeuesLabel(QStringLiteral("gültig bis"), GeburtsnameGueltigBisEdit, nameGroup);
    ng->addWidget(GeburtsnameGueltigBisLabel, 2, 2);
    ng->addWidget(GeburtsnameGueltigBisEdit, 2, 3);
    ng->setColumnStretch(1, 1);

    // --- "Personendaten"
    auto* datenGroup = new QGroupBox(QStringLiteral("Personendaten"), Inhalt);
    auto* dg = new QGridLayout(datenGroup);
    GebDatumEdit = NeuesDatum(datenGroup, "GebDatumEdit", false);
    IDEdit = NeuesEdit<TZahlenEdit>(datenGroup, "IDEdit", 6);
    IDEdit->Trimmen = false;
    IDEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MannschaftCombo = NeueCombo(datenGroup, "MannschaftCombo");
    AktivCheck = new TTavoCheck(QStringLiteral("Aktiv"), datenGroup);
    AktivCheck->setObjectName(QStringLiteral("AktivCheck"));
    GeschlechtCombo = NeueCombo(datenGroup, "GeschlechtCombo");
    LizenzEdit = NeuesEdit<TZahlenEdit>(datenGroup, "LizenzEdit", 4);
    LizenzEdit->Trimmen = false;
    LizenzEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SportgesundheitEdit = NeuesDatum(datenGroup, "SportgesundheitEdit", true);
    DMSMannschaftCombo = NeueCombo(datenGroup, "DMSMannschaftCombo");
    MastersDMSMannschaftCombo = NeueCombo(datenGroup, "MastersDMSMannschaftCombo");
    // Both team-championship combos get the entries 0..9, matching the cap of 9 in ZeigeDaten.
    for (int i = 0; i <= 9; ++i) {
        DMSMannschaftCombo->addItem(QString::number(i));
        MastersDMSMannschaftCombo->addItem(QString::number(i));
    }
    // The team-championship teams are kept but not offered here.
    DMSMannschaftCombo->hide();
    MastersDMSMannschaftCombo->hide();
    ZeileMitLabel(dg, 0, 0, QStringLiteral("Geburtsdatum"), GebDatumEdit);
    ZeileMitLabel(dg, 0, 2, QStringLiteral("ID"), IDEdit);
    ZeileMitLabel(dg, 1, 0, QStringLiteral("Mannschaft"), MannschaftCombo, 3);
    auto* nationen = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        // The three nationality combos are linked to one another in InstalliereRegeln.
        auto* c = new TDMSTeilnehmerCombo(datenGroup);
        c->setObjectName(QStringLiteral("StaatsangehoerigkeitCombo%1").arg(i + 1));
        c->setMaxVisibleItems(std::max<int>(G().Einstellungen->ListenEintraege, 8));
        StaatsangehoerigkeitCombo[static_cast<size_t>(i)] = c;
        nationen->addWidget(c);
    }
    dg->addWidget(NeuesLabel(QStringLiteral("Staatsangehörigkeit"), StaatsangehoerigkeitCombo[0], datenGroup), 2, 0);
    dg->addLayout(nationen, 2, 1, 1, 3);
    ZeileMitLabel(dg, 3, 0, QStringLiteral("Geschlecht"), GeschlechtCombo);
    dg->addWidget(AktivCheck, 3, 3);
    ZeileMitLabel(dg, 4, 0, QStringLiteral("Jahreslizenz für"), LizenzEdit);
    ZeileMitLabel(dg, 4, 2, QStringLiteral("Sportgesundheit bis"), SportgesundheitEdit);
    dg->setColumnStretch(1, 1);

    // --- start classes
    auto* klassenGroup = new QGroupBox(Inhalt);
    auto* kg = new QGridLayout(klassenGroup);
    HandicapCheck = new TTavoCheck(QStringLiteral("Startklassen (DBS)"), klassenGroup);
    HandicapCheck->setObjectName(QStringLiteral("HandicapCheck"));
    SCombo = NeueCombo(klassenGroup, "SCombo");
    SBCombo = NeueCombo(klassenGroup, "SBCombo");
    SMCombo = NeueCombo(klassenGroup, "SMCombo");
    AusnahmenEdit = NeuesEdit<TExceptionsEdit>(klassenGroup, "AusnahmenEdit", 20);
    DBSIDEdit = NeuesEdit<TZahlenEdit>(klassenGroup, "DBSIDEdit", 6);
    IPCIDEdit = NeuesEdit<TZahlenEdit>(klassenGroup, "IPCIDEdit", 5);
    for (TZahlenEdit* e : {DBSIDEdit, IPCIDEdit}) {
        e->Trimmen = false;
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    kg->addWidget(HandicapCheck, 0, 0, 1, 6);
    // Class combos in the order F (SCombo), B (SBCombo), L (SMCombo).
    const std::array<std::pair<QString, QWidget*>, 3> klassen {
        {{QStringLiteral("F:"), SCombo}, {QStringLiteral("B:"), SBCombo}, {QStringLiteral("L:"), SMCombo}}};
    for (int i = 0; i < 3; ++i) {
        QLabel* l
            = NeuesLabel(klassen[static_cast<size_t>(i)].first, klassen[static_cast<size_t>(i)].second, klassenGroup);
        // FHandicapLabels ends up as F, B, L, Ausnahmen, DBS-ID, IPC-ID. StartklassenAktivieren
        // relies on this: indices 1 and 2 are B and L.
        FHandicapLabels << l;
        kg->addWidget(l, 1, i * 2);
        kg->addWidget(klassen[static_cast<size_t>(i)].second, 1, i * 2 + 1);
    }
    const std::array<std::pair<QString, QWidget*>, 3> ids {{{QStringLiteral("Ausnahmen"), AusnahmenEdit},
        {QStringLiteral("DBS-ID"), DBSIDEdit}, {QStringLiteral("IPC-ID"), IPCIDEdit}}};
    auto* idZeile = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        QLabel* l = NeuesLabel(ids[static_cast<size_t>(i)].first, ids[static_cast<size_t>(i)].second, klassenGroup);
        FHandicapLabels << l;
        idZeile->addWidget(l, 0, i * 2);
        idZeile->addWidget(ids[static_cast<size_t>(i)].second, 0, i * 2 + 1);
    }
    idZeile->setColumnStretch(1, 2);
    idZeile->setColumnStretch(3, 1);
    idZeile->setColumnStretch(5, 1);
    kg->addLayout(idZeile, 2, 0, 1, 6);

    // --- "Adresse"
    auto* adressGroup = new QGroupBox(QStringLiteral("Adresse"), Inhalt);
    auto* ag = new QGridLayout(adressGroup);
    StrasseEdit = NeuesEdit<TTavoEdit>(adressGroup, "StrasseEdit", 30);
    LandCombo = NeueCombo(adressGroup, "LandCombo");
    // Countries are indexed 0..Daenemark, and index 0 disables the postcode in LandGeaendert.
    for (int i = 0; i <= Daenemark; ++i)
        LandCombo->addItem(Laenderkennung(i));
    PlzEdit = NeuesEdit<TPLZEdit>(adressGroup, "PlzEdit", 0);
    OrtCombo = NeueCombo(adressGroup, "OrtCombo");
    // Editable with NoInsert, so a typed town is kept as text but not added to the suggestions.
    OrtCombo->setEditable(true);
    OrtCombo->setInsertPolicy(QComboBox::NoInsert);
    OrtCombo->lineEdit()->setMaxLength(30);
    AdresseBtn = new QPushButton(QStringLiteral("Adresse"), adressGroup);
    AdresseBtn->setObjectName(QStringLiteral("AdresseBtn"));
    AdresseBtn->setAutoDefault(false);
    ZeileMitLabel(ag, 0, 0, QStringLiteral("Straße"), StrasseEdit, 3);
    auto* plzZeile = new QHBoxLayout;
    plzZeile->addWidget(LandCombo);
    plzZeile->addWidget(PlzEdit);
    plzZeile->addStretch(1);
    ag->addWidget(NeuesLabel(QStringLiteral("Land - PLZ"), LandCombo, adressGroup), 1, 0);
    ag->addLayout(plzZeile, 1, 1);
    ag->addWidget(AdresseBtn, 1, 3);
    ZeileMitLabel(ag, 2, 0, QStringLiteral("Ort"), OrtCombo, 3);
    ag->setColumnStretch(1, 1);

    // --- "Kommunikation"
    auto* kommGroup = new QGroupBox(QStringLiteral("Kommunikation"), Inhalt);
    auto* kmg = new QGridLayout(kommGroup);
    TelefonEdits = {
        NeuesEdit<TTelefonEdit>(kommGroup, "Telefon1Edit", 20), NeuesEdit<TTelefonEdit>(kommGroup, "Telefon2Edit", 20)};
    MobilEdits = {NeuesEdit<TTelefonEdit>(kommGroup, "Mobil1Edit", 20),
        NeuesEdit<TTelefonEdit>(kommGroup, "Mobil2Edit", 20), NeuesEdit<TTelefonEdit>(kommGroup, "Mobil3Edit", 20)};
    EigeneMailEdits = {
        NeuesEdit<TMailEdit>(kommGroup, "EigeneMail1Edit", 45), NeuesEdit<TMailEdit>(kommGroup, "EigeneMail2Edit", 45)};
    ElternMailEdits = {
        NeuesEdit<TMailEdit>(kommGroup, "ElternMail1Edit", 45), NeuesEdit<TMailEdit>(kommGroup, "ElternMail2Edit", 45)};
    TauschenBtn = new QPushButton(QStringLiteral("<>"), kommGroup);
    TauschenBtn->setObjectName(QStringLiteral("TauschenBtn"));
    TauschenBtn->setAutoDefault(false);
    TauschenBtn->setToolTip(QStringLiteral("E-Mail-Adressen der Eltern tauschen"));
    // Fixed width: the "<>" text plus 24 pixels.
    TauschenBtn->setFixedWidth(TauschenBtn->fontMetrics().horizontalAdvance(QStringLiteral("<>")) + 24);
    ZeileMitLabel(kmg, 0, 0, QStringLiteral("Telefon 1"), TelefonEdits[0]);
    ZeileMitLabel(kmg, 0, 2, QStringLiteral("Telefon 2"), TelefonEdits[1]);
    ZeileMitLabel(kmg, 1, 0, QStringLiteral("Mobil"), MobilEdits[0]);
    ZeileMitLabel(kmg, 2, 0, QStringLiteral("Mobil Mutter"), MobilEdits[1]);
    ZeileMitLabel(kmg, 2, 2, QStringLiteral("Mobil Vater"), MobilEdits[2]);
    ZeileMitLabel(kmg, 3, 0, QStringLiteral("E-Mail 1"), EigeneMailEdits[0], 3);
    ZeileMitLabel(kmg, 4, 0, QStringLiteral("E-Mail 2"), EigeneMailEdits[1], 3);
    ZeileMitLabel(kmg, 5, 0, QStringLiteral("E-Mail Mutter"), ElternMailEdits[0], 3);
    ZeileMitLabel(kmg, 6, 0, QStringLiteral("E-Mail Vater"), ElternMailEdits[1], 3);
    // The swap button spans the two parent mail rows, 5 and 6.
    kmg->addWidget(TauschenBtn, 5, 4, 2, 1);
    kmg->setColumnStretch(1, 1);
    kmg->setColumnStretch(3, 1);

    // --- "Stammverein" and "DSGVO"
    auto* vereinGroup = new QGroupBox(QStringLiteral("Stammverein"), Inhalt);
    auto* vg = new QHBoxLayout(vereinGroup);
    StartRechtCombo = NeueCombo(vereinGroup, "StartRechtCombo");
    StartRechtCombo->setMinimumWidth(StartRechtCombo->fontMetrics().averageCharWidth() * 30);
    vg->addWidget(StartRechtCombo);
    vg->addStretch(1);
    auto* dsgvoGroup = new QGroupBox(QStringLiteral("DSGVO"), Inhalt);
    auto* dsg = new QGridLayout(dsgvoGroup);
    DatenschutzErklaerungCombo = NeueCombo(dsgvoGroup, "DatenschutzErklaerungCombo");
    DatenschutzErklaerungCombo->addItems(
        {QStringLiteral("fehlt"), QStringLiteral("eingeschränkt"), QStringLiteral("vollständig")});
    EinschraenkungenEdit = NeuesEdit<TTavoEdit>(dsgvoGroup, "EinschraenkungenEdit", 20);
    ZeileMitLabel(dsg, 0, 0, QStringLiteral("Erklärung"), DatenschutzErklaerungCombo);
    FEinschraenkungenLabel = NeuesLabel(QStringLiteral("Einschränkungen"), EinschraenkungenEdit, dsgvoGroup);
    dsg->addWidget(FEinschraenkungenLabel, 0, 2);
    dsg->addWidget(EinschraenkungenEdit, 0, 3);
    dsg->setColumnStretch(3, 1);
    EinschraenkungenEdit->setMinimumWidth(EinschraenkungenEdit->fontMetrics().averageCharWidth() * 22);

    auto* bemerkung = new QHBoxLayout;
    bemerkung->setContentsMargins(11, 6, 11, 0);
    BemerkungEdit = NeuesEdit<TTavoEdit>(Inhalt, "BemerkungEdit", 50);
    bemerkung->addWidget(NeuesLabel(QStringLiteral("Bemerkung"), BemerkungEdit, Inhalt));
    bemerkung->addWidget(BemerkungEdit, 1);

    // --- tabs
    PageControl = new TTavoPageControl(Inhalt);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    TrainingszeitenSheet = new QWidget;
    TrainingszeitenSheet->setObjectName(QStringLiteral("TrainingszeitenSheet"));
    auto* tl = new QVBoxLayout(TrainingszeitenSheet);
    StammdatenList = new TTavoLabeledListView(TrainingszeitenSheet);
    StammdatenList->setObjectName(QStringLiteral("StammdatenList"));
    StammdatenList->setSelectionMode(QAbstractItemView::SingleSelection);
    StammdatenList->setMinimumHeight(130);
    tl->addWidget(StammdatenList);
    tl->addSpacing(StammdatenList->fontMetrics().height() + 4); // room for the status line
    PageControl->addTab(TrainingszeitenSheet, QStringLiteral("Trainingszeiten"));

    MitgliedsdatenSheet = new QWidget;
    MitgliedsdatenSheet->setObjectName(QStringLiteral("MitgliedsdatenSheet"));
    auto* mg = new QGridLayout(MitgliedsdatenSheet);
    EintrittsdatumEdit = NeuesDatum(MitgliedsdatenSheet, "EintrittsdatumEdit", false);
    AustrittsdatumEdit = NeuesDatum(MitgliedsdatenSheet, "AustrittsdatumEdit", true);
    IBANEdit = NeuesEdit<TTavoMaskEdit>(MitgliedsdatenSheet, "IBANEdit", 0);
    // Two capitals and 20 digits; every place may stay open, so that an empty IBAN is not refused
    // by the mask itself (the IBAN rule decides).
    IBANEdit->SetEditMask(QStringLiteral(">aa<00000000000000000000;_"));
    // Wide enough for 24 digits plus 12 pixels.
    IBANEdit->setMinimumWidth(IBANEdit->fontMetrics().horizontalAdvance(QString(24, u'0')) + 12);
    MitgliedschaftCombo = NeueCombo(MitgliedsdatenSheet, "MitgliedschaftCombo");
    BeitragGezahltAmEdit = NeuesDatum(MitgliedsdatenSheet, "BeitragGezahltAmEdit", true);
    MitgliedsNrEdit = NeuesEdit<TTavoEdit>(MitgliedsdatenSheet, "MitgliedsNrEdit", 8);
    ZeileMitLabel(mg, 0, 0, QStringLiteral("Eintrittsdatum"), EintrittsdatumEdit);
    ZeileMitLabel(mg, 0, 2, QStringLiteral("Austrittsdatum"), AustrittsdatumEdit);
    ZeileMitLabel(mg, 0, 4, QStringLiteral("Mitglieds-Nr."), MitgliedsNrEdit);
    ZeileMitLabel(mg, 1, 0, QStringLiteral("Mitgliedschaft"), MitgliedschaftCombo, 3);
    ZeileMitLabel(mg, 1, 4, QStringLiteral("Beitrag gezahlt am"), BeitragGezahltAmEdit);
    ZeileMitLabel(mg, 2, 0, QStringLiteral("IBAN"), IBANEdit, 3);
    mg->setRowStretch(3, 1);
    mg->setColumnStretch(3, 1);
    PageControl->addTab(MitgliedsdatenSheet, QStringLiteral("Mitgliedsdaten"));

    auto* links = new QVBoxLayout;
    links->addWidget(nameGroup);
    links->addWidget(datenGroup);
    links->addWidget(klassenGroup);
    links->addWidget(vereinGroup);
    links->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(adressGroup);
    rechts->addWidget(kommGroup);
    rechts->addWidget(dsgvoGroup);
    rechts->addLayout(bemerkung);
    rechts->addStretch(1);
    haupt->addLayout(links, 0, 0);
    haupt->addLayout(rechts, 0, 1);
    haupt->addWidget(PageControl, 1, 0, 1, 2);
    haupt->setColumnStretch(0, 1);
    haupt->setColumnStretch(1, 1);

    // The entries' positions 0, 1 and 2 are passed as the art of MarkiereTraining: set, clear,
    // invert.
    FTrainingsMenue = new QMenu(this);
    const QStringList befehle {QStringLiteral("Markierungen setzen"), QStringLiteral("Markierungen löschen"),
        QStringLiteral("Markierungen umkehren")};
    for (int i = 0; i < befehle.size(); ++i)
        connect(FTrainingsMenue->addAction(befehle[i]), &QAction::triggered, this, [this, i] { MarkiereTraining(i); });
    StammdatenList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StammdatenList, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        int markiert = 0;
        const int n = StammdatenList->topLevelItemCount();
        for (int i = 0; i < n; ++i)
            markiert += StammdatenList->topLevelItem(i)->checkState(0) == Qt::Checked;
        // Example with n = 4: none checked enables only "setzen"; all four checked enables only
        // "löschen"; two checked enables all three.
        const QList<QAction*> a = FTrainingsMenue->actions();
        a[0]->setEnabled(markiert < n);
        a[1]->setEnabled(markiert > 0);
        a[2]->setEnabled(markiert > 0 && markiert < n);
        FTrainingsMenue->popup(StammdatenList->viewport()->mapToGlobal(p));
    });

    // Dependent states.
    connect(GeburtsnameEdit, &QLineEdit::textChanged, this, [this] { GeburtsnameGeaendert(); });
    connect(GebDatumEdit, &QLineEdit::textChanged, this, [this] { MastersAktivieren(); });
    connect(LandCombo, &QComboBox::currentIndexChanged, this, [this] { LandGeaendert(); });
    connect(HandicapCheck, &QCheckBox::clicked, this, [this] { HandicapGeklickt(); });
    connect(SCombo, &QComboBox::activated, this, [this] { SKlasseGewaehlt(); });
    connect(DatenschutzErklaerungCombo, &QComboBox::currentIndexChanged, this, [this] { DatenschutzGeaendert(); });
    for (TMailEdit* e : ElternMailEdits)
        connect(e, &QLineEdit::textChanged, this, [this] { TauschenAktivieren(); });
    // Swaps the two parent addresses through a temporary copy of the mother's.
    connect(TauschenBtn, &QPushButton::clicked, this, [this] {
        const QString mutter = ElternMailEdits[0]->text();
        ElternMailEdits[0]->setText(ElternMailEdits[1]->text());
        ElternMailEdits[1]->setText(mutter);
    });
    for (int i = 0; i < 3; ++i)
        connect(StaatsangehoerigkeitCombo[static_cast<size_t>(i)], &QComboBox::activated, this,
            [this, i] { NationGewaehlt(i); });
    connect(MannschaftCombo, &QComboBox::activated, this, [this] { MannschaftGewaehlt(); });
    connect(AdresseBtn, &QPushButton::clicked, this, [this] { AdresseUebernehmen(); });
    // While FFuellt is set, the rows being built do not trigger a recount. FuelleTrainingsliste
    // sets the count itself at the end.
    connect(StammdatenList, &QTreeWidget::itemChanged, this, [this] {
        if (!FFuellt)
            ZaehleTrainingseinheiten();
    });
}

void TPersonenEingabeDlg::InstalliereRegeln()
{
    // The text is trimmed first, so an entry of blanks counts as empty.
    auto nichtLeer = [](TTavoEdit* e) { e->SetIsValid([e](QWidget*) { return !e->text().trimmed().isEmpty(); }); };
    nichtLeer(VornameEdit);
    nichtLeer(NachnameEdit);
    nichtLeer(AusnahmenEdit);
    nichtLeer(EinschraenkungenEdit);
    nichtLeer(MitgliedsNrEdit);
    GeburtsnameGueltigBisEdit->SetIsValid([this](QWidget*) {
        // The "gültig bis" rule is told whether a birth name is present, besides the date itself,
        // the birth date and today.
        return IstGeburtsnameDatumGueltig(!GeburtsnameEdit->text().trimmed().isEmpty(),
            Datum(GeburtsnameGueltigBisEdit), Datum(GebDatumEdit), HeuteTagesNummer());
    });
    GebDatumEdit->SetIsValid(
        [this](QWidget*) { return IstGeburtsdatumGueltig(Datum(GebDatumEdit), HeuteTagesNummer()); });
    // IstLeerOderLaenge passes an empty text or one of the listed lengths. Example: the IPC-ID
    // accepts 4 or 5 digits and the others exactly one length.
    IDEdit->SetIsValid([this](QWidget*) { return IstLeerOderLaenge(IDEdit->text(), {6}); });
    DBSIDEdit->SetIsValid([this](QWidget*) { return IstLeerOderLaenge(DBSIDEdit->text(), {6}); });
    IPCIDEdit->SetIsValid([this](QWidget*) { return IstLeerOderLaenge(IPCIDEdit->text(), {4, 5}); });
    LizenzEdit->SetIsValid([this](QWidget*) { return IstLeerOderLaenge(LizenzEdit->text(), {4}); });
    SportgesundheitEdit->SetIsValid(
        [this](QWidget*) { return IstSportgesundheitGueltig(Datum(SportgesundheitEdit), HeuteTagesNummer()); });
    GeschlechtCombo->SetIsValid([this](QWidget*) { return GeschlechtCombo->currentIndex() >= 0; });
    // One rule checks the whole address and is shared by its four inputs, so all of them show the
    // same verdict.
    const IsValidFunction adresse = [this](QWidget*) { return IstAdresseOk(); };
    StrasseEdit->SetIsValid(adresse);
    LandCombo->SetIsValid(adresse);
    PlzEdit->SetIsValid(adresse);
    OrtCombo->SetIsValid(adresse);
    EintrittsdatumEdit->SetIsValid(
        [this](QWidget*) { return IstEintrittsdatumGueltig(Datum(EintrittsdatumEdit), Datum(GebDatumEdit)); });
    AustrittsdatumEdit->SetIsValid(
        [this](QWidget*) { return IstAustrittsdatumGueltig(Datum(AustrittsdatumEdit), Datum(EintrittsdatumEdit)); });
    BeitragGezahltAmEdit->SetIsValid(
        [this](QWidget*) { return IstBeitragsdatumGueltig(Datum(BeitragGezahltAmEdit), HeuteTagesNummer()); });
    IBANEdit->SetIsValid([this](QWidget*) { return IstIBANEingabeGueltig(IBANEdit->text()); });
    MitgliedschaftCombo->SetIsValid([this](QWidget*) { return MitgliedschaftCombo->currentIndex() >= 0; });
    for (size_t i = 1; i < 3; ++i) {
        TDMSTeilnehmerCombo* c = StaatsangehoerigkeitCombo[i];
        // "---" stays in every combo that offers it and never comes back to the first one.
        c->CanDelete
            = [](TDMSTeilnehmerCombo* sender, TDMSTeilnehmerCombo*) { return sender->currentText() != KeineNation; };
        c->CanInsert = [](TDMSTeilnehmerCombo*, TDMSTeilnehmerCombo*, const QString& e) { return e != KeineNation; };
    }
    // The first combo accepts "---" only when it holds none yet, so it never gets a second one.
    StaatsangehoerigkeitCombo[0]->CanInsert
        = [](TDMSTeilnehmerCombo*, TDMSTeilnehmerCombo* empfaenger, const QString& e) {
              return e != KeineNation || empfaenger->findText(KeineNation) < 0;
          };
    StaatsangehoerigkeitCombo[0]->CanDelete
        = [](TDMSTeilnehmerCombo* sender, TDMSTeilnehmerCombo*) { return sender->currentText() != KeineNation; };
    // Each combo is linked to the two others, six links in all, so a nation chosen in one can be
    // withdrawn from the rest.
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            if (i != j)
                StaatsangehoerigkeitCombo[i]->AddCombo(StaatsangehoerigkeitCombo[j]);
}

bool TPersonenEingabeDlg::IstAdresseOk() const
{
    // The postcode goes in as the result of the edit's own Validate(), not as text.
    return IstAdresseGueltig(
        StrasseEdit->text(), LandCombo->currentIndex(), PlzEdit->Validate(), OrtCombo->currentText());
}

void TPersonenEingabeDlg::SetDaten(PersonenStammDatenTyp& Person, const TMannschaftenList& Mannschaften,
    bool& MailingListenEintraegeChanged, bool GeschlechtAendern, bool MannschaftAendern,
    const TMitgliedschaftenList& Mitgliedschaften, TMailingEintraegeList& MailingListenEintraege,
    const VereinsDatenTyp& Geschaeftsstelle, const VereinsDatenTyp& Vereinsdaten, const TKampfrichterList& Kampfrichter,
    const TTrainerList& Trainer, const TTrainingszeitenList& Trainingszeiten)
{
    // Only addresses are stored. The dialog reads and writes the caller's objects directly until
    // it closes.
    FPerson = &Person;
    FMannschaften = &Mannschaften;
    FMailingListenEintraegeChanged = &MailingListenEintraegeChanged;
    FMitgliedschaften = &Mitgliedschaften;
    FMailingListenEintraege = &MailingListenEintraege;
    FGeschaeftsstelle = &Geschaeftsstelle;
    FVereinsdaten = &Vereinsdaten;
    FKampfrichter = &Kampfrichter;
    FTrainer = &Trainer;
    FTrainingszeiten = &Trainingszeiten;
    GeschlechtCombo->setEnabled(GeschlechtAendern);
    MannschaftCombo->setEnabled(MannschaftAendern);

    QStringList orte;
    // Town suggestions come from the trainers', referees', club's and office addresses, sorted
    // without regard to case.
    FuelleWohnortCombo(orte, Trainer, Kampfrichter, Vereinsdaten, Geschaeftsstelle);
    orte.sort(Qt::CaseInsensitive);
    OrtCombo->addItems(orte);
    // ZeigeDaten needs every pointer above to be set, so it comes last.
    ZeigeDaten();
}

void TPersonenEingabeDlg::FuelleStartklassen(TTavoCombo* combo, int art, int bis)
{
    // Signals are blocked while the combo is refilled, so clearing and adding do not fire the
    // class handlers.
    const QSignalBlocker sperre(combo);
    combo->clear();
    for (int i = 0; i <= bis; ++i)
        combo->addItem(HandicapKlassenText(i, art, false).trimmed());
}

void TPersonenEingabeDlg::ZeigeDaten()
{
    // FFuellt stays true until the dependent states at the end are set.
    FFuellt = true;
    const PersonenStammDatenTyp& p = *FPerson;

    // 1. Teams, membership kinds, nationalities.
    MannschaftCombo->addItem(QStringLiteral("ohne Zuordnung"), 0);
    for (int i = 0; i < FMannschaften->Count(); ++i)
        MannschaftCombo->addItem(FMannschaften->Data(i), FMannschaften->ID(i));
    for (int i = 0; i < FMitgliedschaften->Count(); ++i)
        MitgliedschaftCombo->addItem(FMitgliedschaften->Data(i), FMitgliedschaften->ID(i));
    const TextListe nationen = NationenListe(true);
    for (size_t i = 0; i < 3; ++i) {
        TDMSTeilnehmerCombo* c = StaatsangehoerigkeitCombo[i];
        if (i > 0)
            c->AddItem(KeineNation, 0);
        for (const TextListenEintrag& n : nationen)
            c->AddItem(n.text, n.objekt);
    }
    GeschlechtCombo->addItems({GeschlechtsName(1), GeschlechtsName(2)});
    if (IstGeschlechtErlaubt(3))
        GeschlechtCombo->addItem(GeschlechtsName(3));
    VereinsComboZustand vereine;
    FuelleVereinsCombo(vereine);
    StartRechtCombo->addItems(vereine.eintraege);
    StartRechtCombo->setEnabled(vereine.aktiviert);

    // 2. Start classes, wide when the stored first class says so.
    const StartklassenBereiche bereich = p.Handicaps[0] > 10 ? WeiteStartklassen() : NormaleStartklassen();
    FuelleStartklassen(SCombo, 1, bereich.s);
    FuelleStartklassen(SBCombo, 2, bereich.sb);
    FuelleStartklassen(SMCombo, 3, bereich.sm);

    // 3. The record.
    VornameEdit->setText(p.Vorname.text());
    NachnameEdit->setText(p.Nachname.text());
    GeburtsnameEdit->setText(p.Geburtsname.text());
    GeburtsnameGueltigBisEdit->SetDatumValue(p.GeburtsnameGueltigBis);
    GebDatumEdit->SetDatumValue(p.GebDatum);
    IDEdit->setText(p.PassNr.text());
    MannschaftCombo->setCurrentIndex(std::max(0, MannschaftCombo->findData(int(p.Mannschaft))));
    for (size_t i = 0; i < 3; ++i) {
        TDMSTeilnehmerCombo* c = StaatsangehoerigkeitCombo[i];
        const int index = c->findData(int(p.Staatsangehoerigkeit[i]));
        // A stored nation that is missing leaves the first combo at -1 and sets the others to
        // "---".
        c->setCurrentIndex(index >= 0 ? index : (i > 0 ? c->findText(KeineNation) : -1));
    }
    for (TDMSTeilnehmerCombo* c : StaatsangehoerigkeitCombo)
        c->OnComboExit(); // withdraws the chosen nations from the other combos
    // The second combo is enabled only when a first nation is stored, and the third only when a
    // second is.
    StaatsangehoerigkeitCombo[1]->setEnabled(p.Staatsangehoerigkeit[0] != 0);
    StaatsangehoerigkeitCombo[2]->setEnabled(p.Staatsangehoerigkeit[1] != 0);
    AktivCheck->setChecked(p.Aktiv);
    GeschlechtCombo->setCurrentIndex(
        p.Geschlecht >= 1 && p.Geschlecht <= GeschlechtCombo->count() ? p.Geschlecht - 1 : -1);
    LizenzEdit->setText(p.JahresLizenz.text());
    SportgesundheitEdit->SetDatumValue(p.Sportgesundheit);
    DMSMannschaftCombo->setCurrentIndex(std::min<int>(p.DMSMannschaft, 9));
    MastersDMSMannschaftCombo->setCurrentIndex(std::min<int>(p.MastersDMSMannschaft, 9));
    StrasseEdit->setText(p.Adresse.Strasse.text());
    // A country past Daenemark shows as index 0.
    LandCombo->setCurrentIndex(p.Adresse.Land <= Daenemark ? p.Adresse.Land : 0);
    // LandGeaendert sets the postcode mask before the stored postcode is written, so the text goes
    // into the right mask.
    LandGeaendert();
    PlzEdit->setText(p.Adresse.PLZ.text());
    OrtCombo->setCurrentIndex(OrtCombo->findText(p.Adresse.Wohnort.text()));
    // Selecting by index and then setting the text also shows a town that is not among the
    // suggestions.
    OrtCombo->setEditText(p.Adresse.Wohnort.text());
    for (size_t i = 0; i < 2; ++i) {
        TelefonEdits[i]->setText(p.Telefon[i].text());
        EigeneMailEdits[i]->setText(p.EigeneEMail[i].text());
        ElternMailEdits[i]->setText(p.ElternEMail[i].text());
    }
    for (size_t i = 0; i < 3; ++i)
        MobilEdits[i]->setText(p.Mobil[i].text());
    HandicapCheck->setChecked(p.Handicap);
    // Each class is capped at the combo's last entry.
    SCombo->setCurrentIndex(std::min<int>(p.Handicaps[0], SCombo->count() - 1));
    SBCombo->setCurrentIndex(std::min<int>(p.Handicaps[1], SBCombo->count() - 1));
    SMCombo->setCurrentIndex(std::min<int>(p.Handicaps[2], SMCombo->count() - 1));
    AusnahmenEdit->setText(p.Ausnahmen.text());
    DBSIDEdit->setText(p.DBSID.text());
    IPCIDEdit->setText(p.IPCID.text());
    // Startrecht is one-based, so the stored value minus one is the index, clamped into the
    // combo's range.
    StartRechtCombo->setCurrentIndex(std::clamp<int>(p.Startrecht - 1, 0, StartRechtCombo->count() - 1));
    BemerkungEdit->setText(p.Bemerkung.text());
    DatenschutzErklaerungCombo->setCurrentIndex(std::min<int>(p.DatenschutzErklaerung, 2));
    EinschraenkungenEdit->setText(p.DatenschutzEinschraenkungen.text());

    // 4. What the mailing-list adjustment compares with.
    AlterVorname = VornameEdit->text();
    AlterNachname = NachnameEdit->text();
    for (size_t i = 0; i < 2; ++i) {
        AlteEMail[i] = EigeneMailEdits[i]->text();
        AlteElternMail[i] = ElternMailEdits[i]->text();
    }

    // 5. Training tab.
    FMitTraining = FTrainingszeiten->Count() > 0;
    if (FMitTraining) {
        const TrainingszeitenListenEinrichtung e = RichteTrainingszeitenListeEin(false);
        QStringList titel;
        for (const ListenSpalte& s : e.spalten)
            titel << s.titel;
        StammdatenList->setHeaderLabels(titel);
        for (int i = 0; i < e.spalten.size(); ++i) {
            StammdatenList->setColumnWidth(i, e.spalten[i].breite);
            if (e.spalten[i].ausrichtung != SpaltenAusrichtung::Links)
                StammdatenList->headerItem()->setTextAlignment(
                    i, e.spalten[i].ausrichtung == SpaltenAusrichtung::Rechts ? Qt::AlignRight : Qt::AlignHCenter);
        }
        StammdatenList->SetEinfaerben(e.zeilenEinfaerben);
        StammdatenList->SetSpaltenTag(1, 1); // the day by its number, not its abbreviation
        StammdatenList->SetBeschriftung(std::make_unique<TTrainingszeitenBeschriftung>(AnzahlTrainingseinheiten));
        FuelleTrainingsliste(p.HatTraining);
        SortiereListe(StammdatenList, G().Einstellungen->SpalteAktiveTrainingszeiten,
            G().Einstellungen->RichtungAktiveTrainingszeiten);
    } else {
        // The tab is removed and its sheet deleted, which deletes the list inside it. The pointers
        // are nulled so that the destructor and the context menu never reach them.
        PageControl->removeTab(PageControl->indexOf(TrainingszeitenSheet));
        delete TrainingszeitenSheet;
        TrainingszeitenSheet = nullptr;
        StammdatenList = nullptr;
    }

    // 6. Membership tab.
    FMitMitgliedern = G().Einstellungen->MitgliederVerwaltung;
    if (FMitMitgliedern) {
        EintrittsdatumEdit->SetDatumValue(p.EintrittsDatum);
        AustrittsdatumEdit->SetDatumValue(p.AustrittsDatum);
        IBANEdit->setText(p.IBAN.text());
        MitgliedschaftCombo->setCurrentIndex(MitgliedschaftCombo->findData(int(p.Mitgliedschaft)));
        BeitragGezahltAmEdit->SetDatumValue(p.BeitragGezahltAm);
        MitgliedsNrEdit->setText(p.MitgliedsNr.text());
    } else {
        PageControl->removeTab(PageControl->indexOf(MitgliedsdatenSheet));
        delete MitgliedsdatenSheet;
        MitgliedsdatenSheet = nullptr;
        EintrittsdatumEdit = AustrittsdatumEdit = BeitragGezahltAmEdit = nullptr;
        IBANEdit = nullptr;
        MitgliedschaftCombo = nullptr;
        MitgliedsNrEdit = nullptr;
    }
    // 7. Neither tab: no page control, and the dialog gets shorter.
    if (PageControl->count() == 0) {
        PageControl->hide();
    } else {
        PageControl->setCurrentIndex(0);
    }

    // 8. Dependent states.
    TauschenAktivieren();
    StartklassenAktivieren();
    GeburtsnameGeaendert();
    DatenschutzGeaendert();
    MastersAktivieren();
    FFuellt = false;
    adjustSize();
}

void TPersonenEingabeDlg::FuelleTrainingsliste(const Bool8* flags)
{
    // FFuellt is saved and restored, so a call from ZeigeDaten leaves it true and a call from
    // MannschaftGewaehlt resets it to false.
    const bool vorher = FFuellt;
    FFuellt = true;
    TrainingszeitenZeilen zeilen;
    const int markiert
        = FuelleTrainingszeitenListe(zeilen, TrainingsFlags(flags, AnzahlTrainingsFlags), *FTrainingszeiten, false);
    StammdatenList->clear();
    for (const TrainingszeitenZeile& z : zeilen) {
        auto* item = new QTreeWidgetItem(StammdatenList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, z.angehakt ? Qt::Checked : Qt::Unchecked);
        // The key read back by SchreibeDaten to rebuild HatTraining.
        item->setData(0, DatenRolle, z.schluessel);
        item->setText(1, z.tag);
        // The day number that tag 1 sorts by.
        item->setData(1, ObjektRolle, z.tagNr);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(2, z.beginn);
        item->setTextAlignment(2, Qt::AlignCenter);
        item->setText(3, z.ende);
        item->setTextAlignment(3, Qt::AlignCenter);
        item->setText(4, z.art);
        item->setData(4, ObjektRolle, z.artNr);
    }
    AnzahlTrainingseinheiten = static_cast<Byte>(markiert);
    StammdatenList->AktualisiereStatusleiste();
    FFuellt = vorher;
}

void TPersonenEingabeDlg::ZaehleTrainingseinheiten()
{
    int n = 0;
    for (int i = 0; i < StammdatenList->topLevelItemCount(); ++i)
        n += StammdatenList->topLevelItem(i)->checkState(0) == Qt::Checked;
    AnzahlTrainingseinheiten = static_cast<Byte>(n);
    StammdatenList->AktualisiereStatusleiste();
}

void TPersonenEingabeDlg::MarkiereTraining(int art)
{
    for (int i = 0; i < StammdatenList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = StammdatenList->topLevelItem(i);
        const bool an = item->checkState(0) == Qt::Checked;
        // Art 0 checks every row, art 1 unchecks every row, and art 2 inverts each row.
        const bool neu = art == 0 ? true : art == 1 ? false : !an;
        item->setCheckState(0, neu ? Qt::Checked : Qt::Unchecked);
    }
    ZaehleTrainingseinheiten();
    // Reports the list as changed to the base after the final count.
    OnStandardChange(StammdatenList);
}

void TPersonenEingabeDlg::MannschaftGewaehlt()
{
    // Training times follow the team only when the tab exists and TrainingszeitenAngleichen is
    // set.
    if (!FMitTraining || !G().Einstellungen->TrainingszeitenAngleichen)
        return;
    // Flags start at zero, so a team that is not found (for example "ohne Zuordnung" with data 0)
    // unchecks every training time.
    std::array<Bool8, AnzahlTrainingsFlags> flags {};
    if (const MannschaftsTyp* m = FMannschaften->FindID(static_cast<Word>(MannschaftCombo->currentData().toInt())))
        std::copy(std::begin(m->HatTraining), std::end(m->HatTraining), flags.begin());
    FuelleTrainingsliste(flags.data());
}

void TPersonenEingabeDlg::GeburtsnameGeaendert()
{
    const bool mit = !GeburtsnameEdit->text().trimmed().isEmpty();
    // Clearing the birth name also clears its "gültig bis" date.
    if (!mit)
        GeburtsnameGueltigBisEdit->setText(DatumAlsText(KeinDatum));
    GeburtsnameGueltigBisEdit->setEnabled(mit);
    GeburtsnameGueltigBisLabel->setEnabled(mit);
    AktualisiereOkButton();
}

void TPersonenEingabeDlg::DatenschutzGeaendert()
{
    // Index 1 is "eingeschränkt", the only choice that allows restrictions. Any other choice
    // clears the restrictions.
    const bool eingeschraenkt = DatenschutzErklaerungCombo->currentIndex() == 1;
    if (!eingeschraenkt)
        EinschraenkungenEdit->clear();
    EinschraenkungenEdit->setEnabled(eingeschraenkt);
    FEinschraenkungenLabel->setEnabled(eingeschraenkt);
    AktualisiereOkButton();
}

void TPersonenEingabeDlg::LandGeaendert()
{
    const int land = LandCombo->currentIndex();
    // SetzePLZMaske returns the mask, the postcode reformatted for it, and a width.
    const PLZMaske m = SetzePLZMaske(land, PlzEdit->text());
    PlzEdit->SetEditMask(m.maske);
    PlzEdit->setText(m.text);
    // The width is never less than "0000 AA" plus 12 pixels.
    PlzEdit->setFixedWidth(
        std::max(m.breite, PlzEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000 AA")) + 12));
    // Country index 0 disables the postcode.
    PlzEdit->setEnabled(land > 0);
    AktualisiereOkButton();
}

void TPersonenEingabeDlg::MastersAktivieren()
{
    const Word geb = Datum(GebDatumEdit);
    // Enabled only for a valid birth date that IstMastersNachGeburtsdatum accepts.
    MastersDMSMannschaftCombo->setEnabled(
        IstGeburtsdatumGueltig(geb, HeuteTagesNummer()) && IstMastersNachGeburtsdatum(geb));
}

void TPersonenEingabeDlg::TauschenAktivieren()
{
    TauschenBtn->setEnabled(!ElternMailEdits[0]->text().isEmpty() || !ElternMailEdits[1]->text().isEmpty());
}

void TPersonenEingabeDlg::StartklassenAktivieren()
{
    const bool an = HandicapCheck->isChecked();
    SCombo->setEnabled(an);
    // B and L depend both on the checkbox and on the current F class.
    const bool bl = SindBLKlassenAktiv(an, SCombo->currentIndex());
    SBCombo->setEnabled(bl);
    SMCombo->setEnabled(bl);
    for (QWidget* w : std::initializer_list<QWidget*> {AusnahmenEdit, DBSIDEdit, IPCIDEdit})
        w->setEnabled(an);
    for (int i = 0; i < FHandicapLabels.size(); ++i)
        FHandicapLabels[i]->setEnabled(i == 1 || i == 2 ? bl : an);
}

void TPersonenEingabeDlg::HandicapGeklickt()
{
    // Unchecking resets all three classes to index 0 and clears the exception and ID fields.
    if (!HandicapCheck->isChecked()) {
        for (TTavoCombo* c : {SCombo, SBCombo, SMCombo})
            c->setCurrentIndex(0);
        AusnahmenEdit->clear();
        DBSIDEdit->clear();
        IPCIDEdit->clear();
    }
    StartklassenAktivieren();
    AktualisiereOkButton();
}

void TPersonenEingabeDlg::SKlasseGewaehlt()
{
    // FolgeDerSKlasse decides whether B and L are refilled (normal or wide) and which indices they
    // then get.
    const StartklassenFolge f = FolgeDerSKlasse(SCombo->currentIndex());
    if (f.neuFuellen) {
        const StartklassenBereiche b = f.weit ? WeiteStartklassen() : NormaleStartklassen();
        FuelleStartklassen(SBCombo, 2, b.sb);
        FuelleStartklassen(SMCombo, 3, b.sm);
        SBCombo->setCurrentIndex(f.sb);
        SMCombo->setCurrentIndex(f.sm);
    }
    StartklassenAktivieren();
    AktualisiereOkButton();
}

void TPersonenEingabeDlg::NationGewaehlt(int combo)
{
    TDMSTeilnehmerCombo* c = StaatsangehoerigkeitCombo[static_cast<size_t>(combo)];
    c->OnComboExit();
    const bool keine = c->currentText() == KeineNation;
    // Choosing "---" as the second nation forces the third to "---" and disables it. A real first
    // or second nation enables the next combo.
    if (combo == 1 && keine) {
        TDMSTeilnehmerCombo* dritte = StaatsangehoerigkeitCombo[2];
        dritte->setCurrentIndex(dritte->findText(KeineNation));
        dritte->OnComboExit();
        dritte->setEnabled(false);
    } else if (combo < 2 && !keine && c->currentIndex() >= 0) {
        StaatsangehoerigkeitCombo[static_cast<size_t>(combo) + 1]->setEnabled(true);
    }
    AktualisiereOkButton();
}

void TPersonenEingabeDlg::AdresseUebernehmen()
{
    AdressTyp adresse {};
    // Returns when the user picks no address.
    if (!WaehleAdresse(*FTrainer, *FKampfrichter, *FVereinsdaten, adresse, FGeschaeftsstelle, this))
        return;
    // Asks only when a town is already present, and keeps the current address unless the user
    // confirms.
    if (!OrtCombo->currentText().isEmpty()
        && !Meldungen().frage(QStringLiteral("Wollen Sie die Adresse wirklich überschreiben?")))
        return;
    OrtCombo->setEditText(adresse.Wohnort.text());
    // A country past Daenemark becomes index 0, as in ZeigeDaten.
    LandCombo->setCurrentIndex(adresse.Land <= Daenemark ? adresse.Land : 0);
    PlzEdit->setText(adresse.PLZ.text());
    StrasseEdit->setText(adresse.Strasse.text());
    AktualisiereOkButton();
}

void TPersonenEingabeDlg::SchreibeDaten(PersonenStammDatenTyp& p)
{
    p.Vorname.setText(VornameEdit->text());
    p.Nachname.setText(NachnameEdit->text());
    p.Geburtsname.setText(GeburtsnameEdit->text());
    p.GeburtsnameGueltigBis = Datum(GeburtsnameGueltigBisEdit);
    p.GebDatum = Datum(GebDatumEdit);
    // The year is derived from the birth date's text.
    p.Jahrgang.setText(JahrAusDatumText(GebDatumEdit->text()));
    p.PassNr.setText(IDEdit->text());
    p.Mannschaft = static_cast<Byte>(MannschaftCombo->currentData().toInt());
    for (size_t i = 0; i < 3; ++i) {
        TDMSTeilnehmerCombo* c = StaatsangehoerigkeitCombo[i];
        // An unset combo (-1) stores 0, the same value as "---".
        p.Staatsangehoerigkeit[i] = static_cast<Byte>(c->currentIndex() >= 0 ? c->currentData().toInt() : 0);
    }
    p.Aktiv = AktivCheck->isChecked();
    // The index plus one; index -1 gives 0.
    p.Geschlecht = static_cast<Byte>(GeschlechtCombo->currentIndex() + 1);
    p.JahresLizenz.setText(LizenzEdit->text());
    p.Sportgesundheit = Datum(SportgesundheitEdit);
    p.DMSMannschaft = static_cast<Byte>(std::max(0, DMSMannschaftCombo->currentIndex()));
    p.MastersDMSMannschaft = static_cast<Byte>(std::max(0, MastersDMSMannschaftCombo->currentIndex()));
    p.Adresse.Strasse.setText(StrasseEdit->text());
    p.Adresse.Land = static_cast<Byte>(std::max(0, LandCombo->currentIndex()));
    p.Adresse.PLZ.setText(PlzEdit->text().remove(u'_').trimmed()); // without the mask's open places
    p.Adresse.Wohnort.setText(OrtCombo->currentText().trimmed());
    for (size_t i = 0; i < 2; ++i) {
        p.Telefon[i].setText(TelefonEdits[i]->text());
        p.EigeneEMail[i].setText(EigeneMailEdits[i]->text());
        p.ElternEMail[i].setText(ElternMailEdits[i]->text());
    }
    for (size_t i = 0; i < 3; ++i)
        p.Mobil[i].setText(MobilEdits[i]->text());
    p.Handicap = HandicapCheck->isChecked();
    p.Handicaps[0] = static_cast<Byte>(std::max(0, SCombo->currentIndex()));
    p.Handicaps[1] = static_cast<Byte>(std::max(0, SBCombo->currentIndex()));
    p.Handicaps[2] = static_cast<Byte>(std::max(0, SMCombo->currentIndex()));
    p.Ausnahmen.setText(AusnahmenEdit->text());
    p.DBSID.setText(DBSIDEdit->text());
    p.IPCID.setText(IPCIDEdit->text());
    // Index plus one, the reverse of the one-based mapping in ZeigeDaten.
    p.Startrecht = static_cast<Byte>(std::max(0, StartRechtCombo->currentIndex()) + 1);
    p.Bemerkung.setText(BemerkungEdit->text());
    p.DatenschutzErklaerung = static_cast<Byte>(std::max(0, DatenschutzErklaerungCombo->currentIndex()));
    p.DatenschutzEinschraenkungen.setText(EinschraenkungenEdit->text());
    // Membership fields are written only when their tab existed. Otherwise the record keeps its
    // values.
    if (FMitMitgliedern) {
        p.EintrittsDatum = Datum(EintrittsdatumEdit);
        p.AustrittsDatum = Datum(AustrittsdatumEdit);
        p.IBAN.setText(IBANOhneMaske(IBANEdit->text()));
        p.Mitgliedschaft = static_cast<Byte>(MitgliedschaftCombo->currentData().toInt());
        p.BeitragGezahltAm = Datum(BeitragGezahltAmEdit);
        p.MitgliedsNr.setText(MitgliedsNrEdit->text());
    }
    // Only each row's key and check state are passed on. Without the tab, TrainingszeitenAusListe
    // gets nullptr.
    if (FMitTraining) {
        TrainingszeitenZeilen zeilen;
        for (int i = 0; i < StammdatenList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = StammdatenList->topLevelItem(i);
            TrainingszeitenZeile z;
            z.angehakt = item->checkState(0) == Qt::Checked;
            z.schluessel = static_cast<Word>(item->data(0, DatenRolle).toUInt());
            zeilen << z;
        }
        TrainingszeitenAusListe(&zeilen, p.HatTraining);
    } else {
        TrainingszeitenAusListe(nullptr, p.HatTraining);
    }
}

void TPersonenEingabeDlg::OkBtnClick()
{
    BeginneOk();

    // 1. The ID must not belong to another person.
    if (const Word andere = PassNrVergebenAn(IDEdit->text(), FPerson->No)) {
        Zustand.BeendenOK = false;
        Meldungen().fehler(PassNrVergebenText(PersonAusTabelle(G().Personentabelle, andere)->Person));
        return;
    }
    // 2. Before-image; 3. the values.
    PDatenKorrekturTyp vorher, nachher;
    // The before-image must be taken before SchreibeDaten overwrites the record.
    PersonZuKorrekturDaten(*FPerson, vorher);
    SchreibeDaten(*FPerson);

    // 4. Mailing lists: each question at most once during this OK.
    MailingAnpassungsFragen fragen;
    bool geaendert = false;
    const QString vorname = FPerson->Vorname.text();
    const QString nachname = FPerson->Nachname.text();
    // zuruecksetzen is true only for the first of the four calls, and fragen is shared by all of
    // them. The own addresses are adjusted first, then the parents'.
    bool zuruecksetzen = true;
    auto anpassen = [&](const QString& alt, const QString& neu) {
        geaendert |= FMailingListenEintraege->EintraegeAnpassen(
            vorname, nachname, zuruecksetzen, fragen, alt, neu, AlterNachname, AlterVorname);
        zuruecksetzen = false;
    };
    for (size_t i = 0; i < 2; ++i)
        anpassen(AlteEMail[i], FPerson->EigeneEMail[i].text());
    for (size_t i = 0; i < 2; ++i)
        anpassen(AlteElternMail[i], FPerson->ElternEMail[i].text());
    // Only ever sets the caller's flag, never clears it.
    if (geaendert)
        *FMailingListenEintraegeChanged = true;

    // 5. Entry-relevant changes are handed on for the re-filing of entries.
    PersonZuKorrekturDaten(*FPerson, nachher);
    // A correction is queued only when the caller passed a list and IstKorrekturNoetig finds a
    // relevant difference.
    if (FGeaendertePersonen && IstKorrekturNoetig(vorher, nachher))
        FGeaendertePersonen->push_back(std::make_unique<TMeldungsKorrektur>(vorher, nachher));
    accept();
}
