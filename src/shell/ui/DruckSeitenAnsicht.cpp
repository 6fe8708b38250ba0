/*
 * Shows one recorded page in a scroll area whose inner Flaeche widget is sized to the paper at the
 * current zoom. Flaeche paints only the exposed rectangle by replaying the page into an image. The
 * fitting zoom modes recompute the percentage from the viewport on every resize and refresh, while
 * a free percentage stays fixed. TThumbnailPreview renders every page again as an icon in a single
 * column and reports the chosen page as a 1-based number.
 */
#include "shell/ui/DruckSeitenAnsicht.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "shell/TavoPrintPreview.h"

namespace {
constexpr int Rand = 10; // pixels around the page in the fitting zoom modes
}

// The page itself. Only the exposed part is rendered, into an image of the pictures' resolution,
// so that any zoom costs no more memory than the window shows.
class TDruckSeitenAnsicht::Flaeche : public QWidget {
public:
    explicit Flaeche(TDruckSeitenAnsicht& ansicht) : QWidget(nullptr), m_ansicht(ansicht)
    {
        // Every pixel is covered by the white-filled image, so Qt need not clear the background
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        const QRect r = e->rect();
        QImage bild(r.size(), QImage::Format_RGB32);
        // Qt images store resolution per metre, so the recording DPI is divided by the metres in
        // an inch; text drawn into the image then measures at the recording resolution.
        const int proMeter = static_cast<int>(std::lround(TTavoPrintPreview::AufzeichnungsDpi() / 0.0254));
        bild.setDotsPerMeterX(proMeter);
        bild.setDotsPerMeterY(proMeter);
        bild.fill(Qt::white);
        if (m_ansicht.m_preview) {
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // The page is played over the widget's full rectangle, and the shift moves the exposed
            // part to the image's origin. For an exposed rect at (100, 200) of 300×50 the image is
            // 300×50, and page point (100, 200) lands at (0, 0).
            p.translate(-r.topLeft());
            m_ansicht.m_preview->SpieleSeite(p, m_ansicht.m_seite, QRectF(0, 0, width(), height()));
        }
        QPainter w(this);
        w.drawImage(r.topLeft(), bild);
    }

private:
    TDruckSeitenAnsicht& m_ansicht;
};

TDruckSeitenAnsicht::TDruckSeitenAnsicht(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("PrintPreview"));
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
    m_flaeche = new Flaeche(*this);
    setWidget(m_flaeche);
    // A non-resizable widget keeps the zoom-derived size, so the scroll bars appear once the page
    // is larger than the viewport.
    setWidgetResizable(false);
    setzeFlaechenGroesse();
}

void TDruckSeitenAnsicht::setPreview(const TTavoPrintPreview* preview)
{
    m_preview = preview;
    Aktualisiere();
}

int TDruckSeitenAnsicht::TotalPages() const { return m_preview ? m_preview->TotalPages() : 0; }

void TDruckSeitenAnsicht::Aktualisiere()
{
    const int gesamt = TotalPages();
    // With no pages the page is 0; otherwise it is forced into 1..gesamt, e.g. 0 becomes 1 and 5
    // becomes 3 for three pages.
    m_seite = gesamt == 0 ? 0 : std::clamp(m_seite, 1, gesamt);
    setzeFlaechenGroesse();
    passeZoomAn();
    m_flaeche->update();
    emit OnChange();
}

void TDruckSeitenAnsicht::SetCurrentPage(int seite)
{
    const int gesamt = TotalPages();
    seite = gesamt == 0 ? 0 : std::clamp(seite, 1, gesamt);
    if (seite == m_seite)
        return;
    m_seite = seite;
    m_flaeche->update();
    // A new page starts at its top; the horizontal position is kept.
    verticalScrollBar()->setValue(0);
    emit OnChange();
}

QSizeF TDruckSeitenAnsicht::natuerlicheGroesse() const
{
    QSizeF papier(21000, 29700);
    if (m_preview)
        papier = QSizeF(m_preview->PaperWidth(), m_preview->PaperHeight());
    // The current page's bounding rectangle overrides the paper size; before any page is chosen
    // page 1 is used.
    if (const QPicture* erste = m_preview ? m_preview->Seite(std::max(1, m_seite)) : nullptr)
        papier = erste->boundingRect().size();
    // Page units are divided by 2540 and multiplied by the screen DPI: 21000 at 96 DPI gives about
    // 794 pixels.
    return QSizeF(papier.width() / 2540.0 * logicalDpiX(), papier.height() / 2540.0 * logicalDpiY());
}

void TDruckSeitenAnsicht::setzeFlaechenGroesse()
{
    const QSizeF n = natuerlicheGroesse();
    // At 150 % a 794-pixel width becomes 1191; the size never drops below 1×1.
    m_flaeche->resize(std::max(1, static_cast<int>(n.width() * m_zoom / 100)),
                      std::max(1, static_cast<int>(n.height() * m_zoom / 100)));
}

