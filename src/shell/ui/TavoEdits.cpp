/*
 * Key filtering, validity colouring and the leave sequence of the masked and restricted edits. On
 * a focus-out that counts as leaving, an edit emits verlassen() and, when m_eigenerExit is set,
 * runs its LeaveHandler; masked edits first recolour themselves by their mask. A handler may
 * normalise the text and report a range error, which sets a guard flag and moves the focus back,
 * so a focus-out while the message runs starts no second round. Subclasses differ mostly in the
 * character set or format check their constructors put into m_pruefung.
 */
#include "shell/ui/TavoEdits.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTimer>

#include "core/Datum.h"
#include "core/Global.h"
#include "core/Zeiten.h"

namespace {

// The Windows key code of a key without a character; the key filter is written in these codes.
int WindowsTastencode(int qtTaste)
{
    // Qt's codes for digits and capital letters equal their ASCII values, as the Windows codes do;
    // F1 to F24 are counted from 112.
    if (qtTaste >= Qt::Key_0 && qtTaste <= Qt::Key_9)
        return qtTaste; // same codes
    if (qtTaste >= Qt::Key_A && qtTaste <= Qt::Key_Z)
        return qtTaste;
    if (qtTaste >= Qt::Key_F1 && qtTaste <= Qt::Key_F24)
        return 112 + (qtTaste - Qt::Key_F1);
    switch (qtTaste) {
    case Qt::Key_Backspace: return Tastencode::Backspace;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return Tastencode::Ende;
    case Qt::Key_Home: return Tastencode::Pos1;
    case Qt::Key_Left: return Tastencode::Links;
    case Qt::Key_Up: return Tastencode::Hoch;
    case Qt::Key_Right: return Tastencode::Rechts;
    case Qt::Key_Down: return Tastencode::Runter;
    case Qt::Key_Insert: return Tastencode::Einfg;
    case Qt::Key_Delete: return Tastencode::Entf;
    default: return 0; // modifiers and the like: no code, never in a set
    }
}

// Whether the key types a character. Ctrl with a letter is a command (copy, paste ...), whatever
// text the platform sends with it; Ctrl+Alt is AltGr on some keyboards and does type.
bool IstGetipptesZeichen(const QKeyEvent* event)
{
    const QString t = event->text();
    // Control characters (below 32, and 127) are not typed text, even when the key sends them.
    if (t.isEmpty() || t[0].unicode() < 32 || t[0].unicode() == 127)
        return false;
    const Qt::KeyboardModifiers m = event->modifiers();
    return !m.testFlag(Qt::ControlModifier) || m.testFlag(Qt::AltModifier);
}

// Leaving means moving to another control of the window, not the window losing the focus or a
// popup (context menu, message box) taking it for a while.
bool IstVerlassen(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

// The range error box, then the focus back to the edit (after the focus change has finished).
template <class Edit> void MeldeBereichsFehler(Edit* edit, bool& imFehler, const QString& text)
{
    // The flag is set while the message runs, so a focus-out during it neither reports again nor,
    // in focusOutEvent, leaves the edit again.
    if (imFehler)
        return;
    imFehler = true;
    Meldungen().fehler(text);
    imFehler = false;
    // The call is deferred with the edit as context: the focus change in progress finishes first,
    // and the call is dropped if the edit is deleted.
    QTimer::singleShot(0, edit, [edit] { edit->setFocus(Qt::OtherFocusReason); });
}

} // namespace

// --- TTavoMaskEdit ------------------------------------------------------------------------------------

TTavoMaskEdit::TTavoMaskEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TTavoMaskEdit::SetEditMask(const QString& maske)
{
    // The text is read before the mask changes and written back through setText, so it is fitted
    // place by place into the new mask.
    const QString alt = text();
    m_maske = maske;
    const EingabeMaske e = UebersetzeMaske(maske);
    m_positionen = e.positionen;
    // The blank character is the last character of the translated Qt mask, where Qt's mask syntax
    // puts it after ';'. Without a mask it is a space.
    m_leerzeichen = e.qtMaske.isEmpty() ? u' ' : e.qtMaske.back();
    setInputMask(e.qtMaske);
    setText(alt);
}

QString TTavoMaskEdit::text() const { return inputMask().isEmpty() ? QLineEdit::text() : displayText(); }

void TTavoMaskEdit::setText(const QString& text)
{
    if (m_positionen.isEmpty()) {
        QLineEdit::setText(text);
        return;
    }
    // Place by place, so that a character the place refuses becomes the blank character instead of
    // moving on to the next place that would take it.
    QString s;
    for (qsizetype i = 0; i < m_positionen.size(); ++i) {
        const QChar stelle = m_positionen[i];
        if (stelle.isNull()) {
            // Literal places keep what the edit shows there. The text is matched by index, so it
            // must carry characters at the literal places too.
            s += displayText().size() > i ? displayText()[i] : u' ';
            continue;
        }
        const QChar c = i < text.size() ? text[i] : m_leerzeichen;
        // Example: if place 1 refuses text[1], place 1 gets the blank character and place 2 still
        // gets text[2]. Places beyond the text get the blank character.
        s += PasstZuMaskenZeichen(stelle, c) ? c : m_leerzeichen;
    }
    QLineEdit::setText(s);
}

bool TTavoMaskEdit::HasValidState(bool ShowIsValid)
{
    // A disabled edit is valid unless m_auchDeaktiviertPruefen is set (TPLZEdit sets it), and an
    // explicitly hidden edit is always valid; either way the red is taken off.
    if ((!isEnabled() && !m_auchDeaktiviertPruefen) || IstVersteckt(this)) {
        FaerbeControl(this, QPalette::Base, false);
        return true;
    }
    const bool gueltig = m_pruefung.Bewerte(this);
    FaerbeControl(this, QPalette::Base, !gueltig && ShowIsValid);
    return gueltig;
}

bool TTavoMaskEdit::Validate() const { return hasAcceptableInput() && IstFormatGueltig(); }

void TTavoMaskEdit::ValidateEdit()
{
    // Without a mask, this only ever resets the colour.
    FaerbeControl(this, QPalette::Base, !inputMask().isEmpty() && !Validate());
}

void TTavoMaskEdit::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    if (!m_positionen.isEmpty() && IstGetipptesZeichen(event)) {
        // Qt's mask takes any character where the classic mask allows a blank; the place decides.
        qsizetype p = hasSelectedText() ? selectionStart() : cursorPosition();
        while (p < m_positionen.size() && m_positionen[p].isNull())
            ++p;
        if (p < m_positionen.size() && !PasstZuMaskenZeichen(m_positionen[p], t[0])) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TTavoMaskEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // While a range error is reported nothing is done. Otherwise the colour follows the mask
    // before verlassen() and the own handler run.
    if (!IstVerlassen(event) || m_imBereichsFehler)
        return;
    ValidateEdit();
    emit verlassen();
    if (m_eigenerExit)
        LeaveHandler();
}

void TTavoMaskEdit::ZeigeBereichsFehler(const QString& text) { MeldeBereichsFehler(this, m_imBereichsFehler, text); }

// --- TDatumEdit ---------------------------------------------------------------------------------------

TDatumEdit::TDatumEdit(QWidget* parent) : TTavoMaskEdit(parent)
{
    SetEditMask(QStringLiteral("!99/99/9999;1;0"));
    // The width is at least 65 pixels, or the width of a sample date with one spare digit plus 8
    // pixels when the font makes that wider.
    setMinimumWidth(std::max(65, fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 8));
    m_pruefung.FInternesFormatIsValid = [this] { return IstFormatGueltig(); };
}

bool TDatumEdit::IstFormatGueltig() const { return IstDatumEditGueltig(text(), AuchLeer); }

Word TDatumEdit::DatumValue()
{
    // The text is reparsed on every call, and the result is cached in FDatum, which the setters
    // compare against.
    FDatum = DatumAusText(text());
    return FDatum;
}

void TDatumEdit::SetDatumValue(Word datum)
{
    // An unchanged date leaves the text as it is.
    if (datum == FDatum)
        return;
    FDatum = datum;
    setText(DatumAlsText(datum));
}

QString TDatumEdit::DatumString() const { return DatumAlsText(FDatum); }

void TDatumEdit::SetDatumString(const QString& datum)
{
    Word tag = DatumAusText(datum);
    // An unparsable string is compared as KeinDatum, but the string itself is what gets shown.
    if (tag == UngueltigesDatum)
        tag = KeinDatum;
    if (tag == FDatum)
        return;
    FDatum = tag;
    setText(datum);
}

void TDatumEdit::OnDatumExit()
{
    // Range checking is opt-in through Testen; only then does a date outside MinDatum to MaxDatum
    // bring the message.
    if (!Testen)
        return;
    const Word datum = DatumValue();
    const BereichsFehler f = PruefeDatumBereich(datum, MinDatum, MaxDatum);
    if (f != BereichsFehler::Keiner)
        ZeigeBereichsFehler(DatumBereichsMeldung(f, MinDatum, MaxDatum));
}

// --- Time edits ---------------------------------------------------------------------------------------

TZeitEdit::TZeitEdit(QWidget* parent) : TTavoMaskEdit(parent)
{
    // With this set, OnZeitExit runs on every leave.
    m_eigenerExit = true;
    m_pruefung.FInternesFormatIsValid = [this] { return IstFormatGueltig(); };
}

void TZeitEdit::SetEditZeit(const QString& zeit)
{
    // At most 11 characters are kept, and FLangzeit records whether HatZeitStunden finds hours in
    // them.
    m_editZeit = zeit.left(11);
    FLangzeit = HatZeitStunden(m_editZeit);
}

void TZeitEdit::SetMinZeit(const QString& zeit)
{
    m_minZeit = zeit.left(11);
    // Setting a minimum turns the range test on; setting the maximum does not.
    Testen = true;
}

bool TZeitEdit::IstFormatGueltig() const { return IstZeitEditGueltig(text()); }

void TZeitEdit::OnZeitExit()
{
    // The text is normalised first, so the range test sees the rewritten text.
    const QString neu = ZeitExitText(text());
    if (neu != text())
        setText(neu);
    if (!Testen)
        return;
    const BereichsFehler f = PruefeZeitBereich(text(), m_minZeit, m_maxZeit);
    if (f != BereichsFehler::Keiner)
        ZeigeBereichsFehler(ZeitBereichsMeldung(f, m_minZeit, m_maxZeit));
}

TDifferenzZeitEdit::TDifferenzZeitEdit(QWidget* parent) : TTavoMaskEdit(parent)
{
    m_pruefung.FInternesFormatIsValid = [this] { return IstFormatGueltig(); };
}

bool TDifferenzZeitEdit::IstFormatGueltig() const { return IstDifferenzZeitEditGueltig(text()); }

TUhrzeitEdit::TUhrzeitEdit(QWidget* parent) : TTavoMaskEdit(parent)
{
    m_pruefung.FInternesFormatIsValid = [this] { return IstFormatGueltig(); };
}

bool TUhrzeitEdit::IstFormatGueltig() const { return IstUhrzeitEditGueltig(text()); }

void TUhrzeitEdit::SetEditZeit(const QString& zeit)
{
    m_editZeit = zeit.left(11);
    FLangzeit = HatZeitStunden(m_editZeit);
}

TReaktionsZeitEdit::TReaktionsZeitEdit(QWidget* parent) : TTavoMaskEdit(parent)
{
    m_pruefung.FInternesFormatIsValid = [this] { return IstFormatGueltig(); };
}

bool TReaktionsZeitEdit::IstFormatGueltig() const { return IstReaktionsZeitEditGueltig(text()); }

// --- TGeldEdit, TPLZEdit ------------------------------------------------------------------------------

TGeldEdit::TGeldEdit(QWidget* parent) : TTavoMaskEdit(parent) { m_eigenerExit = true; }

void TGeldEdit::OnGeldExit()
{
    const QString neu = GeldExitText(text());
    if (neu != text())
        setText(neu);
}

TPLZEdit::TPLZEdit(QWidget* parent) : TTavoMaskEdit(parent) { m_auchDeaktiviertPruefen = true; }

// --- TTavoEdit ----------------------------------------------------------------------------------------

TTavoEdit::TTavoEdit(QWidget* parent) : QLineEdit(parent) {}

bool TTavoEdit::HasValidState(bool ShowIsValid)
{
    // Unlike the masked edit, a disabled text edit is always valid.
    if (!IstAktivUndSichtbar(this)) {
        FaerbeControl(this, QPalette::Base, false);
        return true;
    }
    const bool gueltig = m_pruefung.Bewerte(this);
    FaerbeControl(this, QPalette::Base, !gueltig && ShowIsValid);
    return gueltig;
}

void TTavoEdit::OnEditExit()
{
    if (!Trimmen)
        return;
    // Blanks only, as the records' texts know them; tabs and line breaks cannot be typed here.
    QString t = text();
    // Example: "  Max " gives anfang 2, ende 5 and the text "Max"; an all-blank text becomes
    // empty.
    qsizetype anfang = 0, ende = t.size();
    while (anfang < ende && t[anfang] == u' ')
        ++anfang;
    while (ende > anfang && t[ende - 1] == u' ')
        --ende;
    if (anfang > 0 || ende < t.size())
        setText(t.mid(anfang, ende - anfang));
}

void TTavoEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // There is no ValidateEdit here; a text edit is coloured only by HasValidState.
    if (!IstVerlassen(event) || m_imBereichsFehler)
        return;
    emit verlassen();
    if (m_eigenerExit)
        LeaveHandler();
}

