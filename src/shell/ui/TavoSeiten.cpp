/*
 * Draws tab rows so that the active caption is bold and a tab can be filled red, and runs the
 * group box's marking popup. TTavoTabControl paints every tab itself through DrawTab and asks the
 * virtual IstTabRot which fill to use. PageTabBar overrides IstTabRot to ask its page control,
 * which answers from ShowIsValid and the page's Tag. TTavoGroupbox must have ErmittleCheckboxen
 * called after its boxes exist. That call gathers the boxes and decides whether the right-click
 * popup is offered at all; ShowMenu then enables the three commands just before the menu opens.
 */
#include "shell/ui/TavoSeiten.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStyle>

#include "shell/Eingabepruefung.h"

// --- TTavoTabControl ----------------------------------------------------------------------------------

TTavoTabControl::TTavoTabControl(QWidget* parent) : QTabBar(parent) { setDrawBase(true); }

// The base tab row never fills red; PageTabBar overrides this.
bool TTavoTabControl::IstTabRot(int) const { return false; }

QSize TTavoTabControl::tabSizeHint(int index) const
{
    // Room for the caption in bold, whichever tab is active.
    QSize s = QTabBar::tabSizeHint(index);
    QFont fett = font();
    fett.setBold(true);
    // The tab is widened by the extra width the bold font needs for this caption. For example, if
    // the caption measures 60 px in bold and 54 px in the normal font, the tab grows by 6 px, so
    // it does not change size when it becomes active.
    const int mehr = QFontMetrics(fett).horizontalAdvance(tabText(index)) - fontMetrics().horizontalAdvance(tabText(index));
    s.rwidth() += std::max(0, mehr);
    return s;
}

void TTavoTabControl::DrawTab(QPainter& painter, int index)
{
    QStyleOptionTab option;
    initStyleOption(&option, index);
    const QString text = option.text;
    // The style draws only the tab's shape, with no text, so that the fill and the caption below
    // can be drawn in a colour and weight the style would not use.
    option.text.clear();
    style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);

    // The inset keeps the shape's drawn border visible around the fill.
    const QRect r = tabRect(index).adjusted(2, 2, -2, -1);
    painter.fillRect(r, IstTabRot(index) ? UngueltigFarbe() : palette().color(QPalette::Button));
    QFont f = font();
    f.setBold(index == currentIndex());
    painter.setFont(f);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(r, Qt::AlignCenter, text);
}

void TTavoTabControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < count(); ++i)
        DrawTab(painter, i);
}

// --- TTavoPageControl ---------------------------------------------------------------------------------

namespace {
class PageTabBar : public TTavoTabControl
{
public:
    explicit PageTabBar(TTavoPageControl* seiten) : TTavoTabControl(seiten), m_seiten(seiten) {}
    // m_seiten is the page control that created this bar as its own tab bar, so it outlives the
    // bar.
    bool IstTabRot(int index) const override { return m_seiten->IstSeiteRot(index); }

private:
    TTavoPageControl* m_seiten;
};
constexpr const char* OriginalBeschriftung = "nautexBeschriftung";
} // namespace

TTavoPageControl::TTavoPageControl(QWidget* parent) : QTabWidget(parent) { setTabBar(new PageTabBar(this)); }

void TTavoPageControl::SetShowIsValid(bool wert)
{
    m_showIsValid = wert;
    // Repaints at once, because the red state is read only while painting.
    tabBar()->update();
}

bool TTavoPageControl::IstSeiteRot(int index) const
{
    const QWidget* seite = widget(index);
    return m_showIsValid && seite && Tag(seite) == 0;
}

void TTavoPageControl::UpdateCaptions()
{
    for (int i = 0; i < count(); ++i) {
        QWidget* seite = widget(i);
        // The caption as first given, so that a second show does not pad it twice.
        QVariant original = seite->property(OriginalBeschriftung);
        // A stored original is kept only while the current caption is still exactly what
        // SeitenBeschriftung made from it. Any other caption counts as newly set by the caller and
        // becomes the new original, so repeated calls never pad an already padded caption.
        if (!original.isValid() || SeitenBeschriftung(original.toString()) != tabText(i)) {
            original = tabText(i);
            seite->setProperty(OriginalBeschriftung, original);
        }
        setTabText(i, SeitenBeschriftung(original.toString()));
    }
}

