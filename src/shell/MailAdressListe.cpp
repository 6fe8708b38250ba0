/*
 * Collects the mail addresses the settings dialog can offer from swimmers, coaches, judges and the
 * contact person. It also checks a manually entered address and words the delete question. Every
 * comparison with existing addresses ignores case through EnthaeltMailAdresse.
 */
#include "shell/MailAdressListe.h"

#include "core/IDListen.h"
#include "core/Namen.h"
#include "core/TabellenDateien.h"
#include "core/Texte.h"

namespace {

void Biete(
    std::vector<MailKandidat>& kandidaten, const QStringList& vorhanden, const QString& name, const QString& adresse)
{
    if (adresse.trimmed().isEmpty() || EnthaeltMailAdresse(vorhanden, adresse))
        return;
    for (const MailKandidat& k : kandidaten)
        if (k.adresse.compare(adresse, Qt::CaseInsensitive) == 0)
            return;
    kandidaten.push_back({name, adresse});
}

} // namespace

std::vector<MailKandidat> MailKandidaten(const PersonenTabelleTyp& personen, int maxNr, const TTrainerList& trainer,
    const TKampfrichterList& kampfrichter, const VereinsDatenTyp& ansprechpartner, const QStringList& vorhanden)
{
    std::vector<MailKandidat> k;
    // Person numbers run from 1 to maxNr, and numbers without a person in the table are skipped.
    for (int nr = 1; nr <= maxNr; ++nr) {
        const PersonenGesamtTyp* p = PersonAusTabelle(personen, nr);
        if (!p)
            continue;
        const PersonenStammDatenTyp& s = p->Person;
        const QString name = AnzeigeName(s.Vorname.text(), s.Nachname.text());
        for (int i = 0; i < 2; ++i) {
            Biete(k, vorhanden, name, s.EigeneEMail[i].text());
            Biete(k, vorhanden, name, s.ElternEMail[i].text());
        }
    }
    for (int i = 0; i < trainer.Count(); ++i)
        Biete(
            k, vorhanden, AnzeigeName(trainer[i].Vorname.text(), trainer[i].Nachname.text()), trainer[i].EMail.text());
    for (int i = 0; i < kampfrichter.Count(); ++i)
        Biete(k, vorhanden, AnzeigeName(kampfrichter[i].Vorname.text(), kampfrichter[i].Nachname.text()),
            kampfrichter[i].EMail.text());
    Biete(k, vorhanden, AnzeigeName(ansprechpartner.Vorname.text(), ansprechpartner.Nachname.text()),
        ansprechpartner.EMail.text());
    return k;
}

bool EnthaeltMailAdresse(const QStringList& liste, const QString& adresse)
{
    return liste.contains(adresse, Qt::CaseInsensitive);
}

QString PruefeManuelleMailAdresse(const QStringList& liste, const QString& adresse)
{
    // The format is checked before duplicates, so an invalid address gets only the format message.
    if (!IstEMailGueltig(adresse))
        return QStringLiteral("Die eingegebene Mail-Adresse ist so nicht korrekt!");
    if (EnthaeltMailAdresse(liste, adresse))
        return QStringLiteral("Die eingegebene Mail-Adresse ist schon vorhanden!");
    return {};
}

QString MailadressenLoeschFrage(const QStringList& ausgewaehlt, int anzahlZeilen)
{
    QString text = QStringLiteral("Wollen Sie wirklich ");
    // One selected line is named even when it is the only line. Otherwise the text says all or a
    // count: 3 of 5 lines gives "3 Mailadressen".
    if (ausgewaehlt.size() == 1)
        text += QStringLiteral("die Mailadresse \"%1\"").arg(ausgewaehlt.first());
    else if (ausgewaehlt.size() == anzahlZeilen)
        text += QStringLiteral("alle Mailadressen");
    else
        text += QString::number(ausgewaehlt.size()) + QStringLiteral(" Mailadressen");
    return text + QStringLiteral(" aus der Mailingliste löschen?");
}
