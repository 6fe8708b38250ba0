/*
 * Provides the list controls for dialogs: a check list, a list box and a tree-based list view,
 * each with a labelled form whose TTavoBoundLabel sits below the control and shows a status text
 * from a Beschriftung object. The list view sorts by taking out all top-level rows, stable-sorting
 * them with a comparator that OnCompare picks from FFunktionen by the clicked column's tag, and
 * putting them back with their selection and current row restored. Model signals for inserted,
 * removed or reset rows and check-state changes lead to change handlers, which each destructor
 * disconnects first.
 */
#include "shell/ui/TavoListen.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "core/Global.h"
#include "core/Namen.h"
#include "core/Texte.h"
#include "core/Vereine.h"
#include "shell/DialogZustand.h"

// ---- Sort arrows ------------------------------------------------------------------------------------

const std::array<QImage, 2>& SortierBilder()
{
    // Built once on first use and then shared. Each 9×5 image has a row half-width that runs
    // 4,3,2,1,0 for image 0 and 0,1,2,3,4 for image 1; for example, row 0 of image 0 covers x 0..8
    // and its last row only x 4.
    static const std::array<QImage, 2> bilder = [] {
        std::array<QImage, 2> b;
        for (int nr = 0; nr < 2; ++nr) {
            QImage bild(9, 5, QImage::Format_ARGB32);
            bild.fill(Qt::transparent);
            for (int zeile = 0; zeile < 5; ++zeile) {
                // Down: the wide row on top; up: at the bottom.
                const int breite = nr == 0 ? 4 - zeile : zeile;
                for (int x = 4 - breite; x <= 4 + breite; ++x)
                    bild.setPixel(x, zeile, qRgb(96, 96, 96));
            }
            b[static_cast<size_t>(nr)] = bild;
        }
        return b;
    }();
    return bilder;
}

// ---- Bound label ------------------------------------------------------------------------------------

TTavoBoundLabel::TTavoBoundLabel(QWidget* control)
    : QLabel(control ? control->parentWidget() : nullptr)
    , m_control(control)
{
    // The label gets the control's parent, not the control, so it is a sibling and can sit below
    // the control's rectangle. With a null control it stays parentless and UebernimmZustand
    // returns at once.
    if (control) {
        control->installEventFilter(this);
        // The label's name follows the control's, and the connection below keeps it in step after
        // renames; for example, "lvTeilnehmer" gives "lvTeilnehmerStatusLabel".
        setObjectName(control->objectName() + QStringLiteral("StatusLabel"));
        connect(control, &QObject::objectNameChanged, this,
            [this](const QString& name) { setObjectName(name + QStringLiteral("StatusLabel")); });
    }
    // Takes on the control's parent, position, enabled state, direction and visibility right away.
    UebernimmZustand();
}

void TTavoBoundLabel::SetLabelSpacing(int abstand)
{
    m_abstand = abstand;
    Ausrichten();
}

void TTavoBoundLabel::SetzeLinks(int links)
{
    // Only x changes here; the next move or resize of the control runs Ausrichten, which puts the
    // label back at the control's left edge.
    move(links, y());
}

void TTavoBoundLabel::SetzeText(const QString& text)
{
    setText(text);
    // The label is placed with move rather than by a layout, so it is resized here to fit the new
    // text.
    adjustSize();
}

void TTavoBoundLabel::Ausrichten()
{
    // Both widgets share a parent, so the coordinates match; a control at y 100 with height 200
    // and spacing 3 puts the label at y 303.
    if (m_control)
        move(m_control->x(), m_control->y() + m_control->height() + m_abstand);
}

void TTavoBoundLabel::UebernimmZustand()
{
    if (!m_control)
        return;
    // Follows the control when it is moved to another parent.
    if (parentWidget() != m_control->parentWidget())
        setParent(m_control->parentWidget());
    Ausrichten();
    // Visibility below uses isHidden, the control's own hidden flag, so the label follows an
    // explicit show or hide even while the window is not yet shown.
    setEnabled(m_control->isEnabled());
    setLayoutDirection(m_control->layoutDirection());
    // A label without a parent would become a window of its own.
    setVisible(parentWidget() != nullptr && !m_control->isHidden());
}

bool TTavoBoundLabel::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Only the bound control's events are looked at, and each is passed on to the base handler.
    // Geometry changes only move the label, while show, hide, enable, parent and direction changes
    // resync everything.
    if (objekt == m_control) {
        switch (ereignis->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            Ausrichten();
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::EnabledChange:
        case QEvent::ParentChange:
        case QEvent::LayoutDirectionChange:
            UebernimmZustand();
            break;
        default:
            break;
        }
    }
    return QLabel::eventFilter(objekt, ereignis);
}

