/*
 * Records printed output as one QPicture per page and replays those pages into preview images,
 * printers and PDF files. TTavoPrintPreview owns the pages and the painter of the page being
 * recorded. TDruckCanvas draws through that painter with its own font, pen and brush state and
 * logs every text into a trace. Callers work in page units, tenths of a millimetre held in the
 * global G().SeitenBreite/SeitenHoehe, which XPosition/YPosition scale to the pictures'
 * hundredths. A job runs StarteAuftrag, then drawing and NeueSeite, then SchliesseAuftrag before
 * SaveAsPDF or DruckeAlleSeiten.
 */
#include "shell/TavoPrintPreview.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "core/Ausgabe.h"
#include "core/DateiSchicht.h"
#include "core/Global.h"

namespace {

constexpr int A4Breite = 21000; // hundredths of a millimetre
constexpr int A4Hoehe = 29700;

// Appended to the version for the footer line; StarteAuftrag cuts the sum to 74 characters.
const QString Untertitel = QStringLiteral(" - Software für Schwimmvereine und Startgemeinschaften");

QFont QtSchrift(const TDruckSchrift& s)
{
    // Font sizes become pixel sizes in the canvas's hundredths of a millimetre, e.g. 10 pt gives
    // round(352.8) = 353.
    QFont f(s.Name);
    // One point is 2540/72 hundredths of a millimetre.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(s.Size * 2540.0 / 72.0))));
    f.setBold(s.Fett);
    f.setItalic(s.Kursiv);
    f.setUnderline(s.Unterstrichen);
    f.setStrikeOut(s.Durchgestrichen);
    return f;
}

QChar AusrichtungsZeichen(TTextAusrichtung a)
{
    switch (a) {
    case TTextAusrichtung::Rechts: return u'R';
    case TTextAusrichtung::Mitte: return u'M';
    default: return u'L';
    }
}

// These sizes are global, so each job overwrites them and the text trace uses the latest values.
Word SeitenBreite() { return G().SeitenBreite; }
Word SeitenHoehe() { return G().SeitenHoehe; }

} // namespace

// --- Text trace ------------------------------------------------------------------------------------

QString TDruckTextEintrag::alsZeile() const
{
    // Produces e.g. "S2 (100,50) R Arial 12 F: Summe"; without any style the size runs straight
    // into the colon: "12: Summe".
    QString stil;
    if (Fett)
        stil += u'F';
    if (Kursiv)
        stil += u'K';
    if (Unterstrichen)
        stil += u'U';
    return QStringLiteral("S%1 (%2,%3) %4 %5 %6%7: %8")
        .arg(Seite)
        .arg(X)
        .arg(Y)
        .arg(AusrichtungsZeichen(Ausrichtung))
        .arg(Schrift)
        .arg(Groesse)
        .arg(stil.isEmpty() ? QString() : u' ' + stil, Text);
}

// --- Canvas ----------------------------------------------------------------------------------------

QPainter* TDruckCanvas::maler() const { return m_surface.m_painter.get(); }

void TDruckCanvas::SetzeStandard()
{
    // Called for each new page, so font, pen, brush, alignment and pen position never carry over
    // from the page before.
    Font = TDruckSchrift{};
    Pen = TDruckStift{};
    Brush = TDruckPinsel{};
    TextAlign = TTextAusrichtung::Links;
    m_x = m_y = 0;
}

void TDruckCanvas::setzeStiftUndPinsel(QPainter& p) const
{
    QPen stift(Pen.Color);
    stift.setStyle(Pen.Style);
    // Widths of 0 and 1 both become cosmetic; larger widths are in canvas units.
    if (Pen.Width <= 1)
        stift.setWidth(0); // cosmetic: one device pixel wide on every device
    else
        stift.setWidthF(Pen.Width);
    p.setPen(stift);
    p.setBrush(Brush.Klar ? QBrush(Qt::NoBrush) : QBrush(Brush.Color));
}

