#pragma once

// "iCalendar-Generator [Kampfrichter]": which judge dates (birthday, licence expiry) go into the
// calendar file, each with an optional reminder.

#include "communication/ui/ICalendarBasisDialog.h"

class TICalendarKampfrichterBasisDialog : public TICalendarBasisDialog {
    Q_OBJECT
public:
    explicit TICalendarKampfrichterBasisDialog(QWidget* parent = nullptr);

    TTavoCheck* GeburtsdatumCheck = nullptr;
    TTavoCheck* LizenzGueltigCheck = nullptr;
};