// ---- Check list -------------------------------------------------------------------------------------

TCheckListe::TCheckListe(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("TCheckListe"));
    m_menue = new QMenu(this);
    // The actions are kept so that AktualisiereMenue can enable or disable each one before every
    // popup.
    m_setzen = m_menue->addAction(QStringLiteral("Markierungen setzen"), this, &TCheckListe::AlleMarkierenClick);
    m_loeschen = m_menue->addAction(QStringLiteral("Markierungen löschen"), this, &TCheckListe::AlleLoschenClick);
    m_umkehren
        = m_menue->addAction(QStringLiteral("Markierungen umkehren"), this, &TCheckListe::MarkierungUmkehrenClick);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TCheckListe::ShowMenu);
    connect(this, &QListWidget::itemClicked, this, &TCheckListe::CheckListeClick);
    connect(model(), &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex&, const QModelIndex&, const QList<int>& rollen) {
            // Changes made inside SetzeAlle are skipped, since it reports once at its end, as are
            // changes to roles other than the check state; an empty role list means any role may
            // have changed. A change during mouse or key handling counts as the user's and goes to
            // CheckListeClickCheck, and anything else only runs MarkierungGeaendert.
            if (m_setzeSelbst || !(rollen.isEmpty() || rollen.contains(Qt::CheckStateRole)))
                return;
            if (m_benutzer)
                CheckListeClickCheck();
            else
                MarkierungGeaendert();
        });
    // Adding, removing or resetting rows changes the counts of marks, so each of these reports a
    // change too.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { MarkierungGeaendert(); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { MarkierungGeaendert(); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { MarkierungGeaendert(); });
}

TCheckListe::~TCheckListe()
{
    // Clearing the items while the list is being destroyed must not call back into it.
    model()->disconnect(this);
}

// The check state is set before addItem, while the item is not yet in the list, and the new row is
// reported through rowsInserted. The object is stored only when it is valid, so SpaltenObjekt
// gives an invalid QVariant for rows added without one.
QListWidgetItem* TCheckListe::NeuerEintrag(const QString& text, bool markiert, const QVariant& objekt)
{
    auto* eintrag = new QListWidgetItem(text);
    eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
    eintrag->setCheckState(markiert ? Qt::Checked : Qt::Unchecked);
    if (objekt.isValid())
        eintrag->setData(ObjektRolle, objekt);
    addItem(eintrag);
    return eintrag;
}

bool TCheckListe::Markiert(int index) const
{
    // An index out of range gives no item, so the result is false.
    const QListWidgetItem* eintrag = item(index);
    return eintrag && eintrag->checkState() == Qt::Checked;
}

void TCheckListe::SetMarkiert(int index, bool markiert)
{
    if (QListWidgetItem* eintrag = item(index))
        eintrag->setCheckState(markiert ? Qt::Checked : Qt::Unchecked);
}

int TCheckListe::GetFirstIndex() const
{
    for (int i = 0; i < count(); ++i) {
        if (Markiert(i))
            return i;
    }
    // -1 when no row is marked, including an empty list.
    return -1;
}

int TCheckListe::GetLastIndex() const
{
    for (int i = count() - 1; i >= 0; --i) {
        if (Markiert(i))
            return i;
    }
    // Searches from the end; -1 when nothing is marked.
    return -1;
}

int TCheckListe::AnzahlMarkiert() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += Markiert(i) ? 1 : 0;
    return n;
}

bool TCheckListe::HasValidState(bool ShowIsValid)
{
    bool gueltig = true;
    // The same rule as the simple controls, coloured in the Base role.
    if (IstAktivUndSichtbar(this) && m_pruefung.FIsValid)
        gueltig = m_pruefung.FIsValid(this);
    FaerbeControl(this, QPalette::Base, !gueltig && ShowIsValid);
    return gueltig;
}

void TCheckListe::AktualisiereMenue()
{
    // MarkierungsMenueFuer decides which actions are enabled from the number of marked rows and
    // the total row count.
    const MarkierungsMenue m = MarkierungsMenueFuer(AnzahlMarkiert(), count());
    m_setzen->setEnabled(m.setzen);
    m_loeschen->setEnabled(m.loeschen);
    m_umkehren->setEnabled(m.umkehren);
}

