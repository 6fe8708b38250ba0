/*
 * Gathers the choices for deleting kept season times: a date range and courses, and for swimmers
 * either all of them or chosen persons filtered by club, teams, sex and status. For relays the
 * person widgets are hidden and no signals are connected, so only dates and courses count. Any
 * change to the club, teams, sex or status rebuilds the person list, and persons who stay in the
 * list keep their ticks. OkBtnClick asks for confirmation and fills PersonenLoeschListe.
 * LoescheAlteSaisonZeiten then passes the dialog's values on to LoescheAlteSaisonZeitenAusfuehren.
 */
#include "masterdata/ui/ZeitenLoeschenDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QSet>
#include <QVBoxLayout>

#include "core/Datum.h"
#include "core/Global.h"
#include "core/PersonenRoutinen.h"
#include "core/Seams.h"
#include "core/Vereine.h"
#include "masterdata/SaisonZeitenLoeschen.h"
#include "masterdata/ui/DialogHilfen.h"
#include "shell/Beschriftungen.h"
#include "shell/ui/CheckGroup.h"
#include "shell/ui/TavoCombos.h"
#include "shell/ui/TavoEdits.h"
#include "shell/ui/TavoEinfacheControls.h"
#include "shell/ui/TavoListen.h"

namespace {

// Every item starts ticked: for n items the mask is (1 << n) - 1, so two items give 3 and three
// items give 7.
TCheckGroup* NeueGruppe(QWidget* parent, const char* name, const QString& titel, const QStringList& eintraege)
{
    auto* g = new TCheckGroup(parent);
    g->setObjectName(QLatin1String(name));
    g->setTitle(titel);
    g->SetItems(eintraege);
    g->SetValue((1u << eintraege.size()) - 1);
    PasseCheckGroupAn(g);
    return g;
}

// The list fills the group box with stretch 1. Whether ticks are shown as check marks follows the
// HaekchenMarkieren setting.
TLabeledCheckListe* NeueListe(QGroupBox* gruppe, const char* name)
{
    auto* l = new TLabeledCheckListe(gruppe);
    l->setObjectName(QLatin1String(name));
    l->StatusLabel()->setObjectName(QLatin1String(name) + QStringLiteral("Status"));
    l->MitHaekchenMarkieren = G().Einstellungen->HaekchenMarkieren;
    auto* layout = new QVBoxLayout(gruppe);
    layout->addWidget(l, 1);
    // Room for the status line, which places itself under the list.
    layout->addSpacing(l->StatusLabel()->sizeHint().height() + l->LabelSpacing());
    return l;
}

} // namespace

