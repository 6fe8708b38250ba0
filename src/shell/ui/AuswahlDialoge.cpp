/*
 * Builds the selection dialogs and small helpers of the shell: the event, person, address and
 * folder pickers each fill a simple choice list with rows from core routines, store the value to
 * return in the row's user data and read it back from the selected row after OK. The folder picker
 * is a local dialog over the file system that enables OK only for folders passing
 * IstVerzeichnisPassend. Shared row helpers keep address and person lists free of duplicates, and
 * the rest covers message boxes with own button texts, moving list rows, a combo lookup and
 * showing passwords.
 */
#include "shell/ui/AuswahlDialoge.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Global.h"
#include "core/IDListen.h"
#include "core/Namen.h"
#include "core/TabellenDateien.h"
#include "core/WeitereRecords.h"
#include "core/Ausgabe.h"
#include "shell/Beschriftungen.h"
#include "shell/DialogZustand.h"
#include "shell/ui/EinfachAuswahlDlg.h"
#include "shell/ui/TavoListen.h"
#include "shell/ui/WettkampfSaisonDialog.h"

namespace {

// Shows the wait cursor while a list is filled.
class WarteCursor {
public:
    // The destructor restores the cursor, so it returns on any exit from the enclosing block.
    WarteCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WarteCursor() { QApplication::restoreOverrideCursor(); }
    WarteCursor(const WarteCursor&) = delete;
    WarteCursor& operator=(const WarteCursor&) = delete;
};

// Vertical centring is always added to the requested alignment.
void SetzeSpalte(QTreeWidget* liste, int spalte, const QString& titel, int breite,
                 Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    liste->headerItem()->setText(spalte, titel);
    liste->headerItem()->setTextAlignment(spalte, ausrichtung | Qt::AlignVCenter);
    liste->setColumnWidth(spalte, breite);
}

// The hidden column with both names and the two name columns, captioned by the name order.
void SetzeNamensKoepfe(QTreeWidget* liste, int breite)
{
    const bool nachnameZuerst = G().Einstellungen->SortierungNachname;
    SetzeSpalte(liste, 1, nachnameZuerst ? QStringLiteral("Nachname") : QStringLiteral("Vorname"), breite);
    SetzeSpalte(liste, 2, nachnameZuerst ? QStringLiteral("Vorname") : QStringLiteral("Nachname"), breite);
    liste->setColumnHidden(0, true);
}

void RichteAdressListeEin(QTreeWidget* liste)
{
    // Six columns: the hidden column 0, two name columns, street, postal code and town; shared by
    // the address and person pickers.
    liste->setColumnCount(6);
    SetzeNamensKoepfe(liste, 165);
    SetzeSpalte(liste, 3, QStringLiteral("Straße"), 225);
    SetzeSpalte(liste, 4, QStringLiteral("PLZ"), 70);
    SetzeSpalte(liste, 5, QStringLiteral("Ort"), 225);
}

QTreeWidgetItem* AdressZeileAnfuegen(QTreeWidget* liste, const QString& vorname, const QString& nachname,
                                     const AdressTyp& adresse)
{
    auto* z = new QTreeWidgetItem(liste);
    SetzeNamensSpalten(*z, vorname, nachname, 0);
    z->setText(3, adresse.Strasse.text());
    z->setText(4, PLZMitLaenderkennung(adresse));
    z->setText(5, adresse.Wohnort.text());
    return z;
}

QTreeWidgetItem* Ausgewaehlt(const QTreeWidget* liste)
{
    const QList<QTreeWidgetItem*> a = liste->selectedItems();
    // Null when nothing is selected, otherwise the first selected row.
    return a.isEmpty() ? nullptr : a.first();
}

void Vorauswaehlen(QTreeWidget* liste, QTreeWidgetItem* zeile)
{
    // A null row leaves the list without selection, so callers may pass the result of a search
    // that found nothing.
    if (!zeile)
        return;
    liste->setCurrentItem(zeile);
    zeile->setSelected(true);
    liste->scrollToItem(zeile);
}

// ---- The folder picker -------------------------------------------------------------------------

class VerzeichnisDialog final : public QDialog {
public:
    // m_auswahl keeps a reference to the caller's selection, which must outlive the dialog;
    // WaehleVerzeichnis passes its own parameter, which does.
    VerzeichnisDialog(QWidget* owner, const QString& titel, const SelectDirTyp& auswahl)
        : QDialog(owner), m_auswahl(auswahl)
    {
        setObjectName(QStringLiteral("VerzeichnisDialog"));
        setWindowTitle(titel.isEmpty() ? QStringLiteral("Verzeichnis wählen") : titel);
        auto* label = new QLabel(titel, this);
        label->setWordWrap(true);
        m_modell = new QFileSystemModel(this);
        // Only folders and drives are listed, without the . and .. entries.
        m_modell->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
        m_modell->setRootPath(QDir::rootPath());
        Baum = new QTreeView(this);
        Baum->setObjectName(QStringLiteral("VerzeichnisBaum"));
        Baum->setModel(m_modell);
        // Every model column after the name is hidden.
        for (int i = 1; i < m_modell->columnCount(); ++i)
            Baum->hideColumn(i);
        Baum->setHeaderHidden(true);
        Baum->setSortingEnabled(true);
        Baum->sortByColumn(0, Qt::AscendingOrder);
        knoepfe = new QDialogButtonBox(this);
        OkBtn = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
        OkBtn->setObjectName(QStringLiteral("OkBtn"));
        auto* abbruch = knoepfe->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole);
        abbruch->setObjectName(QStringLiteral("AbbruchBtn"));
        auto* l = new QVBoxLayout(this);
        l->addWidget(label);
        l->addWidget(Baum, 1);
        l->addWidget(knoepfe);
        connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // Every change of the current folder checks again whether OK may be pressed.
        connect(Baum->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Pruefe(); });
        resize(420, 460);
        // The start folder is preselected only when it is set and exists; otherwise no folder is
        // current and OK starts disabled.
        if (!auswahl.Directory.isEmpty() && QDir(auswahl.Directory).exists()) {
            const QModelIndex start = m_modell->index(QDir(auswahl.Directory).absolutePath());
            Baum->setCurrentIndex(start);
            Baum->scrollTo(start);
        }
        Pruefe();
    }

    QString Ordner() const
    {
        const QModelIndex i = Baum->currentIndex();
        return i.isValid() ? m_modell->filePath(i) : QString();
    }
    // Chooses a folder as the user would by clicking it.
    void Waehle(const QString& ordner) { Baum->setCurrentIndex(m_modell->index(ordner)); }

    QTreeView* Baum = nullptr;
    QPushButton* OkBtn = nullptr;