void TCheckListe::ShowMenu(const QPoint& position)
{
    AktualisiereMenue();
    // The requested position is in viewport coordinates, so it is mapped from the viewport to
    // global coordinates.
    m_menue->popup(viewport()->mapToGlobal(position));
}

void TCheckListe::SetzeAlle(const std::function<bool(bool)>& neu)
{
    // m_setzeSelbst silences the dataChanged handler for each row, so a whole pass reports once;
    // for example, inverting 5 rows with 3 marked leaves 2 marked and gives one
    // MarkierungGeaendert and one OnMenuClick.
    m_setzeSelbst = true;
    for (int i = 0; i < count(); ++i)
        SetMarkiert(i, neu(Markiert(i)));
    m_setzeSelbst = false;
    viewport()->update();
    MarkierungGeaendert();
    emit OnMenuClick();
}

void TCheckListe::AlleMarkierenClick()
{
    SetzeAlle([](bool) { return true; });
}

void TCheckListe::AlleLoschenClick()
{
    SetzeAlle([](bool) { return false; });
}

void TCheckListe::MarkierungUmkehrenClick()
{
    SetzeAlle([](bool alt) { return !alt; });
}

void TCheckListe::CheckListeClickCheck()
{
    // FSemaphor tells the itemClicked that follows the same click not to toggle the mark again;
    // CheckListeClick clears it.
    FSemaphor = true;
    MarkierungGeaendert();
    emit OnClickCheck();
}

void TCheckListe::CheckListeClick(QListWidgetItem* eintrag)
{
    // With MitHaekchenMarkieren set, a click on the current item's text toggles its mark, unless
    // the check box already did so on this click. The old m_benutzer is saved and restored because
    // this can run inside mouseReleaseEvent, where it is already true.
    if (!FSemaphor && MitHaekchenMarkieren && eintrag && eintrag == currentItem()) {
        const bool alt = m_benutzer;
        m_benutzer = true; // counts as the user's change of the mark
        eintrag->setCheckState(eintrag->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        m_benutzer = alt;
    }
    // Cleared on every click, so each skip applies to one click only.
    FSemaphor = false;
}

void TCheckListe::mouseReleaseEvent(QMouseEvent* ereignis)
{
    // Marks that change while the release is handled, such as a click on the check box, count as
    // the user's; afterwards the flag is false again, so changes made by the program do not.
    m_benutzer = true;
    QListWidget::mouseReleaseEvent(ereignis);
    m_benutzer = false;
}

void TCheckListe::keyPressEvent(QKeyEvent* ereignis)
{
    // The same as for the mouse, so toggling a mark with the keyboard counts as the user's change.
    m_benutzer = true;
    QListWidget::keyPressEvent(ereignis);
    m_benutzer = false;
}

int TCheckListe::AnzahlAusgewaehlt() const
{
    return static_cast<int>(selectedItems().size());
}

QString TCheckListe::EintragsText(int zeile) const
{
    const QListWidgetItem* eintrag = item(zeile);
    return eintrag ? eintrag->text() : QString();
}

QVariant TCheckListe::SpaltenObjekt(int zeile, int unterpunkt) const
{
    const QListWidgetItem* eintrag = item(zeile);
    // A list row has only one column, so any unterpunkt other than 0 gives an invalid QVariant.
    return eintrag && unterpunkt == 0 ? eintrag->data(ObjektRolle) : QVariant();
}

QVariant TCheckListe::EintragsDaten(int zeile) const
{
    const QListWidgetItem* eintrag = item(zeile);
    return eintrag ? eintrag->data(DatenRolle) : QVariant();
}

// ---- Labelled check list ----------------------------------------------------------------------------

TLabeledCheckListe::TLabeledCheckListe(QWidget* parent)
    : TCheckListe(parent)
{
    setObjectName(QStringLiteral("TLabeledCheckListe"));
    // The label is created with this list as its control, so it becomes a child of the list's
    // parent.
    m_label = new TTavoBoundLabel(this);
}

TLabeledCheckListe::~TLabeledCheckListe()
{
    model()->disconnect(this);
    // The label belongs to the list's parent, not to the list, so it is deleted here. Every other
    // member tests m_label first, because the parent may already have deleted it.
    delete m_label.data();
}

int TLabeledCheckListe::LabelSpacing() const
{
    // 3 is returned as the spacing when there is no label.
    return m_label ? m_label->LabelSpacing() : 3;
}

void TLabeledCheckListe::SetLabelSpacing(int abstand)
{
    if (m_label)
        m_label->SetLabelSpacing(abstand);
}

void TLabeledCheckListe::SetBeschriftung(std::unique_ptr<TLabeledCheckListeBeschriftung> beschriftung)
{
    // The status object gets this list as its list, and the line is refreshed at once; passing
    // null empties the label.
    m_beschriftung = std::move(beschriftung);
    if (m_beschriftung)
        m_beschriftung->SetzeListe(this);
    AktualisiereStatusleiste();
}

void TLabeledCheckListe::AktualisiereStatusleiste()
{
    if (m_label)
        m_label->SetzeText(m_beschriftung ? m_beschriftung->GetStatusleisteString() : QString());
}

void TLabeledCheckListe::LoescheStatusleiste()
{
    if (m_label)
        m_label->SetzeText({});
}

bool TLabeledCheckListe::HasValidState(bool ShowIsValid)
{
    // The status line is refreshed on every validity check as well as on the calls made to it
    // directly.
    const bool gueltig = TCheckListe::HasValidState(ShowIsValid);
    AktualisiereStatusleiste();
    return gueltig;
}

// ---- List box ---------------------------------------------------------------------------------------

TLabeledListbox::TLabeledListbox(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("TLabeledListbox"));
    m_label = new TTavoBoundLabel(this);
    // The status line follows the selection and every change in the row count.
    connect(this, &QListWidget::itemSelectionChanged, this, &TLabeledListbox::AktualisiereStatusleiste);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &TLabeledListbox::AktualisiereStatusleiste);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &TLabeledListbox::AktualisiereStatusleiste);
    connect(model(), &QAbstractItemModel::modelReset, this, &TLabeledListbox::AktualisiereStatusleiste);
}

