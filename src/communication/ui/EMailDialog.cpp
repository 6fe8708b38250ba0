/*
 * Composes and sends one e-mail. The constructor loads the sender contact, mailing lists, teams,
 * trainers and referees. It then lays out the recipient list, subject, body, attachment list and
 * receipt option. Recipients come from manual input, teams, mailing lists or the address-selection
 * dialog. Each recipient row is paired in m_eintraege with the entry that Nachricht later turns
 * into the message. OK calls EMailVerschicken and closes only once FVersendet is set. The global
 * current file name and path are saved on construction and restored in the destructor.
 * ErstelleEMail and ErstelleTestMail are the entry points.
 */
#include "communication/ui/EMailDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStringDecoder>
#include <QUrl>
#include <QVBoxLayout>

#include "communication/ui/EMailAdressenAuswahlDialog.h"
#include "communication/ui/MailListenHilfen.h"
#include "core/Global.h"
#include "core/Namen.h"
#include "core/Texte.h"
#include "shell/ui/TavoControls.h"
#include "shell/ui/TavoListen.h"

namespace {

// Columns of the recipient list: hidden kind, label, display text.
constexpr int SpalteArt = 0;
// SpalteArt holds the recipient kind as a number in text form, and Nachricht reads it back.
constexpr int SpalteLabel = 1;
constexpr int SpalteText = 2;

// Any kind other than An or CC is labelled "BCC:".
QString ArtLabel(Byte art)
{
    switch (art) {
    case EmpfaengerArt::An:
        return QStringLiteral("AN:");
    case EmpfaengerArt::CC:
        return QStringLiteral("CC:");
    default:
        return QStringLiteral("BCC:");
    }
}

// The address inside a display text ("\"Name\" <a@b.de>"), or the text itself.
QString AdresseAus(const QString& text)
{
    const int auf = text.lastIndexOf(u'<');
    const int zu = text.lastIndexOf(u'>');
    return auf >= 0 && zu > auf ? text.mid(auf + 1, zu - auf - 1) : text;
}

// Every dialog button is made non-auto-default, so a focused button never takes over the Enter
// key.
QPushButton* Knopf(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TEMailDialog::TEMailDialog(QWidget* parent)
    : TStandardBasisDialog(parent)
{
    setObjectName(QStringLiteral("EMailDialog"));
    setWindowTitle(QStringLiteral("E-Mail erstellen"));
    FShowIsValid = G().Einstellungen->EingabeShowValid;

    // File messages during the dialog's life refer to its files; the caller's are put back later.
    m_alterDateiname = G().AktuellerDateiname;
    // Saved here and written back in the destructor.
    m_alterDateipfad = G().AktuellerDateipfad;
    // Verein becomes the sender in Nachricht and the own-copy recipient in FormShow.
    LadeVereinsKontakt(Verein, true);
    MailingListen.Laden();
    MailingListenEintraege.Laden();
    // Teams, trainers and referees come from the data directory. They feed GruppeHinzufuegen and
    // the address-selection dialog.
    Mannschaften.Laden(".ntx", G().DatenVerzeichnis);
    Trainer.Laden(".ntx", G().DatenVerzeichnis);
    Kampfrichter.Laden(".ntx", G().DatenVerzeichnis);

    EmpfaengerListe = new TTavoLabeledListView(Inhalt);
    EmpfaengerListe->setObjectName(QStringLiteral("EmpfaengerListe"));
    // The zero-width first column stores the kind, the second shows "AN:"/"CC:"/"BCC:", the third
    // the display text.
    RichteMailListeEin(EmpfaengerListe, {{QString(), 0}, {QString(), 45}, {QStringLiteral("Empfänger"), 520}});
    EmpfaengerListe->SetColumnToSort(-1);
    EmpfaengerListe->SetBeschriftung(std::make_unique<TEmpfaengerBeschriftung>());
    EmpfaengerListe->setHeaderHidden(true);

    BetreffEdit = new TTavoEdit(Inhalt);
    BetreffEdit->setObjectName(QStringLiteral("BetreffEdit"));
    BetreffEdit->setMaxLength(150);
    // The subject counts as filled only when it has something other than whitespace.
    BetreffEdit->SetIsValid([this](QWidget*) { return !BetreffEdit->text().trimmed().isEmpty(); });

    InhaltMemo = new TTavoMemo(Inhalt);
    InhaltMemo->setObjectName(QStringLiteral("InhaltMemo"));
    // No soft wrapping: Nachricht sends the body split only at the line breaks the user typed.
    InhaltMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    InhaltMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    InhaltMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    DateiListe = new TTavoLabeledListView(Inhalt);
    DateiListe->setObjectName(QStringLiteral("DateiListe"));
    RichteMailListeEin(DateiListe, {{QString(), 0}, {QStringLiteral("Datei"), 520}});
    DateiListe->SetColumnToSort(-1);
    DateiListe->SetBeschriftung(std::make_unique<TDateienBeschriftung>());
    DateiListe->setHeaderHidden(true);

    EmpfangsbestaetigungCheck = new TTavoCheck(QStringLiteral("Empfangbestätigung anfordern"), Inhalt);
    EmpfangsbestaetigungCheck->setObjectName(QStringLiteral("EmpfangsbestaetigungCheck"));

    AnBtn = Knopf(QStringLiteral("An"), "AnBtn", Inhalt);
    CCBtn = Knopf(QStringLiteral("CC"), "CCBtn", Inhalt);
    BCCBtn = Knopf(QStringLiteral("BCC"), "BCCBtn", Inhalt);
    AnGruppeBtn = Knopf(QStringLiteral("An-Gruppe"), "AnGruppeBtn", Inhalt);
    CCGruppeBtn = Knopf(QStringLiteral("CC-Gruppe"), "CCGruppeBtn", Inhalt);
    BCCGruppeBtn = Knopf(QStringLiteral("BCC-Gruppe"), "BCCGruppeBtn", Inhalt);
    AnListeBtn = Knopf(QStringLiteral("An-Liste"), "AnListeBtn", Inhalt);
    CCListeBtn = Knopf(QStringLiteral("CC-Liste"), "CCListeBtn", Inhalt);
    BCCListeBtn = Knopf(QStringLiteral("BCC-Liste"), "BCCListeBtn", Inhalt);
    LoeschenBtn = Knopf(QStringLiteral("Löschen"), "LoeschenBtn", Inhalt);
    AdressenBtn = Knopf(QStringLiteral("Adressen"), "AdressenBtn", Inhalt);
    AnhaengenBtn = Knopf(QStringLiteral("Anhängen"), "AnhaengenBtn", Inhalt);
    EntfernenBtn = Knopf(QStringLiteral("Entfernen"), "EntfernenBtn", Inhalt);
    AnzeigenBtn = Knopf(QStringLiteral("Anzeigen"), "AnzeigenBtn", Inhalt);

    auto* raster = new QGridLayout(Inhalt);
    raster->setContentsMargins(0, 0, 0, 0);
    auto* empfaengerKnoepfe = new QGridLayout;
    m_knopfRaster = empfaengerKnoepfe;
    const QList<QPushButton*> knoepfe {AnBtn, CCBtn, BCCBtn, AnGruppeBtn, CCGruppeBtn, BCCGruppeBtn, AnListeBtn,
        CCListeBtn, BCCListeBtn, LoeschenBtn, AdressenBtn};
    // Only the first nine buttons go into the 3×3 grid; i = 4 lands in row 1, column 1
    // (CC-Gruppe). Löschen and Adressen are placed in row 3 just below.
    for (int i = 0; i < 9; ++i)
        empfaengerKnoepfe->addWidget(knoepfe.at(i), i / 3, i % 3);
    empfaengerKnoepfe->addWidget(LoeschenBtn, 3, 0);
    empfaengerKnoepfe->addWidget(AdressenBtn, 3, 1);
    empfaengerKnoepfe->setRowStretch(4, 1);
    // Rows 1 and 5 are kept free for the status labels of the recipient and attachment lists.
    const int status = EmpfaengerListe->StatusLabel()->sizeHint().height() + EmpfaengerListe->LabelSpacing();
    raster->addWidget(EmpfaengerListe, 0, 0);
    raster->addLayout(empfaengerKnoepfe, 0, 1);
    raster->setRowMinimumHeight(1, status);
    auto* betreff = new QLabel(QStringLiteral("Betreff:"), Inhalt);
    betreff->setBuddy(BetreffEdit);
    auto* betreffZeile = new QHBoxLayout;
    betreffZeile->addWidget(betreff);
    betreffZeile->addWidget(BetreffEdit, 1);
    raster->addLayout(betreffZeile, 2, 0, 1, 2);
    raster->addWidget(InhaltMemo, 3, 0, 1, 2);
    raster->addWidget(DateiListe, 4, 0);
    auto* dateiKnoepfe = new QVBoxLayout;
    for (QPushButton* b : {AnhaengenBtn, EntfernenBtn, AnzeigenBtn})
        dateiKnoepfe->addWidget(b);
    dateiKnoepfe->addStretch(1);
    raster->addLayout(dateiKnoepfe, 4, 1);
    raster->setRowMinimumHeight(5, status);
    raster->addWidget(EmpfangsbestaetigungCheck, 6, 0, 1, 2);
    // Extra height goes to the body row.
    raster->setRowStretch(3, 1);
    EmpfaengerListe->setMinimumHeight(120);
    DateiListe->setMinimumHeight(70);
    DateiListe->setMaximumHeight(110);
    InhaltMemo->setMinimumHeight(200);
    EmpfaengerListe->setMinimumWidth(440);
    resize(760, 680);

    m_empfaengerMenue = new QMenu(this);
    m_empfaengerMenue->addAction(QStringLiteral("Löschen"), this, [this] { EmpfaengerLoeschen(); });
    EmpfaengerListe->setContextMenuPolicy(Qt::CustomContextMenu);
    // The recipient menu has only "Löschen", so it opens only when rows are selected.
    connect(EmpfaengerListe, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (!EmpfaengerListe->selectedItems().isEmpty())
            m_empfaengerMenue->popup(EmpfaengerListe->viewport()->mapToGlobal(p));
    });
    m_dateiMenue = new QMenu(this);
    m_dateiMenue->addAction(QStringLiteral("Anhängen"), this, [this] { DateiAnhaengen(); });
    QAction* entfernen = m_dateiMenue->addAction(QStringLiteral("Entfernen"), this, [this] { AnhaengeEntfernen(); });
    QAction* anzeigen = m_dateiMenue->addAction(QStringLiteral("Anzeigen"), this, [this] { AnhangAnzeigen(); });
    DateiListe->setContextMenuPolicy(Qt::CustomContextMenu);
    // "Anhängen" is always offered. "Entfernen" needs any selection and "Anzeigen" exactly one
    // file, matching AktualisiereButtons.
    connect(DateiListe, &QWidget::customContextMenuRequested, this, [this, entfernen, anzeigen](const QPoint& p) {
        entfernen->setEnabled(!DateiListe->selectedItems().isEmpty());
        anzeigen->setEnabled(DateiListe->selectedItems().size() == 1);
        m_dateiMenue->popup(DateiListe->viewport()->mapToGlobal(p));
    });

    connect(AnBtn, &QPushButton::clicked, this, [this] { EmpfaengerEingeben(EmpfaengerArt::An); });
    connect(CCBtn, &QPushButton::clicked, this, [this] { EmpfaengerEingeben(EmpfaengerArt::CC); });
    connect(BCCBtn, &QPushButton::clicked, this, [this] { EmpfaengerEingeben(EmpfaengerArt::BCC); });
    connect(AnGruppeBtn, &QPushButton::clicked, this, [this] { GruppeHinzufuegen(EmpfaengerArt::An); });
    connect(CCGruppeBtn, &QPushButton::clicked, this, [this] { GruppeHinzufuegen(EmpfaengerArt::CC); });
    connect(BCCGruppeBtn, &QPushButton::clicked, this, [this] { GruppeHinzufuegen(EmpfaengerArt::BCC); });
    connect(AnListeBtn, &QPushButton::clicked, this, [this] { ListeHinzufuegen(EmpfaengerArt::An); });
    connect(CCListeBtn, &QPushButton::clicked, this, [this] { ListeHinzufuegen(EmpfaengerArt::CC); });
    connect(BCCListeBtn, &QPushButton::clicked, this, [this] { ListeHinzufuegen(EmpfaengerArt::BCC); });
    connect(LoeschenBtn, &QPushButton::clicked, this, [this] { EmpfaengerLoeschen(); });
    connect(AdressenBtn, &QPushButton::clicked, this, [this] { AdressenHinzufuegen(); });
    connect(AnhaengenBtn, &QPushButton::clicked, this, [this] { DateiAnhaengen(); });
    connect(EntfernenBtn, &QPushButton::clicked, this, [this] { AnhaengeEntfernen(); });
    connect(AnzeigenBtn, &QPushButton::clicked, this, [this] { AnhangAnzeigen(); });
    // Selection changes keep Löschen, Entfernen and Anzeigen in step; text changes refresh OK.
    connect(EmpfaengerListe, &QTreeWidget::itemSelectionChanged, this, [this] { AktualisiereButtons(); });
    connect(DateiListe, &QTreeWidget::itemSelectionChanged, this, [this] { AktualisiereButtons(); });
    connect(DateiListe, &QTreeWidget::itemDoubleClicked, this, [this] { AnhangAnzeigen(); });
    connect(InhaltMemo, &QPlainTextEdit::textChanged, this, [this] { AktualisiereOkButton(); });
    connect(BetreffEdit, &QLineEdit::textChanged, this, [this] { AktualisiereOkButton(); });

    // OK sends first; the dialog closes only after a successful send.
    disconnect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    // EMailVerschicken sets FVersendet only on success; on failure the dialog stays open with its
    // content.
    connect(OkBtn, &QPushButton::clicked, this, [this] {
        EMailVerschicken();
        if (FVersendet)
            accept();
    });

    // The signature replaces the body, so this runs after the memo exists and before the OK state
    // is computed.
    LadeSignatur();
    AktualisiereButtons();
    AktualisiereOkButton();
}

TEMailDialog::~TEMailDialog()
{
    // Puts back the caller's file name and path saved in the constructor.
    G().AktuellerDateiname = m_alterDateiname;
    G().AktuellerDateipfad = m_alterDateipfad;
}

void TEMailDialog::LadeSignatur()
{
    const QString datei = G().Einstellungen->SignaturDatei;
    // Without a configured signature file the body stays empty.
    if (datei.isEmpty())
        return;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        Meldungen().fehler("Die Datei \"" + datei + "\" konnte nicht gefunden werden!");
        return;
    }
    // Signature files are plain text of the platform; UTF-8 when they decode cleanly, else Windows-1252.
    const QByteArray bytes = f.readAll();
    // hasError decides whether the bytes were valid UTF-8; if not, they are decoded again as
    // Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QStringDecoder("windows-1252").decode(bytes);
    // Line endings become "\n". One trailing newline is dropped so the body does not end in an
    // empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    // The body starts with an empty line, then the separator. With the cursor moved to the start,
    // the user types above "-------". For example, signature "Anna" gives "\n-------\nAnna".
    InhaltMemo->setPlainText(QStringLiteral("\n-------\n") + text);
    QTextCursor c = InhaltMemo->textCursor();
    c.movePosition(QTextCursor::Start);
    InhaltMemo->setTextCursor(c);
}

