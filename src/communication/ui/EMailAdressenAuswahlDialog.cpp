/*
 * Lists the stored e-mail addresses of people, trainers and referees in a sortable table and
 * closes with a code that says how the chosen rows are to be used. The table is filled only on
 * first show, from EMailAuswahlAdressen into m_zeilen. Each row keeps its index into m_zeilen, so
 * Ausgewaehlte still maps rows to addresses after the user re-sorts. The buttons "An", "CC" and
 * "BCC" end the dialog with 101, 102 or 103. Every close writes the sort column and direction back
 * to the settings.
 */
#include "communication/ui/EMailAdressenAuswahlDialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "communication/ui/MailListenHilfen.h"
#include "core/Global.h"
#include "core/IDListen.h"
#include "core/Namen.h"
#include "core/TabellenDateien.h"
#include "shell/ui/TavoListen.h"

TEMailAdressenAuswahlDialog::TEMailAdressenAuswahlDialog(
    const TTrainerList& trainer, const TKampfrichterList& kampfrichter, const VereinsDatenTyp& verein, QWidget* parent)
    : TStandardDialog(parent)
    , m_trainer(trainer)
    , m_kampfrichter(kampfrichter)
    , m_verein(verein)
{
    setObjectName(QStringLiteral("EMailAdressenAuswahlDialog"));
    setWindowTitle(QStringLiteral("E-Mail-Adressen"));

    AuswahlListe = new TTavoLabeledListView(Inhalt);
    AuswahlListe->setObjectName(QStringLiteral("AuswahlListe"));
    const bool nachnameZuerst = G().Einstellungen->SortierungNachname;
    // Column 0 is zero wide and only carries the row index; the two name columns swap order with
    // the SortierungNachname setting.
    RichteMailListeEin(AuswahlListe,
        {{QString(), 0}, {nachnameZuerst ? QStringLiteral("Nachname") : QStringLiteral("Vorname"), 180},
            {nachnameZuerst ? QStringLiteral("Vorname") : QStringLiteral("Nachname"), 180},
            {QStringLiteral("Typ"), 100}, {QStringLiteral("E-Mail"), 300}});
    AuswahlListe->SetBeschriftung(std::make_unique<TEMailAuswahlBeschreibung>());
    auto* layout = new QVBoxLayout(Inhalt);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AuswahlListe, 1);
    // Reserves room below the list for its status label.
    layout->addSpacing(AuswahlListe->StatusLabel()->sizeHint().height() + AuswahlListe->LabelSpacing());
    AuswahlListe->setMinimumSize(780, 360);

    ToBtn = new QPushButton(QStringLiteral("An"), this);
    ToBtn->setObjectName(QStringLiteral("ToBtn"));
    CCBtn = new QPushButton(QStringLiteral("CC"), this);
    CCBtn->setObjectName(QStringLiteral("CCBtn"));
    // The inherited OK button becomes "BCC". Inserting CC and then An at OK's old index gives the
    // order An, CC, BCC.
    OkBtn->setText(QStringLiteral("BCC"));
    const int okIndex = ButtonZeile->indexOf(OkBtn);
    ButtonZeile->insertWidget(okIndex, CCBtn);
    ButtonZeile->insertWidget(okIndex, ToBtn);
    // Keeps these buttons from becoming the default button when focused.
    for (QPushButton* b : {ToBtn, CCBtn})
        b->setAutoDefault(false);
    // Without this, BCC would close with the inherited accept result instead of 103.
    disconnect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ToBtn, &QPushButton::clicked, this, [this] { done(ErgebnisAn); });
    connect(CCBtn, &QPushButton::clicked, this, [this] { done(ErgebnisCC); });
    connect(OkBtn, &QPushButton::clicked, this, [this] { done(ErgebnisBCC); });
    connect(AuswahlListe, &QTreeWidget::itemSelectionChanged, this, [this] { AktualisiereButtons(); });
    // Nothing is selected yet, so all three closing buttons start disabled.
    AktualisiereButtons();
}

void TEMailAdressenAuswahlDialog::Fuelle()
{
    // m_zeilen owns the row data; the tree items only point into it by index.
    m_zeilen = EMailAuswahlAdressen(G().Personentabelle, G().MaxPersonenNr, m_trainer, m_kampfrichter, m_verein);
    for (size_t i = 0; i < m_zeilen.size(); ++i) {
        const PersonenAdresse& a = m_zeilen[i];
        auto* item = new QTreeWidgetItem(AuswahlListe);
        SetzeNamensSpalten(*item, a.Vorname, a.Nachname, 0);
        item->setText(3, AdressArtText(a.Art));
        item->setText(4, a.EMail);
        // The original position survives sorting. For example, after sorting, the first visible
        // row may carry 7 and so map to m_zeilen[7].
        item->setData(0, DatenRolle, static_cast<int>(i));
    }
    // Restores the sort that done saved last time.
    SortiereMailListe(AuswahlListe, G().Einstellungen->SpalteMailadressen, G().Einstellungen->RichtungMailadressen);
    // An empty selection keeps the closing buttons disabled until the user marks a row.
    AuswahlListe->clearSelection();
    AuswahlListe->AktualisiereStatusleiste();
}

void TEMailAdressenAuswahlDialog::showEvent(QShowEvent* event)
{
    // m_gefuellt ensures a second show does not add every row again.
    if (!m_gefuellt) {
        m_gefuellt = true;
        Fuelle();
        AktualisiereButtons();
    }
    TStandardDialog::showEvent(event);
}

void TEMailAdressenAuswahlDialog::AktualisiereButtons()
{
    const bool markiert = !AuswahlListe->selectedItems().isEmpty();
    for (QPushButton* b : {ToBtn, CCBtn, OkBtn})
        b->setEnabled(markiert);
    AuswahlListe->AktualisiereStatusleiste();
}

PersonenAdressen TEMailAdressenAuswahlDialog::Ausgewaehlte() const
{
    PersonenAdressen r;
    // Rows are walked in their current visual order, so the result follows the user's sort.
    for (int z = 0; z < AuswahlListe->topLevelItemCount(); ++z) {
        const QTreeWidgetItem* item = AuswahlListe->topLevelItem(z);
        if (item->isSelected())
            r.push_back(m_zeilen.at(static_cast<size_t>(item->data(0, DatenRolle).toInt())));
    }
    return r;
}

void TEMailAdressenAuswahlDialog::done(int ergebnis)
{
    // Runs for every way of closing, including cancel, so the chosen sort is kept even when no
    // address is taken.
    G().Einstellungen->SpalteMailadressen = AuswahlListe->ColumnToSort();
    G().Einstellungen->RichtungMailadressen = AuswahlListe->SortDir;
    TStandardDialog::done(ergebnis);
}