TLabeledListbox::~TLabeledListbox()
{
    model()->disconnect(this);
    // Beyond the model signals, the selection signal is cut too, so clearing the items during
    // destruction cannot reach AktualisiereStatusleiste.
    disconnect(this, &QListWidget::itemSelectionChanged, this, &TLabeledListbox::AktualisiereStatusleiste);
    delete m_label.data();
}

int TLabeledListbox::LabelSpacing() const
{
    return m_label ? m_label->LabelSpacing() : 3;
}

void TLabeledListbox::SetLabelSpacing(int abstand)
{
    if (m_label)
        m_label->SetLabelSpacing(abstand);
}

void TLabeledListbox::SetBeschriftung(std::unique_ptr<TLabeledListboxBeschriftung> beschriftung)
{
    m_beschriftung = std::move(beschriftung);
    if (m_beschriftung)
        m_beschriftung->SetzeListe(this);
    AktualisiereStatusleiste();
}

void TLabeledListbox::AktualisiereStatusleiste()
{
    if (m_label)
        m_label->SetzeText(m_beschriftung ? m_beschriftung->GetStatusleisteString() : QString());
}

void TLabeledListbox::LoescheStatusleiste()
{
    if (m_label)
        m_label->SetzeText({});
}

bool TLabeledListbox::HasValidState(bool ShowIsValid)
{
    bool gueltig = true;
    if (IstAktivUndSichtbar(this) && m_pruefung.FIsValid)
        gueltig = m_pruefung.FIsValid(this);
    FaerbeControl(this, QPalette::Base, !gueltig && ShowIsValid);
    AktualisiereStatusleiste();
    return gueltig;
}

int TLabeledListbox::AnzahlAusgewaehlt() const
{
    return static_cast<int>(selectedItems().size());
}

// Here "marked" means selected, unlike the check list, where it means the check state.
bool TLabeledListbox::IstMarkiert(int zeile) const
{
    const QListWidgetItem* eintrag = item(zeile);
    return eintrag && eintrag->isSelected();
}

QString TLabeledListbox::EintragsText(int zeile) const
{
    const QListWidgetItem* eintrag = item(zeile);
    return eintrag ? eintrag->text() : QString();
}

QVariant TLabeledListbox::SpaltenObjekt(int zeile, int unterpunkt) const
{
    const QListWidgetItem* eintrag = item(zeile);
    return eintrag && unterpunkt == 0 ? eintrag->data(ObjektRolle) : QVariant();
}

QVariant TLabeledListbox::EintragsDaten(int zeile) const
{
    const QListWidgetItem* eintrag = item(zeile);
    return eintrag ? eintrag->data(DatenRolle) : QVariant();
}

// ---- Comparators ------------------------------------------------------------------------------------

