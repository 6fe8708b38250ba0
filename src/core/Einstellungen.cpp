/*
 * Reads and writes the program settings in an INI file. A flat list of entries, each tying a
 * section and key name to one field of the settings record, is built anew for every load and save
 * by the two Sammle functions; LeseSchluessel and SchreibeSchluessel walk it in the same order and
 * dispatch on the field's type. The mail list, the start-password hash and the mail password are
 * handled beside that list, the last one through the secret store. A load writes the file back
 * only when it had to remove an old login or password value.
 */
#include "core/Einstellungen.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <optional>

#include "core/Cp1252.h"
#include "core/DateiSchicht.h"
#include "core/Datum.h"
#include "core/EinstellungsSchluessel.h"
#include "core/Strecken.h"
#include "core/Global.h"
#include "core/IniDatei.h"
#include "core/VereinsKonfiguration.h"
#include "core/StartPasswort.h"

namespace {

// Merges the given lambdas into one callable with all their call operators, so std::visit picks
// the one matching the field's pointer type.
template <class... F> struct Besucher : F... {
    using F::operator()...;
};

// A negative hoechstwert means no limit; otherwise larger values are capped, so with hoechstwert
// 10 a read 12 becomes 10 while 7 stays 7. Values are never raised.
template <class T> T Begrenzt(T wert, int hoechstwert)
{
    return hoechstwert >= 0 && wert > static_cast<T>(hoechstwert) ? static_cast<T>(hoechstwert) : wert;
}

void LeseSchluessel(const TIniDatei& ini, const EinstellungsSchluessel& k)
{
    // The replacement key is used only when it is set and the main key is missing from the
    // section, so a file with both keys always uses the main one.
    const QString& schluessel = !k.ersatzSchluessel.isEmpty() && !ini.hatSchluessel(k.abschnitt, k.schluessel)
        ? k.ersatzSchluessel
        : k.schluessel;
    // The cast to the field type comes before Begrenzt, so for a Byte field a stored 300 first
    // becomes 44 and only then meets the cap.
    const auto zahl = [&] { return ini.leseZahl(k.abschnitt, schluessel, static_cast<int>(k.vorgabe)); };
    // Numbers go into Byte and Word fields with their low 8 or 16 bits.
    std::visit(Besucher {
                   [&](bool* f) { *f = ini.leseBool(k.abschnitt, schluessel, k.vorgabe != 0); },
                   [&](Byte* f) { *f = Begrenzt(static_cast<Byte>(zahl()), k.hoechstwert); },
                   [&](Word* f) { *f = Begrenzt(static_cast<Word>(zahl()), k.hoechstwert); },
                   [&](Integer* f) { *f = Begrenzt(static_cast<Integer>(zahl()), k.hoechstwert); },
                   [&](QString* f) {
                       *f = ini.leseText(k.abschnitt, schluessel);
                       // For texts a non-negative hoechstwert is a length limit: longer values are
                       // cut to that many characters.
                       if (k.hoechstwert >= 0)
                           f->truncate(k.hoechstwert);
                   },
               },
        k.feld);
}

void SchreibeSchluessel(TIniDatei& ini, const EinstellungsSchluessel& k)
{
    // Entries with the nurLesen flag are never written back; all others are written under the main
    // key, so a value read from the replacement key moves to the main key on the next save.
    if (k.nurLesen)
        return;
    std::visit(Besucher {
                   [&](bool* f) { ini.schreibeBool(k.abschnitt, k.schluessel, *f); },
                   [&](Byte* f) { ini.schreibeZahl(k.abschnitt, k.schluessel, *f); },
                   [&](Word* f) { ini.schreibeZahl(k.abschnitt, k.schluessel, *f); },
                   [&](Integer* f) { ini.schreibeZahl(k.abschnitt, k.schluessel, *f); },
                   [&](QString* f) { ini.schreibeText(k.abschnitt, k.schluessel, *f); },
               },
        k.feld);
}

// "Adresse1" to "Adresse<Anzahl>", in number order, empty entries skipped. Only keys present in the
// section are looked at, so a huge count in a damaged file costs nothing.
QStringList LeseMailliste(const TIniDatei& ini)
{
    // Addresses numbered above Anzahl are ignored, so entries left from a longer earlier list stay
    // unread.
    const int anzahl = ini.leseZahl("Mailliste", "Anzahl", 0);
    std::map<int, QString> eintraege;
    for (const QString& schluessel : ini.schluessel("Mailliste")) {
        if (!schluessel.startsWith("Adresse", Qt::CaseInsensitive))
            continue;
        const QString nummer = schluessel.mid(7);
        bool ok = false;
        const int n = nummer.toInt(&ok);
        // Only the plain decimal form counts: "Adresse01" or "Adresse+1" fail the round trip
        // through QString::number, and since the prefix match ignores case, a second key with the
        // same number loses to the first one found.
        if (!ok || n < 1 || n > anzahl || QString::number(n) != nummer || eintraege.count(n))
            continue;
        const QString adresse = ini.leseText("Mailliste", schluessel);
        // An empty address leaves a gap that the returned list closes.
        if (!adresse.isEmpty())
            eintraege[n] = adresse;
    }
    // The map yields the addresses in number order, so Adresse10 follows Adresse9 rather than
    // Adresse1.
    QStringList liste;
    for (const auto& [n, adresse] : eintraege)
        liste << adresse;
    return liste;
}

void SchreibeMailliste(TIniDatei& ini, const QStringList& liste)
{
    // Keys of a longer earlier list stay in the file; "Anzahl" keeps them from being read.
    ini.schreibeZahl("Mailliste", "Anzahl", static_cast<int>(liste.size()));
    // Numbering starts again at 1 on every save, so gaps seen on an earlier read are gone.
    for (qsizetype i = 0; i < liste.size(); ++i)
        ini.schreibeText("Mailliste", "Adresse" + QString::number(i + 1), liste[i]);
}

// Only the hash of the start password is kept. Anything else (the form of an older version, or a
// damaged value) cannot be checked: it reads as no start password and leaves the file.
bool LeseLogin(TIniDatei& ini, EinstellungsTyp& e)
{
    const QString wert = ini.leseText("Allgemein", "Login");
    // An empty value or a hash is taken as it is and the file stays unchanged (false); anything
    // else is cleared in the settings and in the file, and true tells LadeEinstellungen the file
    // must be saved.
    if (wert.isEmpty() || IstStartPasswortHash(wert)) {
        e.Login = wert;
        return false;
    }
    e.Login.clear();
    ini.schreibeText("Allgemein", "Login", QString());
    return true;
}

// The mail password lives in the secret store. An older file holds it as hexadecimal digits: it is
// moved into the store once and removed from the file.
bool LeseMailPasswort(TIniDatei& ini, EinstellungsTyp& e)
{
    IGeheimnisSpeicher& speicher = *G().geheimnisse;
    // The store's value comes first; an old value found in the file replaces it below.
    e.Passwort = speicher.lese(MailPasswortSchluessel);
    const QString alt = ini.leseText("E-Mail", "Passwort");
    if (alt.isEmpty())
        return false;
    bool ok = false;
    // The text is turned into bytes through Cp1252, hex-decoded, and decoded back through Cp1252,
    // so each hex pair becomes one character.
    const QString klartext = Cp1252::decode(AusHexText(Cp1252::encode(alt), &ok));
    if (ok && !klartext.isEmpty()) {
        e.Passwort = klartext;
        if (!speicher.schreibe(MailPasswortSchluessel, klartext))
            return false; // keep it in the file rather than lose it; the next save retries
    }
    // Also reached when the value is no valid hex or decodes to nothing: such a value is dropped
    // from the file and the password from the store is kept.
    ini.schreibeText("E-Mail", "Passwort", QString());
    return true;
}

void WaehleDrucker(EinstellungsTyp& e)
{
    // No list at all gives the message and keeps the stored name; an empty list keeps it without a
    // message.
    const std::optional<QStringList> namen = G().drucker->namen();
    if (!namen) {
        Meldungen().fehler("Es ist kein Standarddrucker installiert!");
        return;
    }
    if (namen->isEmpty())
        return;
    // A case-insensitive match takes the system's spelling of the name; with no match the first
    // printer of the list is chosen.
    for (const QString& name : *namen)
        if (name.compare(e.Druckertreiber, Qt::CaseInsensitive) == 0) {
            e.Druckertreiber = name;
            return;
        }
    e.Druckertreiber = namen->first();
}

void MeldeSchreibfehler(const QString& pfad)
{
    const QFileInfo info(pfad);
    // info.path() has no trailing slash, so one is added to give the folder form the file layer
    // uses; the current file is set before the message is shown.
    SetzeAktuelleDatei(info.path() + '/', info.fileName());
    Meldungen().fehler(QString("Schreiben in %1 nicht möglich").arg(QDir::toNativeSeparators(pfad)));
}

} // namespace

