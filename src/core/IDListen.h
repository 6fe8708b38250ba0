#pragma once

// Small collections of fixed-size records, each record carrying a 16-bit ID: teams, coaches,
// judges, exclusion intervals, memberships, training times, the mail log and the own lists. They
// share one base that finds entries by ID or by display text and hands out new IDs, and one way of
// loading and saving a list as a record file.

#include <QString>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/DateiSchicht.h"
#include "core/Feldtypen.h"
#include "core/PersonenDaten.h"

// A record with every byte zero, padding and the bytes behind short texts included, so that a new
// record is written to its file as zeros.
template <class T>
T NullRecord()
{
    static_assert(std::is_trivially_copyable_v<T>);
    T r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    return r;
}

// Compares the capitals made by the user's locale.
bool GleichOhneGrossKlein(const QString& a, const QString& b);

// ---------------------------------------------------------------------------------------------
// The base: lookup by ID and by display text, new IDs.

class TIDList {
public:
    TIDList() = default;
    TIDList(const TIDList&) = delete;
    TIDList& operator=(const TIDList&) = delete;
    TIDList(TIDList&&) = default;
    TIDList& operator=(TIDList&&) = default;
    virtual ~TIDList() = default;

    virtual int Count() const = 0;
    virtual Word ID(int index) const = 0;
    virtual QString Data(int index) const = 0;
    virtual QString ExtraData(int index) const;

    // Highest ID in use + 1 (an entry with 65535 never counts), 1 when none is in use. The argument
    // is ignored here; the own lists take it as their list type.
    virtual Word NextID(Word listenID) const;
    Word NextID() const { return NextID(0); }

    bool isEmpty() const { return Count() == 0; }
    // Index of the first entry, in list order, whose ID equals the given one; -1 when none.
    int IndexOfID(Word id) const;
    // The same with the display text, both sides in capitals of the user's locale.
    int IndexOfData(const QString& text) const;
    int IndexOfExtraData(const QString& text) const;
};

// Hands out the smallest free ID from 1, so gaps are filled first (team numbers must stay small).
class TRestrictedIDList : public TIDList {
public:
    using TIDList::NextID;
    Word NextID(Word listenID) const override;
};

// Owns its records, one block each, in the order of the list (the file order after a load).
template <class T, class Basis = TIDList>
class TIDListe : public Basis {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using RecordTyp = T;

    int Count() const final { return static_cast<int>(m_eintraege.size()); }
    Word ID(int index) const final { return IDVon(*m_eintraege.at(static_cast<size_t>(index))); }
    QString Data(int index) const final { return DataVon(*m_eintraege.at(static_cast<size_t>(index))); }
    QString ExtraData(int index) const final { return ExtraDataVon(*m_eintraege.at(static_cast<size_t>(index))); }

    T* FindID(Word id) const { return Eintrag(this->IndexOfID(id)); }
    T* FindData(const QString& text) const { return Eintrag(this->IndexOfData(text)); }
    T* FindExtraData(const QString& text) const { return Eintrag(this->IndexOfExtraData(text)); }

    T& operator[](int index) { return *m_eintraege.at(static_cast<size_t>(index)); }
    const T& operator[](int index) const { return *m_eintraege.at(static_cast<size_t>(index)); }
    T* Items(int index) const { return Eintrag(index); }
    int IndexOf(const T* eintrag) const
    {
        for (size_t i = 0; i < m_eintraege.size(); ++i)
            if (m_eintraege[i].get() == eintrag)
                return static_cast<int>(i);
        return -1;
    }

    T* Add(std::unique_ptr<T> eintrag)
    {
        m_eintraege.push_back(std::move(eintrag));
        return m_eintraege.back().get();
    }
    T* Add(const T& eintrag) { return Add(std::make_unique<T>(eintrag)); }
    T* Insert(int index, std::unique_ptr<T> eintrag)
    {
        index = std::clamp(index, 0, Count());
        return m_eintraege.insert(m_eintraege.begin() + index, std::move(eintrag))->get();
    }
    T* Insert(int index, const T& eintrag) { return Insert(index, std::make_unique<T>(eintrag)); }
    std::unique_ptr<T> Extract(int index)
    {
        auto e = std::move(m_eintraege.at(static_cast<size_t>(index)));
        m_eintraege.erase(m_eintraege.begin() + index);
        return e;
    }
    void Delete(int index) { Extract(index); }
    bool Remove(const T* eintrag)
    {
        const int i = IndexOf(eintrag);
        if (i >= 0)
            Delete(i);
        return i >= 0;
    }
    void Clear() { m_eintraege.clear(); }
    void Move(int von, int nach)
    {
        auto e = Extract(von);
        Insert(nach, std::move(e));
    }
    void Exchange(int a, int b)
    {
        std::swap(m_eintraege.at(static_cast<size_t>(a)), m_eintraege.at(static_cast<size_t>(b)));
    }
    // Stable sort by a comparison that answers negative, 0 or positive.
    template <class Vergleich>
    void Sort(Vergleich vergleich)
    {
        std::stable_sort(m_eintraege.begin(), m_eintraege.end(),
                         [&](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return vergleich(*a, *b) < 0; });
    }
    std::vector<T> Kopien() const
    {
        std::vector<T> r;
        r.reserve(m_eintraege.size());
        for (const auto& e : m_eintraege)
            r.push_back(*e);
        return r;
    }
    const std::vector<std::unique_ptr<T>>& Eintraege() const { return m_eintraege; }

protected:
    virtual Word IDVon(const T& eintrag) const = 0;
    virtual QString DataVon(const T& eintrag) const = 0;
    virtual QString ExtraDataVon(const T&) const { return {}; }

