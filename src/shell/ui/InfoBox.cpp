/*
 * Builds and shows the program's info dialog. TAboutBox takes the standard base dialog, hides its
 * cancel and help buttons and puts one tab page into the base's content area. The page shows the
 * window icon, the product name in a larger bold font, the version line and a word-wrapped
 * description, with sunken lines between them. ZeigeInfoBox creates a fresh box on the stack,
 * writes the texts into its public labels and runs it modally. The box is destroyed when that call
 * returns.
 */
#include "shell/ui/InfoBox.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/Ausgabe.h"
#include "shell/ui/TavoSeiten.h"

namespace {
// Returns a sunken horizontal line owned by parent; it is used twice as a separator across both
// grid columns.
QFrame* Bevel(QWidget* parent)
{
    auto* linie = new QFrame(parent);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}
} // namespace

TAboutBox::TAboutBox(QWidget* parent) : TStandardBasisDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info ..."));
    AbbruchBtn->setVisible(false);
    HilfeBtn->setVisible(false);

    PageControl1 = new TTavoPageControl(Inhalt);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->SetShowIsValid(false);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Versionsinformationen"));

    ProgramIcon = new QLabel(TabSheet1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    // Without an application window icon, the style's standard computer icon is drawn instead, so
    // the label is never empty.
    const QIcon icon = QApplication::windowIcon().isNull()
                           ? QApplication::style()->standardIcon(QStyle::SP_ComputerIcon)
                           : QApplication::windowIcon();
    ProgramIcon->setPixmap(icon.pixmap(48, 48));
    // The label is four pixels larger than the 48-pixel pixmap so that the centred picture keeps a
    // small border.
    ProgramIcon->setFixedSize(52, 52);
    ProgramIcon->setAlignment(Qt::AlignCenter);

    ProduktLabel = new QLabel(QStringLiteral("Name des Produkts"), TabSheet1);
    ProduktLabel->setObjectName(QStringLiteral("ProduktLabel"));
    QFont gross = ProduktLabel->font();
    // Six points above the label's own size, so the size follows the platform's default font.
    gross.setPointSize(gross.pointSize() + 6);
    gross.setBold(true);
    ProduktLabel->setFont(gross);
    VersionsLabel = new QLabel(QStringLiteral("Version"), TabSheet1);
    VersionsLabel->setObjectName(QStringLiteral("VersionsLabel"));
    BeschreibungLabel = new QLabel(QStringLiteral("Beschreibung des Produkts"), TabSheet1);
    BeschreibungLabel->setObjectName(QStringLiteral("BeschreibungLabel"));
    BeschreibungLabel->setWordWrap(true);

    auto* seite = new QGridLayout(TabSheet1);
    seite->setContentsMargins(12, 12, 12, 12);
    seite->setHorizontalSpacing(12);
    // The icon spans rows 0 and 1 beside name and version; rows 2 to 4 span both columns; the
    // stretch on the empty row 5 keeps everything at the top.
    seite->addWidget(ProgramIcon, 0, 0, 2, 1, Qt::AlignTop);
    seite->addWidget(ProduktLabel, 0, 1);
    seite->addWidget(VersionsLabel, 1, 1);
    seite->addWidget(Bevel(TabSheet1), 2, 0, 1, 2);
    seite->addWidget(BeschreibungLabel, 3, 0, 1, 2);
    seite->addWidget(Bevel(TabSheet1), 4, 0, 1, 2);
    seite->setRowStretch(5, 1);

    auto* inhalt = new QVBoxLayout(Inhalt);
    inhalt->setContentsMargins(0, 0, 0, 0);
    inhalt->addWidget(PageControl1);
    PageControl1->setCurrentWidget(TabSheet1);
    setMinimumSize(400, 260);
}

// Joins the two parts without checking them; version "2.3.7" and date d give "Version 2.3.7 vom
// d".
QString InfoVersionsText(const QString& version, const QString& datum)
{
    return QStringLiteral("Version ") + version + QStringLiteral(" vom ") + datum;
}

QString ProgrammVersionsDatum() { return QStringLiteral("07.09.2025"); }

void ZeigeInfoBox(QWidget* owner)
{
    TAboutBox box(owner);
    box.ProduktLabel->setText(ProgrammName());
    box.BeschreibungLabel->setText(QStringLiteral("Software für Schwimmvereine und Startgemeinschaften"));
    box.VersionsLabel->setText(InfoVersionsText(ProgrammVersionsNummer(), ProgrammVersionsDatum()));
    box.exec();
}
