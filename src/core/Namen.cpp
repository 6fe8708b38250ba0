/*
 * Builds the program's name texts: person names in either order, display names with a bracketed
 * suffix and a club tag, relay team names with class and sex, splitting and shortening of typed
 * names, mail header addresses and case-ignoring sorting. AnzeigeName is the hub: on each call it
 * reads order, comma and capitals from the global settings, falling back to first-name-first
 * without comma or capitals when none are loaded. Most display functions go through it and then
 * cut the text to their own field width.
 */
#include "core/Namen.h"

#include <QLocale>
#include <algorithm>

#include "core/Alter.h"
#include "core/Global.h"
#include "core/IDListen.h"
#include "core/PersonenDaten.h"
#include "core/Startklassen.h"
#include "core/Texte.h"
#include "core/WettkampfDateien.h"

namespace {

QString Gross(const QString& s)
{
    // Uses the default QLocale, so capitalisation follows the locale.
    return QLocale().toUpper(s);
}

bool NurLeerzeichen(const QString& s)
{
    // True for an empty string too, so an empty first name also gives an empty name.
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c == u' '; });
}

struct NamensEinstellungen {
    bool nachnameZuerst = false;
    bool komma = false;
    bool gross = false;
};

NamensEinstellungen AktuelleNamensEinstellungen()
{
    // Without a settings object all three switches stay false.
    const EinstellungsTyp* e = G().Einstellungen.get();
    if (!e)
        return {};
    return {e->SortierungNachname, e->MitKomma, e->Grossbuchstaben};
}

QString Klammerzusatz(const QString& zusatz)
{
    return zusatz.isEmpty() ? QString() : " (" + zusatz + ")";
}

// " [short name]" of the club when the data set has more than one club.
QString VereinsZusatz(Byte startrecht)
{
    if (!HatMehrereVereine())
        return {};
    const auto& kuerzel = G().StartrechtKuerzel;
    // A club number beyond the short-name table or an empty short name adds no tag.
    if (startrecht >= kuerzel.size() || kuerzel[startrecht].isEmpty())
        return {};
    return " [" + kuerzel[startrecht].text() + "]";
}

QString GeschlechtsBuchstabe(int geschlecht)
{
    switch (geschlecht) {
    case 1:
        return QStringLiteral("M");
    case 2:
        return QStringLiteral("W");
    case 3:
        return QStringLiteral("G");
    default:
        return {};
    }
}

QString GeschlechtsKlammer(int geschlecht)
{
    const QString b = GeschlechtsBuchstabe(geschlecht);
    return b.isEmpty() ? QString() : " (" + b + ")";
}

} // namespace

// --- Name orders ---------------------------------------------------------------------------------

QString NameNachnameZuerst(const QString& vorname, const QString& nachname, bool grossbuchstaben, bool komma)
{
    // A blank first name empties the whole name even with a last name; no last name gives the
    // first name alone.
    if (NurLeerzeichen(vorname))
        return {};
    if (nachname.isEmpty())
        return vorname.left(50);
    const QString n = grossbuchstaben ? Gross(nachname) : nachname;
    // Example: "Anna", "Meier" with capitals and comma gives "MEIER, Anna".
    return (n + (komma ? "," : "") + ' ' + vorname).left(50);
}

QString NameVornameZuerst(const QString& vorname, const QString& nachname, bool grossbuchstaben)
{
    if (NurLeerzeichen(vorname))
        return {};
    if (nachname.isEmpty())
        return vorname.left(50);
    return (vorname + ' ' + (grossbuchstaben ? Gross(nachname) : nachname)).left(50);
}

QString NameMitZusatz(
    const QString& vorname, const QString& nachname, const QString& zusatz, bool komma, bool grossbuchstaben)
{
    // An empty first name gives an empty text, suffix included.
    if (vorname.isEmpty())
        return {};
    return (NameNachnameZuerst(vorname, nachname, grossbuchstaben, komma) + Klammerzusatz(zusatz)).left(140);
}

QString AnzeigeName(const QString& vorname, const QString& nachname, const QString& zusatz)
{
    const NamensEinstellungen e = AktuelleNamensEinstellungen();
    if (e.nachnameZuerst)
        return NameMitZusatz(vorname, nachname, zusatz, e.komma, e.gross).left(140);
    // Example without settings: "Anna", "Meier", suffix "2010" gives "Anna Meier (2010)"; an empty
    // suffix adds no brackets.
    return (NameVornameZuerst(vorname, nachname, e.gross) + Klammerzusatz(zusatz)).left(140);
}

// --- Display names of the kinds of person --------------------------------------------------------

QString PersonenAnzeigeName(const PersonenStammDatenTyp& person, bool mitVerein)
{
    // The year of birth serves as the bracketed suffix.
    QString name = AnzeigeName(person.Vorname, person.Nachname, person.Jahrgang);
    if (mitVerein)
        name += VereinsZusatz(person.Startrecht);
    return name.left(80);
}