    // Whether a record read from a file may be kept: values that later index an array are checked
    // here, before anything uses them.
    virtual bool IstGueltig(const T&) const { return true; }
    // Most entries the list can hold; records beyond are not taken.
    virtual int Kapazitaet() const { return 65535; }

    // Appends the records of the file in file order. A file that cannot be opened leaves the list
    // as it was, without a message; a wrong size shows the invalid-format message and adds nothing.
    // Records that fail the check are skipped, with the invalid-format message once for the file.
    // True when the file was opened and its size was valid.
    bool LadeDatei(QString ordner, const QString& name)
    {
        ErgaenzeBackslash(ordner);
        if (!IstSichererNamensteil(name)) {
            SetzeAktuelleDatei(ordner, name);
            return false;
        }
        std::vector<T> records;
        if (!LadeRecordDatei(ordner, name, records, OeffnenFehler::Still))
            return false;
        bool verworfen = false;
        for (const T& r : records) {
            if (!IstGueltig(r) || Count() >= Kapazitaet()) {
                verworfen = true;
                continue;
            }
            Add(r);
        }
        if (verworfen)
            ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
        return true;
    }

    // Writes every entry in list order; an empty list deletes the file. The ".bak" copy is made for
    // live-season files of the data directory.
    SpeicherErgebnis SpeichereDatei(QString ordner, const QString& basisname, const QString& endung) const
    {
        ErgaenzeBackslash(ordner);
        if (!IstSichererNamensteil(basisname + endung)) {
            SetzeAktuelleDatei(ordner, basisname + endung);
            ZeigeDateiFehler(DateiFehler::UngueltigerDateiname);
            return SpeicherErgebnis::Fehler;
        }
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(m_eintraege.size() * sizeof(T)));
        for (const auto& e : m_eintraege)
            bytes.append(reinterpret_cast<const char*>(e.get()), sizeof(T));
        return SchreibeRecordBytes(ordner, basisname, endung, bytes,
                                   BrauchtSicherungskopie(ordner, basisname, endung));
    }

private:
    T* Eintrag(int index) const
    {
        return index >= 0 && index < Count() ? m_eintraege[static_cast<size_t>(index)].get() : nullptr;
    }

    std::vector<std::unique_ptr<T>> m_eintraege;
};

// ---------------------------------------------------------------------------------------------
// Records of the list files. Arrays that are 1-based in the file's description are 0-based here
// (element n at [n - 1]).

// Flags per team position p (1..50) at [p - 1].
using MannschaftsArray = std::array<Bool8, 50>;
constexpr int MaxMannschaften = 50;

// Training flags of swimmers, teams and coaches: weekday d 1..7 and slot s 1..10 at (d - 1) * 10 + (s - 1).
constexpr int AnzahlTrainingsFlags = 70;
using TrainingsFlags = std::span<const Bool8, AnzahlTrainingsFlags>;

