#pragma once

// The validity interface every input and list control of the program's own control set implements.
// The dialog bases poll it before enabling OK and before marking the dialog as changed; they find it
// with dynamic_cast<IIsValidInterface*>(widget) or qobject_cast.

#include <QObject>
#include <functional>

class QWidget;

class IIsValidInterface
{
public:
    virtual ~IIsValidInterface() = default;
    // Evaluates the control, colours it (red when invalid and showIsValid is set, its normal colour
    // otherwise) and returns the validity.
    virtual bool HasValidState(bool ShowIsValid) = 0;
    // Whether a change of this control marks the dialog as changed.
    virtual bool GetAenderungAnzeigen() const = 0;
    virtual void SetAenderungAnzeigen(bool wert) = 0;
};

#define IIsValidInterface_iid "{4664E9CB-9CEC-4020-B313-5EAC67AE775E}"
Q_DECLARE_INTERFACE(IIsValidInterface, IIsValidInterface_iid)

// The external check a dialog installs on a control (the sender is the control itself).
using IsValidFunction = std::function<bool(QWidget* sender)>;
// The control's own format check, installed by the control class.
using InternesFormatIsValidFunction = std::function<bool()>;
