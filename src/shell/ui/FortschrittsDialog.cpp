/*
 * Shows the progress of long jobs in a small window without a close button and behind the
 * IFortschritt seam. beginne creates the window if needed, shows it and sets the step count.
 * schritt updates the description and counter. ende frees the window. Each call handles pending
 * events so the window repaints and the "Abbrechen" click gets through. That click hides the
 * window and sets G().AusgabeAbgebrochen, which the running job checks.
 */
#include "shell/ui/FortschrittsDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/Global.h"

TProgressDialog::TProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("ProgressDialog"));
    setWindowTitle(QStringLiteral("Fortschritt"));
    setModal(false);

    BeschreibungLabel = new QLabel(this);
    BeschreibungLabel->setObjectName(QStringLiteral("BeschreibungLabel"));
    BeschreibungLabel->setAlignment(Qt::AlignCenter);
    ProzentLabel = new QLabel(this);
    ProzentLabel->setObjectName(QStringLiteral("ProzentLabel"));
    ProzentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    // A range of 0 to 1 keeps the bar from showing Qt's busy indicator, which appears when minimum
    // and maximum are both 0.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    AbbrechenBtn = new QPushButton(QStringLiteral("Abbrechen"), this);
    AbbrechenBtn->setObjectName(QStringLiteral("AbbrechenBtn"));
    AbbrechenBtn->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BeschreibungLabel);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(ProgressBar1, 1);
    zeile->addWidget(ProzentLabel);
    layout->addLayout(zeile);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(AbbrechenBtn);
    knoepfe->addStretch();
    layout->addLayout(knoepfe);
    // Reserving room for "100%" keeps the label from changing width as the percentage grows.
    ProzentLabel->setMinimumWidth(ProzentLabel->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
    // The width is fixed and the height is taken from the laid-out contents.
    setFixedSize(380, sizeHint().height());

    connect(AbbrechenBtn, &QPushButton::clicked, this, &TProgressDialog::AbbrechenBtnClick);
}

void TProgressDialog::showEvent(QShowEvent* e)
{
    // Every showing starts with no maximum. The display therefore stays unchanged until SetMaximum
    // is called.
    FMaximum = 0;
    FCounter = 0;
    // Centred on the desktop.
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

void TProgressDialog::SetMaximum(int value)
{
    FMaximum = value;
    FCounter = 0;
    // The bar's maximum is at least 1 for the same reason as in the constructor. With a value of
    // 0, AktualisiereAnzeige returns early and the percentage is left as it was.
    ProgressBar1->setRange(0, std::max(1, value));
    AktualisiereAnzeige();
    if (isVisible()) {
        BeschreibungLabel->clear();
        repaint();
    }
}

void TProgressDialog::SetProgress()
{
    // Not capped. With a maximum of 10, an eleventh call shows "110%" while the bar stays full
    // through the clamp below.
    ++FCounter;
    AktualisiereAnzeige();
}

void TProgressDialog::SetCounter(int count)
{
    // Caps at the maximum. For example, a maximum of 10 and a count of 12 give 10, shown as
    // "100%".
    FCounter = std::min(count, FMaximum);
    AktualisiereAnzeige();
}

void TProgressDialog::AktualisiereAnzeige()
{
    // Avoids dividing by zero before any maximum is set.
    if (FMaximum == 0)
        return;
    // The multiplication is done in 64 bits, since a counter of 30,000,000 times 100 would
    // overflow an int. Integer division rounds down, so 1 of 3 shows "33%".
    ProzentLabel->setText(QString::number(qint64(FCounter) * 100 / FMaximum) + u'%');
    ProzentLabel->repaint();
    ProgressBar1->setValue(std::clamp(FCounter, ProgressBar1->minimum(), ProgressBar1->maximum()));
}

void TProgressDialog::AbbrechenBtnClick()
{
    // Hidden before the message, so the message box is not covered by the progress window.
    hide();
    G().AusgabeAbgebrochen = true;
    Meldungen().information(QStringLiteral("Die Ausgabe wird abgebrochen!"));
}

// --- Seam --------------------------------------------------------------------------------------------

TFortschrittsFenster::~TFortschrittsFenster()
{
    // The program's state may outlive the application object; a window is only freed while it exists.
    if (m_dialog && QCoreApplication::instance())
        delete m_dialog.data();
}

void TFortschrittsFenster::beginne(const QString& status, int maximum)
{
    // The window that is active at the first call becomes the parent. Later calls reuse the
    // existing window.
    if (!m_dialog)
        m_dialog = new TProgressDialog(QApplication::activeWindow());
    m_dialog->show();
    m_dialog->SetMaximum(maximum);
    m_dialog->BeschreibungLabel->setText(status);
    // Lets the new window paint before the job blocks the event loop.
    QCoreApplication::processEvents();
}

void TFortschrittsFenster::schritt(int position, const QString& status)
{
    if (!m_dialog)
        return;
    m_dialog->BeschreibungLabel->setText(status);
    m_dialog->SetCounter(position);
    // Also delivers a pending "Abbrechen" click, so the flag is set before the job's next step.
    QCoreApplication::processEvents();
}

void TFortschrittsFenster::ende()
{
    // Deleting through the QPointer nulls it, so the next beginne creates a new window. When no
    // window exists, this deletes a null pointer, which does nothing.
    delete m_dialog.data();
}