QString EinstellungsDateiPfad()
{
    return TIniDatei::findeDatei(G().DatenVerzeichnis, QString::fromLatin1(EinstellungsDateiName));
}

EinstellungsVorgaben AktuelleEinstellungsVorgaben()
{
    EinstellungsVorgaben v;
    const QDate heute = Heute();
    v.heute = TagesNummer(heute);
    v.jahresanfang = TagesNummer(QDate(heute.year(), 1, 1));
    v.jahr = heute.year();
    // Every club selected; Byte fields keep the low 8 bits.
    const int n = G().AnzahlStartrechte;
    // With 3 clubs (1 << 3) - 1 gives 7, the three lowest bits; from 8 clubs on all eight bits of
    // a Byte are set, and 0 clubs give 0.
    v.A = n >= 8 ? 0xFF : (1 << n) - 1;
    return v;
}

std::vector<EinstellungsSchluessel> EinstellungsSchluesselListe(EinstellungsTyp& e, const EinstellungsVorgaben& v)
{
    std::vector<EinstellungsSchluessel> liste;
    // The entries refer to fields of e, so the list is only usable while e lives; load and save
    // each build it anew and use it at once.
    liste.reserve(1024);
    EinstellungsSammler s(liste);
    SammleAllgemeineSchluessel(s, e, v);
    // General keys come before the list keys, and reading and writing walk this same order.
    SammleListenSchluessel(s, e, v);
    return liste;
}

