/*
 * Lists of numbered records (teams, coaches, judges, exclusion intervals, memberships, training
 * times, sent mails, own lists and their entries), with the shared lookups, comparators for
 * sorting and small text helpers. Each Laden reads a file whose name is a fixed stem plus an
 * ending. Most Speichern write to G().DatenVerzeichnis whatever folder the list was read from.
 * TIDList finds entries by ID or by case-blind text and proposes the next ID. Its subclasses
 * supply the file name, the display text and their own ID rules.
 */
#include "core/IDListen.h"

#include <QLocale>
#include <set>

#include "core/Global.h"
#include "core/Namen.h"
#include "core/Texte.h"

namespace {

// Upper-cases with the default QLocale. Every case-blind match in this file goes through here, so
// matches follow that locale's rules.
QString Gross(const QString& s) { return QLocale().toUpper(s); }

// First name, blank, last name without capitals (the list's display text).
QString VornameZuerst(const QString& vorname, const QString& nachname)
{
    return NameVornameZuerst(vorname, nachname, false);
}

// Last name, comma, blank, first name without capitals (the sort key of coach and judge lists).
QString NachnameZuerst(const QString& vorname, const QString& nachname)
{
    return NameNachnameZuerst(vorname, nachname, false, true);
}

// By value: the fields of the packed records may sit at odd addresses.
template <class T>
int VergleicheWerte(T a, T b)
{
    // Needs only operator<. For example a=3, b=5 gives -1, and equal values give 0.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Both names become "last, first" keys without capitals, pass through UmlauteUmschreiben and are
// compared ignoring case. The sign follows QString::compare.
int VergleicheNamenSortiert(const QString& va, const QString& na, const QString& vb, const QString& nb)
{
    return QString::compare(UmlauteUmschreiben(NachnameZuerst(va, na)), UmlauteUmschreiben(NachnameZuerst(vb, nb)),
                            Qt::CaseInsensitive);
}

// AktivenID 0 returns null without a table lookup. A number missing from Personentabelle also
// gives null, so every caller below must handle it.
const PersonenStammDatenTyp* PersonZuAusschluss(const AusschlussIntervallTyp& a)
{
    if (a.AktivenID == 0)
        return nullptr;
    const PersonenGesamtTyp* p = PersonAusTabelle(G().Personentabelle, a.AktivenID);
    return p ? &p->Person : nullptr;
}

} // namespace

// Equality after locale upper-casing on both sides.
bool GleichOhneGrossKlein(const QString& a, const QString& b) { return Gross(a) == Gross(b); }

// ---------------------------------------------------------------------------------------------

QString TIDList::ExtraData(int) const { return {}; }

// The argument is ignored. The result is the highest ID other than 65535, plus one, and gaps are
// never reused. For example IDs 3, 7 and 65535 give 8, and an empty list gives 1.
Word TIDList::NextID(Word) const
{
    Word hoechste = 0;
    for (int i = 0; i < Count(); ++i) {
        const Word id = ID(i);
        if (id != 65535 && id > hoechste)
            hoechste = id;
    }
    return static_cast<Word>(hoechste + 1);
}

// Linear scan returning the first position with that ID, or -1.
int TIDList::IndexOfID(Word id) const
{
    for (int i = 0; i < Count(); ++i)
        if (ID(i) == id)
            return i;
    return -1;
}

// Compares upper-cased display texts and returns the first match, or -1.
int TIDList::IndexOfData(const QString& text) const
{
    const QString gesucht = Gross(text);
    for (int i = 0; i < Count(); ++i)
        if (Gross(Data(i)) == gesucht)
            return i;
    return -1;
}

// With the empty ExtraData above, an empty search text matches position 0 of any non-empty list,
// and every other text finds nothing.
int TIDList::IndexOfExtraData(const QString& text) const
{
    const QString gesucht = Gross(text);
    for (int i = 0; i < Count(); ++i)
        if (Gross(ExtraData(i)) == gesucht)
            return i;
    return -1;
}

// Returns the smallest free ID from 1, filling gaps: IDs 1, 2 and 4 give 3. If 1..65534 are all
// taken it returns 65535 without checking it.
Word TRestrictedIDList::NextID(Word) const
{
    std::set<Word> vergeben;
    for (int i = 0; i < Count(); ++i)
        vergeben.insert(ID(i));
    Word n = 1;
    while (n < 65535 && vergeben.count(n))
        ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------

bool TMannschaftenList::Laden(const QString& endung, const QString& ordner)
{
    // Reads from the given folder, but Speichern below always writes to the data folder.
    return LadeDatei(ordner, "Mannschaften" + endung);
}

SpeicherErgebnis TMannschaftenList::Speichern(const QString& endung) const
{
    return SpeichereDatei(G().DatenVerzeichnis, "Mannschaften", endung);
}

// Fills all MaxMannschaften slots. The index is the position in the list, not the team ID. Slots
// past Count(), and unknown property numbers, stay false.
void TMannschaftenList::GetEigenschaft(int eigenschaft, MannschaftsArray& flags) const
{
    for (int n = 0; n < MaxMannschaften; ++n) {
        bool wert = false;
        if (n < Count()) {
            const MannschaftsTyp& m = (*this)[n];
            switch (eigenschaft) {
            case EigenschaftAnzeigen: wert = m.Anzeigen; break;
            case EigenschaftMelden: wert = m.Melden; break;
            case EigenschaftVorausgewaehlt: wert = m.Vorausgewaehlt; break;
            default: break;
            }
        }
        flags[static_cast<size_t>(n)] = wert;
    }
}

// 0 means no team. The ID lookup runs only for numbers up to Count(), so any other number reads as
// "?", as does an ID not found.
QString TMannschaftenList::GetMannschaftsString(Byte nr) const
{
    if (nr == 0)
        return QStringLiteral("ohne Zuordnung");
    if (nr <= Count())
        if (const MannschaftsTyp* m = FindID(nr))
            return m->Bezeichnung.text();
    return QStringLiteral("?");
}

bool TTrainerList::Laden(const QString& endung, const QString& ordner) { return LadeDatei(ordner, "Trainer" + endung); }

SpeicherErgebnis TTrainerList::Speichern(const QString& endung) const
{
    return SpeichereDatei(G().DatenVerzeichnis, "Trainer", endung);
}

// The display text that IndexOfData compares against.
QString TTrainerList::DataVon(const TrainerTyp& t) const { return VornameZuerst(t.Vorname, t.Nachname); }

bool TKampfrichterList::Laden(const QString& endung, const QString& ordner)
{
    return LadeDatei(ordner, "Kampfrichter" + endung);
}

SpeicherErgebnis TKampfrichterList::Speichern(const QString& endung) const
{
    return SpeichereDatei(G().DatenVerzeichnis, "Kampfrichter", endung);
}

QString TKampfrichterList::DataVon(const KampfrichterTyp& k) const { return VornameZuerst(k.Vorname, k.Nachname); }

// A placeholder judge "N. N." in group 1, owned by the caller. TIDList::NextID skips 65535, so
// this number never raises the next proposed ID.
std::unique_ptr<KampfrichterTyp> TKampfrichterList::GetNNKampfrichter()
{
    auto k = std::make_unique<KampfrichterTyp>(NullRecord<KampfrichterTyp>());
    k->Vorname.setText("N.");
    k->Nachname.setText("N.");
    k->Nr = 65535;
    k->Gruppe = 1;
    return k;
}

bool TAusschlussIntervalleList::Laden(const QString& endung, const QString& ordner)
{
    // AktuellerDateiname is saved and put back around the load. Whatever name the load leaves
    // there does not reach the caller.
    const QString vorher = G().AktuellerDateiname;
    const bool ok = LadeDatei(ordner, "AusschlussIntervalle" + endung);
    G().AktuellerDateiname = vorher;
    return ok;
}

// Unlike most lists here, it writes to the folder given, not to the data folder.
SpeicherErgebnis TAusschlussIntervalleList::Speichern(const QString& endung, const QString& ordner) const
{
    return SpeichereDatei(ordner, "AusschlussIntervalle", endung);
}

// Both ends of an interval count: Beginn 100, Ende 105 and tag 105 give true. Any matching
// interval of the person suffices.
bool TAusschlussIntervalleList::IstAktiverAmDatumAusgeschlossen(Word aktivenID, Word tag) const
{
    for (const auto& a : Eintraege())
        if (a->AktivenID == aktivenID && a->Beginn <= tag && tag <= a->Ende)
            return true;
    return false;
}

// Walks backwards, so deleting position i does not shift the positions still to visit. Removes
// every interval of that person and reports whether any went.
bool TAusschlussIntervalleList::PersonLoeschen(Word aktivenID)
{
    bool geloescht = false;
    for (int i = Count() - 1; i >= 0; --i)
        if ((*this)[i].AktivenID == aktivenID) {
            Delete(i);
            geloescht = true;
        }
    return geloescht;
}

QString TAusschlussIntervalleList::DataVon(const AusschlussIntervallTyp& a) const { return AktivenNameZuAusschluss(a); }

// Empty text when the interval has no person or the person is not in the table.
QString AktivenNameZuAusschluss(const AusschlussIntervallTyp& a)
{
    const PersonenStammDatenTyp* p = PersonZuAusschluss(a);
    return p ? AnzeigeName(p->Vorname, p->Nachname, p->Jahrgang) : QString();
}

QString NachnameZuAusschluss(const AusschlussIntervallTyp& a)
{
    const PersonenStammDatenTyp* p = PersonZuAusschluss(a);
    return p ? p->Nachname.text() : QString();
}

QString VornameZuAusschluss(const AusschlussIntervallTyp& a)
{
    const PersonenStammDatenTyp* p = PersonZuAusschluss(a);
    return p ? p->Vorname.text() : QString();
}

// Without a person it falls back to start right 1, the first club of the start community.
Byte StartrechtZuAusschluss(const AusschlussIntervallTyp& a)
{
    const PersonenStammDatenTyp* p = PersonZuAusschluss(a);
    return p ? p->Startrecht : Byte(1);
}

// Needs a judge number, a group and a licence number. Any one missing blocks the code.
bool IstQRCodeErzeugbar(const KampfrichterTyp& k) { return k.Nr != 0 && k.Gruppe != 0 && !k.LizenzNr.isEmpty(); }

Byte AnzahlAnwesendeAbschnitte(const KampfrichterAbschnitteTyp& k)
{
    Byte n = 0;
    for (const auto& a : k.Abschnitte)
        if (a.Anwesend)
            ++n;
    return n;
}

// Codes are 1-based. 0 and anything above AnzahlEinsatzwuensche give an empty text.
QString EinsatzwunschCode(Byte einsatzwunsch)
{
    static const char* const codes[AnzahlEinsatzwuensche] = {"AUS", "PKF", "RZN", "SCH", "SR",  "SP",
                                                             "STA", "WR",  "WRO", "ZN",  "ZNO", "ZR",
                                                             "ZRO", "STO", "ASCH", "SIB", "SAUF", "VER"};
    if (einsatzwunsch < 1 || einsatzwunsch > AnzahlEinsatzwuensche)
        return {};
    return QString::fromLatin1(codes[einsatzwunsch - 1]);
}

// Distinct codes in section order, joined by commas without blanks. Wishes 2, 2 and 5 give
// "PKF,SR". Unknown wishes are left out.
QString EinsatzwunschText(const KampfrichterAbschnitteTyp& k)
{
    QStringList codes;
    for (const auto& a : k.Abschnitte) {
        const QString code = EinsatzwunschCode(a.Einsatzwunsch);
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    return codes.join(',');
}

int VergleicheTrainerNamen(const TrainerTyp& a, const TrainerTyp& b)
{
    return VergleicheNamenSortiert(a.Vorname, a.Nachname, b.Vorname, b.Nachname);
}

int VergleicheKampfrichterNamen(const KampfrichterTyp& a, const KampfrichterTyp& b)
{
    return VergleicheNamenSortiert(a.Vorname, a.Nachname, b.Vorname, b.Nachname);
}

// The arguments are swapped, so the higher Lizenz value sorts first.
int VergleicheTrainerLizenz(const TrainerTyp& a, const TrainerTyp& b) { return VergleicheWerte<Word>(b.Lizenz, a.Lizenz); }

// Plain case-blind text order, without the umlaut rewriting used for names.
int VergleicheTrainerLizenzNr(const TrainerTyp& a, const TrainerTyp& b)
{
    return QString::compare(a.LizenzNr.text(), b.LizenzNr.text(), Qt::CaseInsensitive);
}

int VergleicheKampfrichterLizenzNr(const KampfrichterTyp& a, const KampfrichterTyp& b)
{
    return QString::compare(a.LizenzNr.text(), b.LizenzNr.text(), Qt::CaseInsensitive);
}

int VergleicheTrainerLizenzDatum(const TrainerTyp& a, const TrainerTyp& b)
{
    // Compares the stored day numbers, so earlier dates sort first.
    return VergleicheWerte<Word>(a.LizenzDatum, b.LizenzDatum);
}

int VergleicheKampfrichterLizenzDatum(const KampfrichterTyp& a, const KampfrichterTyp& b)
{
    return VergleicheWerte<Word>(a.LizenzDatum, b.LizenzDatum);
}

int VergleicheTrainerRettungsfaehigkeitDatum(const TrainerTyp& a, const TrainerTyp& b)
{
    return VergleicheWerte<Word>(a.RettungsfaehigkeitDatum, b.RettungsfaehigkeitDatum);
}

int VergleicheTrainerFuehrungszeugnisDatum(const TrainerTyp& a, const TrainerTyp& b)
{
    return VergleicheWerte<Word>(a.FuehrungszeugnisDatum, b.FuehrungszeugnisDatum);
}

int VergleicheTrainerErsteHilfeDatum(const TrainerTyp& a, const TrainerTyp& b)
{
    return VergleicheWerte<Word>(a.ErsteHilfeDatum, b.ErsteHilfeDatum);
}

int VergleicheKampfrichterGruppe(const KampfrichterTyp& a, const KampfrichterTyp& b)
{
    return VergleicheWerte<Byte>(a.Gruppe, b.Gruppe);
}

// ---------------------------------------------------------------------------------------------

bool TMitgliedschaftenList::Laden(const QString& endung, const QString& ordner)
{
    return LadeDatei(ordner, "Mitgliedschaften" + endung);
}

SpeicherErgebnis TMitgliedschaftenList::Speichern(const QString& endung) const
{
    return SpeichereDatei(G().DatenVerzeichnis, "Mitgliedschaften", endung);
}

// 0 means no membership; an ID not found gives "?".
QString TMitgliedschaftenList::GetMitgliedschaftString(Word id) const
{
    if (id == 0)
        return QStringLiteral("ohne Zuordnung");
    const MitgliedschaftsTyp* m = FindID(id);
    return m ? m->Bezeichnung.text() : QStringLiteral("?");
}

// 0 gives the text of a zero amount, and an unknown ID gives "?" instead of an amount.
QString TMitgliedschaftenList::GetBeitrag(Word id) const
{
    if (id == 0)
        return BetragAlsText(0, 0);
    const MitgliedschaftsTyp* m = FindID(id);
    return m ? BetragAlsText(m->Beitrag, 0) : QStringLiteral("?");
}

QString TrainingsArtText(Byte art)
{
    switch (art) {
    case 1: return QStringLiteral("Wassertraining");
    case 2: return QStringLiteral("Krafttraining");
    case 3: return QStringLiteral("Trockentraining");
    default: return {};
    }
}

QString WochentagKurz(Byte wochentag)
{
    static const char* const tage[7] = {"Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa.", "So."};
    // 1 is Monday and 7 Sunday; any other value gives an empty text.
    return wochentag >= 1 && wochentag <= 7 ? QString::fromLatin1(tage[wochentag - 1]) : QString();
}

// Maps weekday 1..7 and slot 1..10 to 0..69. For example weekday 3, slot 2 gives 2*10+1 = 21. -1
// for anything out of range, which the callers skip.
int TrainingsFlagIndex(const TrainingszeitTyp& t)
{
    if (t.Wochentag < 1 || t.Wochentag > 7 || t.Index < 1 || t.Index > 10)
        return -1;
    return (t.Wochentag - 1) * 10 + (t.Index - 1);
}

bool TTrainingszeitenList::Laden(const QString& endung)
{
    return LadeDatei(G().DatenVerzeichnis, "Trainingszeiten" + endung);
}

SpeicherErgebnis TTrainingszeitenList::Speichern(const QString& endung) const
{
    return SpeichereDatei(G().DatenVerzeichnis, "Trainingszeiten", endung);
}

QString TTrainingszeitenList::DataVon(const TrainingszeitTyp& t) const
{
    return QString::number(t.Wochentag) + t.Beginn.text();
}

// Returns the Index of the first entry, in list order, whose Beginn is byte-wise later. If none is
// later it returns Count()+1. Times order correctly only when written in one fixed-width form.
Byte TTrainingszeitenList::SucheNeuenIndex(const TrainingszeitTyp& slot) const
{
    for (const auto& t : Eintraege())
        if (VergleicheStr(t->Beginn, slot.Beginn) > 0)
            return t->Index;
    return static_cast<Byte>(Count() + 1);
}

// Shifts the Index of every entry at or above ab by offset. The entry at slot is recognised by
// address and left alone.
void TTrainingszeitenList::UpdateIndex(const TrainingszeitTyp* slot, int offset, int ab)
{
    for (const auto& t : Eintraege())
        if (t.get() != slot && t->Index >= ab)
            t->Index = static_cast<Byte>(t->Index + offset);
}

// tag[0] is unused. Each selected weekday appears once, Monday to Sunday, whatever the list order.
QString TTrainingszeitenList::GetTrainingstage(TrainingsFlags flags) const
{
    bool tag[8] = {};
    for (const auto& t : Eintraege()) {
        const int i = TrainingsFlagIndex(*t);
        if (i >= 0 && flags[static_cast<size_t>(i)])
            tag[t->Wochentag] = true;
    }
    QStringList tage;
    for (Byte d = 1; d <= 7; ++d)
        if (tag[d])
            tage << WochentagKurz(d);
    return tage.join(',');
}

// The weekday is written only when it differs from the previously selected entry, so one day's
// entries must be adjacent. For example "Mo.,17:00-18:30W; 18:30-19:30K".
QString TTrainingszeitenList::GetTrainingszeiten(TrainingsFlags flags) const
{
    QStringList teile;
    int letzterTag = 0;
    for (const auto& t : Eintraege()) {
        const int i = TrainingsFlagIndex(*t);
        if (i < 0 || !flags[static_cast<size_t>(i)])
            continue;
        const QString tag = t->Wochentag != letzterTag ? WochentagKurz(t->Wochentag) + ',' : QString();
        letzterTag = t->Wochentag;
        teile << tag + t->Beginn.text() + '-' + t->Ende.text() + TrainingsArtText(t->TrainingsArt).left(1);
    }
    return teile.join("; ");
}

bool TMailVersandList::Laden(const QString& endung, const QString& ordner)
{
    return LadeDatei(ordner, "Mailversand" + endung);
}

SpeicherErgebnis TMailVersandList::Speichern(const QString& endung) const
{
    return SpeichereDatei(G().DatenVerzeichnis, "Mailversand", endung);
}

SpeicherErgebnis TMailVersandList::NeuenMailVersandEinfuegen(const QString& AEmpfaenger, const QString& AMailAdresse,
                                                             const QString& ADateianhaenge, const QString& ABetreff,
                                                             TDateTime AVersandtAm, Byte ATyp)
{
    // Appending to a list that already holds the log would write every record twice.
    Clear();
    // Always reads and rewrites the live ".ntx" log in the data folder, whatever the list held
    // before.
    Laden(".ntx", G().DatenVerzeichnis);
    MailVersandTyp m = NullRecord<MailVersandTyp>();
    // The highest ID in the reloaded log plus one.
    m.ID = NextID();
    m.Empfaenger.setText(AEmpfaenger);
    m.MailAdresse.setText(AMailAdresse);
    m.Dateianhaenge.setText(ADateianhaenge);
    m.Betreff.setText(ABetreff);
    m.VersandtAm = AVersandtAm;
    m.Typ = ATyp;
    Add(m);
    return Speichern(".ntx");
}

QString EigeneListenTypText(Byte typ)
{
    switch (typ) {
    case 0: return QStringLiteral("Aktive");
    case 1: return QStringLiteral("Trainer");
    case 2: return QStringLiteral("Kampfrichter");
    case 3: return QStringLiteral("Ergebnisse");
    default: return {};
    }
}

// Each type gets its own block of 256 IDs: type 2 uses 512..766 and returns the first free one. If
// all are taken it returns basis+255 unchecked. Only the low byte of typ counts.
Word TEigeneListenList::NextID(Word typ) const
{
    const int basis = (typ & 0xFF) * 256;
    for (int n = 0; n < 255; ++n)
        if (IndexOfID(static_cast<Word>(basis + n)) < 0)
            return static_cast<Word>(basis + n);
    return static_cast<Word>(basis + 255);
}

bool TEigeneListenList::EigeneListenVorhanden(Byte typ) const
{
    for (const auto& e : Eintraege())
        if (e->Typ == typ)
            return true;
    return false;
}

bool TEigeneListenList::Laden() { return LadeDatei(G().DatenVerzeichnis, "EigeneListen.ntx"); }

SpeicherErgebnis TEigeneListenList::Speichern() const
{
    return SpeichereDatei(G().DatenVerzeichnis, "EigeneListen", ".ntx");
}

// Copies every entry with that number and list type into a new list owned by the caller. With
// entfernen each is also deleted, and i stays put so the next entry is not skipped.
std::unique_ptr<TEigeneListenEintraegeList> TEigeneListenEintraegeList::GetListe(Byte listenTyp, Word nr,
                                                                                 bool entfernen)
{
    auto liste = std::make_unique<TEigeneListenEintraegeList>();
    for (int i = 0; i < Count();) {
        const EigeneListenEintragTyp& e = (*this)[i];
        if (e.Nr == nr && e.ListenTyp == listenTyp) {
            liste->Add(e);
            if (entfernen) {
                Delete(i);
                continue;
            }
        }
        ++i;
    }
    return liste;
}

// Appends copies of all entries in order, without checking for duplicates.
void TEigeneListenEintraegeList::AddList(const TEigeneListenEintraegeList& liste)
{
    for (const auto& e : liste.Eintraege())
        Add(*e);
}

bool TEigeneListenEintraegeList::Laden()
{
    // Built from UTF-8, so the "ä" in the file name survives on every platform.
    return LadeDatei(G().DatenVerzeichnis, QString::fromUtf8("EigeneListenEinträge.ntx"));
}

SpeicherErgebnis TEigeneListenEintraegeList::Speichern() const
{
    return SpeichereDatei(G().DatenVerzeichnis, QString::fromUtf8("EigeneListenEinträge"), ".ntx");
}