// --- TTavoGroupbox ------------------------------------------------------------------------------------

TTavoGroupbox::TTavoGroupbox(QWidget* parent) : QGroupBox(parent), m_menu(new QMenu(this))
{
    m_menu->addAction(QStringLiteral("Markierungen setzen"), this, &TTavoGroupbox::AlleMarkierenClick);
    m_menu->addAction(QStringLiteral("Markierungen löschen"), this, &TTavoGroupbox::AlleLoschenClick);
    m_menu->addAction(QStringLiteral("Markierungen umkehren"), this, &TTavoGroupbox::MarkierungUmkehrenClick);
    connect(m_menu, &QMenu::aboutToShow, this, &TTavoGroupbox::ShowMenu);
    setContextMenuPolicy(Qt::NoContextMenu);
    // This signal arrives only under Qt::CustomContextMenu, which UpdateAutoPopup sets. Until
    // ErmittleCheckboxen or UpdateAutoPopup has run, the box offers no popup.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { m_menu->popup(mapToGlobal(p)); });
}

TTavoGroupbox::TTavoGroupbox(const QString& titel, QWidget* parent) : TTavoGroupbox(parent) { setTitle(titel); }

void TTavoGroupbox::ErmittleCheckboxen()
{
    FCheckboxen.clear();
    FAnzahlAndererControls = 0;
    // Qt keeps no tab order number; the place in the window's focus chain is the same order.
    QHash<QWidget*, int> reihenfolge;
    int n = 0;
    // The counter caps the walk in case the focus chain does not lead back to the window.
    for (QWidget* w = window()->nextInFocusChain(); w && w != window() && n < 100000; w = w->nextInFocusChain())
        reihenfolge.insert(w, n++);
    for (QObject* kind : children()) {
        auto* w = qobject_cast<QWidget*>(kind);
        if (!w)
            continue;
        if (auto* box = qobject_cast<QCheckBox*>(w))
            FCheckboxen.insert(QString::number(reihenfolge.value(box, n++)).rightJustified(4), box);
        else if (!qobject_cast<QLabel*>(w))
            ++FAnzahlAndererControls;
    }
    UpdateAutoPopup();
}

void TTavoGroupbox::UpdateAutoPopup()
{
    int aktiv = 0;
    for (QCheckBox* box : FCheckboxen)
        if (!box->isHidden() && box->isEnabled())
            ++aktiv;
    // Only visible, enabled boxes count toward offering the popup; labels are not counted as other
    // controls.
    setContextMenuPolicy(GroupboxBietetPopup(aktiv, FAnzahlAndererControls, PopupTrotzAndererControls)
                             ? Qt::CustomContextMenu
                             : Qt::NoContextMenu);
}

void TTavoGroupbox::ShowMenu()
{
    int aktiv = 0, angehakt = 0;
    for (QCheckBox* box : FCheckboxen) {
        if (!box->isHidden() && box->isEnabled()) {
            ++aktiv;
            angehakt += box->isChecked() ? 1 : 0;
        }
    }
    const MarkierungsMenue m = GroupboxMarkierungsMenue(aktiv, angehakt);
    // Indices 0 to 2 follow the order the constructor added the set, clear and invert actions.
    const QList<QAction*> aktionen = m_menu->actions();
    aktionen[0]->setEnabled(m.setzen);
    aktionen[1]->setEnabled(m.loeschen);
    aktionen[2]->setEnabled(m.umkehren);
}

template <class F> void TTavoGroupbox::Markiere(F neu)
{
    for (QCheckBox* box : FCheckboxen) {
        if (box->isEnabled()) {
            const bool soll = neu(box->isChecked());
            if (soll != box->isChecked())
                box->click(); // the box's own click event fires as usual
        }
    }
    // Emitted once per command, even when no box changed.
    emit OnMenuClick();
}

void TTavoGroupbox::AlleMarkierenClick() { Markiere([](bool) { return true; }); }
void TTavoGroupbox::AlleLoschenClick() { Markiere([](bool) { return false; }); }
void TTavoGroupbox::MarkierungUmkehrenClick() { Markiere([](bool an) { return !an; }); }