void TEMailDialog::FormShow()
{
    TStandardBasisDialog::FormShow();
    // Picking addresses needs at least one person record.
    AdressenBtn->setEnabled(G().MaxPersonenNr > 0);
    // The sender's own address is added as CC only with the setting on and a non-empty club
    // address. It bypasses the duplicate check.
    if (G().Einstellungen->KopieAnEigeneAdresse && !Verein.EMail.text().isEmpty())
        NeuenEmpfaenger(EmpfaengerArt::CC, Verein.Vorname, Verein.Nachname, Verein.EMail, AdressArt::Eigene);
    EmpfangsbestaetigungCheck->setChecked(G().Einstellungen->Empfangsbestaetigung);
    // Without any mailing list the three list buttons are hidden.
    const bool mitListen = !MailingListen.isEmpty();
    for (QPushButton* b : {AnListeBtn, CCListeBtn, BCCListeBtn})
        b->setVisible(mitListen);
    if (!mitListen) {
        // "Löschen" and "Adressen" move up into the row of the list buttons.
        m_knopfRaster->addWidget(LoeschenBtn, 2, 0);
        m_knopfRaster->addWidget(AdressenBtn, 2, 1);
    }
    InhaltMemo->setFocus();
    AktualisiereOkButton();
}

// No duplicate check is done here; FuegeHinzuWennNeu and EmpfaengerEingeben check before calling
// this. FormShow and ErstelleTestMail add directly.
void TEMailDialog::NeuenEmpfaenger(
    Byte Art, const QString& EmpfaengerVorname, const QString& EmpfaengerNachname, const QString& Mail, Byte IstEltern)
{
    const MailingEintragTyp e = EmpfaengerEintrag(EmpfaengerVorname, EmpfaengerNachname, Mail, IstEltern);
    auto* item = new QTreeWidgetItem(EmpfaengerListe);
    item->setText(SpalteArt, QString::number(Art));
    item->setText(SpalteLabel, ArtLabel(Art));
    item->setText(SpalteText, EmpfaengerAnzeige(EmpfaengerVorname, EmpfaengerNachname, Mail, IstEltern));
    // The entry is keyed by the item pointer; EmpfaengerLoeschen removes it before deleting the
    // item.
    m_eintraege[item] = e;
    EmpfaengerListe->AktualisiereStatusleiste();
    AktualisiereOkButton();
}

