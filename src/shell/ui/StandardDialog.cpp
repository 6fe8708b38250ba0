#include "shell/ui/StandardDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TStandardDialog::TStandardDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TStandardDialog"));
    // Single border with the system menu only: no minimise, maximise or context help.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* haupt = new QVBoxLayout(this);
    auto* mitte = new QHBoxLayout;
    Inhalt = new QWidget(this);
    Inhalt->setObjectName(QStringLiteral("Inhalt"));
    mitte->addWidget(Inhalt, 1);
    SeitenLeiste = new QVBoxLayout;
    mitte->addLayout(SeitenLeiste);
    haupt->addLayout(mitte, 1);

    ButtonZeile = new QHBoxLayout;
    ButtonZeile->addStretch(1);
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    AbbruchBtn = new QPushButton(QStringLiteral("Abbruch"), this);
    AbbruchBtn->setObjectName(QStringLiteral("AbbruchBtn"));
    HilfeBtn = new QPushButton(QStringLiteral("Hilfe"), this);
    HilfeBtn->setObjectName(QStringLiteral("HilfeBtn"));
    HilfeBtn->setVisible(false); // the help pages are opened only where a dialog has one
    for (QPushButton* b : {OkBtn, AbbruchBtn, HilfeBtn})
        ButtonZeile->addWidget(b);
    haupt->addLayout(ButtonZeile);

    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbbruchBtn, &QPushButton::clicked, this, [this] { AbbruchBtnClick(); });
    // Ended in the destructor: the child widgets destroyed after it still move the focus, and the
    // slot must not reach a dialog that is no longer a TStandardDialog.
    FFokusVerbindung = connect(qApp, &QApplication::focusChanged, this, &TStandardDialog::FokusGeaendert);
}

TStandardDialog::~TStandardDialog() { disconnect(FFokusVerbindung); }

void TStandardDialog::AbbruchBtnClick()
{
    IstAbbruch = true;
    reject();
}

void TStandardDialog::reject()
{
    done(AbbruchErgebnis);
}

void TStandardDialog::FokusGeaendert(QWidget*, QWidget* neu)
{
    if (!neu || neu->window() != this)
        return;
    PreviousControl = AktivControl;
    AktivControl = neu;
}
