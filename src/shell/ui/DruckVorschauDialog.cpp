/*
 * Builds the print preview window around a TTavoPrintPreview owned by the dialog: a toolbar, a
 * zoom menu, a splitter with the thumbnail strip and the page view, and a status bar. Callers run
 * BeginPreview first, which loads the per-orientation settings and starts recording. They then
 * record pages and call EndPreview, which closes the recording and either shows the window
 * modally, prints or writes a PDF. Page and zoom changes in the page view flow back through
 * PrintPreviewChange and PrintPreviewZoomChange to the buttons, the status panels and the
 * thumbnail selection. The destructor writes the view settings back only when BeginPreview ran.
 */
#include "shell/ui/DruckVorschauDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Global.h"
#include "shell/ui/DruckSeitenAnsicht.h"

namespace {

// Selects the slot in the per-orientation settings arrays: landscape 1, anything else 0.
int Index(TPrinterOrientation o) { return o == TPrinterOrientation::poLandscape ? 1 : 0; }

} // namespace

TDruckVorschauDialog::TDruckVorschauDialog(QWidget* parent)
    : QDialog(parent), m_surface(std::make_unique<TTavoPrintPreview>())
{
    setObjectName(QStringLiteral("DruckVorschauDialog"));
    // The title ends in an opening quote; EndPreview appends the job title and the closing quote.
    setWindowTitle(QStringLiteral("Druckvorschau - \""));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(false);

    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar->addSeparator();
    // neuerKnopf appends each button to the toolbar, so the order of these calls is the toolbar's
    // order.
    PDFBtn = neuerKnopf(QStringLiteral("PDFBtn"), QStringLiteral("PDF"), QStringLiteral("Speichert die Druckvorschau als PDF"),
                        QStringLiteral("document-save-as"), QStyle::SP_DialogSaveButton);
    DruckenBtn = neuerKnopf(QStringLiteral("DruckenBtn"), QStringLiteral("Drucken"),
                            QStringLiteral("Druckausgabe der Vorschau erzeugen"), QStringLiteral("document-print"),
                            QStyle::SP_ComputerIcon);
    ToolBar->addSeparator();
    ZoomOutBtn = neuerKnopf(QStringLiteral("ZoomOutBtn"), QStringLiteral("Zoom Out"), QStringLiteral("Zoom verringern"),
                            QStringLiteral("zoom-out"), QStyle::SP_ArrowDown);
    ZoomBtn = neuerKnopf(QStringLiteral("ZoomBtn"), QStringLiteral("Zoom"), QStringLiteral("Zoom ändern"),
                         QStringLiteral("zoom-fit-best"), QStyle::SP_FileDialogContentsView);
    ZoomInBtn = neuerKnopf(QStringLiteral("ZoomInBtn"), QStringLiteral("Zoom In"), QStringLiteral("Zoom erhöhen"),
                           QStringLiteral("zoom-in"), QStyle::SP_ArrowUp);
    ErsteSeiteBtn = neuerKnopf(QStringLiteral("ErsteSeiteBtn"), QStringLiteral("Erste Seite"),
                               QStringLiteral("Gehe zur ersten Seite"), QStringLiteral("go-first"),
                               QStyle::SP_MediaSkipBackward);
    VorherigeSeiteBtn = neuerKnopf(QStringLiteral("VorherigeSeiteBtn"), QStringLiteral("Vorherige Seite"),
                                   QStringLiteral("Gehe zur vorherigen Seite"), QStringLiteral("go-previous"),
                                   QStyle::SP_ArrowLeft);
    NaechsteSeiteBtn = neuerKnopf(QStringLiteral("NaechsteSeiteBtn"), QStringLiteral("Nächste Seite"),
                                  QStringLiteral("Gehe zur nächsten Seite"), QStringLiteral("go-next"),
                                  QStyle::SP_ArrowRight);
    LetzteSeiteBtn = neuerKnopf(QStringLiteral("LetzteSeiteBtn"), QStringLiteral("Letze Seite"),
                                QStringLiteral("Gehe zur letzen Seite"), QStringLiteral("go-last"),
                                QStyle::SP_MediaSkipForward);
    ToolBar->addSeparator();
    SchliessenBtn = neuerKnopf(QStringLiteral("SchliessenBtn"), QStringLiteral("Schließen"), QStringLiteral("Schließen"),
                               QStringLiteral("window-close"), QStyle::SP_DialogCloseButton);

    ZoomPopupMenu = new QMenu(this);
    ZoomPopupMenu->setObjectName(QStringLiteral("ZoomPopupMenu"));
    ZoomPopupMenu->addAction(QStringLiteral("Ganze Seite"), this, [this] { ZoomMenuClick(0); });
    // Twenty percentage entries, 10 % to 200 %, follow the whole-page entry, which passes 0 to
    // ZoomMenuClick.
    for (int prozent = 10; prozent <= 200; prozent += 10)
        ZoomPopupMenu->addAction(QString::asprintf("%d%%", prozent), this, [this, prozent] { ZoomMenuClick(prozent); })
            ->setData(prozent);
    ZoomBtn->setMenu(ZoomPopupMenu);
    // In this mode a click on the button's main part emits clicked, which selects whole page,
    // while the arrow opens the menu.
    ZoomBtn->setPopupMode(QToolButton::MenuButtonPopup);

    m_ansicht = new TDruckSeitenAnsicht(this);
    m_ansicht->setPreview(m_surface.get());
    ThumbnailPreview = new TThumbnailPreview(this);
    ThumbnailPreview->setPreview(m_surface.get());
    ThumbnailPreview->setMinimumWidth(50);
    ThumbViewerPopupMenu = new QMenu(this);
    ThumbViewerPopupMenu->setObjectName(QStringLiteral("ThumbViewerPopupMenu"));
    // Each step changes the thumbnail zoom by one percent; SetZoom keeps it at least 1, and the
    // menu disables this entry at 1.
    m_kleiner = ThumbViewerPopupMenu->addAction(QStringLiteral("Reduziere Thumbnail Größe"), this,
                                                [this] { ThumbnailPreview->SetZoom(ThumbnailPreview->Zoom() - 1); });
    m_groesser = ThumbViewerPopupMenu->addAction(QStringLiteral("Vergrößere Thumbnail Größe"), this,
                                                 [this] { ThumbnailPreview->SetZoom(ThumbnailPreview->Zoom() + 1); });
    connect(ThumbViewerPopupMenu, &QMenu::aboutToShow, this, &TDruckVorschauDialog::ThumbViewerPopupMenuPopup);
    ThumbnailPreview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ThumbnailPreview, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { ThumbViewerPopupMenu->popup(ThumbnailPreview->viewport()->mapToGlobal(p)); });

    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->addWidget(ThumbnailPreview);
    Splitter->addWidget(m_ansicht);
    Splitter->setCollapsible(0, false);
    Splitter->setCollapsible(1, false);
    // Neither pane can collapse, and extra width goes to the page view only.
    Splitter->setStretchFactor(1, 1);
    // Only the thumbnail pane's width is kept; the destructor stores it in the settings.
    connect(Splitter, &QSplitter::splitterMoved, this, [this] { m_thumbnailBreite = Splitter->sizes().value(0); });

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    // Fixed widths for the four status panels; this file writes only panel 0 (page) and panel 1
    // (zoom).
    const int breiten[4] = {150, 80, 200, 120};
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(StatusBar);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanels[i]->setAlignment(Qt::AlignCenter);
        StatusPanels[i]->setFixedWidth(breiten[i]);
        StatusBar->addWidget(StatusPanels[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar);
    layout->addWidget(Splitter, 1);
    layout->addWidget(StatusBar);

    connect(PDFBtn, &QToolButton::clicked, this, &TDruckVorschauDialog::PDFBtnClick);
    connect(DruckenBtn, &QToolButton::clicked, this, &TDruckVorschauDialog::DruckenBtnClick);
    connect(ZoomOutBtn, &QToolButton::clicked, this,
            [this] { m_ansicht->SetZoom(m_ansicht->Zoom() - TDruckSeitenAnsicht::ZoomStep); });
    connect(ZoomInBtn, &QToolButton::clicked, this,
            [this] { m_ansicht->SetZoom(m_ansicht->Zoom() + TDruckSeitenAnsicht::ZoomStep); });
    connect(ZoomBtn, &QToolButton::clicked, this, [this] { ZoomMenuClick(0); });
    connect(ErsteSeiteBtn, &QToolButton::clicked, this, [this] { m_ansicht->SetCurrentPage(1); });
    connect(VorherigeSeiteBtn, &QToolButton::clicked, this,
            [this] { m_ansicht->SetCurrentPage(m_ansicht->CurrentPage() - 1); });
    connect(NaechsteSeiteBtn, &QToolButton::clicked, this,
            [this] { m_ansicht->SetCurrentPage(m_ansicht->CurrentPage() + 1); });
    connect(LetzteSeiteBtn, &QToolButton::clicked, this,
            [this] { m_ansicht->SetCurrentPage(m_ansicht->TotalPages()); });
    connect(SchliessenBtn, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_ansicht, &TDruckSeitenAnsicht::OnChange, this, &TDruckVorschauDialog::PrintPreviewChange);
    connect(m_ansicht, &TDruckSeitenAnsicht::OnZoomChange, this, &TDruckVorschauDialog::PrintPreviewZoomChange);
    // A page picked in the strip goes to the page view; its OnChange then reaches
    // SetzeAktuelleSeite, which blocks signals, so no loop arises.
    connect(ThumbnailPreview, &TThumbnailPreview::SeiteGewaehlt, m_ansicht, &TDruckSeitenAnsicht::SetCurrentPage);

    // While a long list is recorded the program stays responsive; the window is still hidden then.
    m_surface->OnChange = [this] {
        // Each change of the recording refreshes the page view, which may emit OnChange and update
        // the status.
        m_ansicht->Aktualisiere();
        // Events are processed only while recording is in progress.
        if (m_surface->Aufzeichnung())
            QCoreApplication::processEvents();
    };

    // Printing is offered only when the system lists at least one printer.
    DruckenBtn->setEnabled(!QPrinterInfo::availablePrinters().isEmpty());
    // The status panels and button states are filled once before any page or zoom signal arrives.
    PrintPreviewChange();
    PrintPreviewZoomChange();
    // A fixed lower bound keeps the layout from changing the window's size limits once it exists.
    setMinimumSize(480, 320);
    resize(1000, 750);
}