const MailingEintragTyp* TEMailDialog::EintragVon(const QTreeWidgetItem* item) const
{
    const auto it = m_eintraege.find(item);
    // Returns null for rows without an entry; Nachricht skips such rows.
    return it == m_eintraege.end() ? nullptr : &it->second;
}

int TEMailDialog::AnzahlEmpfaenger() const
{
    return EmpfaengerListe->topLevelItemCount();
}

bool TEMailDialog::DoppelteMail(
    const QString& Vorname, const QString& Nachname, const QString& EMail, Byte Eltern) const
{
    // Builds the person's address string, and IstDoppelt compares only the part inside <...>.
    return IstDoppelt(EmpfaengerListe, MailAdresseDerPerson(Vorname, Nachname, EMail, Eltern), true);
}

bool TEMailDialog::IstDoppelt(const TTavoListView* Liste, const QString& Eintrag, bool IstEmpfaenger) const
{
    for (int i = 0; i < Liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = Liste->topLevelItem(i);
        if (IstEmpfaenger) {
            // Whole addresses, ignoring case: "anna@x.de" is no duplicate of "hanna@x.de".
            const MailingEintragTyp* e = EintragVon(item);
            // Rows without an entry fall back to the address parsed from their display text.
            const QString adresse = e ? e->EMail.text() : AdresseAus(item->text(SpalteText));
            if (GleicheMailAdresse(adresse, AdresseAus(Eintrag)))
                return true;
        } else if (item->text(1) == Eintrag) {
            return true;
        }
    }
    return false;
}