TZeitenLoeschenDialog::TZeitenLoeschenDialog(bool staffeln, QWidget* parent)
    : TEingabeStandardDialog(parent)
    , IstStaffeln(staffeln)
{
    setObjectName(QStringLiteral("TZeitenLoeschenDialog"));
    setWindowTitle(ZeitenLoeschenTitel(staffeln));
    Zustand.AuchOhneAenderung = true;
    const auto& g = G();

    auto* raster = new QGridLayout(Inhalt);
    raster->setContentsMargins(0, 0, 0, 0);

    // Left: whose times.
    FVereinGroup = new QGroupBox(QStringLiteral("Verein"), Inhalt);
    VereinsCombo = new TTavoCombo(FVereinGroup);
    VereinsCombo->setObjectName(QStringLiteral("VereinsCombo"));
    // FuelleVereinsCombo supplies both the entries and the index to preselect.
    VereinsComboZustand vereine;
    FuelleVereinsCombo(vereine);
    VereinsCombo->addItems(vereine.eintraege);
    VereinsCombo->setCurrentIndex(vereine.index);
    (new QVBoxLayout(FVereinGroup))->addWidget(VereinsCombo);

    FMannschaftenGroup = new QGroupBox(QStringLiteral("Mannschaften"), Inhalt);
    MannschaftenList = NeueListe(FMannschaftenGroup, "MannschaftenList");
    MannschaftenList->SetBeschriftung(std::make_unique<TMannschaftenCheckBeschriftung>());
    MannschaftenList->setMinimumSize(220, 90);
    FAktiveGroup = new QGroupBox(QStringLiteral("Aktive"), Inhalt);
    PersonenList = NeueListe(FAktiveGroup, "PersonenList");
    PersonenList->SetBeschriftung(std::make_unique<TAktivenCheckBeschriftung>());
    PersonenList->setMinimumSize(220, 200);
    // The list is valid in "für alle Aktiven" mode whatever is ticked. With single swimmers at
    // least one person must be ticked.
    PersonenList->SetIsValid([this](QWidget*) { return !EinzelneAktive() || PersonenList->AnzahlMarkiert() > 0; });

    // Right: when, which courses, and for whom.
    auto* datumGroup = new QGroupBox(QStringLiteral("Datum"), Inhalt);
    // Both edits start at today's day number, so the initial range covers a single day.
    const Word heute = HeuteTagesNummer();
    VonEdit = new TDatumEdit(datumGroup);
    VonEdit->setObjectName(QStringLiteral("VonEdit"));
    VonEdit->SetDatumValue(heute);
    BisEdit = new TDatumEdit(datumGroup);
    BisEdit->setObjectName(QStringLiteral("BisEdit"));
    BisEdit->SetDatumValue(heute);
    auto* datumRaster = new QGridLayout(datumGroup);
    ZeileMitLabel(datumRaster, 0, 0, QStringLiteral("Von"), VonEdit);
    ZeileMitLabel(datumRaster, 1, 0, QStringLiteral("Bis"), BisEdit);

    GeschlechtGroup = NeueGruppe(Inhalt, "GeschlechtGroup", QStringLiteral("Geschlecht"),
        {QStringLiteral("männlich"), QStringLiteral("weiblich")});
    StatusGroup = NeueGruppe(
        Inhalt, "StatusGroup", QStringLiteral("Status"), {QStringLiteral("Aktiv"), QStringLiteral("Inaktiv")});
    QStringList bahnen {QStringLiteral("25m-Bahn"), QStringLiteral("50m-Bahn")};
    if (g.Einstellungen->AuchOpenWater)
        bahnen << QStringLiteral("Open Water");
    BahnGroup = NeueGruppe(Inhalt, "BahnGroup", QStringLiteral("Bahn"), bahnen);
    // Only the two pools start ticked; open water is chosen on purpose.
    BahnGroup->SetValue(BahnKurz | BahnLang);
    // A course is required in every mode, including relays.
    BahnGroup->SetIsValid([this](QWidget*) { return BahnGroup->Value() != 0; });
    // Sex and status only matter when single swimmers are chosen. Otherwise an empty group does
    // not block OK.
    GeschlechtGroup->SetIsValid([this](QWidget*) { return !EinzelneAktive() || GeschlechtGroup->Value() != 0; });
    StatusGroup->SetIsValid([this](QWidget*) { return !EinzelneAktive() || StatusGroup->Value() != 0; });

    AktiveRadio = new TTavoRadioGroup(Inhalt);
    AktiveRadio->setObjectName(QStringLiteral("AktiveRadio"));
    AktiveRadio->SetItems({QStringLiteral("für alle Aktiven"), QStringLiteral("für einzelne Aktive")});
    AktiveRadio->SetItemIndex(0);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(datumGroup);
    rechts->addWidget(BahnGroup);
    rechts->addWidget(GeschlechtGroup);
    rechts->addWidget(StatusGroup);
    rechts->addWidget(AktiveRadio);
    rechts->addStretch(1);
    // The right column alone goes into column 0. The team and person lists stay empty because they
    // are never loaded here.
    if (staffeln) {
        // Relays have no choice of swimmers: only the dates and courses remain.
        for (QWidget* w : std::initializer_list<QWidget*> {
                 FVereinGroup, FMannschaftenGroup, FAktiveGroup, GeschlechtGroup, StatusGroup, AktiveRadio})
            w->setVisible(false);
        raster->addLayout(rechts, 0, 0);
    } else {
        auto* links = new QVBoxLayout;
        links->addWidget(FVereinGroup);
        links->addWidget(FMannschaftenGroup);
        links->addWidget(FAktiveGroup, 1);
        raster->addLayout(links, 0, 0);
        raster->addLayout(rechts, 0, 1);

        // Teams are loaded for the current season's ending, and their tick state comes from the
        // loaded entries.
        CheckListe teams;
        LadeMannschaftsAuswahl(teams, 0, g.AktuelleSaison.Endung.text());
        for (const CheckListenEintrag& t : teams)
            MannschaftenList->NeuerEintrag(t.text, t.angehakt, t.objekt);
        ErstellePersonenListe();

        // Each filter change rebuilds the person list first, so the OK check then counts the new
        // list.
        auto neu = [this] {
            ErstellePersonenListe();
            AktualisiereOkButton();
        };
        connect(VereinsCombo, &QComboBox::currentIndexChanged, this, neu);
        for (TCheckGroup* gruppe : {GeschlechtGroup, StatusGroup}) {
            connect(gruppe, &TCheckGroup::OnChange, this, neu);
            connect(gruppe, &TCheckGroup::OnMenuClick, this, neu);
        }
        connect(MannschaftenList, &TCheckListe::OnClickCheck, this, neu);
        connect(MannschaftenList, &TCheckListe::OnMenuClick, this, neu);
        // Ticking a person only runs the standard change handling. A rebuild here would be
        // pointless because the filters did not change.
        connect(PersonenList, &TCheckListe::OnClickCheck, this, [this] { OnStandardChange(PersonenList); });
        connect(PersonenList, &TCheckListe::OnMenuClick, this, [this] { OnStandardChange(PersonenList); });
        connect(AktiveRadio, &TTavoRadioGroup::OnClick, this, [this] { PasseAuswahlAn(); });
    }
    // This sets the initial enabled state. With "für alle Aktiven" preselected, the club, team,
    // person, sex and status controls start disabled.
    PasseAuswahlAn();
}

