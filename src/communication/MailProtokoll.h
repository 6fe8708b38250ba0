#pragma once

// What the mail-log viewer shows of a record of "Mailversand.ntx".

#include <QString>

#include "core/IDListen.h"

// "AN", "CC", "BCC"; empty for other kinds.
QString MailTypText(Byte typ);
// The sending time as "dd.mm.yyyy hh:nn".
QString MailVersandZeitText(TDateTime zeit);
// The delete question for `markiert` of `gesamt` records; `einer` is the one marked record.
QString MailProtokollLoeschFrage(int markiert, int gesamt, const MailVersandTyp& einer);