void LadeEinstellungen()
{
    GlobalerZustand& g = G();
    EinstellungsTyp& e = *g.Einstellungen;
    TIniDatei ini(EinstellungsDateiPfad()); // missing or unreadable: every key has its default
    // The clubs come first: defaults of other keys depend on their number.
    LadeVereinsKonfiguration(ini);

    // The values passed along come from today's date and from the club count just loaded.
    for (const EinstellungsSchluessel& k : EinstellungsSchluesselListe(e, AktuelleEinstellungsVorgaben()))
        LeseSchluessel(ini, k);
    // With at most one club there is nothing to choose, so DefaultVerein is set to 0 whatever the
    // file says.
    if (g.AnzahlStartrechte <= 1)
        e.DefaultVerein = 0;
    WaehleDrucker(e);
    e.Mailliste = LeseMailliste(ini);
    bool bereinigt = LeseLogin(ini, e);
    // The call stands first in the expression so it runs even when the login was already cleaned;
    // with the operands the other way round, || would skip it.
    bereinigt = LeseMailPasswort(ini, e) || bereinigt;
    // The file is written back only when an old value had to be removed; otherwise it is not saved
    // here.
    if (bereinigt && !ini.speichern())
        MeldeSchreibfehler(ini.pfad());

    // Depends on BerechnungWertung, which has just been read.
    SetzePunkteBezeichnung();
}

bool SpeichereEinstellungen()
{
    GlobalerZustand& g = G();
    EinstellungsTyp& e = *g.Einstellungen;
    // The file is opened with its stored contents, so keys that no entry writes keep their values,
    // as the leftover mail addresses do.
    TIniDatei ini(EinstellungsDateiPfad());

    for (const EinstellungsSchluessel& k : EinstellungsSchluesselListe(e, AktuelleEinstellungsVorgaben()))
        SchreibeSchluessel(ini, k);
    // Only a hash ever reaches the file; the mail password key stays empty.
    ini.schreibeText("Allgemein", "Login", IstStartPasswortHash(e.Login) ? e.Login : QString());
    ini.schreibeText("E-Mail", "Passwort", QString());
    SchreibeMailliste(ini, e.Mailliste);
    SpeichereVereinsKonfiguration(ini);

    // The secret store is updated before the file is saved; an empty password removes its entry
    // instead.
    bool geheimGespeichert = true;
    if (e.Passwort.isEmpty())
        g.geheimnisse->loesche(MailPasswortSchluessel);
    else
        geheimGespeichert = g.geheimnisse->schreibe(MailPasswortSchluessel, e.Passwort);

    // A failed file write is reported first and ends the save, so a failed store write is then not
    // reported as well.
    if (!ini.speichern()) {
        MeldeSchreibfehler(ini.pfad());
        return false;
    }
    if (!geheimGespeichert) {
        Meldungen().fehler("Das Mail-Passwort konnte nicht gespeichert werden!");
        return false;
    }
    return true;
}