bool TEMailDialog::FuegeHinzuWennNeu(
    Byte art, const QString& vorname, const QString& nachname, const QString& adresse, Byte adressArt)
{
    // Empty addresses and duplicates are skipped silently. The false result lets callers tell
    // whether anything was added.
    if (adresse.isEmpty() || IstDoppelt(EmpfaengerListe, adresse, true))
        return false;
    NeuenEmpfaenger(art, vorname, nachname, adresse, adressArt);
    return true;
}

void TEMailDialog::IconHolen(const QString& Dateiname, QTreeWidgetItem* ListItem)
{
    // One icon provider is created on first use and shared by all later calls.
    static const QFileIconProvider anbieter;
    ListItem->setIcon(1, anbieter.icon(QFileInfo(Dateiname)));
}

bool TEMailDialog::NeuerAnhang(const QString& pfad)
{
    // The same path twice is refused, as is an empty one.
    if (pfad.isEmpty() || IstDoppelt(DateiListe, pfad, false))
        return false;
    auto* item = new QTreeWidgetItem(DateiListe, {QString(), pfad});
    IconHolen(pfad, item);
    DateiListe->AktualisiereStatusleiste();
    AktualisiereButtons();
    return true;
}

QStringList TEMailDialog::WaehleDateien(const QString& ordner)
{
    return QFileDialog::getOpenFileNames(
        this, QStringLiteral("Dateianhänge auswählen"), ordner, QStringLiteral("Alle Dateien (*)"));
}