// A team or training group; one record of "Mannschaften".
struct MannschaftsTyp {
    Byte Nr;
    Str23 Bezeichnung;
    Str5 Kuerzel;
    Str50 Bemerkung;
    Bool8 Anzeigen;       // shown in lists
    Bool8 Melden;         // offered for entries
    Bool8 Vorausgewaehlt; // preselected
    Bool8 MitAktivenEMail;
    Bool8 MitTrainerEMail;
    Bool8 MitElternEMail;
    Bool8 MitKampfrichterEMail;
    Bool8 HatTraining[AnzahlTrainingsFlags];
};
NAUTEX_RECORD_SIZE(MannschaftsTyp, 159);
NAUTEX_FIELD_AT(MannschaftsTyp, Nr, 0);
NAUTEX_FIELD_AT(MannschaftsTyp, Bezeichnung, 1);
NAUTEX_FIELD_AT(MannschaftsTyp, Kuerzel, 25);
NAUTEX_FIELD_AT(MannschaftsTyp, Bemerkung, 31);
NAUTEX_FIELD_AT(MannschaftsTyp, Anzeigen, 82);
NAUTEX_FIELD_AT(MannschaftsTyp, Melden, 83);
NAUTEX_FIELD_AT(MannschaftsTyp, Vorausgewaehlt, 84);
NAUTEX_FIELD_AT(MannschaftsTyp, MitAktivenEMail, 85);
NAUTEX_FIELD_AT(MannschaftsTyp, MitTrainerEMail, 86);
NAUTEX_FIELD_AT(MannschaftsTyp, MitElternEMail, 87);
NAUTEX_FIELD_AT(MannschaftsTyp, MitKampfrichterEMail, 88);
NAUTEX_FIELD_AT(MannschaftsTyp, HatTraining, 89);

#pragma pack(push, 1)
// A coach; one record of "Trainer".
struct TrainerTyp {
    Word Nr;
    Str23 Vorname;
    Str23 Nachname;
    Word GebDatum;
    AdressTyp Adresse;
    Str20 TPrivat;
    Str20 TGeschaeft;
    Str20 TMobil;
    Str20 Fax;
    Str45 EMail;
    Word Lizenz; // bit i for licence kind i
    Str20 LizenzNr;
    Word LizenzDatum; // valid until
    Word RettungsfaehigkeitDatum;
    Word FuehrungszeugnisDatum;
    Word ErsteHilfeDatum;
    Byte Rettungsfaehigkeit; // lifesaving level
    Str50 Bemerkung;
    Byte Startrecht;
    MannschaftsArray IstMannschaftsTrainer;
    Bool8 HatTraining[AnzahlTrainingsFlags];
};

// A judge; one record of "Kampfrichter".
struct KampfrichterTyp {
    Word Nr;
    Str23 Vorname;
    Str23 Nachname;
    AdressTyp Adresse;
    Str20 TPrivat;
    Str20 TGeschaeft;
    Str20 TMobil;
    Str20 Fax;
    Str45 EMail;
    Byte Gruppe; // judge group 0..3
    Word GebDatum;
    Str20 LizenzNr;
    Word LizenzDatum;
    Str50 Bemerkung;
    Byte Startrecht;
    Bool8 ZusatzStarter;
    Bool8 ZusatzSprecher;
    Bool8 ZusatzFreiwasser;
    MannschaftsArray IstMannschaftsKampfrichter;
};
#pragma pack(pop)
NAUTEX_RECORD_SIZE(TrainerTyp, 457);
NAUTEX_FIELD_AT(TrainerTyp, Nr, 0);
NAUTEX_FIELD_AT(TrainerTyp, Vorname, 2);
NAUTEX_FIELD_AT(TrainerTyp, Nachname, 26);
NAUTEX_FIELD_AT(TrainerTyp, GebDatum, 50);
NAUTEX_FIELD_AT(TrainerTyp, Adresse, 52);
NAUTEX_FIELD_AT(TrainerTyp, TPrivat, 123);
NAUTEX_FIELD_AT(TrainerTyp, TGeschaeft, 144);
NAUTEX_FIELD_AT(TrainerTyp, TMobil, 165);
NAUTEX_FIELD_AT(TrainerTyp, Fax, 186);
NAUTEX_FIELD_AT(TrainerTyp, EMail, 207);
NAUTEX_FIELD_AT(TrainerTyp, Lizenz, 253);
NAUTEX_FIELD_AT(TrainerTyp, LizenzNr, 255);
NAUTEX_FIELD_AT(TrainerTyp, LizenzDatum, 276);
NAUTEX_FIELD_AT(TrainerTyp, RettungsfaehigkeitDatum, 278);
NAUTEX_FIELD_AT(TrainerTyp, FuehrungszeugnisDatum, 280);
NAUTEX_FIELD_AT(TrainerTyp, ErsteHilfeDatum, 282);
NAUTEX_FIELD_AT(TrainerTyp, Rettungsfaehigkeit, 284);
NAUTEX_FIELD_AT(TrainerTyp, Bemerkung, 285);
NAUTEX_FIELD_AT(TrainerTyp, Startrecht, 336);
NAUTEX_FIELD_AT(TrainerTyp, IstMannschaftsTrainer, 337);
NAUTEX_FIELD_AT(TrainerTyp, HatTraining, 387);
NAUTEX_RECORD_SIZE(KampfrichterTyp, 382);
NAUTEX_FIELD_AT(KampfrichterTyp, Nr, 0);
NAUTEX_FIELD_AT(KampfrichterTyp, Vorname, 2);
NAUTEX_FIELD_AT(KampfrichterTyp, Nachname, 26);
NAUTEX_FIELD_AT(KampfrichterTyp, Adresse, 50);
NAUTEX_FIELD_AT(KampfrichterTyp, TPrivat, 121);
NAUTEX_FIELD_AT(KampfrichterTyp, TGeschaeft, 142);
NAUTEX_FIELD_AT(KampfrichterTyp, TMobil, 163);
NAUTEX_FIELD_AT(KampfrichterTyp, Fax, 184);
NAUTEX_FIELD_AT(KampfrichterTyp, EMail, 205);
NAUTEX_FIELD_AT(KampfrichterTyp, Gruppe, 251);
NAUTEX_FIELD_AT(KampfrichterTyp, GebDatum, 252);
NAUTEX_FIELD_AT(KampfrichterTyp, LizenzNr, 254);
NAUTEX_FIELD_AT(KampfrichterTyp, LizenzDatum, 275);
NAUTEX_FIELD_AT(KampfrichterTyp, Bemerkung, 277);
NAUTEX_FIELD_AT(KampfrichterTyp, Startrecht, 328);
NAUTEX_FIELD_AT(KampfrichterTyp, ZusatzStarter, 329);
NAUTEX_FIELD_AT(KampfrichterTyp, ZusatzSprecher, 330);
NAUTEX_FIELD_AT(KampfrichterTyp, ZusatzFreiwasser, 331);
NAUTEX_FIELD_AT(KampfrichterTyp, IstMannschaftsKampfrichter, 332);

