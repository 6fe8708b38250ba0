/*
 * Gathers mail addresses from the person table, coach, judge and team lists and the contact record
 * into PersonenAdresse rows, and builds the texts the mail dialogs show. Two helpers append:
 * FuegeAn keeps any non-empty address, while BieteAn also demands a valid address found neither in
 * the mailing list nor among earlier offers. The address-choice and team builders use the first,
 * the offer builders the second; of the swimmers only active ones numbered 1 to maxNr are read.
 * The remaining functions turn names and kinds into row texts, header names and delete questions.
 */
#include "communication/MailAdressen.h"

#include <algorithm>

#include "core/Global.h"
#include "core/IDListen.h"
#include "core/Namen.h"
#include "core/TabellenDateien.h"
#include "core/Texte.h"

namespace {

// Null when the table has no person at nr or the person is not active; every caller skips such
// numbers.
const PersonenStammDatenTyp* AktiverSchwimmer(const PersonenTabelleTyp& personen, int nr)
{
    const PersonenGesamtTyp* p = PersonAusTabelle(personen, nr);
    return p && p->Person.Aktiv ? &p->Person : nullptr;
}

// Only empty addresses are dropped; there is no validity check and no duplicate test.
void FuegeAn(PersonenAdressen& liste, const QString& vorname, const QString& nachname, const QString& adresse, Byte art)
{
    if (!adresse.isEmpty())
        liste.push_back({vorname, nachname, adresse, art});
}

// Appends when the address is valid and neither the list nor the offers have it.
void BieteAn(PersonenAdressen& angebote, const TMailingEintraegeList& liste, const QString& vorname,
    const QString& nachname, const QString& adresse, Byte art)
{
    // Invalid addresses and those the list already has stop before the scan of earlier offers; all
    // comparisons ignore case and surrounding blanks.
    if (!IstEMailGueltig(adresse) || ListeHatAdresse(liste, adresse))
        return;
    for (const PersonenAdresse& a : angebote)
        if (GleicheMailAdresse(a.EMail, adresse))
            return;
    angebote.push_back({vorname, nachname, adresse, art});
}

} // namespace

QString AdressArtText(Byte art)
{
    static const char* const texte[] = {"Aktive", "Mutter", "Vater", "Trainer", "Kampfrichter", "Ansprechpartner"};
    // The index is the AdressArt value 0 to 5; any larger kind gives an empty string.
    return art < std::size(texte) ? QString::fromLatin1(texte[art]) : QString();
}

QString UngueltigeMailAdresseText()
{
    return QStringLiteral("Die eingegebene Mail-Adresse ist so nicht korrekt!");
}

void MeldeUngueltigeMailAdresse()
{
    Meldungen().fehler(UngueltigeMailAdresseText());
}

QString EmpfaengerName(const QString& vorname, const QString& nachname)
{
    // Without a last name only the first name shows; either way the result is cut to 80
    // characters.
    return (nachname.isEmpty() ? vorname : AnzeigeName(vorname, nachname)).left(80);
}

QString EmpfaengerAnzeige(const QString& vorname, const QString& nachname, const QString& adresse, Byte art)
{
    return MailAdresseMitName(EmpfaengerName(vorname, nachname), adresse, art);
}

QString EmpfaengerKopfName(const QString& vorname, const QString& nachname, Byte art)
{
    const QString name = EmpfaengerName(vorname, nachname);
    if (name.isEmpty())
        return {};
    // Only mothers and fathers get a prefix; all other kinds keep the bare name.
    if (art == AdressArt::Mutter)
        return "Mutter von " + name;
    if (art == AdressArt::Vater)
        return "Vater von " + name;
    return name;
}

MailingEintragTyp EmpfaengerEintrag(const QString& vorname, const QString& nachname, const QString& adresse, Byte art)
{
    // Starting from a zeroed record leaves the fields not set here, such as the list ID, at zero.
    MailingEintragTyp e = NullRecord<MailingEintragTyp>();
    e.Vorname.setText(vorname);
    e.Nachname.setText(nachname);
    e.EMail.setText(adresse);
    e.AdressArt = art;
    return e;
}