void TEMailDialog::DateiAnhaengen(const QString& Pfad)
{
    QString ordner = QCoreApplication::applicationDirPath();
    // A subfolder is used only when IstSichererNamensteil accepts it; otherwise browsing starts in
    // the application folder.
    if (!Pfad.isEmpty() && IstSichererNamensteil(Pfad))
        ordner += '/' + Pfad;
    for (const QString& datei : WaehleDateien(ordner))
        if (QFileInfo(datei).isFile())
            NeuerAnhang(datei);
}

void TEMailDialog::AnhaengeEntfernen()
{
    // Deleting the items also removes them from the tree.
    qDeleteAll(DateiListe->selectedItems());
    DateiListe->AktualisiereStatusleiste();
    AktualisiereButtons();
}

void TEMailDialog::AnhangAnzeigen()
{
    const QList<QTreeWidgetItem*> gewaehlt = DateiListe->selectedItems();
    // With none or several files selected nothing is opened.
    if (gewaehlt.size() == 1)
        QDesktopServices::openUrl(QUrl::fromLocalFile(gewaehlt.first()->text(1)));
}

std::optional<QString> TEMailDialog::FrageNeueAdresse()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Neue E-Mail-Adresse"),
        QStringLiteral("E-Mail-Adresse"), QLineEdit::Normal, QString(), &ok);
    // Cancel gives nullopt. An empty confirmed text is returned and then fails the validity check.
    if (!ok)
        return std::nullopt;
    return text;
}