QByteArray AlsHexText(const QByteArray& text)
{
    // Two upper-case hex digits per byte: "A" becomes "41".
    return text.toHex().toUpper();
}

QByteArray AusHexText(const QByteArray& hex, bool* ok)
{
    if (ok)
        *ok = true;
    // Empty or odd-length input returns an empty result with *ok still true; only a pair with a
    // non-hex digit sets it false.
    if (hex.isEmpty() || hex.size() % 2 != 0)
        return {};
    QByteArray ergebnis;
    ergebnis.reserve(hex.size() / 2);
    for (qsizetype i = 0; i < hex.size(); i += 2) {
        bool gueltig = false;
        // Each pair gives a value from 0 to 255, stored as one byte.
        const int wert = HexWert(hex.mid(i, 2), &gueltig);
        if (!gueltig) {
            if (ok)
                *ok = false; // "Keine Hex-Nummer"
            return {};
        }
        ergebnis += static_cast<char>(wert);
    }
    return ergebnis;
}

int HexWert(const QByteArray& text, bool* ok)
{
    // Any number of digits is read; more than eight wrap around in the 32-bit value, and an empty
    // text gives 0 with *ok true. "1F" gives 1·16 + 15 = 31.
    quint32 wert = 0;
    for (const char c : text) {
        int ziffer = -1;
        if (c >= '0' && c <= '9')
            ziffer = c - '0';
        else if (c >= 'A' && c <= 'F')
            ziffer = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            ziffer = c - 'a' + 10;
        if (ziffer < 0) {
            if (ok)
                *ok = false;
            return 0;
        }
        wert = wert * 16 + static_cast<quint32>(ziffer);
    }
    if (ok)
        *ok = true;
    return static_cast<int>(wert);
}

namespace {
// A blank and the sex word for men and women; nothing for the Masters team championship.
QString GeschlechtsZusatz(int i)
{
    return i == 1 || i == 2 ? ' ' + GeschlechtsName(i) : QString();
}
QString RekordArtWort(int r)
{
    return r == 0 ? QStringLiteral("Vereinsrekorde") : r == 1 ? QStringLiteral("Altersklassenrekorde") : QString();
}
} // namespace

QString PausenVorgabenSchluessel(int i)
{
    // With index 0 the key is plain "MitPausenVorgaben".
    return "MitPausenVorgaben" + GeschlechtsZusatz(i);
}

QString PauseSchluessel(const QString& strecke, int i)
{
    // Only the first four characters of the distance text count: "1500" gives "Pause1500m"
    // followed by the suffix.
    return "Pause" + strecke.left(4) + 'm' + GeschlechtsZusatz(i);
}

QString UeberarbeitungSchluessel(int r, int s)
{
    // s is zero-based while GeschlechtsName takes s + 1; an r other than 0 or 1 leaves the record
    // word out.
    return "Überarbeitung" + RekordArtWort(r) + GeschlechtsName(s + 1);
}

QString StaffelUeberarbeitungSchluessel(int s)
{
    return "StaffelÜberarbeitung" + GeschlechtsName(s + 1);
}

QString BestzeitenUeberarbeitungSchluessel(int s)
{
    return "BestzeitenÜberarbeitung" + GeschlechtsName(s + 1);
}

void SetzePunkteBezeichnung()
{
    static const char* const Verfahren[] = {"WA", "Masters", "DBS"};
    const Byte art = G().Einstellungen->BerechnungWertung;
    QString text;
    // Values 0 to 2 pick a method name, 3 the stored points, anything higher an empty label; the
    // result is cut to 25 characters.
    if (art < 3)
        text = QString::fromLatin1(Verfahren[art]) + "-Punkte";
    else if (art == 3)
        text = QStringLiteral("gespeicherte Punkte");
    G().PunkteBezeichnung = text.left(25);
}