private:
    void Pruefe()
    {
        const QString ordner = Ordner();
        // OK needs a current entry that is an existing folder and that IstVerzeichnisPassend
        // accepts for m_auswahl.
        OkBtn->setEnabled(!ordner.isEmpty() && QFileInfo(ordner).isDir() && IstVerzeichnisPassend(ordner, m_auswahl));
    }

    const SelectDirTyp& m_auswahl;
    QFileSystemModel* m_modell = nullptr;
    QDialogButtonBox* knoepfe = nullptr;
};

} // namespace

// ---- Selection dialogs ------------------------------------------------------------------------

std::optional<MeldungsVerzeichnisTyp> WaehleVeranstaltungAus(const MeldungsVerzeichnisArray& liste, int n,
                                                             QWidget* owner)
{
    // With no rows no dialog is shown and the result is empty.
    const VeranstaltungsAuswahl auswahl =
        VeranstaltungsZeilen(liste, n, G().AktuellesMeldungsverzeichnis.Verzeichnis.text());
    if (auswahl.zeilen.empty())
        return std::nullopt;
    TEinfachAuswahlDlg dlg(owner);
    dlg.setWindowTitle(QStringLiteral("Veranstaltung auswählen"));
    TTavoLabeledListView* l = dlg.AuswahlListe;
    l->setColumnCount(2);
    SetzeSpalte(l, 0, QStringLiteral("Bezeichnung"), 375);
    SetzeSpalte(l, 1, QStringLiteral("Datum"), 125, Qt::AlignRight);
    QTreeWidgetItem* vorauswahl = nullptr;
    for (size_t i = 0; i < auswahl.zeilen.size(); ++i) {
        const VeranstaltungsZeile& r = auswahl.zeilen[i];
        auto* z = new QTreeWidgetItem(l, QStringList{r.bezeichnung, r.datum});
        z->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The row keeps r.nr, which after OK picks the returned element of liste; column 1 keeps
        // the first day as its sort value.
        z->setData(0, Qt::UserRole, r.nr);
        z->setData(1, ObjektRolle, r.ersterTag);
        if (static_cast<int>(i) == auswahl.vorauswahl)
            vorauswahl = z;
    }
    l->SetSpaltenTag(1, 1); // the date column sorts by the first day
    Vorauswaehlen(l, vorauswahl);
    l->SetColumnToSort(0);
    dlg.AuswahlListe->SetBeschriftung(std::make_unique<TVeranstaltungenBeschriftung>());
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    const QTreeWidgetItem* z = Ausgewaehlt(l);
    // OK without a selected row also gives an empty result.
    if (!z)
        return std::nullopt;
    const int nr = z->data(0, Qt::UserRole).toInt();
    return liste[static_cast<size_t>(nr)];
}

