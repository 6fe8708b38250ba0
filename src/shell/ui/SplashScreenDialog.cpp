/*
 * Builds the frameless start screen: a light-blue box holding the version title, the description
 * and a caption line for the current loading step. zeige draws each caption at once by repainting
 * and processing pending events itself, so it appears while the caller keeps the thread busy. It
 * then sleeps PauseMs so the caption stays readable.
 */
#include "shell/ui/SplashScreenDialog.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

#include "core/Ausgabe.h"

TSplashScreenDialog::TSplashScreenDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SplashScreenDialog"));
    // A plain form without title bar or buttons.
    // Not kept on top: a message of the data loading must not hide behind it.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE8, 0xF1, 0xFA));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    auto* rahmen = new QFrame(this);
    rahmen->setFrameShape(QFrame::Box);
    rahmen->setLineWidth(1);

    Label1 = new QLabel(ProgrammVersion(), rahmen);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titel = Label1->font();
    titel.setPointSize(20);
    titel.setBold(true);
    Label1->setFont(titel);
    Label1->setAlignment(Qt::AlignCenter);

    BeschreibungLabel = new QLabel(QStringLiteral("Software für Schwimmvereine und Startgemeinschaften"), rahmen);
    BeschreibungLabel->setObjectName(QStringLiteral("BeschreibungLabel"));
    QFont beschreibung = BeschreibungLabel->font();
    beschreibung.setPointSize(11);
    BeschreibungLabel->setFont(beschreibung);
    BeschreibungLabel->setAlignment(Qt::AlignCenter);

    DateiLabel = new QLabel(rahmen);
    DateiLabel->setObjectName(QStringLiteral("DateiLabel"));
    DateiLabel->setAlignment(Qt::AlignCenter);

    // The two stretches centre the title block vertically and push the step caption down to the
    // bottom of the box.
    auto* innen = new QVBoxLayout(rahmen);
    innen->setContentsMargins(24, 24, 24, 16);
    innen->addStretch(1);
    innen->addWidget(Label1);
    innen->addSpacing(8);
    innen->addWidget(BeschreibungLabel);
    innen->addStretch(1);
    innen->addWidget(DateiLabel);

    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(rahmen);
    // The size is fixed, so long captions do not resize the screen.
    setFixedSize(540, 220);
}

void TSplashScreenDialog::zeige(const QString& beschriftung)
{
    DateiLabel->setText(beschriftung);
    // repaint draws now instead of on the next event-loop pass; processEvents then lets the window
    // system show it.
    DateiLabel->repaint();
    QApplication::processEvents();
    // With PauseMs at zero or below there is no pause; at the default 150 ms, ten load steps add
    // 1.5 seconds to the start.
    if (PauseMs > 0)
        QThread::msleep(static_cast<unsigned long>(PauseMs));
}
