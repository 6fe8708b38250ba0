#pragma once

// Where the addresses of the compose dialog, the address choice and the mailing-list editor come
// from: the stored swimmers (own and parents' addresses), coaches, judges, teams and the contact
// records, and the texts the lists show for them.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/Feldtypen.h"
#include "core/MailingListen.h"
#include "core/PersonenDaten.h"

struct MannschaftsTyp;
struct VereinsDatenTyp;
class TTrainerList;
class TKampfrichterList;
class TMannschaftenList;

// Address kinds of a recipient row.
namespace AdressArt {
constexpr Byte Eigene = 0;
constexpr Byte Mutter = 1;
constexpr Byte Vater = 2;
constexpr Byte Trainer = 3;
constexpr Byte Kampfrichter = 4;
constexpr Byte Ansprechpartner = 5;
} // namespace AdressArt

// "Aktive", "Mutter", "Vater", "Trainer", "Kampfrichter", "Ansprechpartner"; empty beyond.
QString AdressArtText(Byte art);

// The message of a typed address that fails the address check.
QString UngueltigeMailAdresseText();
// Shows it (error, OK).
void MeldeUngueltigeMailAdresse();

// One address of a person.
struct PersonenAdresse {
    QString Vorname;
    QString Nachname;
    QString EMail;
    Byte Art = AdressArt::Eigene;
};
using PersonenAdressen = std::vector<PersonenAdresse>;

// The name a recipient row shows: the first name alone without a last name, else the display name;
// at most 80 characters.
QString EmpfaengerName(const QString& vorname, const QString& nachname);
// The row's display text: `MailAdresseMitName` of that name ("Mutter von …" for kinds 1 and 2).
QString EmpfaengerAnzeige(const QString& vorname, const QString& nachname, const QString& adresse, Byte art);
// The name for the mail header ("Mutter von Anna Meier"); empty without a name.
QString EmpfaengerKopfName(const QString& vorname, const QString& nachname, Byte art);

// A recipient row's record: list ID 0, names and address cut to their fields.
MailingEintragTyp EmpfaengerEintrag(const QString& vorname, const QString& nachname, const QString& adresse, Byte art);

// Whether two addresses are the same: the whole address, ignoring case (surrounding blanks ignored).
bool GleicheMailAdresse(const QString& a, const QString& b);

// The rows of the address choice in their order: the active swimmers' own addresses 1 and 2, then
// mother's and father's; coaches; judges; the contact person. Empty addresses are skipped; an
// address already listed is not listed again.
PersonenAdressen EMailAuswahlAdressen(const PersonenTabelleTyp& personen, int maxNr, const TTrainerList& trainer,
    const TKampfrichterList& kampfrichter, const VereinsDatenTyp& kontakt);

// The addresses a team's mail flags give, in order: the active swimmers of the team by number with
// own addresses 1 and 2 (MitAktivenEMail), then mother's and father's (MitElternEMail); with the
// list editor's order the own and parents' address alternate per index (1 own, 1 parents, 2 own,
// 2 parents). Then the team's coaches and judges. Non-empty addresses only; parents' addresses carry
// kind 1 or 2, all others 0.
PersonenAdressen MannschaftsAdressen(const MannschaftsTyp& team, const PersonenTabelleTyp& personen, int maxNr,
    const TTrainerList& trainer, const TKampfrichterList& kampfrichter, bool proIndex);

// Teams with at least one mail flag, sorted by name.
std::vector<const MannschaftsTyp*> MannschaftenMitMail(const TMannschaftenList& mannschaften);

// Offers of the mailing-list editor: valid addresses that no entry of the list has yet (ignoring
// case), each once. Swimmers: active ones, own (`eltern` false) or parents' addresses.
PersonenAdressen AktivenAngebote(
    const PersonenTabelleTyp& personen, int maxNr, bool eltern, const TMailingEintraegeList& liste);
PersonenAdressen TrainerAngebote(const TTrainerList& trainer, const TMailingEintraegeList& liste);
PersonenAdressen KampfrichterAngebote(const TKampfrichterList& kampfrichter, const TMailingEintraegeList& liste);
PersonenAdressen KontaktAngebote(const VereinsDatenTyp& kontakt, const TMailingEintraegeList& liste);

// Whether some entry of the list has the address (ignoring case); `ausser` is skipped.
bool ListeHatAdresse(
    const TMailingEintraegeList& liste, const QString& adresse, const MailingEintragTyp* ausser = nullptr);

// The texts of the delete questions. `markiert` rows of `gesamt`; `name` the one row's text.
QString MailinglistenLoeschFrage(int markiert, int gesamt, const QString& name);
QString MailadressenLoeschFrage(int markiert, int gesamt, const QString& name);
QString EmpfaengerLoeschFrage(int markiert);

// A list row of the mailing-list editor: the display name, " (Mutter)" or " (Vater)" for kinds 1, 2.
QString MailinglistenZeilenName(const MailingEintragTyp& e);
