#pragma once

// The program's combo box and the linked participant combos of relay and line-up editors: a name
// chosen in one combo disappears from its siblings, and the name it replaced comes back to them.

#include <QComboBox>
#include <QPointer>
#include <QVariant>
#include <functional>

#include "shell/ui/TavoControlBasis.h"

class TTavoCombo : public QComboBox, public IIsValidInterface
{
    Q_OBJECT
    Q_INTERFACES(IIsValidInterface)
public:
    explicit TTavoCombo(QWidget* parent = nullptr);

    bool HasValidState(bool ShowIsValid) override;
    bool GetAenderungAnzeigen() const override { return m_pruefung.AenderungAnzeigen; }
    void SetAenderungAnzeigen(bool wert) override { m_pruefung.AenderungAnzeigen = wert; }
    void SetIsValid(IsValidFunction pruefung) { m_pruefung.FIsValid = std::move(pruefung); }

    bool Trimmen = true;
    // Run by the dialog's leave handler: blanks at both ends of an editable text removed.
    virtual void OnComboExit();

signals:
    void verlassen(); // the focus moved to another control of the window

protected:
    void focusOutEvent(QFocusEvent* event) override;

    GueltigkeitsPruefung m_pruefung;
};

class TStaffelTeilnehmerCombo : public TTavoCombo
{
    Q_OBJECT
public:
    explicit TStaffelTeilnehmerCombo(QWidget* parent = nullptr);

    // Items stay sorted (case ignored, by the user's locale); the object travels with the name.
    void AddItem(const QString& name, const QVariant& objekt = {});

    void AddCombo(TStaffelTeilnehmerCombo* combo); // links a sibling (not owned)
    QList<TStaffelTeilnehmerCombo*> ComboListe() const;
    QString AktuellerEintrag() const { return FEintrag; }
    QVariant Objekt() const { return FObjekt; }

    void OnComboExit() override;

protected:
    // Selects the item of the text again after the items changed (none when it is gone).
    static void WaehleText(QComboBox* combo, const QString& text);

    QList<QPointer<TStaffelTeilnehmerCombo>> FComboListe;
    QString FEintrag;
    QVariant FObjekt;
};

class TDMSTeilnehmerCombo;
// May the name be given back to the receiving sibling?
using CanInsertFunction =
    std::function<bool(TDMSTeilnehmerCombo* Sender, TDMSTeilnehmerCombo* Empfaenger, const QString& Eintrag)>;
// May a name be taken out of the receiving combo?
using CanDeleteFunction = std::function<bool(TDMSTeilnehmerCombo* Sender, TDMSTeilnehmerCombo* Empfaenger)>;

class TDMSTeilnehmerCombo : public TStaffelTeilnehmerCombo
{
    Q_OBJECT
public:
    explicit TDMSTeilnehmerCombo(QWidget* parent = nullptr);

    CanInsertFunction CanInsert;
    CanDeleteFunction CanDelete;

    void OnComboExit() override; // without trimming
};