TDruckVorschauDialog::~TDruckVorschauDialog()
{
    // The callback captures this; clearing it stops the surface from reaching the dialog's views
    // while they are torn down.
    m_surface->OnChange = nullptr;
    if (!m_auftragBegonnen)
        return;
    auto& e = *G().Einstellungen;
    // The settings are stored under the orientation the surface recorded with.
    const int o = Index(m_surface->Orientation());
    // The stored width is limited to 0..65535 to fit a Word, and the thumbnail zoom to 1..255 to
    // fit a Byte.
    e.PreviewThumbnailBreite[o] = static_cast<Word>(std::clamp(m_thumbnailBreite, 0, 0xFFFF));
    e.PreviewThumbnailZoom[o] = static_cast<Byte>(std::clamp(ThumbnailPreview->Zoom(), 1, 0xFF));
    e.PreviewZoom[o] = m_ansicht->Zoom();
    e.PreviewZoomState[o] = static_cast<Byte>(m_ansicht->ZoomState());
}

QToolButton* TDruckVorschauDialog::neuerKnopf(const QString& name, const QString& text, const QString& hinweis,
                                              const QString& symbol, int ersatzSymbol)
{
    auto* knopf = new QToolButton(ToolBar);
    knopf->setObjectName(name);
    knopf->setText(text);
    knopf->setToolTip(hinweis);
    knopf->setIcon(QIcon::fromTheme(symbol, style()->standardIcon(static_cast<QStyle::StandardPixmap>(ersatzSymbol))));
    knopf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    knopf->setAutoRaise(true);
    ToolBar->addWidget(knopf);
    return knopf;
}