namespace {

int Vorzeichen(qint64 wert)
{
    // Only the sign is kept: -1, 0 or 1.
    return wert < 0 ? -1 : (wert > 0 ? 1 : 0);
}

int Richtung(int ergebnis, int sortDir)
{
    // A sortDir of 1 means descending and flips the sign; any other value keeps ascending order.
    return sortDir == 1 ? -ergebnis : ergebnis;
}

int VergleicheTexte(const QString& a, const QString& b)
{
    // Both texts pass through UmlauteUmschreiben before VergleicheOhneGrossKlein, and only the
    // sign of the result is kept.
    return Vorzeichen(VergleicheOhneGrossKlein(UmlauteUmschreiben(a), UmlauteUmschreiben(b)));
}

// The text of sub-item i (column i + 1); empty when the row has none.
QString Unterpunkt(const QTreeWidgetItem* eintrag, int i)
{
    return eintrag && i >= 0 ? eintrag->text(i + 1) : QString();
}

qint64 UnterpunktZahl(const QTreeWidgetItem* eintrag, int i)
{
    // Reads the number in ObjektRolle of column i + 1. A missing row, a negative i or data that is
    // not a number all count as 0.
    if (!eintrag || i < 0)
        return 0;
    bool ok = false;
    const qint64 wert = eintrag->data(i + 1, ObjektRolle).toLongLong(&ok);
    return ok ? wert : 0;
}

int NamensSpalte()
{
    // Gives 1 when the settings exist and SortierungNachname is set, else 0; the name comparators
    // use it to choose which of sub-items 0 and 1 comes first.
    return G().Einstellungen && G().Einstellungen->SortierungNachname ? 1 : 0;
}

int VergleicheNamen(const QTreeWidgetItem* a, const QTreeWidgetItem* b, int erste, int zweite)
{
    int e = VergleicheTexte(Unterpunkt(a, erste), Unterpunkt(b, erste));
    // The second sub-item decides only when the first ones are equal.
    if (e == 0)
        e = VergleicheTexte(Unterpunkt(a, zweite), Unterpunkt(b, zweite));
    return e;
}

} // namespace

int VergleicheEintragsText(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int)
{
    // Compares the column 0 text and ignores the sub-item index.
    return Richtung(VergleicheTexte(item1 ? item1->text(0) : QString(), item2 ? item2->text(0) : QString()), sortDir);
}

int VergleicheSpaltenText(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int index)
{
    return Richtung(VergleicheTexte(Unterpunkt(item1, index), Unterpunkt(item2, index)), sortDir);
}

int VergleicheSpaltenZahl(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int index)
{
    // The values are subtracted and only the sign is kept; for example, 7 against 12 gives -5,
    // hence -1, or 1 when sortDir is 1.
    return Richtung(Vorzeichen(UnterpunktZahl(item1, index) - UnterpunktZahl(item2, index)), sortDir);
}

int VergleicheNameGegenEinstellung(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int)
{
    const int s = NamensSpalte();
    // With s = 1 this compares sub-item 0 and then sub-item 1, while the next function uses the
    // opposite order, 1 and then 0.
    return Richtung(VergleicheNamen(item1, item2, 1 - s, s), sortDir);
}

int VergleicheNameNachEinstellung(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int)
{
    const int s = NamensSpalte();
    return Richtung(VergleicheNamen(item1, item2, s, 1 - s), sortDir);
}

int VergleicheMarkierung(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int)
{
    // A checked row counts 1 and any other row 0, so unchecked rows come first in ascending order.
    const int a = item1 && item1->checkState(0) == Qt::Checked ? 1 : 0;
    const int b = item2 && item2->checkState(0) == Qt::Checked ? 1 : 0;
    return Richtung(a - b, sortDir);
}

int VergleicheVereinUndName(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int index)
{
    // First compares the numbers in sub-item index, then breaks ties by name. sortDir is applied
    // in both calls, so the tie order flips with it.
    const int e = VergleicheSpaltenZahl(item1, item2, sortDir, index);
    return e != 0 ? e : VergleicheNameGegenEinstellung(item1, item2, sortDir, index);
}

// ---- List view --------------------------------------------------------------------------------------

namespace {

// Row colours, the shaded sort column and grid lines.
class ListViewDelegate : public QStyledItemDelegate {
public:
    explicit ListViewDelegate(TTavoListView* liste)
        : QStyledItemDelegate(liste)
        , m_liste(liste)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Default painting comes first; then each cell gets a light grey line along its bottom and
        // right edges, which together form a grid.
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(QColor(224, 224, 224));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // A valid row colour takes precedence over the shading of the sorted column.
        const QColor farbe = m_liste->ZeilenFarbe(index.row());
        if (farbe.isValid())
            option->backgroundBrush = farbe;
        else if (index.column() == m_liste->SortierteSpalte())
            option->backgroundBrush = QColor(247, 247, 247);
    }

private:
    TTavoListView* m_liste;
};