void TTavoEdit::ZeigeBereichsFehler(const QString& text) { MeldeBereichsFehler(this, m_imBereichsFehler, text); }

// --- TRestrictedEdit and subclasses -------------------------------------------------------------------

TRestrictedEdit::TRestrictedEdit(QWidget* parent) : TTavoEdit(parent)
{
    // The text is valid when every character is in the set, which also covers text that arrives
    // without typing.
    m_pruefung.FInternesFormatIsValid = [this] { return SindAlleZeichenZulaessig(m_zeichen, text()); };
}

void TRestrictedEdit::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    if (IstGetipptesZeichen(event)) {
        // The key's text can hold more than one character, and a single refused character drops
        // the whole key.
        for (QChar c : t) {
            if (!IstGetipptesZeichenZulaessig(m_zeichen, c)) {
                event->accept(); // dropped
                return;
            }
        }
    } else if (!IstTasteZulaessig(m_zeichen, WindowsTastencode(event->key()),
                                  event->modifiers().testFlag(Qt::ControlModifier))) {
        event->ignore(); // the edit does nothing with it; the dialog may
        return;
    }
    TTavoEdit::keyPressEvent(event);
}

TZahlenEdit::TZahlenEdit(QWidget* parent) : TRestrictedEdit(parent)
{
    SetZulaessigeZeichen(ZahlenZeichen());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pruefung.FInternesFormatIsValid = nullptr; // only the dialog's check counts
}