// This is always false for relays, so none of the person checks in IstGesamtZulaessig or
// OkBtnClick apply to them.
bool TZeitenLoeschenDialog::EinzelneAktive() const
{
    return !IstStaffeln && AktiveRadio->ItemIndex() == 1;
}

Byte TZeitenLoeschenDialog::Bahnen() const
{
    // The AND with AlleBahnen keeps only course bits, so no other bit of the group reaches the
    // deletion.
    return static_cast<Byte>(BahnGroup->Value() & AlleBahnen);
}

void TZeitenLoeschenDialog::ErstellePersonenListe()
{
    const auto& g = G();
    const Cardinal geschlecht = GeschlechtGroup->Value();
    const Cardinal status = StatusGroup->Value();
    // Zero-initialised, so teams not in the list count as not chosen. Team number nr fills slot nr
    // - 1, and numbers outside 1..size are ignored.
    MannschaftsArray gruppen {};
    for (int i = 0; i < MannschaftenList->count(); ++i) {
        const int nr = MannschaftenList->item(i)->data(ObjektRolle).toInt();
        if (nr >= 1 && nr <= static_cast<int>(gruppen.size()))
            gruppen[static_cast<size_t>(nr - 1)] = MannschaftenList->Markiert(i);
    }
    // The chosen persons stay chosen while they remain in the list.
    QSet<int> markiert;
    for (int i = 0; i < PersonenList->count(); ++i)
        if (PersonenList->Markiert(i))
            markiert.insert(PersonenList->item(i)->data(ObjektRolle).toInt());
    // With a single club every listed person is kept. With several clubs only persons whose
    // Startrecht equals the combo index plus one are kept, so the second entry selects club 2.
    const bool mehrereVereine = g.AnzahlStartrechte > 1;
    const int verein = VereinsCombo->currentIndex() + 1;
    PersonenList->clear();
    // Only the two sex bits are passed (geschlecht & 3). Status bit 0 ("Aktiv") and bit 1
    // ("Inaktiv") are passed as two separate flags.
    const TextListe personen = ::ErstellePersonenListe(static_cast<Byte>(geschlecht & 3), 1, (status & 1) != 0,
        QStringLiteral("9999"), QString(), &gruppen, false, true, (status & 2) != 0);
    for (const TextListenEintrag& e : personen) {
        const PersonenGesamtTyp* p = PersonAusTabelle(g.Personentabelle, e.objekt);
        // Entries whose person cannot be found in the table are skipped.
        if (!p || (mehrereVereine && p->Person.Startrecht != verein))
            continue;
        PersonenList->NeuerEintrag(e.text, markiert.contains(e.objekt), e.objekt);
    }
    // Sorting happens once after filling. Both status lines are refreshed because the team list's
    // ticks feed the filter.
    PersonenList->sortItems();
    PersonenList->AktualisiereStatusleiste();
    MannschaftenList->AktualisiereStatusleiste();
}