// index is both input and output: a nonzero value preselects that person, and afterwards it holds
// the selected row's index or 0, also when the dialog was cancelled. The return value is the
// dialog's exec result.
int WaehlePersonAus(const PersonenTabelleTyp& tabelle, int anzahl, int geschlechtsMaske, bool mitInaktiven,
                    int& index, QWidget* owner)
{
    TEinfachAuswahlDlg dlg(owner);
    dlg.setWindowTitle(QStringLiteral("Person wählen"));
    TTavoLabeledListView* l = dlg.AuswahlListe;
    l->setColumnCount(4);
    SetzeNamensKoepfe(l, 200);
    SetzeSpalte(l, 3, QStringLiteral("Jg."), 50, Qt::AlignHCenter);
    {
        // The wait cursor lasts only while the rows are built and the preselection is made, not
        // while the dialog runs.
        WarteCursor warten;
        QTreeWidgetItem* vorauswahl = nullptr;
        for (const PersonenAuswahlZeile& r : PersonenAuswahlZeilen(tabelle, anzahl, geschlechtsMaske, mitInaktiven)) {
            auto* z = new QTreeWidgetItem(l);
            SetzeNamensSpalten(*z, r.vorname, r.nachname, 0);
            z->setText(3, r.jahrgang);
            z->setTextAlignment(3, Qt::AlignHCenter | Qt::AlignVCenter);
            z->setData(0, Qt::UserRole, r.index);
            z->setData(3, ObjektRolle, r.jahrgang.toInt());
            if (index != 0 && r.index == index)
                vorauswahl = z;
        }
        Vorauswaehlen(l, vorauswahl);
    }
    l->SetSpaltenTag(3, 1); // the year column sorts by number
    l->SetColumnToSort(1);
    const int ergebnis = dlg.exec();
    const QTreeWidgetItem* z = Ausgewaehlt(l);
    index = z ? z->data(0, Qt::UserRole).toInt() : 0;
    return ergebnis;
}

