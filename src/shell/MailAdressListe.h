#pragma once

// The widget-free part of the settings dialog's list of additional entry-mail addresses: the
// candidates offered by "Adressen", the check of a manually entered address and the delete
// question.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/PersonenDaten.h"

class TTrainerList;
class TKampfrichterList;
struct VereinsDatenTyp;

struct MailKandidat {
    QString name; // the owner's display name
    QString adresse; // as stored
    bool operator==(const MailKandidat&) const = default;
};

// For each swimmer in person-number order own address 1, parents' address 1, own address 2,
// parents' address 2; then each coach, each judge and the contact person. An address is offered
// when it is not empty, not in `vorhanden` and not offered before (case ignored).
std::vector<MailKandidat> MailKandidaten(const PersonenTabelleTyp& personen, int maxNr, const TTrainerList& trainer,
    const TKampfrichterList& kampfrichter, const VereinsDatenTyp& ansprechpartner, const QStringList& vorhanden);

// Whether the list holds the address, case ignored.
bool EnthaeltMailAdresse(const QStringList& liste, const QString& adresse);

// The text of the error for a manually entered address (already trimmed); empty when it may be
// appended.
QString PruefeManuelleMailAdresse(const QStringList& liste, const QString& adresse);

// "Wollen Sie wirklich die Mailadresse "a" aus der Mailingliste löschen?" for one selected line,
// "alle Mailadressen" when every line is selected, else the number of lines.
QString MailadressenLoeschFrage(const QStringList& ausgewaehlt, int anzahlZeilen);