void SammleAllgemeineSchluessel(EinstellungsSammler& s, EinstellungsTyp& e, const EinstellungsVorgaben& v)
{
    // Each abschnitt call sets the section of the keys that follow, so one key name can appear in
    // two sections, as Sortierung, Berechnungsart and Stammvereine do.
    s.abschnitt("Allgemein");
    s.feld("Logik", e.Logik, true);
    s.feld("Protokoll", e.Protokoll);
    s.feld("Auch25mStrecken", e.Auch25er);
    s.feld("NurBestzeiten", e.NurBestzeiten);
    s.feld("AuchDivers", e.AuchDivers);
    s.feld("TrainingszeitenAngleichen", e.TrainingszeitenAngleichen, true);
    s.feld("Mitgliederverwaltung", e.MitgliederVerwaltung);
    s.feld("OpenWater", e.AuchOpenWater);
    s.feld("Handicapped", e.Handicapped);
    // The entry's hoechstwert makes LeseSchluessel cap the read number at 10.
    s.feld("Standardausgabe", e.StandardAusgabe).hoechstwert = 10;
    s.feld("Streckenbezeichnungen", e.StreckenBezeichnungen);
    s.feld("BildAnpassen", e.Anpassen);
    s.feld("Dateifilter", e.DateiFilter, 2);
    s.feld("BildDatei", e.BildDatei);
    s.feld("Zeitraum", e.ZeitraumIstSaison, true);
    s.feld("DefaultVerein", e.DefaultVerein);
    s.feld("FehlerMeldungAnzeigen", e.FehlerMeldungenAnzeigen, true);
    s.feld("ZwischenzeitenVerwalten", e.ZwischenzeitenVerwalten);
    s.feld("ZwischenzeitenInBestzeiten", e.ZwischenzeitenInBestzeiten);
    s.feld("ZwischenzeitenInRekorden", e.ZwischenzeitenInRekorden);
    s.feld("ZwischenzeitenAlsNachweis", e.ZwischenzeitenAlsNachweis);
    s.feld("AusgabeVerzeichnis", e.AusgabeVerzeichnis);
    s.feld("UpdateTestDatum", e.NaechstesUpdateTestDatum, v.heute);
    s.feld("VereinfachteWettkaempfeRangliste", e.VereinfachteWettkaempfeRanglisteZulaessig);
    s.feld("VereinfachteWettkaempfeRekorde", e.VereinfachteWettkaempfeRekordeZulaessig);
    s.feld("RekordeNurDurchDeutscheAktive", e.RekordeNurDurchDeutscheAktive);

    s.abschnitt("Namen");
    s.feld("Sortierung", e.SortierungNachname, true);
    s.feld("NameMitKomma", e.MitKomma, true);
    s.feld("NachnameInGrossbuchstaben", e.Grossbuchstaben);
    s.feld("Staffelbezeichnungen", e.Staffelbezeichnungen, true);

    s.abschnitt("Abfragen");
    s.feld("Schliessen", e.AbfrageSchliessen);
    s.feld("Abbrechen", e.AbfrageAbbrechen, true);
    s.feld("Löschen", e.AbfrageLoeschen, true);

    s.abschnitt("Eingaben");
    s.feld("MitReturn", e.MitReturn);
    s.feld("EingabeDialogOffen", e.DialogOffenLassen, true);
    s.feld("Listeneinträge", e.ListenEintraege, 20);
    s.feld("HaekchenMarkieren", e.HaekchenMarkieren, true);
    s.feld("EingabeDialogValid", e.EingabeShowValid, true);
    s.feld("AusgabeDialogValid", e.AusgabeShowValid, true);
    s.feld("ZeilenFärben", e.ZeilenEinfaerben, true);

    s.abschnitt("Drucker");
    s.feld("Name", e.Druckertreiber);
    s.feld("ListenMitRahmen", e.NamenListenRahmen);
    s.feld("Hintergrundbild", e.Hintergrundbild);
    s.feld("AusgabeHintergrundbild", e.HintergrundbildArt);

    s.abschnitt("Kalender");
    s.feld("Geburtstage", e.KalenderGeburtstage, true);
    s.feld("Inaktive", e.KalenderInaktive);
    s.feld("Meldeschluss", e.KalenderMeldeschluss, true);
    s.feld("Veranstaltungstag", e.KalenderVeranstaltungstag, true);
    s.feld("Kampfrichter", e.KalenderKampfrichter, true);
    s.feld("Trainer", e.KalenderTrainer, true);
    s.feld("TageVorher", e.KalenderTageVorher, 10);
    s.feld("TageNachher", e.KalenderTageNachher, 10);
    s.feld("KalenderStarten", e.StartKalender);
    s.feld("AlteLoeschen", e.KalenderAlteEintraegeLoeschen);
    s.feld("Sportgesundheit", e.KalenderSportgesundheit);
    s.feld("TrainerLizenzen", e.KalenderTrainerLizenzen);
    s.feld("Rettungsfaehigkeiten", e.KalenderRettungsfaehigkeiten);
    s.feld("Fuehrungszeugnisse", e.KalenderFuehrungszeugnisse);
    s.feld("KampfrichterLizenzen", e.KalenderKampfrichterLizenzen);
    s.feld("ErsteHilfe", e.KalenderErsteHilfe);
    s.feld("abgelaufeneSportgesundheit", e.KalenderAbgelaufeneSportgesundheit);
    s.feld("abgelaufeneTrainerLizenzen", e.KalenderAbgelaufeneTrainerLizenzen);
    s.feld("abgelaufeneRettungsfaehigkeiten", e.KalenderAbgelaufeneRettungsfaehigkeiten);
    s.feld("abgelaufeneFuehrungszeugnisse", e.KalenderAbgelaufeneFuehrungszeugnisse);
    s.feld("abgelaufeneErsteHilfe", e.KalenderAbgelaufeneErsteHilfe);
    s.feld("abgelaufeneKampfrichterLizenzen", e.KalenderAbgelaufeneKampfrichterLizenzen);
    s.feld("fehlendeSportgesundheit", e.KalenderFehlendeSportgesundheit);
    s.feld("fehlendeTrainerLizenzen", e.KalenderFehlendeTrainerLizenzen);
    s.feld("fehlendeRettungsfaehigkeiten", e.KalenderFehlendeRettungsfaehigkeiten);
    s.feld("fehlendeFuehrungszeugnisse", e.KalenderFehlendeFuehrungszeugnisse);
    s.feld("fehlendeErsteHilfe", e.KalenderFehlendeErsteHilfe);
    s.feld("fehlendeKampfrichterLizenzen", e.KalenderFehlendeKampfrichterLizenzen);
    s.feld("MailsMitTextGenerieren", e.KalenderMailsMitTextGenerieren, true);
    // v.A selects every club, as for the other Stammvereine keys.
    s.feld("KalenderStammvereine", e.KalenderStammvereine, v.A);

    s.abschnitt("E-Mail");
    s.feld("Servername", e.Servername);
    s.feld("Serverport", e.Serverport);
    s.feld("Username", e.Username);
    s.feld("TLS", e.TLS);
    s.feld("KopieAnEigeneAdresse", e.KopieAnEigeneAdresse);
    s.feld("NurMailImEmpfaenger", e.NurMailImEmpfaenger);
    s.feld("Empfangsbestaetigung", e.Empfangsbestaetigung);
    s.feld("BCCEmpfänger", e.BCCEmpfaenger);
    s.feld("Signaturdatei", e.SignaturDatei);

    s.abschnitt("Backup");
    s.feld("Automatisch", e.Backup);
    s.feld("Pfad", e.BackupPfad);
    s.feld("Intervall", e.BackupIntervall, 7);
    s.feld("Datum", e.BackupDatum, v.heute);

    s.abschnitt("HTML");
    s.feld("CSSDatei", e.CSSDatei);
    s.feld("AlsInclude", e.HTMLAlsInclude);
    s.feld("Zentriert", e.HTMLZentriert);

    s.abschnitt("Meldungen");
    s.feld("MeldedateiGezippt", e.MeldeDateiGezippt, true);
    s.feld("MeldedateiLenex3", e.IstLenexDateiDrei, true);
    s.feld("MeldungsStatistiken", e.MeldungsStatistiken, true);
    s.feld("MeldungenAlsPDF", e.MeldedateienAlsPDF, true);
    s.feld("MeldungsversandAnzeigen", e.MeldungsversandAnzeigen, true);
    s.feld("Zwischenzeiten", e.ZwischenzeitenBeiMeldungen);
    s.feld("MitSportgesundheit", e.MitSportgesundheit);
    s.feld("Serienbrief", e.SerienbriefOptionen);
    s.feld("SerienbriefInklusiveStaffelmeldungen", e.SerienbriefInklusiveStaffelmeldungen);
    s.feld("UnterschriftenDatei", e.UnterschriftenDatei);
    s.feld("KontrolleVorDemMailversand", e.KontrolleVorDemMailversand, 7);
    s.feld("TechnikuebungenZaehlenFuerStartsProTag", e.TechnikuebungenZaehlenFuerStartsProTag, true);
    s.feld("NurTeilnehmendeAktiveInStaffelOptimierung", e.NurTeilnehmendeAktiveInStaffelOptimierung);
    s.feld("MailAnTeilnehmendeAktive", e.MailAnTeilnehmendeAktiveAn);
    s.feld("AnAlleMöglichenMailAdressen", e.AnAlleMoeglichenMailAdressen);
    s.feld("Meldungsdateien", e.Meldungsdateien, 7);
    s.feld("AnzahlAlternativeStaffelaufstellungen", e.AnzahlAlternativeStaffelaufstellungen, 10);
    s.feld("MeldezeitenFormularMitStaffeln", e.MeldezeitenFormularMitStaffeln);
    s.feld("MannschaftMeldungen", e.MannschaftMeldungen);
    // Entries with the nurLesen flag are only read; SchreibeSchluessel leaves their keys in the
    // file as they are.
    s.nurLesen("Stammvereine", e.MeldungenStammvereine, v.A);

    s.abschnitt("Export");
    s.nurLesen("AktivePerMailVersenden", e.AktivePerMailVersenden, true);
    s.nurLesen("MeldungenPerMailVersenden", e.MeldungenPerMailVersenden, true);

    s.abschnitt("Auswertung");
    s.feld("JBZDrucken", e.JBZDrucken);
    s.feld("AKRDrucken", e.AKRDrucken, true);
    s.feld("ÜbernahmeStarten", e.AuswertungUebernehmen, true);
    s.feld("Berechnungsart", e.BerechnungWertung);
    s.feld("Statistikplatz", e.StatistikPlatz, 999);
    s.feld("Reaktionszeiten", e.MitReaktionszeiten, true);
    s.feld("RekordeSG", e.RekordeFuerSG, true);
    s.feld("Masterstabelle", e.MastersTabelleBahn);
    s.feld("VorschlagWertungsklassen", e.VorschlagWertungsklassen, 3);
    s.feld("VorschlagStatus", e.VorschlagStatus);
    s.feld("VorschlagGeschlecht", e.VorschlagGeschlecht, 3);
    s.feld("VorschlagErgebnisse", e.VorschlagErgebnisse, 3);
    s.feld("WertungsklassenStatistik", e.StatistikWertungsklassen, 3);
    s.feld("Wertungsklassen", e.ErgebnisseWertungsklassen, 3);
    s.feld("Stammvereine", e.ErgebnisseStammvereine, v.A);

    s.abschnitt("Bestenliste");
    s.feld("Berechnungsart", e.BerechnungBestzeiten);
    s.feld("MitPunkten", e.RanglisteMitPunkten, true);
    s.feld("Rangliste", e.Rangliste);
    s.feld("Ranglistenplatz", e.RanglistePlatz, 999);
    // Strecken1 to Strecken27 fill RanglistenStrecken[1] to [27]; index 0 is not read here.
    for (int n = 1; n <= 27; ++n)
        s.feld("Strecken" + QString::number(n), e.RanglistenStrecken[n]);
    s.feld("Geschlecht", e.RanglisteGeschlecht, 3);
    s.feld("Bahn", e.RanglisteBahn, 3);
    s.feld("Zeitbezug", e.RanglisteZeitbezug);
    s.feld("Sortierung", e.RanglisteSortierung);
    s.feld("MitRekord", e.RanglisteMitRekord, true);
    s.feld("NeueSeite", e.RanglisteNeueSeite);
    s.feld("Art", e.RanglisteArt);
    s.feld("Kombiniert", e.RanglisteKombiniert);
    s.feld("MitAlter", e.RanglisteMitAlter);

    s.abschnitt("DruckVorschau");
    // Each of the four preview keys exists once for portrait (Hoch) and once for landscape (Quer),
    // held at index 0 and 1.
    const char* ausrichtung[] = {"Hoch", "Quer"};
    for (int o = 0; o < 2; ++o) {
        s.nurLesen(QStringLiteral("Breite") + ausrichtung[o], e.PreviewThumbnailBreite[o], 150);
        s.nurLesen(QStringLiteral("ThumbnailZoom") + ausrichtung[o], e.PreviewThumbnailZoom[o], 10);
        s.nurLesen(QStringLiteral("Zoom") + ausrichtung[o], e.PreviewZoom[o], 100);
        s.nurLesen(QStringLiteral("ZoomState") + ausrichtung[o], e.PreviewZoomState[o]);
    }
}