// True on OK even when no row was selected; adresse then stays as it was.
bool WaehleAdresseAus(const TTrainerList& trainer, const TKampfrichterList& kampfrichter,
                      const VereinsDatenTyp& kontakt, AdressTyp& adresse, const VereinsDatenTyp* zweiterKontakt,
                      QWidget* owner)
{
    TEinfachAuswahlDlg dlg(owner);
    dlg.setWindowTitle(QStringLiteral("Adress-Auswahl"));
    QTreeWidget* l = dlg.AuswahlListe;
    RichteAdressListeEin(l);
    {
        WarteCursor warten;
        const auto& g = G();
        // Each row stores its whole address in its user data, and that address is copied out on
        // OK.
        for (const AdressZeile& r :
             AdressAuswahlZeilen(g.Personentabelle, g.MaxPersonenNr, trainer, kampfrichter, kontakt, zweiterKontakt))
            AdressZeileAnfuegen(l, r.vorname, r.nachname, r.adresse)
                ->setData(0, Qt::UserRole, QVariant::fromValue(r.adresse));
    }
    dlg.AuswahlListe->SetColumnToSort(1);
    dlg.AuswahlListe->SetBeschriftung(std::make_unique<TAdressenBeschriftung>());
    if (dlg.exec() != QDialog::Accepted)
        return false;
    if (const QTreeWidgetItem* z = Ausgewaehlt(l))
        adresse = z->data(0, Qt::UserRole).value<AdressTyp>();
    return true;
}

// Like WaehleAdresseAus, but rows hold PersonenKontaktDaten: on OK with a selection all seven
// output parameters are overwritten, without one they stay unchanged and the result is still true.
bool WaehlePersonFuerAdresse(const TTrainerList& trainer, const TKampfrichterList& kampfrichter,
                             const VereinsDatenTyp& kontakt, QString& email, QString& mobil, QString& telefon,
                             AdressTyp& adresse, Word& gebDatum, QString& nachname, QString& vorname,
                             const VereinsDatenTyp* zweiterKontakt, QWidget* owner)
{
    TEinfachAuswahlDlg dlg(owner);
    dlg.setWindowTitle(QStringLiteral("Personen-Auswahl"));
    QTreeWidget* l = dlg.AuswahlListe;
    RichteAdressListeEin(l);
    const auto& g = G();
    // FuegePersonInAuswahlEin drops persons whose first and last name are already listed, so for a
    // repeated name only the first row is kept.
    for (const PersonFuerAdresseZeile& r : PersonFuerAdresseAuswahlZeilen(g.Personentabelle, g.MaxPersonenNr, trainer,
                                                                           kampfrichter, kontakt, zweiterKontakt))
        FuegePersonInAuswahlEin(l, r.art, r.daten);
    dlg.AuswahlListe->SetColumnToSort(1);
    dlg.AuswahlListe->SetBeschriftung(std::make_unique<TPersonenBeschriftung>());
    if (dlg.exec() != QDialog::Accepted)
        return false;
    if (const QTreeWidgetItem* z = Ausgewaehlt(l)) {
        const PersonenKontaktDaten d = z->data(0, Qt::UserRole).value<PersonenKontaktDaten>();
        vorname = d.vorname;
        nachname = d.nachname;
        gebDatum = d.gebDatum;
        adresse = d.adresse;
        telefon = d.telefon;
        mobil = d.mobil;
        email = d.email;
    }
    return true;
}

bool WaehleAuswertungsVerzeichnisseAus(SubDirArray& liste, int n, int& ausgabe, bool vorbelegung, bool anzeigen,
                                       bool aenderbar, QWidget* owner)
{
    // The folders become check entries, and after the dialog their marks are written back into
    // liste.
    CheckListe auswahl = VerzeichnisAuswahlListe(liste, n);
    const QString titel = vorbelegung ? QStringLiteral("Auswertungs-Verzeichnisse Vorbelegung") : QString();
    if (!ZeigeWettkampfSaisonDialog(owner, titel, auswahl, aenderbar, anzeigen, -1, ausgabe,
                                    std::make_unique<TVerzeichnisCheckBezeichnung>()))
        return false;
    // True only when the dialog was confirmed and UebernehmeVerzeichnisMarken returns a positive
    // number.
    return UebernehmeVerzeichnisMarken(liste, n, auswahl) > 0;
}