int TDruckCanvas::TextWidth(const QString& text) const
{
    // The advance comes out in canvas units because QtSchrift set the font's pixel size in those
    // units.
    return static_cast<int>(std::lround(QFontMetricsF(QtSchrift(Font)).horizontalAdvance(text)));
}

int TDruckCanvas::TextHeight(const QString&) const
{
    // The argument is ignored: the height is that of the font alone.
    return static_cast<int>(std::lround(QFontMetricsF(QtSchrift(Font)).height()));
}

void TDruckCanvas::TextOut(int x, int y, const QString& text)
{
    QPainter* p = maler();
    if (!p || text.isEmpty())
        return;
    const QFont schrift = QtSchrift(Font);
    const QFontMetricsF fm(schrift);
    const qreal breite = fm.horizontalAdvance(text);
    // x is the anchor: the left edge, the right edge for Rechts or the centre for Mitte. For
    // example, Rechts at 10000 with width 1500 starts at 8500.
    qreal links = x;
    if (TextAlign == TTextAusrichtung::Rechts)
        links = x - breite;
    else if (TextAlign == TTextAusrichtung::Mitte)
        links = x - breite / 2;
    // With a non-clear brush the text gets a background box of its advance and full line height.
    if (!Brush.Klar)
        p->fillRect(QRectF(links, y, breite, fm.height()), Brush.Color);
    p->setFont(schrift);
    p->setPen(Font.Color);
    // y is the top of the text, so the baseline lies one ascent below it.
    p->drawText(QPointF(links, y + fm.ascent()), text);

    const int pw = m_surface.PaperWidth();
    const int ph = m_surface.PaperHeight();
    TDruckTextEintrag e;
    e.Seite = m_surface.seitenNummer();
    // The trace stores the anchor, not the shifted left edge, converted back to page units: 10000
    // on portrait paper with SeitenBreite 2100 gives 1000.
    e.X = static_cast<int>(qint64(x) * SeitenBreite() / pw);
    e.Y = static_cast<int>(qint64(y) * SeitenHoehe() / ph);
    e.Ausrichtung = TextAlign;
    e.Text = text;
    e.Schrift = Font.Name;
    e.Groesse = Font.Size;
    e.Fett = Font.Fett;
    e.Kursiv = Font.Kursiv;
    e.Unterstrichen = Font.Unterstrichen;
    m_surface.m_spur.push_back(std::move(e));
}

void TDruckCanvas::MoveTo(int x, int y)
{
    m_x = x;
    m_y = y;
}

void TDruckCanvas::LineTo(int x, int y)
{
    if (QPainter* p = maler()) {
        setzeStiftUndPinsel(*p);
        // Draws from the current position and then moves there, so successive LineTo calls after
        // one MoveTo form a polyline.
        p->drawLine(QPointF(m_x, m_y), QPointF(x, y));
    }
    MoveTo(x, y);
}

void TDruckCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (QPainter* p = maler()) {
        setzeStiftUndPinsel(*p);
        p->drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    }
}

void TDruckCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    // Fills only with a non-clear brush and draws no outline.
    if (QPainter* p = maler(); p && !Brush.Klar)
        p->fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), Brush.Color);
}

void TDruckCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (QPainter* p = maler()) {
        setzeStiftUndPinsel(*p);
        p->drawEllipse(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    }
}

void TDruckCanvas::StretchDraw(int x1, int y1, int x2, int y2, const QImage& bild)
{
    if (QPainter* p = maler(); p && !bild.isNull())
        p->drawImage(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), bild);
}

// --- Job and pages ---------------------------------------------------------------------------------

TTavoPrintPreview::TTavoPrintPreview() : m_canvas(*this) {}

TTavoPrintPreview::~TTavoPrintPreview() { beendeSeite(); }

void TTavoPrintPreview::SetOrientation(TPrinterOrientation o) { m_orientation = o; }

void TTavoPrintPreview::SetPrintJobTitle(const QString& titel)
{
    m_jobTitle = titel;
    m_sectionTitle = titel;
}

int TTavoPrintPreview::PaperWidth() const
{
    return m_orientation == TPrinterOrientation::poLandscape ? A4Hoehe : A4Breite;
}