void TEMailDialog::EmpfaengerEingeben(Byte art)
{
    const std::optional<QString> eingabe = FrageNeueAdresse();
    if (!eingabe)
        return;
    // Only blanks are trimmed: a line break inside the address makes it invalid.
    QString adresse = *eingabe;
    while (adresse.startsWith(u' ') || adresse.startsWith(u'\t'))
        adresse.remove(0, 1);
    while (adresse.endsWith(u' ') || adresse.endsWith(u'\t'))
        adresse.chop(1);
    if (!IstEMailGueltig(adresse))
        MeldeUngueltigeMailAdresse();
    else if (IstDoppelt(EmpfaengerListe, adresse, true))
        Meldungen().fehler(QStringLiteral("Die eingegebene Mail-Adresse ist schon vorhanden!"));
    else
        NeuenEmpfaenger(art, QString(), QString(), adresse, AdressArt::Eigene);
}

int TEMailDialog::WaehleAdressen(PersonenAdressen& gewaehlt)
{
    // The selection dialog reads the same trainers, referees and club data this dialog loaded.
    TEMailAdressenAuswahlDialog dlg(Trainer, Kampfrichter, Verein, this);
    const int ergebnis = dlg.exec();
    // Cancel or any code other than 101–103 yields 0 and leaves gewaehlt untouched.
    if (ergebnis < 101 || ergebnis > 103)
        return 0;
    gewaehlt = dlg.Ausgewaehlte();
    return ergebnis;
}

void TEMailDialog::AdressenHinzufuegen()
{
    PersonenAdressen gewaehlt;
    const int ergebnis = WaehleAdressen(gewaehlt);
    if (ergebnis == 0)
        return;
    // 101, 102 and 103 become 1, 2 and 3.
    const Byte art = static_cast<Byte>(ergebnis - 100);
    for (const PersonenAdresse& a : gewaehlt)
        FuegeHinzuWennNeu(art, a.Vorname, a.Nachname, a.EMail, a.Art);
}

std::optional<QList<int>> TEMailDialog::WaehleAusListe(
    const QString& titel, int breite, const QStringList& texte, bool sortiert)
{
    return WaehleZeilen(this, titel, QStringLiteral("Bezeichnung"), breite, texte, sortiert);
}

