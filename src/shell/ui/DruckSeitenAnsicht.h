#pragma once

// The two views of recorded print pages in the preview window: the page view with zoom modes
// (free percentage, fit to width, fit to height, whole page) and the thumbnail strip with a red
// frame on the current page. Both only show what a TTavoPrintPreview recorded.

#include <QListWidget>
#include <QScrollArea>

class TTavoPrintPreview;

enum class TZoomState : int { Frei = 0, Breite = 1, Hoehe = 2, GanzeSeite = 3 };

class TDruckSeitenAnsicht : public QScrollArea {
    Q_OBJECT
public:
    explicit TDruckSeitenAnsicht(QWidget* parent = nullptr);

    void setPreview(const TTavoPrintPreview* preview);

    static constexpr int ZoomMin = 10;
    static constexpr int ZoomMax = 1000;
    static constexpr int ZoomStep = 10;

    int Zoom() const { return m_zoom; }
    void SetZoom(int prozent); // free percentage, limited to ZoomMin..ZoomMax
    TZoomState ZoomState() const { return m_zoomState; }
    void SetZoomState(TZoomState state);

    int CurrentPage() const { return m_seite; }
    void SetCurrentPage(int seite); // limited to 1..TotalPages
    int TotalPages() const;
    void Aktualisiere(); // after the recorded pages changed

signals:
    void OnChange();     // current page or number of pages changed
    void OnZoomChange(); // zoom changed

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    class Flaeche;
    QSizeF natuerlicheGroesse() const; // the paper at 100 % in pixels
    void passeZoomAn();
    void setzeZoomWert(int prozent);
    void setzeFlaechenGroesse();

    const TTavoPrintPreview* m_preview = nullptr;
    Flaeche* m_flaeche = nullptr;
    int m_zoom = 100;
    TZoomState m_zoomState = TZoomState::Frei;
    int m_seite = 0;
};

class TThumbnailPreview : public QListWidget {
    Q_OBJECT
public:
    explicit TThumbnailPreview(QWidget* parent = nullptr);

    void setPreview(const TTavoPrintPreview* preview);
    int Zoom() const { return m_zoom; }
    void SetZoom(int prozent); // at least 1
    void SetzeAktuelleSeite(int seite);
    void Aktualisiere(); // renders the thumbnails anew

signals:
    void SeiteGewaehlt(int seite);

private:
    QSize bildGroesse() const;

    const TTavoPrintPreview* m_preview = nullptr;
    int m_zoom = 15;
};
