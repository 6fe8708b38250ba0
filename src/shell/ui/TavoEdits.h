#pragma once

// The two edit families of the program: masked edits for dates, times, amounts and postcodes
// (TTavoMaskEdit and subclasses) and text edits with restricted character sets (TTavoEdit,
// TRestrictedEdit and subclasses). The rules themselves are in shell/Eingabepruefung.h.
//
// Leaving: every edit emits verlassen() when the focus moves to another control of the window. The
// classes whose leave handler is their own (TTavoEdit, TZahlenEdit, TZeitEdit, TGeldEdit) run it
// then too, unless a dialog takes over with SetEigenerExitHandler(false) and calls the handler itself
// before its own leave logic. TDatumEdit's handler runs only through the dialog.

#include <QLineEdit>

#include "core/Feldtypen.h"
#include "shell/Eingabepruefung.h"
#include "shell/ui/TavoControlBasis.h"

// --- Masked edits -------------------------------------------------------------------------------------

class TTavoMaskEdit : public QLineEdit, public IIsValidInterface
{
    Q_OBJECT
    Q_INTERFACES(IIsValidInterface)
public:
    explicit TTavoMaskEdit(QWidget* parent = nullptr);

    // Masks in the program's classic form ("!99/99/9999;1;0"), or Qt input masks.
    void SetEditMask(const QString& maske);
    QString EditMask() const { return m_maske; }

    // The edit text with the mask's literals and unfilled places as the blank character
    // ("00.00.0000"). QLineEdit::text() would drop every character equal to the blank character,
    // so these hide it; use them through the TTavoMaskEdit type.
    QString text() const;
    void setText(const QString& text);

    bool HasValidState(bool ShowIsValid) override;
    bool GetAenderungAnzeigen() const override { return m_pruefung.AenderungAnzeigen; }
    void SetAenderungAnzeigen(bool wert) override { m_pruefung.AenderungAnzeigen = wert; }
    void SetIsValid(IsValidFunction pruefung) { m_pruefung.FIsValid = std::move(pruefung); }

    // The mask is filled as required and the own format holds.
    bool Validate() const;
    // Run when the edit is left: red when a masked text fails Validate, else the window colour.
    void ValidateEdit();
    virtual bool IstFormatGueltig() const { return true; }

    bool EigenerExitHandler() const { return m_eigenerExit; }
    void SetEigenerExitHandler(bool wert) { m_eigenerExit = wert; }

signals:
    void verlassen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The control's own leave handler; nothing in the base.
    virtual void LeaveHandler() {}
    // The range error: a message, and the focus back to the edit.
    void ZeigeBereichsFehler(const QString& text);

    GueltigkeitsPruefung m_pruefung;
    bool m_auchDeaktiviertPruefen = false;
    bool m_eigenerExit = false;

private:
    QString m_maske;
    QString m_positionen; // classic mask character per place, 0 for literals
    QChar m_leerzeichen = u'_';
    bool m_imBereichsFehler = false;
};

class TDatumEdit : public TTavoMaskEdit
{
    Q_OBJECT
public:
    explicit TDatumEdit(QWidget* parent = nullptr);

    Word DatumValue();
    void SetDatumValue(Word datum);
    QString DatumString() const;
    void SetDatumString(const QString& datum);

    Word MinDatum = 0;
    Word MaxDatum = 65535;
    bool Testen = false;
    bool AuchLeer = false;

    bool IstFormatGueltig() const override;
    void OnDatumExit();

private:
    Word FDatum = 0;
};

class TZeitEdit : public TTavoMaskEdit
{
    Q_OBJECT
public:
    explicit TZeitEdit(QWidget* parent = nullptr);

    QString EditZeit() const { return m_editZeit; }
    void SetEditZeit(const QString& zeit);
    QString MinZeit() const { return m_minZeit; }
    void SetMinZeit(const QString& zeit); // also switches the range test on
    QString MaxZeit() const { return m_maxZeit; }
    void SetMaxZeit(const QString& zeit) { m_maxZeit = zeit.left(11); }
    bool Langzeit() const { return FLangzeit; }

    bool Testen = false;
    bool MitDoppelNull = false;

    bool IstFormatGueltig() const override;
    void OnZeitExit();

protected:
    void LeaveHandler() override { OnZeitExit(); }

private:
    QString m_editZeit, m_minZeit, m_maxZeit;
    bool FLangzeit = false;
};

class TDifferenzZeitEdit : public TTavoMaskEdit
{
    Q_OBJECT
public:
    explicit TDifferenzZeitEdit(QWidget* parent = nullptr);
    bool IstFormatGueltig() const override;
};

class TUhrzeitEdit : public TTavoMaskEdit
{
    Q_OBJECT
public:
    explicit TUhrzeitEdit(QWidget* parent = nullptr);
    bool IstFormatGueltig() const override;