int TTavoPrintPreview::PaperHeight() const
{
    return m_orientation == TPrinterOrientation::poLandscape ? A4Breite : A4Hoehe;
}

const QPicture* TTavoPrintPreview::Seite(int nummer) const
{
    if (nummer < 1 || nummer > TotalPages())
        return nullptr;
    return m_seiten[static_cast<size_t>(nummer - 1)].get();
}

void TTavoPrintPreview::beendeSeite()
{
    // There is nothing to close when no page is being recorded. A painter exists only after
    // beginneSeite pushed its picture, so back() is valid below.
    if (!m_painter)
        return;
    m_painter->end();
    m_painter.reset();
    // The bounding rect is the full paper, not the drawn extent, so SpieleSeite scales all pages
    // alike.
    m_seiten.back()->setBoundingRect(QRect(0, 0, PaperWidth(), PaperHeight()));
}

void TTavoPrintPreview::beginneSeite(bool neuerAbschnitt)
{
    beendeSeite();
    m_seiten.push_back(std::make_unique<QPicture>());
    m_painter = std::make_unique<QPainter>(m_seiten.back().get());
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setRenderHint(QPainter::TextAntialiasing);
    m_canvas.SetzeStandard();
    // A section's first page gets 0 and each following page one more, so the page after a section
    // start is shown as "1. Fortsetzung".
    m_abschnittZaehler = neuerAbschnitt ? 0 : m_abschnittZaehler + 1;
    if (OnChange)
        OnChange();
}

void TTavoPrintPreview::BeginDoc()
{
    beendeSeite();
    m_seiten.clear();
    m_spur.clear();
    beginneSeite(true);
}

void TTavoPrintPreview::NewPage()
{
    // Page breaks are ignored when Aufzeichnung() is false.
    if (Aufzeichnung())
        beginneSeite(false);
}

void TTavoPrintPreview::NewSectionPage()
{
    if (Aufzeichnung())
        beginneSeite(true);
}

void TTavoPrintPreview::EndDoc() { beendeSeite(); }

void TTavoPrintPreview::StarteAuftrag(const QString& titel, TPrinterOrientation orientierung, bool mitBild)
{
    // The orientation comes first because the page bounds depend on it. StartDruck runs after
    // BeginDoc so that SetzeStandard does not reset its font and its background picture lands on
    // the first page.
    SetOrientation(orientierung);
    SetPrintJobTitle(titel);
    FVersion = (ProgrammVersion() + Untertitel).left(74);
    FHintergrundBildArt = G().Einstellungen->HintergrundbildArt;
    FHintergrundBild = G().Einstellungen->Hintergrundbild;
    BeginDoc();
    StartDruck(mitBild);
}

void TTavoPrintPreview::SchliesseAuftrag(const QString& verzeichnis)
{
    // The last page is closed first; GetPDFDateiname later reads the directory set here.
    EndDoc();
    FDirectory = verzeichnis;
    SetzePDFDocumentInfo();
}

// --- Page units ------------------------------------------------------------------------------------

void TTavoPrintPreview::StartDruck(bool mitBild)
{
    // Page units are tenths of a millimetre: 2100 by 2970 in portrait, 2970 by 2100 in landscape.
    G().SeitenBreite = static_cast<Word>(PaperWidth() / 10);
    G().SeitenHoehe = static_cast<Word>(PaperHeight() / 10);
    m_canvas.Font.Name = QStringLiteral("Times New Roman");
    m_canvas.Pen.Width = 1;
    seitenDekoration(mitBild);
}

// The geometry of the latest job; a state without one (0) counts as the paper itself.
int TTavoPrintPreview::XPosition(int x) const
{
    const int sb = SeitenBreite() ? SeitenBreite() : PaperWidth() / 10;
    // Converts page units to paper coordinates: with SeitenBreite 2100 the factor is 10, so x = 50
    // gives 500, i.e. 5 mm.
    return static_cast<int>(qint64(x) * PaperWidth() / sb);
}