void TZahlenEdit::OnZahlenExit()
{
    // The value is read before the text is rewritten, and the range test uses that value.
    const Integer wert = Value();
    const QString neu = ZahlenExitText(text(), Trimmen);
    if (neu != text())
        setText(neu);
    if (!Testen)
        return;
    const BereichsFehler f = PruefeZahlBereich(wert, Minimum, Maximum);
    if (f != BereichsFehler::Keiner)
        ZeigeBereichsFehler(ZahlBereichsMeldung(f, Minimum, Maximum));
}

TMailEdit::TMailEdit(QWidget* parent) : TRestrictedEdit(parent)
{
    SetZulaessigeZeichen(MailZeichen());
    // This replaces the character check: validity is the address test, while the set still filters
    // typing.
    m_pruefung.FInternesFormatIsValid = [this] { return MailAdresseZulaessig(text()); };
}

TTelefonEdit::TTelefonEdit(QWidget* parent) : TRestrictedEdit(parent) { SetZulaessigeZeichen(TelefonZeichen()); }

TNameEdit::TNameEdit(QWidget* parent) : TRestrictedEdit(parent) { SetZulaessigeZeichen(NameZeichen()); }

TNameMitSchraegstrichEdit::TNameMitSchraegstrichEdit(QWidget* parent) : TRestrictedEdit(parent)
{
    SetZulaessigeZeichen(NameMitSchraegstrichZeichen());
}

TDateiEdit::TDateiEdit(QWidget* parent) : TRestrictedEdit(parent) { SetZulaessigeZeichen(DateiZeichen()); }

TVerzeichnisDateiEdit::TVerzeichnisDateiEdit(QWidget* parent) : TRestrictedEdit(parent)
{
    SetZulaessigeZeichen(VerzeichnisDateiZeichen());
}

TDatumStringEdit::TDatumStringEdit(QWidget* parent) : TRestrictedEdit(parent)
{
    SetZulaessigeZeichen(DatumStringZeichen());
}

TExceptionsEdit::TExceptionsEdit(QWidget* parent) : TRestrictedEdit(parent)
{
    SetZulaessigeZeichen(ExceptionsZeichen());
    // setText emits textChanged again, which stops at once because the text is then all capitals.
    // The cursor position is restored because setText moves it to the end.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QString gross = t.toUpper();
        if (gross != t) {
            const int pos = cursorPosition();
            setText(gross);
            setCursorPosition(pos);
        }
    });
}
