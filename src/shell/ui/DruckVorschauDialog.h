#pragma once

// The print preview window and the one output channel of printed lists. An output procedure
// creates the window without showing it, opens a job with BeginPreview, draws through
// PrintPreview() in page units and ends with EndPreview, which by the chosen output shows the pages
// in the modal window (0 "Monitor"), prints them (1 "Drucker") or saves them as PDF (2 "PDF" and
// above). The view settings (zoom, zoom mode, thumbnail width and zoom) are remembered per
// orientation in the settings record.

#include <QDialog>
#include <array>
#include <memory>

#include "shell/TavoPrintPreview.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QStatusBar;
class QToolBar;
class QToolButton;
class TDruckSeitenAnsicht;
class TThumbnailPreview;

class TDruckVorschauDialog : public QDialog {
    Q_OBJECT
public:
    explicit TDruckVorschauDialog(QWidget* parent = nullptr);
    ~TDruckVorschauDialog() override;

    void BeginPreview(const QString& aTitle, TPrinterOrientation aOrientation, bool aMitBild);
    // Dir: the output folder; Ausgabe: 0 window, 1 printer, 2 and above PDF file.
    void EndPreview(const QString& dir, Byte ausgabe);
    static TPrinterOrientation GetOrientierung(bool istLandscape);
    QString GetPDFDateiname() const { return m_surface->GetPDFDateiname(); }

    TTavoPrintPreview& PrintPreview() { return *m_surface; }
    TDruckSeitenAnsicht* Ansicht() const { return m_ansicht; }

    // Fills the views with the recorded pages; EndPreview does it before showing the window.
    void ZeigeSeiten();

    QToolBar* ToolBar = nullptr;
    QToolButton* PDFBtn = nullptr;
    QToolButton* DruckenBtn = nullptr;
    QToolButton* ZoomOutBtn = nullptr;
    QToolButton* ZoomBtn = nullptr;
    QToolButton* ZoomInBtn = nullptr;
    QToolButton* ErsteSeiteBtn = nullptr;
    QToolButton* VorherigeSeiteBtn = nullptr;
    QToolButton* NaechsteSeiteBtn = nullptr;
    QToolButton* LetzteSeiteBtn = nullptr;
    QToolButton* SchliessenBtn = nullptr;
    TThumbnailPreview* ThumbnailPreview = nullptr;
    QSplitter* Splitter = nullptr;
    QStatusBar* StatusBar = nullptr;
    std::array<QLabel*, 4> StatusPanels {};
    QMenu* ZoomPopupMenu = nullptr;
    QMenu* ThumbViewerPopupMenu = nullptr;

public slots:
    void reject() override; // Escape and the window's close button act as "Schließen"

private:
    QToolButton* neuerKnopf(const QString& name, const QString& text, const QString& hinweis, const QString& symbol,
                            int ersatzSymbol);
    void PrintPreviewChange();
    void PrintPreviewZoomChange();
    void ZoomMenuClick(int tag);
    void PDFBtnClick();
    void DruckenBtnClick();
    void ThumbViewerPopupMenuPopup();
    void Drucke();

    std::unique_ptr<TTavoPrintPreview> m_surface;
    TDruckSeitenAnsicht* m_ansicht = nullptr;
    QAction* m_kleiner = nullptr;
    QAction* m_groesser = nullptr;
    bool m_auftragBegonnen = false;
    int m_thumbnailBreite = 150;
};