// A period in which a swimmer's times do not count for records; one record of "AusschlussIntervalle".
struct AusschlussIntervallTyp {
    Word ID;
    Word AktivenID; // person number
    Word Beginn;    // first day
    Word Ende;      // last day
};
NAUTEX_RECORD_SIZE(AusschlussIntervallTyp, 8);
NAUTEX_FIELD_AT(AusschlussIntervallTyp, ID, 0);
NAUTEX_FIELD_AT(AusschlussIntervallTyp, AktivenID, 2);
NAUTEX_FIELD_AT(AusschlussIntervallTyp, Beginn, 4);
NAUTEX_FIELD_AT(AusschlussIntervallTyp, Ende, 6);

// One judge's sessions at a competition (kept in the entry form).
constexpr int AnzahlEinsatzwuensche = 18;
struct KampfrichterAbschnittTyp {
    Bool8 Anwesend;     // present in that session
    Byte Einsatzwunsch; // wished role: 0 none, else 1..18 (EinsatzwunschCode)
};
NAUTEX_RECORD_SIZE(KampfrichterAbschnittTyp, 2);
struct KampfrichterAbschnitteTyp {
    Word ID; // judge number; 0 an empty slot
    KampfrichterAbschnittTyp Abschnitte[20];
};
NAUTEX_RECORD_SIZE(KampfrichterAbschnitteTyp, 42);
NAUTEX_FIELD_AT(KampfrichterAbschnitteTyp, ID, 0);
NAUTEX_FIELD_AT(KampfrichterAbschnitteTyp, Abschnitte, 2);

// A membership kind; one record of "Mitgliedschaften".
struct MitgliedschaftsTyp {
    Word ID;
    Str40 Bezeichnung; // followed by one padding byte, kept as read
    Integer Beitrag;         // yearly fee in cents
    Integer Aufnahmegebuehr; // admission fee in cents
};
NAUTEX_RECORD_SIZE(MitgliedschaftsTyp, 52);
NAUTEX_FIELD_AT(MitgliedschaftsTyp, ID, 0);
NAUTEX_FIELD_AT(MitgliedschaftsTyp, Bezeichnung, 2);
NAUTEX_FIELD_AT(MitgliedschaftsTyp, Beitrag, 44);
NAUTEX_FIELD_AT(MitgliedschaftsTyp, Aufnahmegebuehr, 48);