    QString EditZeit() const { return m_editZeit; }
    void SetEditZeit(const QString& zeit);
    bool Langzeit() const { return FLangzeit; }
    // Stored only.
    QString MinZeit, MaxZeit;
    bool Testen = false;
    bool MitDoppelNull = false;

private:
    QString m_editZeit;
    bool FLangzeit = false;
};

class TReaktionsZeitEdit : public TTavoMaskEdit
{
    Q_OBJECT
public:
    explicit TReaktionsZeitEdit(QWidget* parent = nullptr);
    bool IstFormatGueltig() const override;
    QString EditZeit; // capacity 4
};

class TGeldEdit : public TTavoMaskEdit
{
    Q_OBJECT
public:
    explicit TGeldEdit(QWidget* parent = nullptr);
    QString GeldString; // value holders
    Integer GeldValue = 0;
    void OnGeldExit();

protected:
    void LeaveHandler() override { OnGeldExit(); }
};

class TPLZEdit : public TTavoMaskEdit
{
    Q_OBJECT
public:
    explicit TPLZEdit(QWidget* parent = nullptr);
    QString PlzString;
};

// --- Text edits ---------------------------------------------------------------------------------------

class TTavoEdit : public QLineEdit, public IIsValidInterface
{
    Q_OBJECT
    Q_INTERFACES(IIsValidInterface)
public:
    explicit TTavoEdit(QWidget* parent = nullptr);

    bool HasValidState(bool ShowIsValid) override;
    bool GetAenderungAnzeigen() const override { return m_pruefung.AenderungAnzeigen; }
    void SetAenderungAnzeigen(bool wert) override { m_pruefung.AenderungAnzeigen = wert; }
    void SetIsValid(IsValidFunction pruefung) { m_pruefung.FIsValid = std::move(pruefung); }

    bool Trimmen = true;
    void OnEditExit();

    bool EigenerExitHandler() const { return m_eigenerExit; }
    void SetEigenerExitHandler(bool wert) { m_eigenerExit = wert; }

signals:
    void verlassen();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    virtual void LeaveHandler() { OnEditExit(); }
    void ZeigeBereichsFehler(const QString& text);

    GueltigkeitsPruefung m_pruefung;
    bool m_eigenerExit = true;

private:
    bool m_imBereichsFehler = false;
};

class TRestrictedEdit : public TTavoEdit
{
    Q_OBJECT
public:
    explicit TRestrictedEdit(QWidget* parent = nullptr);

    ZeichenMenge ZulaessigeZeichen() const { return m_zeichen; }
    void SetZulaessigeZeichen(const ZeichenMenge& zeichen) { m_zeichen = zeichen; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ZeichenMenge m_zeichen;
};

class TZahlenEdit : public TRestrictedEdit
{
    Q_OBJECT
public:
    explicit TZahlenEdit(QWidget* parent = nullptr);

    Integer Value() const { return ZahlAusText(QLineEdit::text()); }
    void SetValue(Integer wert) { setText(QString::number(wert)); }
    Integer Minimum = 0;
    Integer Maximum = 0;
    bool Testen = false;
    // Trimmen (inherited, true): the text is rewritten as its number on leaving.

    void OnZahlenExit();

protected:
    void LeaveHandler() override { OnZahlenExit(); }
};

// Empty, or a valid address.
class TMailEdit : public TRestrictedEdit
{
    Q_OBJECT
public:
    explicit TMailEdit(QWidget* parent = nullptr);
    static bool MailAdresseZulaessig(const QString& adresse) { return ::MailAdresseZulaessig(adresse); }
};

class TTelefonEdit : public TRestrictedEdit
{
    Q_OBJECT
public:
    explicit TTelefonEdit(QWidget* parent = nullptr);
};

class TNameEdit : public TRestrictedEdit
{
    Q_OBJECT
public:
    explicit TNameEdit(QWidget* parent = nullptr);
};

class TNameMitSchraegstrichEdit : public TRestrictedEdit
{
    Q_OBJECT
public:
    explicit TNameMitSchraegstrichEdit(QWidget* parent = nullptr);
};

class TDateiEdit : public TRestrictedEdit
{
    Q_OBJECT
public:
    explicit TDateiEdit(QWidget* parent = nullptr);
};

class TVerzeichnisDateiEdit : public TRestrictedEdit
{
    Q_OBJECT
public:
    explicit TVerzeichnisDateiEdit(QWidget* parent = nullptr);
};

class TDatumStringEdit : public TRestrictedEdit
{
    Q_OBJECT
public:
    explicit TDatumStringEdit(QWidget* parent = nullptr);
};

// Shows its text in capitals.
class TExceptionsEdit : public TRestrictedEdit
{
    Q_OBJECT
public:
    explicit TExceptionsEdit(QWidget* parent = nullptr);
};
