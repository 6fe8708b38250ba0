#pragma once

// "iCalendar-Generator [Aktive]": which swimmer dates (birthday, sports-health expiry) go into the
// calendar file, each with an optional reminder.

#include "communication/ui/ICalendarBasisDialog.h"

class TICalendarPersonenBasisDialog : public TICalendarBasisDialog {
    Q_OBJECT
public:
    explicit TICalendarPersonenBasisDialog(QWidget* parent = nullptr);

    TTavoCheck* GeburtsdatumCheck = nullptr;
    TTavoCheck* SportgesundheitCheck = nullptr;
};