// A training slot; one record of "Trainingszeiten".
struct TrainingszeitTyp {
    Byte Wochentag;    // 1 Monday .. 7 Sunday
    Byte Index;        // slot of that day, 1..10, in order of begin time
    Byte TrainingsArt; // 1 water, 2 strength, 3 dry-land
    Str5 Beginn;       // "hh:mm"
    Str5 Ende;
    Str23 Ort;
    Str23 Treffpunkt;
    Str5 Abfahrt;
};
NAUTEX_RECORD_SIZE(TrainingszeitTyp, 69);
NAUTEX_FIELD_AT(TrainingszeitTyp, Wochentag, 0);
NAUTEX_FIELD_AT(TrainingszeitTyp, Index, 1);
NAUTEX_FIELD_AT(TrainingszeitTyp, TrainingsArt, 2);
NAUTEX_FIELD_AT(TrainingszeitTyp, Beginn, 3);
NAUTEX_FIELD_AT(TrainingszeitTyp, Ende, 9);
NAUTEX_FIELD_AT(TrainingszeitTyp, Ort, 15);
NAUTEX_FIELD_AT(TrainingszeitTyp, Treffpunkt, 39);
NAUTEX_FIELD_AT(TrainingszeitTyp, Abfahrt, 63);

// One sent mail per recipient; one record of "Mailversand".
struct MailVersandTyp {
    Word ID;
    Str60 Empfaenger; // the recipient's display text
    Str60 MailAdresse;
    Byte Typ; // 1 to, 2 copy, 3 blind copy
    TDateTime VersandtAm;
    Str100 Betreff;
    Str80 Dateianhaenge;
};
NAUTEX_RECORD_SIZE(MailVersandTyp, 320);
NAUTEX_FIELD_AT(MailVersandTyp, ID, 0);
NAUTEX_FIELD_AT(MailVersandTyp, Empfaenger, 2);
NAUTEX_FIELD_AT(MailVersandTyp, MailAdresse, 63);
NAUTEX_FIELD_AT(MailVersandTyp, Typ, 124);
NAUTEX_FIELD_AT(MailVersandTyp, VersandtAm, 128);
NAUTEX_FIELD_AT(MailVersandTyp, Betreff, 136);
NAUTEX_FIELD_AT(MailVersandTyp, Dateianhaenge, 237);

// One own-list definition; one record of "EigeneListen.ntx". The filter part from offset 55 is laid
// out by `Typ` (0 swimmers, 1 coaches, 2 judges, 3 results); fields of different types share places.
constexpr int AnzahlEigeneListenTypen = 4;
struct EigeneListenTyp {
    Word Nr;
    Str50 Bezeichnung;
    Byte Sortierung;
    Byte Typ;
    union { // 55
        Byte AktivenGeschlecht; // bit 0 male, bit 1 female
        Byte Lizenz;            // bit set of coach licence kinds
        Byte Gruppe;            // bit set of judge groups
        Byte Nachweis;          // 0 all, 1 official competitions, 2 championships
    };
    union { // 56
        Bool8 Aktivenstatus;
        Word TrainerLizenzDatum;
        Word KampfrichterLizenzDatum;
        struct {
            Byte Bahn;               // bit 0 25 m, bit 1 50 m, bit 2 open water
            Byte ErgebnisGeschlecht; // 57
        };
    };
    union { // 58
        Word AktivenJahrgangVon;
        Word Rettungsfaehigkeit;
        Word PunkteVon;
    };
    union { // 60
        Word AktivenJahrgangBis;
        Word PunkteBis;
    };
    union { // 62
        Byte AktivenStammverein;
        Word DatumVon;
    };
    Word DatumBis;
    Word ErgebnisJahrgangVon;
    Word ErgebnisJahrgangBis;
    Byte ErgebnisStammverein;
    Bool8 MitStaffelErgebnissen;
    Bool8 MitStaffelStarts;
    Byte RekordArt;
    Byte WKArt;
};
NAUTEX_RECORD_SIZE(EigeneListenTyp, 76);
NAUTEX_FIELD_AT(EigeneListenTyp, Nr, 0);
NAUTEX_FIELD_AT(EigeneListenTyp, Bezeichnung, 2);
NAUTEX_FIELD_AT(EigeneListenTyp, Sortierung, 53);
NAUTEX_FIELD_AT(EigeneListenTyp, Typ, 54);
NAUTEX_FIELD_AT(EigeneListenTyp, AktivenGeschlecht, 55);
NAUTEX_FIELD_AT(EigeneListenTyp, Lizenz, 55);
NAUTEX_FIELD_AT(EigeneListenTyp, Gruppe, 55);
NAUTEX_FIELD_AT(EigeneListenTyp, Nachweis, 55);
NAUTEX_FIELD_AT(EigeneListenTyp, Aktivenstatus, 56);
NAUTEX_FIELD_AT(EigeneListenTyp, TrainerLizenzDatum, 56);
NAUTEX_FIELD_AT(EigeneListenTyp, KampfrichterLizenzDatum, 56);
NAUTEX_FIELD_AT(EigeneListenTyp, Bahn, 56);
NAUTEX_FIELD_AT(EigeneListenTyp, ErgebnisGeschlecht, 57);
NAUTEX_FIELD_AT(EigeneListenTyp, AktivenJahrgangVon, 58);
NAUTEX_FIELD_AT(EigeneListenTyp, Rettungsfaehigkeit, 58);
NAUTEX_FIELD_AT(EigeneListenTyp, PunkteVon, 58);
NAUTEX_FIELD_AT(EigeneListenTyp, AktivenJahrgangBis, 60);
NAUTEX_FIELD_AT(EigeneListenTyp, PunkteBis, 60);
NAUTEX_FIELD_AT(EigeneListenTyp, AktivenStammverein, 62);
NAUTEX_FIELD_AT(EigeneListenTyp, DatumVon, 62);
NAUTEX_FIELD_AT(EigeneListenTyp, DatumBis, 64);
NAUTEX_FIELD_AT(EigeneListenTyp, ErgebnisJahrgangVon, 66);
NAUTEX_FIELD_AT(EigeneListenTyp, ErgebnisJahrgangBis, 68);
NAUTEX_FIELD_AT(EigeneListenTyp, ErgebnisStammverein, 70);
NAUTEX_FIELD_AT(EigeneListenTyp, MitStaffelErgebnissen, 71);
NAUTEX_FIELD_AT(EigeneListenTyp, MitStaffelStarts, 72);
NAUTEX_FIELD_AT(EigeneListenTyp, RekordArt, 73);
NAUTEX_FIELD_AT(EigeneListenTyp, WKArt, 74);