// Nothing is saved when loading fails or when WaehleAuswertungsVerzeichnisseAus returns false.
void BearbeiteVerzeichnisVorbelegung(QWidget* owner)
{
    SubDirArray liste;
    Word hoechster = 0;
    if (!LadeAuswertungsVerzeichnisse(G().DatenVerzeichnis, liste, hoechster))
        return;
    int ausgabe = 0;
    // Called as a preset, not for display and changeable; ausgabe is not used afterwards.
    if (WaehleAuswertungsVerzeichnisseAus(liste, hoechster, ausgabe, true, false, true, owner))
        SpeichereAuswertungsVerzeichnisse(liste, hoechster);
}

TCheckListe* ErzeugeSaisonCheckListe(const SubDirArray& liste, int n, QWidget* parent)
{
    // The list starts hidden, and its ownership follows parent.
    auto* l = new TCheckListe(parent);
    l->setObjectName(QStringLiteral("SaisonCheckListe"));
    l->setVisible(false);
    for (const CheckListenEintrag& e : VerzeichnisAuswahlListe(liste, n))
        l->NeuerEintrag(e.text, e.angehakt);
    return l;
}

// ---- Rows ---------------------------------------------------------------------------------------

bool IstAdresseInListe(const QTreeWidget* liste, const AdressTyp& adresse)
{
    // Rows whose data is not an AdressTyp are skipped.
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        const QVariant d = liste->topLevelItem(i)->data(0, Qt::UserRole);
        if (d.canConvert<AdressTyp>() && AdressenGleich(d.value<AdressTyp>(), adresse))
            return true;
    }
    return false;
}

void FuegeAdresseHinzu(QTreeWidget* liste, const QString& vorname, const QString& nachname,
                       const AdressTyp& adresse)
{
    // Incomplete addresses and ones already listed, as judged by AdressenGleich, are dropped.
    if (IstAdresseVollstaendig(adresse) && !IstAdresseInListe(liste, adresse))
        AdressZeileAnfuegen(liste, vorname, nachname, adresse)->setData(0, Qt::UserRole, QVariant::fromValue(adresse));
}

bool IstPersonInAuswahl(const QTreeWidget* liste, const QString& vorname, const QString& nachname)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        const QVariant d = liste->topLevelItem(i)->data(0, Qt::UserRole);
        if (!d.canConvert<PersonenKontaktDaten>())
            continue;
        const PersonenKontaktDaten p = d.value<PersonenKontaktDaten>();
        // Names are matched exactly, so a name differing only in case counts as another person.
        if (p.vorname == vorname && p.nachname == nachname)
            return true;
    }
    return false;
}

void FuegePersonInAuswahlEin(QTreeWidget* liste, int art, const PersonenKontaktDaten& daten)
{
    if (IstPersonInAuswahl(liste, daten.vorname, daten.nachname))
        return;
    QTreeWidgetItem* z = AdressZeileAnfuegen(liste, daten.vorname, daten.nachname, daten.adresse);
    z->setData(0, Qt::UserRole, QVariant::fromValue(daten));
    // The kind art is kept in column 1's user data beside the contact data in column 0.
    z->setData(1, Qt::UserRole, art);
}

// ---- Small routines ---------------------------------------------------------------------------