QString TrainerAnzeigeName(const TrainerTyp& trainer, bool mitVerein)
{
    QString name = AnzeigeName(trainer.Vorname, trainer.Nachname, TrainerLizenzenText(trainer.Lizenz));
    if (mitVerein)
        name += VereinsZusatz(trainer.Startrecht);
    return name.left(120);
}

QString KampfrichterAnzeigeName(const KampfrichterTyp& kampfrichter, bool mitVerein)
{
    QString name = AnzeigeName(kampfrichter.Vorname, kampfrichter.Nachname, GruppenText(kampfrichter.Gruppe));
    if (mitVerein)
        name += VereinsZusatz(kampfrichter.Startrecht);
    return name.left(80);
}

QString GruppenText(int gruppe)
{
    return ("Gruppe " + QString::number(gruppe)).left(10);
}

QString TrainerLizenzenText(Word lizenz)
{
    // Bit i of lizenz names entry i. Example: lizenz 5 (bits 0 and 2) gives "keine,
    // Schwimmtrainer-Assistent"; 0 gives an empty text and bits above 9 are ignored.
    static const char* const namen[] = {
        "keine",
        "Sporthelfer",
        "Schwimmtrainer-Assistent",
        "Schwimmtrainer",
        "Basismodul C-Lizenzen",
        "Trainer C Breitensport",
        "Trainer C Leistungssport",
        "Trainer B Breitensport",
        "Trainer B Leistungssport",
        "Trainer A Leistungssport",
    };
    QStringList teile;
    for (int bit = 0; bit < static_cast<int>(std::size(namen)); ++bit)
        if (lizenz & (1u << bit))
            teile << QString::fromLatin1(namen[bit]);
    return teile.join(", ");
}

bool HatMehrereVereine()
{
    return G().AnzahlStartrechte > 1;
}

QString NachnameAmDatum(const PersonenStammDatenTyp& person, Word tag)
{
    // Days before GeburtsnameGueltigBis use the birth name; from that day on, the current last
    // name.
    if (!person.Geburtsname.isEmpty() && tag < person.GeburtsnameGueltigBis)
        return person.Geburtsname.text();
    return person.Nachname.text();
}

// --- Entries and relay teams -----------------------------------------------------------------------

QString MeldungsNameText(const MeldungsTyp& meldung, const StreckenTyp& strecke, bool mitHandicap, bool mitJahrgang,
    bool mitGeschlecht, bool mitMannschaft)
{
    const PDatenTyp& d = meldung.Daten.Daten;
    QString text;
    // A personal name only for single-swimmer events (Counter 0 or 1) with both names set;
    // otherwise a team name or the plain name.
    if (strecke.Counter <= 1 && !d.Vorname.isEmpty() && !d.Nachname.isEmpty())
        text = AnzeigeName(d.Vorname, d.Nachname, mitJahrgang ? d.Jahrgang.text() : QString());
    else if (mitMannschaft)
        text = StaffelMannschaftsName(d, mitHandicap, mitGeschlecht);
    else
        text = NameVornameZuerst(d.Vorname, d.Nachname, false);
    return text.left(80);
}

QString StaffelMannschaftsName(const PDatenTyp& daten, bool mitHandicap, bool mitGeschlecht)
{
    QString name
        = (NameVornameZuerst(daten.Vorname, daten.Nachname, false) + KlassenTextMitHandicap(daten, mitHandicap, true))
              .left(40);
    if (mitGeschlecht)
        name += GeschlechtsKlammer(daten.Geschlecht);
    // Pads a shorter name with up to four blanks, never beyond 40 characters.
    return (name + "    ").left(40);
}

QString StaffelNameMitKlasse(const QString& name, const QString& von, const QString& bis, int geschlecht)
{
    QString n = name.left(23);
    // Cuts at the blank before the first "(" to drop a class suffix already in the name; max keeps
    // a "(" at position 0 from giving a negative length.
    const qsizetype klammer = n.indexOf(u'(');
    if (klammer >= 0)
        n.truncate(std::max<qsizetype>(klammer - 1, 0));
    QString v = von, b = bis;
    return (n + KlassenText(v, b, true) + GeschlechtsKlammer(geschlecht)).left(40);
}

bool IstMannschaftsName(const QString& text)
{
    // Looks only at the first 35 characters, in any case, anywhere in them.
    return Gross(text.left(35)).contains(QStringLiteral("MANNSCHAFT"));
}

QString MannschaftsNummerText(const QString& name)
{
    // The number is the text before the first ".", else before the first blank: "2. Mannschaft"
    // gives "2", "10 Mannschaft" gives "10"; no separator or a non-number gives "1".
    qsizetype ende = name.indexOf(u'.');
    if (ende < 0)
        ende = name.indexOf(u' ');
    if (ende < 0)
        return QStringLiteral("1");
    const QString nummer = name.left(ende);
    bool ok = false;
    nummer.toInt(&ok);
    return ok ? nummer.left(3) : QStringLiteral("1");
}