// One chosen column of an own list; one record of "EigeneListenEinträge.ntx".
constexpr int MaxEigeneListenSpalte = 20;
struct EigeneListenEintragTyp {
    Word Nr;         // `Nr` of the list
    Byte ListenTyp;  // type of that list
    Byte Position;   // place of the column, 1..
    Byte Spalte;     // column code 1..20 of the catalogue of the type
    Str23 Bezeichnung; // column caption
};
NAUTEX_RECORD_SIZE(EigeneListenEintragTyp, 30);
NAUTEX_FIELD_AT(EigeneListenEintragTyp, Nr, 0);
NAUTEX_FIELD_AT(EigeneListenEintragTyp, ListenTyp, 2);
NAUTEX_FIELD_AT(EigeneListenEintragTyp, Position, 3);
NAUTEX_FIELD_AT(EigeneListenEintragTyp, Spalte, 4);
NAUTEX_FIELD_AT(EigeneListenEintragTyp, Bezeichnung, 5);

// ---------------------------------------------------------------------------------------------
// Teams, coaches, judges, exclusion intervals and the judges' sessions.

class TMannschaftenList : public TIDListe<MannschaftsTyp, TRestrictedIDList> {
public:
    enum Eigenschaft { EigenschaftAnzeigen = 0, EigenschaftMelden = 1, EigenschaftVorausgewaehlt = 2 };

    // Appends the teams of "Mannschaften" + ending in the folder.
    bool Laden(const QString& endung, const QString& ordner);
    // Writes the list to "Mannschaften" + ending in the data directory.
    SpeicherErgebnis Speichern(const QString& endung) const;
    // Flag n: the property of the n-th team of the list; false beyond the list.
    void GetEigenschaft(int eigenschaft, MannschaftsArray& flags) const;
    // "ohne Zuordnung" for 0; the name of the team with that number when the number is not above
    // the number of teams; "?" otherwise.
    QString GetMannschaftsString(Byte nr) const;

protected:
    Word IDVon(const MannschaftsTyp& m) const override { return m.Nr; }
    QString DataVon(const MannschaftsTyp& m) const override { return m.Bezeichnung.text(); }
    QString ExtraDataVon(const MannschaftsTyp& m) const override { return m.Kuerzel.text(); }
    // Coaches and judges hold one flag per team position, so more teams cannot be assigned.
    int Kapazitaet() const override { return MaxMannschaften; }
};

class TTrainerList : public TIDListe<TrainerTyp> {
public:
    bool Laden(const QString& endung, const QString& ordner);
    SpeicherErgebnis Speichern(const QString& endung) const;

protected:
    Word IDVon(const TrainerTyp& t) const override { return t.Nr; }
    // First name, blank, last name.
    QString DataVon(const TrainerTyp& t) const override;
};

class TKampfrichterList : public TIDListe<KampfrichterTyp> {
public:
    bool Laden(const QString& endung, const QString& ordner);
    SpeicherErgebnis Speichern(const QString& endung) const;
    // The placeholder judge "N." "N." with number 65535 and group 1, which may be reported several
    // times; the caller owns it.
    static std::unique_ptr<KampfrichterTyp> GetNNKampfrichter();

protected:
    Word IDVon(const KampfrichterTyp& k) const override { return k.Nr; }
    QString DataVon(const KampfrichterTyp& k) const override;
};