void TDruckSeitenAnsicht::setzeZoomWert(int prozent)
{
    prozent = std::clamp(prozent, ZoomMin, ZoomMax);
    const bool anders = prozent != m_zoom;
    m_zoom = prozent;
    setzeFlaechenGroesse();
    m_flaeche->update();
    // The area is resized and repainted even without a change, because the page size may have
    // changed; only a real zoom change emits OnZoomChange.
    if (anders)
        emit OnZoomChange();
}

void TDruckSeitenAnsicht::SetZoom(int prozent)
{
    // Choosing a percentage leaves the fitting modes, so later resizes no longer override it.
    m_zoomState = TZoomState::Frei;
    setzeZoomWert(prozent);
}

void TDruckSeitenAnsicht::SetZoomState(TZoomState state)
{
    m_zoomState = state;
    passeZoomAn();
}

void TDruckSeitenAnsicht::passeZoomAn()
{
    if (m_zoomState == TZoomState::Frei)
        return;
    const QSizeF n = natuerlicheGroesse();
    // The viewport, less the margin on each side, is the space the page must fit into.
    const QSize platz = viewport()->size() - QSize(2 * Rand, 2 * Rand);
    if (n.isEmpty() || platz.width() <= 0 || platz.height() <= 0)
        return;
    const double breite = platz.width() * 100.0 / n.width();
    const double hoehe = platz.height() * 100.0 / n.height();
    double zoom = 100;
    switch (m_zoomState) {
    case TZoomState::Breite: zoom = breite; break;
    case TZoomState::Hoehe: zoom = hoehe; break;
    // Whole page, and any other mode, takes the smaller factor. For space 800×580 and a page of
    // 794×1123 the width factor is about 100.8 and the height factor about 51.6, so the zoom
    // becomes 51 after truncation and clamping.
    default: zoom = std::min(breite, hoehe); break;
    }
    setzeZoomWert(static_cast<int>(zoom));
}

void TDruckSeitenAnsicht::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    passeZoomAn();
}

// --- Thumbnails ------------------------------------------------------------------------------------

TThumbnailPreview::TThumbnailPreview(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("ThumbnailPreview"));
    setViewMode(QListView::IconMode);
    // Top-to-bottom flow without wrapping gives one column of pages.
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSpacing(6);
    // The current page carries a red frame.
    setStyleSheet(QStringLiteral("QListWidget::item { border: 2px solid transparent; }"
                                 "QListWidget::item:selected { border: 2px solid red; background: transparent;"
                                 " color: palette(text); }"));
    connect(this, &QListWidget::currentRowChanged, this, [this](int zeile) {
        // A cleared list reports row -1, which selects no page; rows are 0-based and pages
        // 1-based.
        if (zeile >= 0)
            emit SeiteGewaehlt(zeile + 1);
    });
}

void TThumbnailPreview::setPreview(const TTavoPrintPreview* preview)
{
    m_preview = preview;
    Aktualisiere();
}

void TThumbnailPreview::SetZoom(int prozent)
{
    prozent = std::max(1, prozent);
    if (prozent == m_zoom)
        return;
    m_zoom = prozent;
    Aktualisiere();
}

QSize TThumbnailPreview::bildGroesse() const
{
    const double b = (m_preview ? m_preview->PaperWidth() : 21000) / 2540.0 * logicalDpiX() * m_zoom / 100;
    const double h = (m_preview ? m_preview->PaperHeight() : 29700) / 2540.0 * logicalDpiY() * m_zoom / 100;
    // Both sides are at least 8 pixels; the default paper at 96 DPI and zoom 15 gives 119×168.
    return QSize(std::max(8, static_cast<int>(b)), std::max(8, static_cast<int>(h)));
}

void TThumbnailPreview::Aktualisiere()
{
    const int aktuell = currentRow();
    // Blocking signals keeps clear() and the restored selection from emitting SeiteGewaehlt and
    // moving the page view.
    const QSignalBlocker sperre(this);
    clear();
    if (!m_preview)
        return;
    const QSize groesse = bildGroesse();
    setIconSize(groesse);
    for (int i = 1; i <= m_preview->TotalPages(); ++i) {
        QImage seite = m_preview->SeitenBild(i, groesse.width());
        {
            QPainter rahmen(&seite); // the paper's edge, so that an empty page shows too
            rahmen.setPen(Qt::darkGray);
            rahmen.drawRect(seite.rect().adjusted(0, 0, -1, -1));
        }
        const QPixmap bild = QPixmap::fromImage(seite);
        QIcon symbol(bild);
        symbol.addPixmap(bild, QIcon::Selected); // the frame marks the page, not a tint
        auto* eintrag = new QListWidgetItem(symbol, QString::number(i), this);
        eintrag->setTextAlignment(Qt::AlignHCenter);
    }
    // The old selection is restored only if that row still exists after the rebuild.
    if (aktuell >= 0 && aktuell < count())
        setCurrentRow(aktuell);
}

void TThumbnailPreview::SetzeAktuelleSeite(int seite)
{
    // The page view calls this on its own page changes; blocking signals keeps the selection from
    // reporting the same page back.
    const QSignalBlocker sperre(this);
    if (seite >= 1 && seite <= count()) {
        setCurrentRow(seite - 1);
        scrollToItem(item(seite - 1));
    }
}
