/*
 * Implements the widget-free checks of the swimmer editor, the rules for its start-class combos
 * and the button states of the swimmer list. Dates are compared as day numbers, so a later day is
 * always the larger number.
 */
#include "masterdata/AktivenEingabe.h"

#include <algorithm>

#include "core/Alter.h"
#include "core/Datum.h"
#include "core/Global.h"
#include "core/Startklassen.h"
#include "core/Vereine.h"

// --- Swimmer editor ------------------------------------------------------------------------------

bool IstLeerOderLaenge(const QString& text, std::initializer_list<int> laengen)
{
    if (text.isEmpty())
        return true;
    for (int l : laengen)
        if (text.size() == l)
            return true;
    return false;
}

bool IstDatumEingetragen(Word datum)
{
    return IstDatumGueltig(datum);
}

bool IstGeburtsnameDatumGueltig(bool mitGeburtsname, Word datum, Word gebDatum, Word heute)
{
    // An invalid date fails even without a birth name. Without a birth name, KeinDatum passes.
    if (datum == UngueltigesDatum)
        return false;
    const bool mitDatum = datum != KeinDatum;
    if (mitDatum != mitGeburtsname)
        return false;
    if (!mitDatum)
        return true;
    // Example: born in 2000, a birth name valid until 2018 gives age 18 and passes; until 2017
    // gives 17 and fails.
    return datum <= heute && AlterAusGeburtsdatum(gebDatum, datum) > 17;
}

bool IstGeburtsdatumGueltig(Word datum, Word heute)
{
    return IstDatumGueltig(datum) && datum < heute;
}

bool IstSportgesundheitGueltig(Word datum, Word heute)
{
    // The health date must lie strictly after today; today itself fails.
    return datum == KeinDatum || (datum != UngueltigesDatum && datum > heute);
}

bool IstEintrittsdatumGueltig(Word eintritt, Word gebDatum)
{
    return IstDatumGueltig(eintritt) && eintritt >= gebDatum;
}

bool IstAustrittsdatumGueltig(Word austritt, Word eintritt)
{
    return austritt == KeinDatum || (austritt != UngueltigesDatum && austritt > eintritt);
}

bool IstBeitragsdatumGueltig(Word datum, Word heute)
{
    return datum == KeinDatum || (datum != UngueltigesDatum && datum <= heute);
}

bool IstAdresseGueltig(const QString& strasse, int landIndex, bool plzGueltig, const QString& ort)
{
    const bool mitStrasse = !strasse.trimmed().isEmpty();
    const bool mitOrt = !ort.trimmed().isEmpty();
    // Street, place and a country index above 0 must all be present or all be absent. The postcode
    // flag must hold in both cases, so an empty postcode passes only when its mask accepts it.
    return mitStrasse == mitOrt && plzGueltig && (landIndex > 0) == mitOrt;
}

QString IBANOhneMaske(const QString& text)
{
    QString t = text;
    // The mask's "_" and blanks are removed so that an untouched mask counts as empty.
    t.remove(u'_');
    t.remove(u' ');
    return t;
}

bool IstIBANEingabeGueltig(const QString& text)
{
    const QString iban = IBANOhneMaske(text);
    return iban.isEmpty() || IstIBANGueltig(iban);
}

StartklassenBereiche NormaleStartklassen()
{
    return {15, 9, 10};
}

StartklassenBereiche WeiteStartklassen()
{
    return {15, 15, 15};
}

StartklassenFolge FolgeDerSKlasse(int sIndex)
{
    StartklassenFolge f;
    // S class 10 refills both combos with the normal ranges and selects B 9 and L 10. S classes 11
    // and up switch to the wide ranges and select the same index in both. Lower classes leave the
    // combos as they are.
    if (sIndex == 10) {
        f.neuFuellen = true;
        f.sb = 9;
        f.sm = 10;
    } else if (sIndex >= 11) {
        f.neuFuellen = true;
        f.weit = true;
        f.sb = sIndex;
        f.sm = sIndex;
    }
    return f;
}

// --- Swimmer list --------------------------------------------------------------------------------

AktivenKnoepfe AktivenListenKnoepfe(
    const AktivenAuswahl& a, bool aktuelleSaison, bool ansprechpartnerKomplett, bool mailMoeglich)
{
    AktivenKnoepfe k;
    k.neu = aktuelleSaison;
    k.aendern = aktuelleSaison && a.ausgewaehlt == 1;
    k.loeschen = aktuelleSaison && a.ausgewaehlt >= 1;
    // The forms button needs exactly one selected swimmer and complete contact data, but not the
    // current season.
    k.formulare = a.ausgewaehlt == 1 && ansprechpartnerKomplett;
    const bool mail = mailMoeglich && a.ausgewaehlt >= 1;
    k.email = mail && a.eigeneMail;
    k.emailMutter = mail && a.mutterMail;
    k.emailVater = mail && a.vaterMail;
    k.emailEltern = mail && a.elternMail;
    // vCard and iCalendar need only a selection.
    k.vcard = a.ausgewaehlt >= 1;
    k.icalendar = a.ausgewaehlt >= 1;
    return k;
}

AktivenAuswahl AktivenAuswahlAus(const QList<const PersonenStammDatenTyp*>& personen)
{
    AktivenAuswahl a;
    a.ausgewaehlt = static_cast<int>(personen.size());
    // elternMail starts true for a non-empty selection and is cleared by any person who lacks a
    // parent's address; with nothing selected it stays false.
    a.elternMail = !personen.isEmpty();
    for (const PersonenStammDatenTyp* p : personen) {
        const bool mutter = !p->ElternEMail[0].text().isEmpty();
        const bool vater = !p->ElternEMail[1].text().isEmpty();
        // Both own-address slots, 0 and 1, count.
        a.eigeneMail = a.eigeneMail || !p->EigeneEMail[0].text().isEmpty() || !p->EigeneEMail[1].text().isEmpty();
        a.mutterMail = a.mutterMail || mutter;
        a.vaterMail = a.vaterMail || vater;
        a.elternMail = a.elternMail && mutter && vater;
    }
    return a;
}