// Draws the sort arrow right of the caption of the sorted column.
class SortierKopf : public QHeaderView {
public:
    explicit SortierKopf(TTavoListView* liste)
        : QHeaderView(Qt::Horizontal, liste)
        , m_liste(liste)
    {
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        painter->save();
        // The base painting is wrapped in save and restore so that it leaves the painter as it was
        // for the arrow.
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        if (logicalIndex != m_liste->SortierteSpalte())
            return;
        // SortDir 0 picks image 1 and SortDir 1 picks image 0; other values are clamped into 0..1
        // first.
        const QImage& bild = SortierBilder()[static_cast<size_t>(1 - std::clamp(m_liste->SortDir, 0, 1))];
        const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
        // The arrow goes 6 px after the caption, which is taken to start 6 px in, but it stays 2
        // px inside both edges. For example, a rect spanning 0..99 with a 40 px caption gives
        // min(52, 88), which is 52.
        const int x
            = std::min(rect.left() + 6 + fontMetrics().horizontalAdvance(text) + 6, rect.right() - bild.width() - 2);
        painter->drawImage(QPoint(std::max(x, rect.left() + 2), rect.center().y() - bild.height() / 2), bild);
    }

private:
    TTavoListView* m_liste;
};

} // namespace

TTavoListView::TTavoListView(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TTavoListView"));
    // The custom header draws the sort arrow, and the delegate paints row colours, shading and
    // grid lines.
    setHeader(new SortierKopf(this));
    setItemDelegate(new ListViewDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt's own sorting stays off; rows are sorted only by Sortieren, using the FFunktionen
    // comparators.
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The program sets the widths; the user cannot drag or double-click a divider.
    header()->setSectionResizeMode(QHeaderView::Fixed);
    // The selection stays visible while another control has the focus.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);

    // Slot 0 serves column 0, and slots 1 and 2 serve later columns with tags 0 and 1. Any further
    // slots stay empty until SetFunktion or VereinsSpalteEinfuegen fills them.
    FFunktionen[0] = VergleicheEintragsText;
    FFunktionen[1] = VergleicheSpaltenText;
    FFunktionen[2] = VergleicheSpaltenZahl;

    connect(header(), &QHeaderView::sectionClicked, this, &TTavoListView::OnColumnClick);
    // actionTriggered fires for scrolling through the scroll bars, not for scroll values set by
    // the program.
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { emit OnHScroll(); });
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { emit OnVScroll(); });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { Geaendert(); });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { Geaendert(); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { Geaendert(); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { Geaendert(); });
    connect(model(), &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex&, const QModelIndex&, const QList<int>& rollen) {
            // Only check-state changes, or changes with no roles named, count as changes.
            if (rollen.isEmpty() || rollen.contains(Qt::CheckStateRole))
                Geaendert();
        });
}

TTavoListView::~TTavoListView()
{
    model()->disconnect(this);
    // The model and selection signals are cut before the items are destroyed, so no change handler
    // runs during teardown.
    disconnect(this, &QTreeWidget::itemSelectionChanged, this, nullptr);
}

void TTavoListView::SetColumnToSort(int spalte)
{
    // -1 turns sorting off; other values are capped at the last column, so 7 with 4 columns
    // becomes 3.
    if (spalte != -1)
        spalte = std::min(spalte, std::max(columnCount() - 1, 0));
    m_columnToSort = spalte;
}

void TTavoListView::SetFunktion(int index, VergleichsFunktion funktion)
{
    // Indexes outside the slot range are ignored here and give an empty function from GetFunktion.
    if (index >= 0 && index < AnzahlFunktionen)
        FFunktionen[static_cast<size_t>(index)] = std::move(funktion);
}

VergleichsFunktion TTavoListView::GetFunktion(int index) const
{
    if (index >= 0 && index < AnzahlFunktionen)
        return FFunktionen[static_cast<size_t>(index)];
    return {};
}

int TTavoListView::SpaltenTag(int spalte) const
{
    // A column whose tag was never set has tag 0, which sorts it as text.
    return spalte >= 0 && spalte < m_tags.size() ? m_tags[spalte] : 0;
}