int TTavoPrintPreview::YPosition(int y) const
{
    const int sh = SeitenHoehe() ? SeitenHoehe() : PaperHeight() / 10;
    return static_cast<int>(qint64(y) * PaperHeight() / sh);
}

int TTavoPrintPreview::XWidth(int geraeteBreite) const
{
    const int sb = SeitenBreite() ? SeitenBreite() : PaperWidth() / 10;
    // The inverse of XPosition: a canvas width of 1500 gives 150 page units.
    return static_cast<int>(qint64(geraeteBreite) * sb / PaperWidth());
}

int TTavoPrintPreview::YHeight(int geraeteHoehe) const
{
    const int sh = SeitenHoehe() ? SeitenHoehe() : PaperHeight() / 10;
    return static_cast<int>(qint64(geraeteHoehe) * sh / PaperHeight());
}

// --- Texts -----------------------------------------------------------------------------------------

int TTavoPrintPreview::DruckeText(int x, int y, const QString& bezeichnung)
{
    // Returns the width in page units so callers can advance x by it.
    m_canvas.TextOut(XPosition(x), YPosition(y), bezeichnung);
    return XWidth(m_canvas.TextWidth(bezeichnung));
}

int TTavoPrintPreview::DruckeTextFett(int x, int y, const QString& bezeichnung)
{
    m_canvas.Font.Fett = true;
    const int breite = DruckeText(x, y, bezeichnung);
    m_canvas.Font.StilNormal();
    return breite;
}

void TTavoPrintPreview::DruckeBezeichnungLinks(int x, int y, const QString& begriff, const QString& bezeichnung)
{
    m_canvas.TextAlign = TTextAusrichtung::Links;
    const int breite = DruckeText(x, y, begriff);
    DruckeTextFett(x + breite, y, bezeichnung);
}

void TTavoPrintPreview::DruckeBezeichnungMitte(int x, int y, const QString& begriff, const QString& bezeichnung)
{
    // The label ends at x and the bold value starts 10 page units (1 mm) to its right.
    m_canvas.TextAlign = TTextAusrichtung::Rechts;
    DruckeText(x, y, begriff);
    m_canvas.TextAlign = TTextAusrichtung::Links;
    DruckeTextFett(x + 10, y, bezeichnung);
}

void TTavoPrintPreview::DruckeBezeichnungRechts(int x, int y, const QString& begriff, const QString& bezeichnung)
{
    m_canvas.TextAlign = TTextAusrichtung::Rechts;
    // The bold value ends at x and the label ends where the value begins; the alignment goes back
    // to Links for later calls.
    const int breite = DruckeTextFett(x, y, bezeichnung);
    DruckeText(x - breite, y, begriff);
    m_canvas.TextAlign = TTextAusrichtung::Links;
}

QStringList TTavoPrintPreview::ZerlegeSternchenText(const QString& text)
{
    // Splits around each '*' and keeps the stars as entries of their own: "a*b*" gives a, *, b, *
    // and an empty entry, which draws nothing and has width 0.
    const QStringList teile = text.split(u'*');
    QStringList liste;
    for (qsizetype i = 0; i < teile.size(); ++i) {
        if (i > 0)
            liste << QStringLiteral("*");
        liste << teile[i];
    }
    return liste;
}

int TTavoPrintPreview::PrintListenEintrag(int x, int y, const QString& eintrag)
{
    if (eintrag == u"*") {
        // Raised by 15 % of its height, a half rounding to the even neighbour.
        const int hoehe = YHeight(m_canvas.TextHeight(eintrag));
        return DruckeText(x, y - static_cast<int>(std::nearbyint(0.15 * hoehe)), eintrag);
    }
    return DruckeText(x, y, eintrag);
}

int TTavoPrintPreview::DruckeListeLinksbuendig(int x, int y, const QStringList& liste)
{
    int summe = 0;
    for (const QString& teil : liste) {
        const int breite = PrintListenEintrag(x, y, teil);
        x += breite;
        summe += breite;
    }
    return summe;
}