class TAusschlussIntervalleList : public TIDListe<AusschlussIntervallTyp> {
public:
    // Appends the intervals of "AusschlussIntervalle" + ending in the folder; the current file name
    // is put back afterwards.
    bool Laden(const QString& endung, const QString& ordner);
    SpeicherErgebnis Speichern(const QString& endung, const QString& ordner) const;
    // True when an interval of that person has Beginn <= day <= Ende.
    bool IstAktiverAmDatumAusgeschlossen(Word aktivenID, Word tag) const;
    // Deletes every interval of that person; true when any was deleted.
    bool PersonLoeschen(Word aktivenID);

protected:
    Word IDVon(const AusschlussIntervallTyp& a) const override { return a.ID; }
    QString DataVon(const AusschlussIntervallTyp& a) const override;
    // Person number 0 names the default person, never a swimmer.
    bool IstGueltig(const AusschlussIntervallTyp& a) const override { return a.AktivenID != 0; }
};

// The swimmer of an interval from `Personentabelle`: display name with year of birth, last name,
// first name (empty when the number names no loaded person) and start right (1 when none).
QString AktivenNameZuAusschluss(const AusschlussIntervallTyp& a);
QString NachnameZuAusschluss(const AusschlussIntervallTyp& a);
QString VornameZuAusschluss(const AusschlussIntervallTyp& a);
Byte StartrechtZuAusschluss(const AusschlussIntervallTyp& a);

// The judges reported for an entry list (no file of their own; they live in the entry form).
class TKampfrichterAbschnitteList : public TIDListe<KampfrichterAbschnitteTyp> {
protected:
    Word IDVon(const KampfrichterAbschnitteTyp& k) const override { return k.ID; }
    QString DataVon(const KampfrichterAbschnitteTyp&) const override { return {}; }
};

bool IstQRCodeErzeugbar(const KampfrichterTyp& k);
Byte AnzahlAnwesendeAbschnitte(const KampfrichterAbschnitteTyp& k);
// Role code of a wished role 1..18; empty for 0 and for values beyond the table.
QString EinsatzwunschCode(Byte einsatzwunsch);
// The distinct role codes wished in sessions 1..20 in order of first appearance, joined by ",".
QString EinsatzwunschText(const KampfrichterAbschnitteTyp& k);

// Sort comparisons of coach and judge lists (negative, 0, positive).
int VergleicheTrainerNamen(const TrainerTyp& a, const TrainerTyp& b);
int VergleicheKampfrichterNamen(const KampfrichterTyp& a, const KampfrichterTyp& b);
int VergleicheTrainerLizenz(const TrainerTyp& a, const TrainerTyp& b); // descending
int VergleicheTrainerLizenzNr(const TrainerTyp& a, const TrainerTyp& b);
int VergleicheKampfrichterLizenzNr(const KampfrichterTyp& a, const KampfrichterTyp& b);
int VergleicheTrainerLizenzDatum(const TrainerTyp& a, const TrainerTyp& b);
int VergleicheKampfrichterLizenzDatum(const KampfrichterTyp& a, const KampfrichterTyp& b);
int VergleicheTrainerRettungsfaehigkeitDatum(const TrainerTyp& a, const TrainerTyp& b);
int VergleicheTrainerFuehrungszeugnisDatum(const TrainerTyp& a, const TrainerTyp& b);
int VergleicheTrainerErsteHilfeDatum(const TrainerTyp& a, const TrainerTyp& b);
int VergleicheKampfrichterGruppe(const KampfrichterTyp& a, const KampfrichterTyp& b);

// ---------------------------------------------------------------------------------------------
// Memberships, training times, the mail log and the own lists.

class TMitgliedschaftenList : public TIDListe<MitgliedschaftsTyp, TRestrictedIDList> {
public:
    bool Laden(const QString& endung, const QString& ordner);
    SpeicherErgebnis Speichern(const QString& endung) const;
    // "ohne Zuordnung" for 0, the kind's name when the ID exists, "?" otherwise.
    QString GetMitgliedschaftString(Word id) const;
    // "0,00" for 0, the yearly fee with two decimals when the ID exists, "?" otherwise.
    QString GetBeitrag(Word id) const;

protected:
    Word IDVon(const MitgliedschaftsTyp& m) const override { return m.ID; }
    QString DataVon(const MitgliedschaftsTyp& m) const override { return m.Bezeichnung.text(); }
};