QMessageBox::StandardButton MeldungMitSchaltflaechenTexten(const QString& text, QMessageBox::Icon typ,
                                                           QMessageBox::StandardButtons knoepfe,
                                                           QMessageBox::StandardButton standard,
                                                           const QStringList& beschriftungen)
{
    // The box is parented to the active window and titled with the program name.
    QMessageBox box(typ, ProgrammName(), text, knoepfe, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MeldungMitSchaltflaechenTexten"));
    if (standard != QMessageBox::NoButton)
        box.setDefaultButton(standard);
    // Labels go to the present buttons in this fixed order, not in the order of the flags: with Ok
    // | Yes and labels {A, B}, Yes gets A and Ok gets B. Buttons beyond the number of labels keep
    // their standard text.
    static const QMessageBox::StandardButton reihenfolge[] = {
        QMessageBox::Yes,   QMessageBox::No,     QMessageBox::Ok,       QMessageBox::Cancel,  QMessageBox::Abort,
        QMessageBox::Retry, QMessageBox::Ignore, QMessageBox::YesToAll, QMessageBox::NoToAll, QMessageBox::Help};
    int i = 0;
    for (QMessageBox::StandardButton b : reihenfolge) {
        if (!(knoepfe & b))
            continue;
        if (i < beschriftungen.size())
            box.button(b)->setText(beschriftungen[i]);
        ++i;
    }
    box.exec();
    return box.standardButton(box.clickedButton());
}

bool WaehleVerzeichnis(QWidget* owner, const QString& titel, SelectDirTyp& auswahl)
{
    // Without an owner the active window parents the dialog.
    VerzeichnisDialog dlg(owner ? owner : QApplication::activeWindow(), titel, auswahl);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    QString ordner = dlg.Ordner();
    if (ordner.isEmpty())
        return false;
    // On success the chosen path always ends in a slash: C:/Daten becomes C:/Daten/.
    if (!ordner.endsWith('/'))
        ordner += '/';
    auswahl.Directory = ordner;
    return true;
}

void VerschiebeListenEintrag(QTreeWidget* liste, int richtung)
{
    if (!liste)
        return;
    // A caption being edited has its editor inside the list's viewport.
    const QWidget* fokus = QApplication::focusWidget();
    if (fokus && fokus != liste && liste->viewport()->isAncestorOf(fokus))
        return;
    QTreeWidgetItem* zeile = liste->currentItem();
    if (!zeile)
        return;
    const int von = liste->indexOfTopLevelItem(zeile);
    // Any direction other than NachOben or NachUnten leaves nach equal to von and does nothing;
    // moving the first row up gives -1 and is refused as well.
    const int nach = richtung == NachOben ? von - 1 : richtung == NachUnten ? von + 1 : von;
    if (von < 0 || nach == von || nach < 0 || nach >= liste->topLevelItemCount())
        return;
    // Moving the item object moves its texts, data and check state together.
    liste->takeTopLevelItem(von);
    liste->insertTopLevelItem(nach, zeile);
    // The selection is cleared and set again on the moved row after takeTopLevelItem took it out
    // of the list.
    liste->clearSelection();
    liste->setCurrentItem(zeile);
    zeile->setSelected(true);
    liste->scrollToItem(zeile);
}

int TitelleistenHoehe()
{
    const QStyle* s = QApplication::style();
    // The title bar height is the style's title-bar metric plus its frame width plus 2 pixels.
    return s->pixelMetric(QStyle::PM_TitleBarHeight) + s->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
}

// Returns the first item whose data equals wert; with no match it returns 0, the same as a match
// on the first item.
int ComboIndexZuObjekt(const QComboBox* combo, int wert)
{
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant d = combo->itemData(i);
        if (d.isValid() && d.toInt() == wert)
            return i;
    }
    return 0;
}

void ZeigePasswortImKlartext(const QCheckBox* box, QLineEdit* passwort, QLineEdit* zweitesPasswort)
{
    const QLineEdit::EchoMode modus = box->isChecked() ? QLineEdit::Normal : QLineEdit::Password;
    // Both edits follow the check box; either may be null and is then skipped.
    for (QLineEdit* e : {passwort, zweitesPasswort}) {
        if (!e)
            continue;
        // The mask character is "*" on every platform style.
        if (!e->styleSheet().contains(QStringLiteral("lineedit-password-character")))
            e->setStyleSheet(e->styleSheet() + QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
        e->setEchoMode(modus);
    }
}