int TTavoPrintPreview::DruckeListeRechtsbuendig(int x, int y, const QStringList& liste)
{
    int summe = 0;
    // Places the pieces from the last one leftwards; they line up only while TextAlign is Rechts,
    // as the callers set it.
    for (qsizetype i = liste.size() - 1; i >= 0; --i) {
        const int breite = PrintListenEintrag(x, y, liste[i]);
        x -= breite;
        summe += breite;
    }
    return summe;
}

int TTavoPrintPreview::DruckeTextMitSternchen(int x, int y, const QString& bezeichnung, bool linksbuendig)
{
    const QStringList liste = ZerlegeSternchenText(bezeichnung);
    return linksbuendig ? DruckeListeLinksbuendig(x, y, liste) : DruckeListeRechtsbuendig(x, y, liste);
}

int TTavoPrintPreview::DruckeTextFettMitSternchen(int x, int y, const QString& bezeichnung, bool linksbuendig)
{
    m_canvas.Font.Fett = true;
    const int breite = DruckeTextMitSternchen(x, y, bezeichnung, linksbuendig);
    m_canvas.Font.StilNormal();
    return breite;
}

void TTavoPrintPreview::DruckeBezeichnungLinksMitSternchen(int x, int y, const QString& begriff,
                                                           const QString& bezeichnung)
{
    m_canvas.TextAlign = TTextAusrichtung::Links;
    const int breite = DruckeTextMitSternchen(x, y, begriff, true);
    DruckeTextFettMitSternchen(x + breite, y, bezeichnung, true);
}

void TTavoPrintPreview::DruckeBezeichnungRechtsMitSternchen(int x, int y, const QString& begriff,
                                                            const QString& bezeichnung)
{
    m_canvas.TextAlign = TTextAusrichtung::Rechts;
    const int breite = DruckeTextFettMitSternchen(x, y, bezeichnung, false);
    DruckeTextMitSternchen(x - breite, y, begriff, false);
    m_canvas.TextAlign = TTextAusrichtung::Links;
}

QString TTavoPrintPreview::GetEintragBreite(QString eintrag, int breite, int position) const
{
    // Position 0 returns the text unchanged even when it is too wide.
    if (position == 0 || eintrag.isEmpty())
        return eintrag;
    // Removes the character at the 1-based position and moves one left per round until the text
    // fits. If it is still too wide after each step, "Hamburg" from position 3 loses m, a and H,
    // then g from the end, giving "bur".
    while (!eintrag.isEmpty() && XWidth(m_canvas.TextWidth(eintrag)) > breite) {
        if (position < 1)
            eintrag.chop(1); // the positions have run out: cut from the end
        else if (position <= eintrag.size())
            eintrag.remove(position - 1, 1);
        --position;
    }
    return eintrag;
}

void TTavoPrintPreview::DruckeEintragKomplett(int x, int y, int breite, const QString& eintrag)
{
    const int groesse = m_canvas.Font.Size;
    QString text = eintrag;
    // Shrinks the font one step at a time down to KleinsteSchrift, then cuts characters from the
    // end; the original size is restored after drawing.
    while (XWidth(m_canvas.TextWidth(text)) > breite && m_canvas.Font.Size > KleinsteSchrift)
        --m_canvas.Font.Size;
    if (XWidth(m_canvas.TextWidth(text)) > breite)
        text = GetEintragBreite(text, breite, static_cast<int>(text.size()));
    DruckeText(x, y, text);
    m_canvas.Font.Size = groesse;
}

// --- Pages, footer, picture ------------------------------------------------------------------------

void TTavoPrintPreview::seitenDekoration(bool mitBild)
{
    m_canvas.Brush.Klar = true;
    if (mitBild)
        HintergrundbildDrucken();
}

void TTavoPrintPreview::NeueSeite(bool mitBild)
{
    // beginneSeite resets the canvas, so only the font name and size are carried over; bold,
    // colour and the other settings are not.
    const QString name = m_canvas.Font.Name;
    const int groesse = m_canvas.Font.Size;
    NewPage();
    m_canvas.Font.Size = groesse;
    m_canvas.Font.Name = name;
    seitenDekoration(mitBild);
}