void TZeitenLoeschenDialog::PasseAuswahlAn()
{
    const bool einzelne = EinzelneAktive();
    // The club combo is enabled only for single swimmers and only when more than one club exists.
    VereinsCombo->setEnabled(einzelne && G().AnzahlStartrechte > 1);
    for (QWidget* w : std::initializer_list<QWidget*> {MannschaftenList, PersonenList, GeschlechtGroup, StatusGroup})
        w->setEnabled(einzelne);
    AktualisiereOkButton();
}

// OK is refused when no course is chosen. With single swimmers it is also refused when sex or
// status is empty, no person is ticked, or the team list has entries but none is ticked. An empty
// team list does not block OK.
bool TZeitenLoeschenDialog::IstGesamtZulaessig()
{
    if (Bahnen() == 0)
        return false;
    if (EinzelneAktive()
        && (GeschlechtGroup->Value() == 0 || StatusGroup->Value() == 0 || PersonenList->AnzahlMarkiert() == 0
            || (MannschaftenList->count() > 0 && MannschaftenList->AnzahlMarkiert() == 0)))
        return false;
    const Word von = VonEdit->DatumValue();
    const Word bis = BisEdit->DatumValue();
    // An invalid date on either side lets the range pass. Two valid dates must satisfy von <= bis,
    // so a start after the end keeps OK refused.
    return !IstDatumGueltig(von) || !IstDatumGueltig(bis) || von <= bis;
}

void TZeitenLoeschenDialog::OkBtnClick()
{
    // This is checked again here because the button can be triggered while the state is not
    // permitted.
    if (!IstGesamtZulaessig())
        return;
    const bool einzelne = EinzelneAktive();
    // The question text depends on the mode and on both dates.
    if (!Meldungen().frage(ZeitenLoeschFrage(einzelne, VonEdit->DatumValue(), BisEdit->DatumValue())))
        return;
    // The list is cleared first, so in "für alle Aktiven" mode it stays empty. Person numbers are
    // stored as decimal text, for example 42 becomes "42".
    PersonenLoeschListe.clear();
    if (einzelne)
        for (int i = 0; i < PersonenList->count(); ++i)
            if (PersonenList->Markiert(i))
                PersonenLoeschListe << QString::number(PersonenList->item(i)->data(ObjektRolle).toInt());
    // The base OK runs only after the list is filled, so the caller reads it after exec.
    TEingabeStandardDialog::OkBtnClick();
}

void LoescheAlteSaisonZeiten(bool staffeln, QWidget* owner)
{
    // This is a modal run. Any result other than Accepted deletes nothing.
    TZeitenLoeschenDialog dlg(staffeln, owner);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // An empty list means every swimmer: never the result of a choice of single swimmers.
    if (dlg.EinzelneAktive() && dlg.PersonenLoeschListe.isEmpty())
        return;
    // The relay flag is passed as 1 or 0. The dates are passed as the edits hold them, even when
    // they are invalid.
    LoescheAlteSaisonZeitenAusfuehren(
        staffeln ? 1 : 0, dlg.PersonenLoeschListe, dlg.VonEdit->DatumValue(), dlg.BisEdit->DatumValue(), dlg.Bahnen());
}