// "Wassertraining", "Krafttraining", "Trockentraining" for kinds 1..3; empty otherwise.
QString TrainingsArtText(Byte art);
// "Mo." .. "So." for weekdays 1..7; empty otherwise.
QString WochentagKurz(Byte wochentag);
// Weekday × 100 + slot.
inline Word TrainingszeitSchluessel(const TrainingszeitTyp& t) { return static_cast<Word>(t.Wochentag * 100 + t.Index); }
// Index of the flag of a slot in a training-flag array; -1 when day or slot is out of range.
int TrainingsFlagIndex(const TrainingszeitTyp& t);

class TTrainingszeitenList : public TIDListe<TrainingszeitTyp> {
public:
    // Appends "Trainingszeiten" + ending from the data directory.
    bool Laden(const QString& endung);
    SpeicherErgebnis Speichern(const QString& endung) const;
    // The Index of the first slot in list order that begins later (text comparison) than the
    // given one; the number of slots + 1 when none. Used on one day's list.
    Byte SucheNeuenIndex(const TrainingszeitTyp& slot) const;
    // Every other slot whose Index is at least `ab` gets Index + offset.
    void UpdateIndex(const TrainingszeitTyp* slot, int offset, int ab);
    // "Mo.,Do." – the days on which some slot of the list is flagged.
    QString GetTrainingstage(TrainingsFlags flags) const;
    // "Mo.,18:00-19:30W; 19:30-20:00K" – every flagged slot in list order.
    QString GetTrainingszeiten(TrainingsFlags flags) const;

protected:
    Word IDVon(const TrainingszeitTyp& t) const override { return TrainingszeitSchluessel(t); }
    QString DataVon(const TrainingszeitTyp& t) const override;
    // Weekday and slot index the training flags of swimmers, teams and coaches.
    bool IstGueltig(const TrainingszeitTyp& t) const override { return TrainingsFlagIndex(t) >= 0; }
};

class TMailVersandList : public TIDListe<MailVersandTyp> {
public:
    bool Laden(const QString& endung, const QString& ordner);
    SpeicherErgebnis Speichern(const QString& endung) const;
    // Loads the live log anew, appends one record with the next ID (texts cut to their fields)
    // and saves the log.
    SpeicherErgebnis NeuenMailVersandEinfuegen(const QString& AEmpfaenger, const QString& AMailAdresse,
                                               const QString& ADateianhaenge, const QString& ABetreff,
                                               TDateTime AVersandtAm, Byte ATyp);

protected:
    Word IDVon(const MailVersandTyp& m) const override { return m.ID; }
    QString DataVon(const MailVersandTyp& m) const override { return m.Empfaenger.text(); }
};

// Labels of the own-list types 0..3: "Aktive", "Trainer", "Kampfrichter", "Ergebnisse".
QString EigeneListenTypText(Byte typ);

class TEigeneListenList : public TIDListe<EigeneListenTyp> {
public:
    using TIDList::NextID;
    // The first number t × 256 + n (n = 0 .. 254) that no definition holds; t × 256 + 255 when all
    // are taken.
    Word NextID(Word typ) const override;
    bool EigeneListenVorhanden(Byte typ) const;
    bool Laden();
    SpeicherErgebnis Speichern() const;

protected:
    Word IDVon(const EigeneListenTyp& e) const override { return e.Nr; }
    QString DataVon(const EigeneListenTyp& e) const override { return e.Bezeichnung.text(); }
    // The type indexes the type labels and the per-type settings.
    bool IstGueltig(const EigeneListenTyp& e) const override { return e.Typ < AnzahlEigeneListenTypen; }
};

class TEigeneListenEintraegeList : public TIDListe<EigeneListenEintragTyp> {
public:
    // Copies of the columns of that list in file order; with `entfernen` they also leave this list.
    std::unique_ptr<TEigeneListenEintraegeList> GetListe(Byte listenTyp, Word nr, bool entfernen);
    // Appends copies of all records of the other list.
    void AddList(const TEigeneListenEintraegeList& liste);
    bool Laden();
    SpeicherErgebnis Speichern() const;

protected:
    Word IDVon(const EigeneListenEintragTyp& e) const override { return e.Nr; }
    QString DataVon(const EigeneListenEintragTyp& e) const override { return e.Bezeichnung.text(); }
    // Type and column code index the column catalogue.
    bool IstGueltig(const EigeneListenEintragTyp& e) const override
    {
        return e.ListenTyp < AnzahlEigeneListenTypen && e.Spalte >= 1 && e.Spalte <= MaxEigeneListenSpalte;
    }
};