TPrinterOrientation TDruckVorschauDialog::GetOrientierung(bool istLandscape)
{
    return istLandscape ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
}

void TDruckVorschauDialog::BeginPreview(const QString& aTitle, TPrinterOrientation aOrientation, bool aMitBild)
{
    const auto& e = *G().Einstellungen;
    const int o = Index(aOrientation);
    m_auftragBegonnen = true;
    // Settings never read (all 0) or out of range fall back to the settings file's defaults.
    const int zoom = e.PreviewZoom[o];
    // SetZoom switches to the free mode, so the stored zoom state must be applied after it to take
    // effect. A zoom outside 10..1000, such as 0 from unread settings, becomes 100.
    m_ansicht->SetZoom(zoom >= TDruckSeitenAnsicht::ZoomMin && zoom <= TDruckSeitenAnsicht::ZoomMax ? zoom : 100);
    const int state = e.PreviewZoomState[o];
    // A stored state above 3 falls back to the free mode.
    m_ansicht->SetZoomState(state <= 3 ? static_cast<TZoomState>(state) : TZoomState::Frei);
    m_surface->StarteAuftrag(aTitle, aOrientation, aMitBild);
    m_thumbnailBreite = e.PreviewThumbnailBreite[o] > 0 ? e.PreviewThumbnailBreite[o] : 150;
    // A dialog 1000 pixels wide with a thumbnail width of 150 gives sizes {150, 850}; the page
    // pane gets at least 100.
    Splitter->setSizes({m_thumbnailBreite, std::max(100, width() - m_thumbnailBreite)});
    // A stored thumbnail zoom of 0 becomes 10.
    ThumbnailPreview->SetZoom(e.PreviewThumbnailZoom[o] > 0 ? e.PreviewThumbnailZoom[o] : 10);
}