void TTavoListView::SetSpaltenTag(int spalte, int tag)
{
    if (spalte < 0)
        return;
    // The tag list grows with zeros up to the given column.
    while (m_tags.size() <= spalte)
        m_tags.append(0);
    m_tags[spalte] = tag;
}

void TTavoListView::SetSorted(int spalte)
{
    m_sortierteSpalte = spalte;
    header()->viewport()->update();
    viewport()->update();
}

void TTavoListView::OnColumnClick(int spalte)
{
    SetColumnToSort(spalte);
    // Clicking the same column again flips SortDir between 0 and 1, while a new column starts at
    // 0.
    SortDir = spalte == LastSorted ? 1 - SortDir : 0;
    LastSorted = spalte;
    // The column's tag becomes SortTyp, clamped into 0..255.
    SortTyp = static_cast<Byte>(std::clamp(SpaltenTag(spalte), 0, 255));
    SetSorted(spalte);
    Sortieren();
}

int TTavoListView::OnCompare(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2) const
{
    if (m_columnToSort < 0)
        return 0;
    int slot = 0;
    int index = 0;
    // Column 0 always uses slot 0 with index 0. A column c above 0 uses slot SortTyp + 1 and
    // passes c - 1 as the sub-item; for example, column 3 with tag 1 calls slot 2 on sub-item 2.
    // An empty or out-of-range slot makes all rows compare equal.
    if (m_columnToSort > 0) {
        slot = SortTyp + 1;
        index = m_columnToSort - 1;
    }
    if (slot >= AnzahlFunktionen || !FFunktionen[static_cast<size_t>(slot)])
        return 0;
    return FFunktionen[static_cast<size_t>(slot)](item1, item2, SortDir, index);
}

void TTavoListView::Sortieren()
{
    // There is nothing to do when sorting is off or there are fewer than two rows.
    if (m_columnToSort < 0 || topLevelItemCount() < 2)
        return;
    // The current and selected items are remembered as pointers, because taking the rows out loses
    // the selection; the same item objects are put back.
    QTreeWidgetItem* aktuell = currentItem();
    QList<QTreeWidgetItem*> ausgewaehlt = selectedItems();
    m_inSortierung = true;
    QList<QTreeWidgetItem*> zeilen;
    while (topLevelItemCount() > 0)
        zeilen.append(takeTopLevelItem(0));
    // The stable sort keeps rows that compare equal in their previous order, so ties keep the
    // order of the last sort.
    std::stable_sort(zeilen.begin(), zeilen.end(),
        [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return OnCompare(a, b) < 0; });
    addTopLevelItems(zeilen);
    for (QTreeWidgetItem* z : ausgewaehlt)
        z->setSelected(true);
    if (aktuell)
        setCurrentItem(aktuell, 0, QItemSelectionModel::NoUpdate);
    m_inSortierung = false;
    // One change notification is sent for the whole reordering.
    Geaendert();
}

void TTavoListView::SetEinfaerben(bool einfaerben)
{
    m_einfaerben = einfaerben;
    viewport()->update();
}

QColor TTavoListView::ZeilenFarbe(int zeile) const
{
    // Odd rows (1, 3, …) get EinfaerbeFarbe while colouring is on; otherwise the invalid colour
    // lets the delegate fall back to its own shading.
    return m_einfaerben && zeile % 2 == 1 ? EinfaerbeFarbe() : QColor();
}

void TTavoListView::VereinsSpalteEinfuegen()
{
    // Nothing is added unless HatMehrereVereine holds.
    if (!HatMehrereVereine())
        return;
    const int spalte = columnCount();
    setColumnCount(spalte + 1);
    headerItem()->setText(spalte, QStringLiteral("Verein"));
    setColumnWidth(spalte, 70);
    // The sub-item number, column - 1, is stored, matching StammvereinEinfuegen's use of Spalte +
    // 1.
    m_vereinsSpalte = spalte - 1;
    // The first empty comparator slot gets VergleicheVereinUndName, and the new column's tag is
    // set to slot - 1, so that SortTyp + 1 in OnCompare finds it. For example, with slots 0 to 2
    // filled the tag is 2; if no slot is empty, the column keeps tag 0 and sorts as text.
    for (int i = 0; i < AnzahlFunktionen; ++i) {
        if (!FFunktionen[static_cast<size_t>(i)]) {
            FFunktionen[static_cast<size_t>(i)] = VergleicheVereinUndName;
            SetSpaltenTag(spalte, i - 1);
            break;
        }
    }
}