void TEMailDialog::ListeHinzufuegen(Byte art)
{
    QStringList namen;
    // Names are taken in MailingListen order, so an index returned by the chooser also indexes
    // MailingListen.
    for (const auto& l : MailingListen.Eintraege())
        namen << l->Bezeichnung.text();
    const std::optional<QList<int>> gewaehlt
        = WaehleAusListe(QStringLiteral("Auswahl Mailinglisten"), 400, namen, false);
    if (!gewaehlt)
        return;
    bool hinzugefuegt = false;
    for (int index : *gewaehlt) {
        const auto eintraege = MailingListenEintraege.GetListe(MailingListen[index].ID, false);
        for (const auto& e : eintraege->Eintraege())
            hinzugefuegt = FuegeHinzuWennNeu(art, e->Vorname, e->Nachname, e->EMail, e->AdressArt) || hinzugefuegt;
    }
    // Shown both when the lists had no addresses and when all of them were already present.
    if (!hinzugefuegt)
        Meldungen().information(QStringLiteral("Es liegen keine weiteren E-Mail-Adressen vor!"));
}

void TEMailDialog::GruppeHinzufuegen(Byte art)
{
    // Only teams with mail addresses are offered; the indices returned refer to this vector.
    const std::vector<const MannschaftsTyp*> teams = MannschaftenMitMail(Mannschaften);
    QStringList namen;
    for (const MannschaftsTyp* m : teams)
        namen << m->Bezeichnung.text();
    const std::optional<QList<int>> gewaehlt
        = WaehleAusListe(QStringLiteral("Auswahl Mannschaften"), 250, namen, false);
    if (!gewaehlt)
        return;
    bool hinzugefuegt = false;
    for (int index : *gewaehlt) {
        const PersonenAdressen adressen = MannschaftsAdressen(
            *teams[static_cast<size_t>(index)], G().Personentabelle, G().MaxPersonenNr, Trainer, Kampfrichter, false);
        for (const PersonenAdresse& a : adressen)
            hinzugefuegt = FuegeHinzuWennNeu(art, a.Vorname, a.Nachname, a.EMail, AdressArt::Eigene) || hinzugefuegt;
    }
    if (!hinzugefuegt)
        Meldungen().information(QStringLiteral("Es liegen keine weiteren E-Mail-Adressen vor!"));
}

void TEMailDialog::EmpfaengerLoeschen()
{
    const QList<QTreeWidgetItem*> gewaehlt = EmpfaengerListe->selectedItems();
    if (gewaehlt.isEmpty())
        return;
    // Asks for confirmation only when the setting is on; the question text depends on the row
    // count.
    if (G().Einstellungen->AbfrageLoeschen
        && !Meldungen().frage(EmpfaengerLoeschFrage(static_cast<int>(gewaehlt.size()))))
        return;
    for (QTreeWidgetItem* item : gewaehlt) {
        // The map entry goes first, so m_eintraege never keeps a key to a deleted item.
        m_eintraege.erase(item);
        delete item;
    }
    EmpfaengerListe->AktualisiereStatusleiste();
    AktualisiereButtons();
    AktualisiereOkButton();
}

bool TEMailDialog::FormKeyDown(QKeyEvent* event)
{
    // Delete without modifiers acts on whichever list has focus; any other key goes to the base
    // handler.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        if (focusWidget() == EmpfaengerListe) {
            EmpfaengerLoeschen();
            return true;
        }
        if (focusWidget() == DateiListe) {
            AnhaengeEntfernen();
            return true;
        }
    }
    return TStandardBasisDialog::FormKeyDown(event);
}

void TEMailDialog::AktualisiereButtons()
{
    LoeschenBtn->setEnabled(!EmpfaengerListe->selectedItems().isEmpty());
    EntfernenBtn->setEnabled(!DateiListe->selectedItems().isEmpty());
    AnzeigenBtn->setEnabled(DateiListe->selectedItems().size() == 1);
}