void TDruckVorschauDialog::ZeigeSeiten()
{
    m_ansicht->Aktualisiere();
    ThumbnailPreview->Aktualisiere();
    // After the first refresh the page may still be 0; page 1 is then chosen explicitly when pages
    // exist.
    if (m_ansicht->CurrentPage() == 0 && m_ansicht->TotalPages() > 0)
        m_ansicht->SetCurrentPage(1);
    // The thumbnails were rebuilt with signals blocked, so the current page must be selected
    // again.
    ThumbnailPreview->SetzeAktuelleSeite(m_ansicht->CurrentPage());
    PrintPreviewChange();
    PrintPreviewZoomChange();
}

void TDruckVorschauDialog::EndPreview(const QString& dir, Byte ausgabe)
{
    m_surface->SchliesseAuftrag(dir);
    setWindowTitle(windowTitle() + m_surface->PrintJobTitle() + u'"');
    // Output 0 shows the window, 1 prints, and every other value saves a PDF; in the last two
    // cases the window is never shown.
    switch (ausgabe) {
    case 0:
        ZeigeSeiten();
        // The window opens maximised and blocks in exec until it is closed.
        setWindowState(windowState() | Qt::WindowMaximized);
        exec();
        // The splitter's final width is read after the window closes; without a first pane the
        // last known width stays.
        m_thumbnailBreite = Splitter->sizes().value(0, m_thumbnailBreite);
        break;
    case 1: Drucke(); break;
    default: m_surface->SaveAsPDF(m_surface->GetPDFDateiname()); break;
    }
}

// Escape and the window's close button end the dialog the same way as Schließen, so callers always
// see an accepted result.
void TDruckVorschauDialog::reject() { accept(); }

void TDruckVorschauDialog::PrintPreviewChange()
{
    const int seite = m_ansicht->CurrentPage();
    const int gesamt = m_ansicht->TotalPages();
    StatusPanels[0]->setText(QString::asprintf("Seite %d von %d", seite, gesamt));
    // On page 1 of 3 the first and previous buttons are disabled and next and last stay enabled;
    // with no pages the panel reads "Seite 0 von 0" and all four are disabled.
    ErsteSeiteBtn->setEnabled(seite > 1);
    VorherigeSeiteBtn->setEnabled(seite > 1);
    NaechsteSeiteBtn->setEnabled(seite < gesamt);
    LetzteSeiteBtn->setEnabled(seite < gesamt);
    ThumbnailPreview->SetzeAktuelleSeite(seite);
}

void TDruckVorschauDialog::PrintPreviewZoomChange()
{
    const int zoom = m_ansicht->Zoom();
    StatusPanels[1]->setText(QString::asprintf("%d%%", zoom));
    // At the limits 10 % and 1000 % the matching zoom button is disabled.
    ZoomOutBtn->setEnabled(zoom > TDruckSeitenAnsicht::ZoomMin);
    ZoomInBtn->setEnabled(zoom < TDruckSeitenAnsicht::ZoomMax);
}

void TDruckVorschauDialog::ZoomMenuClick(int tag)
{
    // Tag 0 is the whole-page mode; every other tag is a free percentage.
    if (tag != 0)
        m_ansicht->SetZoom(tag);
    else
        m_ansicht->SetZoomState(TZoomState::GanzeSeite);
}

// Only the shrink entry needs a check, since SetZoom puts no upper limit on the thumbnail zoom.
void TDruckVorschauDialog::ThumbViewerPopupMenuPopup() { m_kleiner->setEnabled(ThumbnailPreview->Zoom() > 1); }

void TDruckVorschauDialog::PDFBtnClick() { m_surface->SaveAsPDF(m_surface->GetPDFDateiname()); }

void TDruckVorschauDialog::DruckenBtnClick() { Drucke(); }

// All pages on the default printer, without a dialog and without an own message.
void TDruckVorschauDialog::Drucke()
{
    QPrinterInfo drucker = QPrinterInfo::defaultPrinter();
    // Without a default printer the first listed printer is used; with none at all the call
    // returns silently.
    if (drucker.isNull()) {
        const auto alle = QPrinterInfo::availablePrinters();
        if (alle.isEmpty())
            return;
        drucker = alle.first();
    }
    QPrinter printer(drucker, QPrinter::HighResolution);
    printer.setResolution(TTavoPrintPreview::AufzeichnungsDpi()); // the pictures' own resolution
    // With full-page mode the printer's coordinates start at the paper's edge, not at the
    // printable area.
    printer.setFullPage(true);
    printer.setDocName(m_surface->PrintJobTitle());
    printer.setCreator(m_surface->PDFDocumentInfo.Creator);
    m_surface->DruckeAlleSeiten(printer);
}
