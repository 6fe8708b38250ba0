#pragma once

// The drawing surface of every printed list: a print job records its pages as QPictures in device
// units of hundredths of a millimetre, while the lists place their texts in page units of tenths of
// a millimetre (A4: 2100 × 2970 portrait, 2970 × 2100 landscape, held in G().SeitenBreite and
// G().SeitenHoehe). The recorded pages are shown by the preview window, printed, or saved as a PDF
// file; the recording needs no screen. Every drawn text is also kept in a text trace (page,
// position, font, style), from which tests of the lists compare what a page says.
//
// Fonts are given in points and drawn with the matching size in device units, so that widths
// measured while recording are the widths on paper. A recorded page is replayed only onto devices
// with the resolution of the pictures (see SpieleSeite), which keeps Qt's replay of text true to
// size.

#include <QColor>
#include <QImage>
#include <QPicture>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "core/Feldtypen.h"
#include "shell/PDFDokumentInfo.h"

class QPainter;
class QPagedPaintDevice;
class QRectF;
class TTavoPrintPreview;

enum class TPrinterOrientation : Byte { poPortrait = 0, poLandscape = 1 };

// Canvas text alignment: where the x of a text lies (the top of the text is always at y).
enum class TTextAusrichtung : Byte { Links, Rechts, Mitte };

struct TDruckSchrift {
    QString Name = QStringLiteral("Times New Roman");
    int Size = 10; // points
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    bool Durchgestrichen = false;
    QColor Color = Qt::black;
    void StilNormal() { Fett = Kursiv = Unterstrichen = Durchgestrichen = false; }
};

struct TDruckStift {
    int Width = 1; // device units; 1 and less draw the thinnest line the device has
    QColor Color = Qt::black;
    Qt::PenStyle Style = Qt::SolidLine;
};

struct TDruckPinsel {
    bool Klar = false; // clear: shapes are not filled and texts have no background
    QColor Color = Qt::white;
};

// One drawn text. X and Y are page units of the text's anchor: its left end, right end or centre
// (by Ausrichtung) and its top.
struct TDruckTextEintrag {
    int Seite = 0; // from 1
    int X = 0;
    int Y = 0;
    TTextAusrichtung Ausrichtung = TTextAusrichtung::Links;
    QString Text;
    QString Schrift;
    int Groesse = 0;
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    // "S2 (50,100) L Times New Roman 10 F: 1. Fortsetzung " — F bold, K italic, U underlined.
    QString alsZeile() const;
};

// The canvas of the current page; coordinates in device units (hundredths of a millimetre). Font,
// pen, brush and alignment are plain fields read by every drawing call.
class TDruckCanvas {
public:
    TDruckSchrift Font;
    TDruckStift Pen;
    TDruckPinsel Brush;
    TTextAusrichtung TextAlign = TTextAusrichtung::Links;

    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2); // brush only
    void Ellipse(int x1, int y1, int x2, int y2);
    void StretchDraw(int x1, int y1, int x2, int y2, const QImage& bild);

    void SetzeStandard(); // the defaults of a fresh page

private:
    friend class TTavoPrintPreview;
    explicit TDruckCanvas(TTavoPrintPreview& surface) : m_surface(surface) {}
    QPainter* maler() const;
    void setzeStiftUndPinsel(QPainter& p) const;
    TTavoPrintPreview& m_surface;
    int m_x = 0;
    int m_y = 0;
};

class TTavoPrintPreview {
public:
    TTavoPrintPreview();
    ~TTavoPrintPreview();
    TTavoPrintPreview(const TTavoPrintPreview&) = delete;
    TTavoPrintPreview& operator=(const TTavoPrintPreview&) = delete;

    // --- The job -------------------------------------------------------------------------------
    // Orientation, title, footer text and background picture from the settings, first page, page
    // set-up: everything of opening a job that is not the window's view.
    void StarteAuftrag(const QString& titel, TPrinterOrientation orientierung, bool mitBild);
    // Stops the recording, keeps the output folder and fills the PDF document information.
    void SchliesseAuftrag(const QString& verzeichnis);

    TPrinterOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TPrinterOrientation o);
    QString PrintJobTitle() const { return m_jobTitle; }
    void SetPrintJobTitle(const QString& titel); // also the section title
    QString PrintSectionTitle() const { return m_sectionTitle; }
    void SetPrintSectionTitle(const QString& titel) { m_sectionTitle = titel; }
    int AbschnittSeitenzaehler() const { return m_abschnittZaehler; } // 0 on a section's first page

    void BeginDoc();       // starts recording with a first page
    void NewPage();        // a further page of the section
    void NewSectionPage(); // a page that opens a new section (no page decoration)
    void EndDoc();
    bool Aufzeichnung() const { return m_painter != nullptr; } // pages are being recorded

    int PaperWidth() const;  // hundredths of a millimetre
    int PaperHeight() const;
    TDruckCanvas& Canvas() { return m_canvas; }
    int TotalPages() const { return static_cast<int>(m_seiten.size()); }
    const QPicture* Seite(int nummer) const; // from 1; nullptr outside

    QString FVersion;            // footer text of the job
    Byte FHintergrundBildArt = 0; // 0 none, 1 own size centred, 2 whole paper, 3 paper less 5 mm
    QString FHintergrundBild;
    QString FDirectory;
    TPDFDocumentInfo PDFDocumentInfo;

    std::function<void()> OnChange; // after a page was added

    // --- Page units --------------------------------------------------------------------------
    void StartDruck(bool mitBild);
    int XPosition(int x) const;
    int YPosition(int y) const;
    int XWidth(int geraeteBreite) const;
    int YHeight(int geraeteHoehe) const;

    // --- Drawing in page units ---------------------------------------------------------------
    int DruckeText(int x, int y, const QString& bezeichnung);
    int DruckeTextFett(int x, int y, const QString& bezeichnung);
    void DruckeBezeichnungLinks(int x, int y, const QString& begriff, const QString& bezeichnung);
    void DruckeBezeichnungMitte(int x, int y, const QString& begriff, const QString& bezeichnung);
    void DruckeBezeichnungRechts(int x, int y, const QString& begriff, const QString& bezeichnung);
    int DruckeTextMitSternchen(int x, int y, const QString& bezeichnung, bool linksbuendig);
    int DruckeTextFettMitSternchen(int x, int y, const QString& bezeichnung, bool linksbuendig);
    void DruckeBezeichnungLinksMitSternchen(int x, int y, const QString& begriff, const QString& bezeichnung);
    void DruckeBezeichnungRechtsMitSternchen(int x, int y, const QString& begriff, const QString& bezeichnung);
    // Cuts characters at `position` (from 1, moving left) until the text fits `breite` page units.
    QString GetEintragBreite(QString eintrag, int breite, int position) const;
    // The whole text in `breite`: the font shrinks point by point down to KleinsteSchrift; what
    // still does not fit is cut from its end.
    void DruckeEintragKomplett(int x, int y, int breite, const QString& eintrag);
    static constexpr int KleinsteSchrift = 4;

    void NeueSeite(bool mitBild);
    // A continuation page: its heading "<n>. Fortsetzung " + section title in bold at (links,
    // oben); y is set below it.
    void NeueSeite(int& y, int hoehe, int links, int oben);
    void DruckeVersion(int& y, int abstand);
    void SetzePDFDocumentInfo();
    void HintergrundbildDrucken();

    static QStringList ZerlegeSternchenText(const QString& text);
    int PrintListenEintrag(int x, int y, const QString& eintrag);
    int DruckeListeLinksbuendig(int x, int y, const QStringList& liste);
    int DruckeListeRechtsbuendig(int x, int y, const QStringList& liste);

    // --- Output ------------------------------------------------------------------------------
    // Plays page `nummer` (from 1) so that the paper fills `ziel` (in the painter's coordinates).
    // The painter's device must have the resolution of the pictures (AufzeichnungsDpi).
    void SpieleSeite(QPainter& p, int nummer, const QRectF& ziel) const;
    // A page as a picture of the given width in pixels (white paper).
    QImage SeitenBild(int nummer, int breitePixel) const;
    static int AufzeichnungsDpi();
    // All pages onto a paged device (PDF writer, printer): A4 in the job's orientation, no margins.
    bool DruckeAlleSeiten(QPagedPaintDevice& geraet) const;
    // The folder of the job (with "/") + the title made file-name-safe + ".pdf".
    QString GetPDFDateiname() const;
    // Saves every page; an existing file is overwritten. A file that cannot be written shows the
    // I/O message and gives false.
    bool SaveAsPDF(const QString& dateiname) const;

    // --- Text trace --------------------------------------------------------------------------
    const std::vector<TDruckTextEintrag>& TextSpur() const { return m_spur; }
    QStringList TextSpurZeilen(int seite = 0) const; // one page, or all with 0

private:
    friend class TDruckCanvas;
    void beginneSeite(bool neuerAbschnitt);
    void beendeSeite();
    void seitenDekoration(bool mitBild);
    int seitenNummer() const { return TotalPages(); }

    TPrinterOrientation m_orientation = TPrinterOrientation::poPortrait;
    QString m_jobTitle;
    QString m_sectionTitle;
    int m_abschnittZaehler = 0;
    std::vector<std::unique_ptr<QPicture>> m_seiten;
    std::unique_ptr<QPainter> m_painter;
    TDruckCanvas m_canvas;
    std::vector<TDruckTextEintrag> m_spur;
};