// Sending needs at least one recipient, a subject with content, and a non-empty body.
bool TEMailDialog::IstGesamtZulaessig()
{
    return AnzahlEmpfaenger() > 0 && !BetreffEdit->text().trimmed().isEmpty()
        && InhaltMemo->document()->blockCount() > 0 && !InhaltMemo->document()->isEmpty();
}

void TEMailDialog::AktualisiereOkButton()
{
    // Called after every subject, body or recipient change.
    TStandardBasisDialog::AktualisiereOkButton();
}

MailNachricht TEMailDialog::Nachricht() const
{
    MailNachricht m;
    // The sender is the club contact, which ErstelleTestMail may replace before showing.
    m.AbsenderName = EmpfaengerName(Verein.Vorname, Verein.Nachname);
    m.AbsenderAdresse = Verein.EMail.text();
    for (int i = 0; i < EmpfaengerListe->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = EmpfaengerListe->topLevelItem(i);
        const MailingEintragTyp* e = EintragVon(item);
        if (!e)
            continue;
        MailEmpfaenger r;
        // The kind is read back from the hidden column written in NeuenEmpfaenger.
        r.Art = static_cast<Byte>(item->text(SpalteArt).toInt());
        r.Name = EmpfaengerKopfName(e->Vorname, e->Nachname, e->AdressArt);
        r.Adresse = e->EMail.text();
        r.Anzeige = item->text(SpalteText);
        m.Empfaenger << r;
    }
    m.Betreff = BetreffEdit->text();
    // "Hallo\nGruß" becomes the two lines "Hallo" and "Gruß".
    m.Zeilen = InhaltMemo->toPlainText().split(u'\n');
    for (int i = 0; i < DateiListe->topLevelItemCount(); ++i)
        m.Anhaenge << DateiListe->topLevelItem(i)->text(1);
    m.Empfangsbestaetigung = EmpfangsbestaetigungCheck->isChecked();
    return m;
}

void TEMailDialog::EMailVerschicken()
{
    QDateTime zeit;
    QString fehler;
    // On success, the send time is kept in FAktuellesDatumUndZeit. On failure, a message is shown
    // only when an error text came back.
    if (VerschickeMail(Nachricht(), MailServerAusEinstellungen(), zeit, fehler)) {
        FVersendet = true;
        FAktuellesDatumUndZeit = zeit;
    } else if (!fehler.isEmpty()) {
        Meldungen().fehler(fehler);
    }
}

bool TEMailDialog::Schliessen()
{
    // Asks only when the message is complete (OK enabled), the setting is on and nothing was sent.
    // Otherwise it closes without asking.
    if (OkBtn->isEnabled() && G().Einstellungen->AbfrageAbbrechen && !FVersendet)
        return Meldungen().frage(
            QString::fromUtf8("Die E-Mail ist noch nicht verschickt worden!\r\rTrotzdem beenden?"));
    return true;
}

void TEMailDialog::reject()
{
    // Cancel and Escape come here, and a "no" to the question keeps the dialog open.
    if (Schliessen())
        TStandardBasisDialog::reject();
}

void ErstelleEMail(QWidget* owner)
{
    TEMailDialog dlg(owner);
    dlg.exec();
}

bool ErstelleTestMail(QWidget* owner, const VereinsDatenTyp* ansprechpartner)
{
    TEMailDialog dlg(owner);
    // Replacing Verein before exec makes the given contact the sender in Nachricht.
    if (ansprechpartner)
        dlg.Verein = *ansprechpartner;
    // With KopieAnEigeneAdresse set, FormShow adds the sender as CC; adding it here too would list
    // the address twice.
    if (!G().Einstellungen->KopieAnEigeneAdresse)
        dlg.NeuenEmpfaenger(
            EmpfaengerArt::An, dlg.Verein.Vorname, dlg.Verein.Nachname, dlg.Verein.EMail, AdressArt::Eigene);
    dlg.BetreffEdit->setText(QStringLiteral("Testmail von Nautex"));
    dlg.InhaltMemo->setPlainText(QStringLiteral("Dies ist eine Testmail aus den Einstellungen von Nautex"));
    dlg.exec();
    // True only if the test mail was actually sent.
    return dlg.Versendet();
}