void TTavoPrintPreview::NeueSeite(int& y, int hoehe, int links, int oben)
{
    NeueSeite(true);
    y = oben;
    // The second continuation of a section titled "Ergebnisse", for example, reads "2. Fortsetzung
    // Ergebnisse", and the body starts two line heights lower.
    DruckeBezeichnungLinks(links, y, QString::number(m_abschnittZaehler) + QStringLiteral(". Fortsetzung "),
                           m_sectionTitle);
    y += 2 * hoehe;
}

void TTavoPrintPreview::DruckeVersion(int& y, int abstand)
{
    const int groesse = m_canvas.Font.Size;
    // Moves down one line of the current font before switching to 8 pt. The right edge lies at
    // SeitenBreite − abstand, e.g. 2100 − 100 = 2000 page units.
    y += YHeight(m_canvas.TextHeight(FVersion));
    m_canvas.TextAlign = TTextAusrichtung::Rechts;
    m_canvas.Font.Size = 8;
    DruckeTextFett(SeitenBreite() - abstand, y, FVersion);
    m_canvas.TextAlign = TTextAusrichtung::Links;
    m_canvas.Font.Size = groesse;
}

void TTavoPrintPreview::SetzePDFDocumentInfo()
{
    PDFDocumentInfo.Creator = ProgrammVersion();
    PDFDocumentInfo.Producer = ProgrammVersion();
    PDFDocumentInfo.Author = ProgrammVersion();
    PDFDocumentInfo.Subject = m_jobTitle;
    PDFDocumentInfo.Title = m_jobTitle;
    PDFDocumentInfo.Keywords.clear();
}

void TTavoPrintPreview::HintergrundbildDrucken()
{
    // Nothing is drawn for mode 0, without a file name or outside a recording. Mode 1 centres the
    // picture at its own size, mode 2 stretches it over the paper, and any other mode fills the
    // page inside a 50-unit (5 mm) margin.
    if (FHintergrundBildArt == 0 || FHintergrundBild.isEmpty() || !Aufzeichnung())
        return;
    const QImage bild(FHintergrundBild); // read anew for every page; unreadable: no picture
    if (bild.isNull())
        return;
    const int pw = PaperWidth();
    const int ph = PaperHeight();
    QRect ziel;
    if (FHintergrundBildArt == 1) {
        // The picture's own size (its resolution, else 96 dpi), reduced to fit the paper.
        const double proMeterX = bild.dotsPerMeterX() > 0 ? bild.dotsPerMeterX() : 96 / 0.0254;
        const double proMeterY = bild.dotsPerMeterY() > 0 ? bild.dotsPerMeterY() : 96 / 0.0254;
        // Pixels divided by dots per metre give metres, and times 100000 give hundredths of a
        // millimetre. For example, 960 px at 96 dpi make 25400, wider than 21000, so faktor is
        // about 0.83.
        double b = bild.width() / proMeterX * 100000.0;
        double h = bild.height() / proMeterY * 100000.0;
        // faktor never exceeds 1, so small pictures are not enlarged.
        const double faktor = std::min({1.0, pw / b, ph / h});
        const int halbB = static_cast<int>(b * faktor / 2);
        const int halbH = static_cast<int>(h * faktor / 2);
        ziel = QRect(QPoint(pw / 2 - halbB, ph / 2 - halbH), QPoint(pw / 2 + halbB, ph / 2 + halbH));
    } else if (FHintergrundBildArt == 2) {
        ziel = QRect(QPoint(0, 0), QPoint(pw, ph));
    } else {
        ziel = QRect(QPoint(XPosition(50), YPosition(50)), QPoint(pw - XPosition(50), ph - YPosition(50)));
    }
    m_canvas.StretchDraw(ziel.left(), ziel.top(), ziel.right(), ziel.bottom(), bild);
}

// --- Output ----------------------------------------------------------------------------------------

int TTavoPrintPreview::AufzeichnungsDpi()
{
    // This resolution is shared by the PDF writer and by the preview image's dots per metre.
    const QPicture probe;
    return probe.logicalDpiY();
}