void TTavoListView::StammvereinEinfuegen(QTreeWidgetItem* ListItem, int Spalte, int Startrecht)
{
    if (!ListItem || Spalte < 0 || !HatMehrereVereine())
        return;
    // Shows VereinsKuerzelZuNummer(Startrecht) as the text and stores Startrecht in ObjektRolle,
    // which UnterpunktZahl reads for numeric sorting.
    ListItem->setText(Spalte + 1, VereinsKuerzelZuNummer(Startrecht));
    ListItem->setData(Spalte + 1, ObjektRolle, Startrecht);
}

bool TTavoListView::HasValidState(bool ShowIsValid)
{
    bool gueltig = true;
    if (IstAktivUndSichtbar(this) && m_pruefung.FIsValid)
        gueltig = m_pruefung.FIsValid(this);
    FaerbeControl(this, QPalette::Base, !gueltig && ShowIsValid);
    return gueltig;
}

int TTavoListView::AnzahlAusgewaehlt() const
{
    return static_cast<int>(selectedItems().size());
}

int TTavoListView::AnzahlMarkiert() const
{
    int n = 0;
    for (int i = 0; i < topLevelItemCount(); ++i)
        n += IstMarkiert(i) ? 1 : 0;
    return n;
}

bool TTavoListView::IstMarkiert(int zeile) const
{
    const QTreeWidgetItem* eintrag = topLevelItem(zeile);
    // A row's mark is its column 0 check state; a missing row counts as not marked.
    return eintrag && eintrag->checkState(0) == Qt::Checked;
}

QString TTavoListView::EintragsText(int zeile) const
{
    const QTreeWidgetItem* eintrag = topLevelItem(zeile);
    return eintrag ? eintrag->text(0) : QString();
}

QString TTavoListView::SpaltenText(int zeile, int unterpunkt) const
{
    return Unterpunkt(topLevelItem(zeile), unterpunkt);
}

QVariant TTavoListView::SpaltenObjekt(int zeile, int unterpunkt) const
{
    const QTreeWidgetItem* eintrag = topLevelItem(zeile);
    // Sub-item i lives in column i + 1; a negative value gives an invalid QVariant.
    return eintrag && unterpunkt >= 0 ? eintrag->data(unterpunkt + 1, ObjektRolle) : QVariant();
}

QVariant TTavoListView::EintragsDaten(int zeile) const
{
    const QTreeWidgetItem* eintrag = topLevelItem(zeile);
    return eintrag ? eintrag->data(0, DatenRolle) : QVariant();
}

void TTavoListView::wheelEvent(QWheelEvent* ereignis)
{
    // The signal is emitted before the view handles the wheel and scrolls.
    emit OnVScroll();
    QTreeWidget::wheelEvent(ereignis);
}

// ---- Labelled list view -----------------------------------------------------------------------------

TTavoLabeledListView::TTavoLabeledListView(QWidget* parent)
    : TTavoListView(parent)
{
    setObjectName(QStringLiteral("TTavoLabeledListView"));
    // The label is bound to this view and placed below it in the same parent.
    m_label = new TTavoBoundLabel(this);
}

TTavoLabeledListView::~TTavoLabeledListView()
{
    model()->disconnect(this);
    disconnect(this, &QTreeWidget::itemSelectionChanged, this, nullptr);
    // As with the other labelled lists, the label is deleted here because it is not a child of the
    // view.
    delete m_label.data();
}

int TTavoLabeledListView::LabelSpacing() const
{
    return m_label ? m_label->LabelSpacing() : 3;
}

void TTavoLabeledListView::SetLabelSpacing(int abstand)
{
    if (m_label)
        m_label->SetLabelSpacing(abstand);
}

void TTavoLabeledListView::SetBeschriftung(std::unique_ptr<TTavoLabeledListViewBeschriftung> beschriftung)
{
    m_beschriftung = std::move(beschriftung);
    if (m_beschriftung)
        m_beschriftung->SetzeListe(this);
    AktualisiereStatusleiste();
}

void TTavoLabeledListView::AktualisiereStatusleiste()
{
    if (m_label)
        m_label->SetzeText(m_beschriftung ? m_beschriftung->GetStatusleisteString() : QString());
}

void TTavoLabeledListView::LoescheStatusleiste()
{
    if (m_label)
        m_label->SetzeText({});
}

bool TTavoLabeledListView::HasValidState(bool ShowIsValid)
{
    // Runs the view's check and then refreshes the status line from the current Beschriftung.
    const bool gueltig = TTavoListView::HasValidState(ShowIsValid);
    AktualisiereStatusleiste();
    return gueltig;
}