int MannschaftsNummer(const QString& name)
{
    return MannschaftsNummerText(name).toInt();
}

// --- Splitting and shortening ---------------------------------------------------------------------

QString VornameAusName(const QString& name)
{
    // "Meier, Anna" and "Anna Meier" both give "Anna"; a name without comma or blank is returned
    // whole here and by NachnameAusName.
    if (const qsizetype komma = name.indexOf(u','); komma >= 0)
        return name.mid(komma + 1).trimmed().left(23);
    if (const qsizetype blank = name.indexOf(u' '); blank >= 0)
        return name.left(blank).trimmed().left(23);
    return name.left(23);
}

QString NachnameAusName(const QString& name)
{
    if (const qsizetype komma = name.indexOf(u','); komma >= 0)
        return name.left(komma).trimmed().left(23);
    if (const qsizetype blank = name.indexOf(u' '); blank >= 0)
        return name.mid(blank + 1).trimmed().left(23);
    return name.left(23);
}

QString NameOhneKomma(const QString& name)
{
    const QString text = name.left(80).trimmed();
    const qsizetype komma = text.indexOf(u',');
    if (komma < 0)
        return text;
    // "Meier, Anna" gives "Anna Meier"; the part after the comma is limited to 25 characters.
    return (text.mid(komma + 1, 25) + ' ' + text.left(komma)).trimmed().left(80);
}

QString GekuerzterVorname(const QString& vornamen)
{
    const qsizetype blank = vornamen.indexOf(u' ');
    if (blank < 0)
        return vornamen.left(23);
    // Only the first blank splits: "Anna Maria Luise" gives "A. Maria Luise".
    return (vornamen.left(1) + ". " + vornamen.mid(blank + 1).trimmed()).left(23);
}

QString InitialeMitNachname(const QString& vorname, const QString& nachname)
{
    if (vorname.isEmpty())
        return nachname.left(30);
    return (vorname.left(1) + ". " + nachname).left(30);
}

// --- List columns ----------------------------------------------------------------------------------

NamensSpaltenTexte NamensSpalten(const QString& vorname, const QString& nachname)
{
    const NamensEinstellungen e = AktuelleNamensEinstellungen();
    const QString n = e.gross ? Gross(nachname) : nachname;
    NamensSpaltenTexte t;
    if (e.nachnameZuerst) {
        t.erste = n;
        t.zweite = vorname;
    } else {
        t.erste = vorname;
        t.zweite = n;
    }
    // The label joins both columns without a separator.
    t.beschriftung = t.erste + t.zweite;
    return t;
}

// --- Mail ------------------------------------------------------------------------------------------

QString MailAdresseMitName(const QString& name, const QString& adresse, int beziehung)
{
    // Without a name the bare address is returned.
    if (name.isEmpty())
        return adresse.left(110);
    QString angezeigt = name;
    if (beziehung == 1)
        angezeigt = "Mutter von " + name;
    else if (beziehung == 2)
        angezeigt = "Vater von " + name;
    // The cut comes before escaping, so backslashes can lengthen the name again.
    angezeigt = angezeigt.left(62);

    // The name becomes a quoted string of the mail header.
    QString zitiert;
    // Control characters are dropped and quote and backslash get a backslash, as a mail header's
    // quoted string needs: Anna "Ann" Meier becomes "Anna \"Ann\" Meier" <address>.
    for (const QChar c : angezeigt) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            continue;
        if (c == u'"' || c == u'\\')
            zitiert += u'\\';
        zitiert += c;
    }
    return ('"' + zitiert + "\" <" + adresse + '>').left(110);
}

QString MailAdresseDerPerson(const QString& vorname, const QString& nachname, const QString& adresse, int beziehung)
{
    return MailAdresseMitName(AnzeigeName(vorname, nachname), adresse, beziehung);
}

// --- Sorting ---------------------------------------------------------------------------------------

QString NamensSortierSchluessel(const QString& vorname, const QString& nachname)
{
    // The key follows the display order, so lists sort the way names are shown.
    return UmlauteUmschreiben(AnzeigeName(vorname, nachname));
}

int VergleicheOhneGrossKlein(const QString& a, const QString& b)
{
    // Both sides are put into capitals with the default locale before the locale-aware compare.
    return QString::localeAwareCompare(Gross(a), Gross(b));
}

void SortiereOhneGrossKlein(TextListe& liste)
{
    // Each text is put into capitals once instead of on every comparison; stable_sort keeps
    // entries that compare equal in their original order.
    struct Schluessel {
        QString gross;
        TextListenEintrag eintrag;
    };
    std::vector<Schluessel> s;
    s.reserve(static_cast<size_t>(liste.size()));
    for (const TextListenEintrag& e : liste)
        s.push_back({Gross(e.text), e});
    std::stable_sort(s.begin(), s.end(),
        [](const Schluessel& a, const Schluessel& b) { return QString::localeAwareCompare(a.gross, b.gross) < 0; });
    liste.clear();
    for (Schluessel& e : s)
        liste.append(std::move(e.eintrag));
}