void TTavoPrintPreview::SpieleSeite(QPainter& p, int nummer, const QRectF& ziel) const
{
    const QPicture* seite = Seite(nummer);
    if (!seite)
        return;
    const QRect papier = seite->boundingRect();
    if (papier.width() <= 0 || papier.height() <= 0)
        return;
    // save/restore keeps each page's translation and scale from reaching the next page.
    p.save();
    p.translate(ziel.topLeft());
    // Maps the paper's bounding rect onto ziel; unequal factors stretch a page whose aspect
    // differs from ziel.
    p.scale(ziel.width() / papier.width(), ziel.height() / papier.height());
    p.drawPicture(0, 0, *seite);
    p.restore();
}

QImage TTavoPrintPreview::SeitenBild(int nummer, int breitePixel) const
{
    const QPicture* seite = Seite(nummer);
    if (!seite || breitePixel <= 0)
        return {};
    const QRect papier = seite->boundingRect();
    // Keeps the paper's aspect: 800 px wide on portrait A4 gives 800·29700/21000 = 1131.
    const int hoehe = std::max(1, static_cast<int>(std::lround(double(breitePixel) * papier.height() / papier.width())));
    QImage bild(breitePixel, hoehe, QImage::Format_RGB32);
    const int proMeter = static_cast<int>(std::lround(AufzeichnungsDpi() / 0.0254));
    bild.setDotsPerMeterX(proMeter);
    bild.setDotsPerMeterY(proMeter);
    // A Format_RGB32 image starts uninitialised, so the page is drawn on white.
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    SpieleSeite(p, nummer, QRectF(0, 0, breitePixel, hoehe));
    return bild;
}

bool TTavoPrintPreview::DruckeAlleSeiten(QPagedPaintDevice& geraet) const
{
    const auto ausrichtung =
        m_orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // Zero margins hand the whole device page to SpieleSeite.
    geraet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), ausrichtung, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&geraet))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 1; i <= TotalPages(); ++i) {
        if (i > 1)
            geraet.newPage();
        SpieleSeite(p, i, QRectF(0, 0, geraet.width(), geraet.height()));
    }
    return p.end();
}

QString TTavoPrintPreview::GetPDFDateiname() const
{
    QString ordner = FDirectory;
    ErgaenzeBackslash(ordner);
    const QString name = DateinameAusText(m_jobTitle, QStringLiteral(".pdf"));
    // The directory after ErgaenzeBackslash plus a name made from the job title; a title that
    // yields no name gives just ".pdf".
    return ordner + (name.isEmpty() ? QStringLiteral(".pdf") : name);
}

bool TTavoPrintPreview::SaveAsPDF(const QString& dateiname) const
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this block, so its output is complete in the buffer before the
        // buffer is read.
        QPdfWriter pdf(&puffer);
        pdf.setResolution(AufzeichnungsDpi()); // the pictures' own resolution keeps texts true to size
        pdf.setTitle(PDFDocumentInfo.Title);
        pdf.setCreator(PDFDocumentInfo.Creator);
        if (!DruckeAlleSeiten(pdf)) {
            ZeigeIOFehler(IOCode::SchreibFehler);
            return false;
        }
    }
    const QByteArray bytes = SetzePDFDokumentInfo(puffer.data(), PDFDocumentInfo);
    // Splits at the last '/'; without one the folder is empty and the whole string is the name.
    const qsizetype schnitt = dateiname.lastIndexOf(u'/');
    const QString ordner = dateiname.left(schnitt + 1);
    const QString name = dateiname.mid(schnitt + 1);
    return SchreibeRecordBytes(ordner, name, QString(), bytes, false, true) == SpeicherErgebnis::Geschrieben;
}

QStringList TTavoPrintPreview::TextSpurZeilen(int seite) const
{
    QStringList zeilen;
    // Page 0 selects the trace of all pages.
    for (const auto& e : m_spur)
        if (seite == 0 || e.Seite == seite)
            zeilen << e.alsZeile();
    return zeilen;
}