bool GleicheMailAdresse(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

PersonenAdressen EMailAuswahlAdressen(const PersonenTabelleTyp& personen, int maxNr, const TTrainerList& trainer,
    const TKampfrichterList& kampfrichter, const VereinsDatenTyp& kontakt)
{
    PersonenAdressen alle;
    for (int nr = 1; nr <= maxNr; ++nr) {
        const PersonenStammDatenTyp* p = AktiverSchwimmer(personen, nr);
        if (!p)
            continue;
        for (int i = 0; i < 2; ++i)
            FuegeAn(alle, p->Vorname, p->Nachname, p->EigeneEMail[i], AdressArt::Eigene);
        // Parents' slot 0 is listed as mother and slot 1 as father.
        FuegeAn(alle, p->Vorname, p->Nachname, p->ElternEMail[0], AdressArt::Mutter);
        FuegeAn(alle, p->Vorname, p->Nachname, p->ElternEMail[1], AdressArt::Vater);
    }
    for (const auto& t : trainer.Eintraege())
        FuegeAn(alle, t->Vorname, t->Nachname, t->EMail, AdressArt::Trainer);
    for (const auto& k : kampfrichter.Eintraege())
        FuegeAn(alle, k->Vorname, k->Nachname, k->EMail, AdressArt::Kampfrichter);
    FuegeAn(alle, kontakt.Vorname, kontakt.Nachname, kontakt.EMail, AdressArt::Ansprechpartner);

    // An address shared by two people is listed under the first one found.
    PersonenAdressen zeilen;
    QStringList gesehen;
    for (const PersonenAdresse& a : alle) {
        if (gesehen.contains(a.EMail))
            continue;
        gesehen << a.EMail;
        zeilen.push_back(a);
    }
    return zeilen;
}

PersonenAdressen MannschaftsAdressen(const MannschaftsTyp& team, const PersonenTabelleTyp& personen, int maxNr,
    const TTrainerList& trainer, const TKampfrichterList& kampfrichter, bool proIndex)
{
    PersonenAdressen r;
    // Swimmers are scanned only when the swimmer or parent flag is set; the coaches and judges
    // below do not depend on it.
    if (team.MitAktivenEMail || team.MitElternEMail) {
        for (int nr = 1; nr <= maxNr; ++nr) {
            const PersonenStammDatenTyp* p = AktiverSchwimmer(personen, nr);
            if (!p || p->Mannschaft != team.Nr)
                continue;
            // proIndex interleaves per slot: own 1, parent 1, own 2, parent 2; otherwise both own
            // addresses precede both parents'.
            if (proIndex) {
                for (int i = 0; i < 2; ++i) {
                    if (team.MitAktivenEMail)
                        FuegeAn(r, p->Vorname, p->Nachname, p->EigeneEMail[i], AdressArt::Eigene);
                    if (team.MitElternEMail)
                        FuegeAn(r, p->Vorname, p->Nachname, p->ElternEMail[i], static_cast<Byte>(i + 1));
                }
            } else {
                if (team.MitAktivenEMail)
                    for (int i = 0; i < 2; ++i)
                        FuegeAn(r, p->Vorname, p->Nachname, p->EigeneEMail[i], AdressArt::Eigene);
                if (team.MitElternEMail)
                    for (int i = 0; i < 2; ++i)
                        FuegeAn(r, p->Vorname, p->Nachname, p->ElternEMail[i], static_cast<Byte>(i + 1));
            }
        }
    }
    const int position = team.Nr - 1; // team numbers index the per-team flags from 1
    // Team 0 or a number beyond MaxMannschaften adds no coaches or judges; team 3 reads flag index
    // 2.
    const bool gueltig = position >= 0 && position < MaxMannschaften;
    if (team.MitTrainerEMail && gueltig)
        for (const auto& t : trainer.Eintraege())
            if (t->IstMannschaftsTrainer[static_cast<size_t>(position)])
                FuegeAn(r, t->Vorname, t->Nachname, t->EMail, AdressArt::Eigene);
    if (team.MitKampfrichterEMail && gueltig)
        for (const auto& k : kampfrichter.Eintraege())
            if (k->IstMannschaftsKampfrichter[static_cast<size_t>(position)])
                FuegeAn(r, k->Vorname, k->Nachname, k->EMail, AdressArt::Eigene);
    return r;
}

std::vector<const MannschaftsTyp*> MannschaftenMitMail(const TMannschaftenList& mannschaften)
{
    std::vector<const MannschaftsTyp*> r;
    for (const auto& m : mannschaften.Eintraege())
        if (m->MitAktivenEMail || m->MitTrainerEMail || m->MitElternEMail || m->MitKampfrichterEMail)
            r.push_back(m.get());
    // stable_sort keeps the list order of teams whose names compare equal ignoring case.
    std::stable_sort(r.begin(), r.end(), [](const MannschaftsTyp* a, const MannschaftsTyp* b) {
        return VergleicheOhneGrossKlein(a->Bezeichnung, b->Bezeichnung) < 0;
    });
    return r;
}

bool ListeHatAdresse(const TMailingEintraegeList& liste, const QString& adresse, const MailingEintragTyp* ausser)
{
    for (const auto& e : liste.Eintraege())
        if (e.get() != ausser && GleicheMailAdresse(e->EMail, adresse))
            return true;
    return false;
}

PersonenAdressen AktivenAngebote(
    const PersonenTabelleTyp& personen, int maxNr, bool eltern, const TMailingEintraegeList& liste)
{
    PersonenAdressen r;
    for (int nr = 1; nr <= maxNr; ++nr) {
        const PersonenStammDatenTyp* p = AktiverSchwimmer(personen, nr);
        if (!p)
            continue;
        // eltern picks the parents' slots with kinds 1 and 2, otherwise the own slots with kind
        // Eigene.
        for (int i = 0; i < 2; ++i)
            BieteAn(r, liste, p->Vorname, p->Nachname, eltern ? p->ElternEMail[i] : p->EigeneEMail[i],
                eltern ? static_cast<Byte>(i + 1) : AdressArt::Eigene);
    }
    return r;
}

PersonenAdressen TrainerAngebote(const TTrainerList& trainer, const TMailingEintraegeList& liste)
{
    PersonenAdressen r;
    for (const auto& t : trainer.Eintraege())
        BieteAn(r, liste, t->Vorname, t->Nachname, t->EMail, AdressArt::Eigene);
    return r;
}

PersonenAdressen KampfrichterAngebote(const TKampfrichterList& kampfrichter, const TMailingEintraegeList& liste)
{
    PersonenAdressen r;
    for (const auto& k : kampfrichter.Eintraege())
        BieteAn(r, liste, k->Vorname, k->Nachname, k->EMail, AdressArt::Eigene);
    return r;
}

PersonenAdressen KontaktAngebote(const VereinsDatenTyp& kontakt, const TMailingEintraegeList& liste)
{
    PersonenAdressen r;
    // The contact person is offered with kind Eigene, like coaches and judges.
    BieteAn(r, liste, kontakt.Vorname, kontakt.Nachname, kontakt.EMail, AdressArt::Eigene);
    return r;
}

QString MailinglistenLoeschFrage(int markiert, int gesamt, const QString& name)
{
    QString t = QStringLiteral("Wollen Sie wirklich ");
    // One row is tested first, so a single row of a one-row list gets the named form rather than
    // "alle".
    if (markiert == 1)
        t += "die Mailingliste \"" + name + "\"";
    else if (markiert == gesamt)
        t += QStringLiteral("alle Mailinglisten");
    else
        t += QString("die %1 markierten  Mailinglisten").arg(markiert);
    return t + QString::fromUtf8(" löschen?");
}

QString MailadressenLoeschFrage(int markiert, int gesamt, const QString& name)
{
    // Same choice as for mailing lists: the named row, all rows, or a count.
    QString t = QStringLiteral("Wollen Sie wirklich ");
    if (markiert == 1)
        t += "die E-Mail-Adresse \"" + name + "\"";
    else if (markiert == gesamt)
        t += QStringLiteral("alle E-Mail-Adressen");
    else
        t += QString("die %1 markierten E-Mail-Adressen").arg(markiert);
    return t + QString::fromUtf8(" löschen?");
}

QString EmpfaengerLoeschFrage(int markiert)
{
    // Singular for exactly one row, plural otherwise, zero included.
    return (markiert == 1 ? QStringLiteral("Soll der markierte") : QStringLiteral("Sollen die markierten"))
        + QString::fromUtf8(" Empfänger wirklich gelöscht werden?");
}

QString MailinglistenZeilenName(const MailingEintragTyp& e)
{
    QString name = AnzeigeName(e.Vorname, e.Nachname);
    // Kinds other than 1 and 2 add no suffix.
    if (e.AdressArt == AdressArt::Mutter)
        name += QStringLiteral(" (Mutter)");
    else if (e.AdressArt == AdressArt::Vater)
        name += QStringLiteral(" (Vater)");
    return name;
}
