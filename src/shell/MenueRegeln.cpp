/*
 * Works out the state of a menu's items when that menu opens. For each known menu name, Regeln
 * holds a rule that returns the items with their reasons for being unavailable, their enabled or
 * visible flags, or a new caption. The rules read the global state in G() and look for files in
 * the data directory and in the active competition's folder. For some items they also load the
 * competition's master data, sessions or entries; these loads run under StilleMeldungen so that no
 * message appears while a menu opens. Reasons are collected with Gruende, one per line, and the
 * free functions after the rules answer single questions of the main window the same way.
 */
#include "shell/MenueRegeln.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <map>
#include <memory>

#include "core/Ausgabe.h"
#include "core/DMSFolgen.h"
#include "core/ErgebnisDateien.h"
#include "core/ErgebnisRoutinen.h"
#include "core/Global.h"
#include "core/Namen.h"
#include "core/PersonenRoutinen.h"
#include "core/Vereine.h"
#include "core/WettkampfDateien.h"

namespace {

// Tests that load competition files while a menu opens must not show messages: the messages go to
// a recorder for as long as the guard lives.
class StilleMeldungen {
public:
    // The current message sink is moved out and kept, and every message goes to a recorder while
    // the guard lives. The destructor moves the old sink back. Copying is deleted so the sink is
    // restored exactly once, and nested guards each restore what they found.
    StilleMeldungen()
        : m_vorher(std::move(G().meldungen))
    {
        G().meldungen = std::make_unique<AufzeichnendeMeldungen>();
    }
    ~StilleMeldungen() { G().meldungen = std::move(m_vorher); }
    StilleMeldungen(const StilleMeldungen&) = delete;
    StilleMeldungen& operator=(const StilleMeldungen&) = delete;

private:
    std::unique_ptr<IMeldungen> m_vorher;
};

// Reason texts shared by several rules.
const QString KeineAktiven = QStringLiteral("Es liegen keine Aktiven vor!");
const QString KeineVeranstaltungen = QStringLiteral("Es liegen keine Veranstaltungen vor!");
const QString KeineStrecken = QStringLiteral("Es liegen keine Wettkampf-Strecken vor!");
const QString KeineMeldungen = QStringLiteral("Es liegen keine Meldungen vor!");
const QString KeinAnsprechpartner = QStringLiteral("Es liegen keine Daten des Ansprechpartners vor!");
const QString FehlendeAbschnitte = QStringLiteral("Es fehlen die Daten der Veranstaltungs-Abschnitte!");
const QString KeinePflichtzeiten = QStringLiteral("Es gibt keine Pflichtzeiten bei dieser Veranstaltung!");
const QString KeineAuswertungen = QStringLiteral("Es liegen keine Auswertungen vor!");
const QString KeineOrte = QStringLiteral("Es liegen keine Orts-Bezeichnungen vor!");
const QString KeineWettkaempfe = QStringLiteral("Es liegen keine Wettkampf-Bezeichnungen vor!");
const QString KeineMannschaften = QStringLiteral("Es liegen keine Mannschaften vor!");
const QString KeineStatistikenBisher = QStringLiteral("Es liegen bisher keine Statistiken vor!");

// The data directory is joined directly with the name, so it must end in a separator.
bool Datei(const QString& name)
{
    return QFileInfo::exists(G().DatenVerzeichnis + name);
}
QString Endung()
{
    // Season-bound files, such as the team file and the mail log, are looked up with this suffix.
    return AktuelleSaisonEndung();
}
bool KeineAktivenDa()
{
    return G().MaxPersonenNr == 0;
}

const MeldungsVerzeichnisTyp& Wk()
{
    return G().AktuellesMeldungsverzeichnis;
}
bool KeinWk()
{
    // Without a folder name in the active entry directory there is no competition, and the
    // competition checks start from this.
    return Wk().Verzeichnis.text().isEmpty();
}
int WkArt()
{
    // The competition kind as a plain number. The rules compare it with 1 to 4, and
    // IstDMSVeranstaltung words 2, 3 and 4.
    return static_cast<int>(Wk().WKArt);
}
// The active competition's folder, "" without one or for a name that is no safe folder name.
QString WkOrdner()
{
    return KeinWk() ? QString() : WettkampfOrdner(Wk().Verzeichnis.text());
}
bool WkDatei(const QString& name)
{
    // An unusable or missing folder gives false, so a missing competition never reads as an
    // existing file.
    const QString f = WkOrdner();
    return !f.isEmpty() && QFileInfo::exists(f + name);
}

// Reasons collected in order, as the list that AddHint builds.
class Gruende {
public:
    Gruende& wenn(bool fehlt, const QString& grund)
    {
        // Passes the reason to AddHint with the condition inverted, so a true fehlt is the failing
        // case. It returns itself so that checks chain in the order they are listed.
        AddHint(!fehlt, m_text, true, grund);
        return *this;
    }
    Gruende& plus(const QString& weitere)
    {
        // Appends a reason text that is already built, on a new line. Empty texts are dropped, so
        // "A", "" and "B" give "A\nB".
        if (!weitere.isEmpty())
            m_text = m_text.isEmpty() ? weitere : m_text + '\n' + weitere;
        return *this;
    }
    QString text() const { return m_text; }
    // The implicit conversion lets a chain go straight into Mit, or be stored as a QString
    // snapshot while the builder keeps growing.
    operator QString() const { return m_text; }

private:
    QString m_text;
};

MenuePunktZustand Mit(const QString& name, const QString& gruende)
{
    // An item with only its reasons set; the other fields keep the defaults of MenuePunktZustand.
    MenuePunktZustand z;
    z.name = name;
    z.gruende = gruende;
    return z;
}
MenuePunktZustand Aktiv(const QString& name, bool aktiv, bool sichtbar = true)
{
    // An item whose enabled and visible flags are set directly, without reasons.
    MenuePunktZustand z;
    z.name = name;
    z.aktiv = aktiv;
    z.sichtbar = sichtbar;
    return z;
}
QString MailGruende()
{
    // The reasons why no mail can be sent, as PruefeMailVoraussetzungen writes them.
    QString h;
    PruefeMailVoraussetzungen(h);
    return h;
}

// Master data and sessions of the active competition, read quietly.
struct AbschnittsPruefung {
    bool stammdaten = false;
    // Allocated even when nothing is loaded, so callers can read stamm, for example its mail
    // address, without a null check.
    std::unique_ptr<StammDatenTyp> stamm = std::make_unique<StammDatenTyp>();
    bool jederMitDatum = false;
    bool vollstaendig = false;
};
AbschnittsPruefung PruefeAbschnitte()
{
    // The flags stay false without a folder or when the master data fail to load. The session
    // checks run only on loaded master data and use their session count.
    AbschnittsPruefung p;
    const QString f = WkOrdner();
    if (f.isEmpty())
        return p;
    StilleMeldungen still;
    p.stammdaten = LadeStammdaten(*p.stamm, f, 0, true);
    if (p.stammdaten) {
        auto abschnitte = std::make_unique<AbschnittsArray>();
        LadeAbschnitte(*abschnitte, f);
        p.jederMitDatum = HatJederAbschnittDatum(*abschnitte, p.stamm->AnzahlAbschnitte);
        p.vollstaendig = SindAbschnittsDatenVollstaendig(*abschnitte, p.stamm->AnzahlAbschnitte);
    }
    return p;
}

// A DMS or Masters-DMS with at least one named entry.
bool HatTeamMeldungen()
{
    const QString f = WkOrdner();
    if (f.isEmpty())
        return false;
    StilleMeldungen still;
    auto stamm = std::make_unique<StammDatenTyp>();
    StreckenArrayTyp strecken;
    StartanzahlArray starts;
    MeldungsArrayTyp listen;
    Byte anzahl = 0;
    // Loads master data, courses and entries quietly, and success alone decides the answer.
    const bool ok
        = LadeWettkampfMitMeldungen(*stamm, strecken, starts, false, Wk().WKArt, true, false, f, anzahl, listen);
    // The data are released whether or not the load succeeded, so partly loaded entry lists do not
    // remain.
    GibVeranstaltungsdatenFrei(*stamm, strecken, starts, anzahl, &listen);
    return ok;
}

bool HatStaffelzeiten()
{
    const auto& daten = G().StaffelDaten;
    // No relay data loaded counts as no times. Otherwise any non-empty innermost list is enough.
    if (!daten)
        return false;
    for (const auto& geschlecht : daten->Zeiten)
        for (const auto& bahn : geschlecht)
            for (const auto& liste : bahn)
                if (!liste.empty())
                    return true;
    return false;
}

// The persons of the live season, read quietly into a table of their own.
struct TemporaerePersonen {
    PersonenTabelleTyp tabelle;
    Word maxNr = 0;
    // Reads the live season (LiveSaisonEndung) into its own table whatever season is selected, so
    // G()'s person table is left untouched. Messages are silenced only while loading.
    TemporaerePersonen()
    {
        StilleMeldungen still;
        LadePersonen(G().DatenVerzeichnis, LiveSaisonEndung, tabelle, true, maxNr);
    }
};

using Regel = std::function<QList<MenuePunktZustand>()>;

const std::map<QString, Regel>& Regeln()
{
    // The map is built once on first use, but each rule runs anew whenever its menu opens and so
    // reads the state of that moment. The key is the menu being opened, and the list holds the
    // states of items inside it.
    static const std::map<QString, Regel> regeln = {
        {"File1", [] { return QList {Mit("EMail1", MailGruende())}; }},
        {"EMail1",
            [] {
                return QList {Mit(
                    "MailProtokoll", Gruende().wenn(!Datei("Mailversand" + Endung()), "Es liegen keine E-Mails vor!"))};
            }},
        {"StammdatenDatei",
            [] {
                return QList {Mit("BezeichnungenAendern1",
                    Gruende().wenn(
                        G().MaxOrtNr == 0 && G().MaxWettkampfNr == 0, "Es liegen keine Bezeichnungen vor!"))};
            }},
        {"Aktive1",
            [] {
                const bool a = KeineAktivenDa();
                const bool s = !G().IstAktuelleSaison;
                const bool m = !Datei("Mannschaften" + Endung());
                const QString saison = QStringLiteral("Die ausgewählte Saison ist nicht die \"aktuelle Saison\"!");
                const QString as = Gruende().wenn(a, KeineAktiven).wenn(s, saison);
                // These are three combinations of the same checks. as needs persons and the
                // current season; asm_ also needs the season's team file; am needs persons and the
                // team file in any season.
                const QString asm_ = Gruende().wenn(a, KeineAktiven).wenn(s, saison).wenn(m, KeineMannschaften);
                const QString am = Gruende().wenn(a, KeineAktiven).wenn(m, KeineMannschaften);
                return QList {Mit("PersonenVerschmelzen1", as), Mit("AusschlussIntervalle1", as),
                    Mit("MehrereBearbeiten1", asm_), Mit("NamenlisteAusgeben1", am), Mit("SerienAdressdatei1", am),
                    Mit("PersonenVCardGenerator", am), Mit("PersonenICalendarGenerator", am),
                    Aktiv("AktiveDatenaustausch1", Datei("Mannschaften.ntx"))};
            }},
        {"AktiveDatenaustausch1",
            [] {
                return QList {Aktiv("BestzeitenExportieren1", !KeineAktivenDa() && IstAnsprechpartnerVollstaendig())};
            }},
        {"WettkampfSaisons1",
            [] {
                // Both season commands are always disabled.
                return QList {Aktiv("SaisonsTrennen", false), Aktiv("SaisonsVerschmelzen", false)};
            }},
        {"MannschaftenEingeben1",
            [] {
                MenuePunktZustand z;
                z.name = "MannschaftenListeAusgeben";
                z.aktiv = Datei("Mannschaften.ntx");
                return QList {z};
            }},
        {"BezeichnungenAendern1",
            [] {
                return QList {Mit("Ortsnamen1", Gruende().wenn(G().MaxOrtNr == 0, KeineOrte)),
                    Mit("WettkampfBezeichnung1", Gruende().wenn(G().MaxWettkampfNr == 0, KeineWettkaempfe))};
            }},
        {"Trainer1",
            [] {
                const QString t = Gruende().wenn(!Datei("Trainer.ntx"), "Es liegen keine Trainer vor!");
                return QList {Mit("TrainerListenAusgeben", t), Mit("TrainerVCardGenerator", t),
                    Mit("TrainerICalendarGenerator", t), Aktiv("TrainerDatenAustausch", true)};
            }},
        {"Kampfrichter1",
            [] {
                const QString k = Gruende().wenn(!Datei("Kampfrichter.ntx"), "Es liegen keine Kampfrichter vor!");
                return QList {Mit("KampfrichterlisteAusgeben", k), Mit("KampfrichterVCardGenerator", k),
                    Mit("KampfrichterICalendarGenerator", k), Aktiv("KampfrichterDatenAustausch", true)};
            }},
        {"Verzeichnisse1",
            [] {
                return QList {Mit("Vorbelegungfestlegen1",
                    Gruende().wenn(
                        !Datei("AuswertungsVerzeichnisse.ntx"), "Es liegen keine Auswertungsverzeichnisse vor!"))};
            }},
        {"VerwalteteZeiten",
            [] {
                const QString a = Gruende().wenn(KeineAktivenDa(), KeineAktiven);
                const QString aj = Gruende()
                                       .wenn(KeineAktivenDa(), KeineAktiven)
                                       .wenn(!Datei("Ranglisten.ntx"), "Es liegen keine Jahrgangseinteilung vor!");
                return QList {Mit("BestzeitenAnzeigen1", a), Mit("SaisonVergleich1", a), Mit("ARanglisten", aj),
                    Mit("UebernahmeProtokollDatei1",
                        Gruende().wenn(
                            !Datei("ÜbergabeDaten.ntx"), "Es liegen keine konvertierten Protokolldateien vor!"))};
            }},
        {"BestzeitenAnzeigen1",
            [] {
                const QString g
                    = Gruende()
                          .wenn(KeineAktivenDa(), KeineAktiven)
                          .wenn(G().Einstellungen->NurBestzeiten, "Es werden nur die Bestzeiten verwaltet!");
                return QList {Mit("BestzeitenHistorie", g), Mit("AktiveAlteZeitenLoeschen1", g),
                    Mit("AktiveNachweisMoeglichkeitenUeberarbeiten", g)};
            }},
        {"AltersklassenrekordeAnzeigen1",
            [] { return QList {Aktiv("AltersklassenrekordeDatenAustausch1", Datei("Mannschaften.ntx"))}; }},
        {"VereinsrekordeAnzeigen1",
            [] { return QList {Aktiv("VereinsrekordeDatenAustausch", Datei("Mannschaften.ntx"))}; }},
        {"StaffelzeitenAnzeigen1",
            [] {
                return QList {Mit("StaffelnAlteZeitenLoeschen1",
                                  Gruende().wenn(!HatStaffelzeiten(), "Es liegen keine aktuellen Staffelzeiten vor!")),
                    Aktiv("StaffelzeitenDatenAustausch", Datei("Mannschaften.ntx"))};
            }},
        {"NeuErzielteRekorde1",
            [] {
                const bool da
                    = Datei(NeueRekordeDateiname(0, Endung(), true)) || Datei(NeueRekordeDateiname(1, Endung(), true));
                return QList {
                    Mit("NeuErzielteRekordeAusgeben1", Gruende().wenn(!da, "Es liegen keine neuen Rekorde vor!"))};
            }},
        {"Veranstaltungen1",
            [] {
                Gruende g;
                // Without a competition only that reason is given, because the courses file is
                // checked only when there is one.
                g.wenn(KeinWk(), KeineVeranstaltungen);
                if (!KeinWk())
                    g.wenn(!WkDatei("Strecken.ntx"), KeineStrecken);
                // A snapshot taken before the entry check: Meldungen2 needs only the competition
                // and its courses, while SonstigeFunktionenMeldungen also needs entries.
                const QString meldungen = g;
                if (!KeinWk() && WkDatei("Strecken.ntx")) {
                    const int art = WkArt();
                    bool da = false;
                    // Kinds 2 and 4 need entries that actually load, and kinds 1 and 3 only need
                    // the entry file. Any other kind counts as having no entries.
                    if (art == 2 || art == 4)
                        da = HatTeamMeldungen();
                    else if (art == 1 || art == 3)
                        da = WkDatei("Meldungen.ntx");
                    g.wenn(!da, KeineMeldungen);
                }
                Gruende statistik;
                // With the setting off, the fixed reason is given whatever files exist. Otherwise
                // any statistics file except a .bak file counts.
                if (!G().Einstellungen->MeldungsStatistiken)
                    statistik.wenn(true, "Es werden keine Meldungs-Statistiken angelegt!");
                else
                    statistik.wenn(!GibtEsDatei("Meldungsstatistik"), "Es liegen keine Statistiken vor!");
                return QList {Mit("Meldungen2", meldungen), Mit("SonstigeFunktionenMeldungen", g),
                    Aktiv("ImportExport1", true), Mit("MeldungsStatistiken1", statistik)};
            }},
        {"Stammdaten1",
            [] {
                const bool v = KeinWk();
                const int art = WkArt();
                Gruende strecken;
                strecken.wenn(v, KeineVeranstaltungen);
                // The courses item gets the DMS text as its reason for every kind other than 1 and
                // 3.
                if (!v && art != 1 && art != 3)
                    strecken.wenn(true, IstDMSVeranstaltung(art));
                Gruende jahrgaenge;
                jahrgaenge.wenn(v, KeineVeranstaltungen);
                // Year groups need kind 1 and a courses file.
                if (!v) {
                    jahrgaenge.wenn(art != 1, IstDMSVeranstaltung(art));
                    jahrgaenge.wenn(!WkDatei("Strecken.ntx"), KeineStrecken);
                }
                // Kind 3 gets its own caption. For other kinds the caption follows whether the
                // courses are entered manually.
                const QString titel = art == 3 ? QStringLiteral("Zuordnung anzeigen")
                                               : QStringLiteral("Strecken ") + (Wk().Manuell ? "eingeben" : "anzeigen");
                MenuePunktZustand streckenItem = Mit("StreckenEingeben1", strecken);
                streckenItem.beschriftung = titel;
                return QList {Mit("AbschnitteEingeben1", Gruende().wenn(v, KeineVeranstaltungen)), streckenItem,
                    Mit("JahrgaengeEingeben1", jahrgaenge)};
            }},
        {"Meldungen2",
            [] {
                const auto p = PruefeAbschnitte();
                Gruende h;
                // h grows stage by stage and is copied after each one. h1 needs a competition with
                // complete sessions, h2 also kind 1, and h3 also the entry file.
                h.wenn(KeinWk(), KeineVeranstaltungen).wenn(!(p.stammdaten && p.vollstaendig), FehlendeAbschnitte);
                const QString h1 = h;
                h.wenn(WkArt() != 1, IstDMSVeranstaltung(WkArt()));
                const QString h2 = h;
                if (!KeinWk())
                    h.wenn(!WkDatei("Meldungen.ntx"), KeineMeldungen);
                const QString h3 = h;
                // Cancellations need everything h3 needs, plus a complete contact person.
                const QString abmeldungen
                    = Gruende().plus(h3).wenn(!IstAnsprechpartnerVollstaendig(), KeinAnsprechpartner);
                return QList {Mit("SerienbriefMeldungen", h1), Mit("MeldeergebnisEinlesen1", h1),
                    Mit("LeeresMeldeformular1", h2), Mit("GefuelltesMeldeformular1", h3),
                    Mit("AbmeldungenErstellen1", abmeldungen),
                    Mit("MeldungsVorschlaegeErzeugen1", Gruende().wenn(!Wk().MitPflichtzeiten, KeinePflichtzeiten))};
            }},
        {"SonstigeFunktionenMeldungen",
            [] {
                // Each r value holds one independent reason or an empty text. liste joins the
                // non-empty ones for each item in the order given.
                const auto p = PruefeAbschnitte();
                const int art = WkArt();
                const bool d = p.stammdaten && p.jederMitDatum;
                const bool t = p.stammdaten && p.vollstaendig;
                const QString rd = d ? QString() : FehlendeAbschnitte;
                const QString rc = IstAnsprechpartnerVollstaendig() ? QString() : KeinAnsprechpartner;
                // Given only when the dates are there but the sessions are still incomplete, so it
                // never appears together with FehlendeAbschnitte.
                const QString rt
                    = d && !t ? QStringLiteral("Es fehlen die Uhrzeiten der Veranstaltungs-Abschnitte!") : QString();
                const QString rk = art == 2 || art == 4 ? IstDMSVeranstaltung(art) : QString();
                const QString rm = MailGruende();
                // p.stamm is always allocated, so this read also runs when no master data were
                // loaded.
                const QString re = p.stamm->EMail.text().isEmpty()
                    ? QStringLiteral("Es fehlt die Mail-Adresse des Ansprechpartners der Veranstaltung!")
                    : QString();
                const QString ro = art != 1 ? IstDMSVeranstaltung(art) : QString();
                QString rb;
                // Only kind 1 checks that the entry form loads. The load is silenced, and a
                // missing folder counts as not created.
                if (art == 1) {
                    MeldeBogenTyp bogen {};
                    StilleMeldungen still;
                    const QString f = WkOrdner();
                    if (f.isEmpty() || !LadeMeldebogen(bogen, f, false))
                        rb = QStringLiteral("Die Meldeliste ist nicht erzeugt worden!");
                }
                const QString rp = Wk().MitPflichtzeiten ? QString() : KeinePflichtzeiten;
                auto liste = [](std::initializer_list<QString> teile) {
                    Gruende g;
                    for (const QString& t : teile)
                        g.plus(t);
                    return g.text();
                };
                const QString dt = liste({rd, rt});
                return QList {Mit("MeldedateiErzeugen1", liste({rd, rc})), Mit("SchaukastenAushangErzeugen1", dt),
                    Mit("TeilnehmerlisteErzeugen1", dt), Mit("SerienbriefErzeugen1", dt),
                    Mit("VeranstaltungsuebersichtErzeugen1", liste({rd, rt, rk})),
                    Mit("MeldungenVersenden1", liste({rd, rm, re})), Mit("MeldelisteErzeugen1", liste({rc, rk})),
                    Mit("ListAllerMeldungenErzeugen1", ro), Mit("MeldebogenErzeugen1", liste({rc, rb})),
                    Mit("PflichtzeitenNachweisErzeugen1", rp)};
            }},
        {"MeldungsStatistiken1",
            [] {
                return QList {Mit("MeldungsStatistikenBearbeiten",
                    Gruende().wenn(!Datei("Meldungsstatistik" + Endung()),
                        "Es liegen keine Statistiken für die aktuell ausgewählte Saison vor!"))};
            }},
        {"MeldungsstatistikenAusgeben",
            [] {
                const bool a = GibtEsDatei("Meldungsstatistik");
                // a is the general statistics file. When it is missing, the judges item lists both
                // reasons; when only the judges' file is absent, it lists just that one.
                const QString g = Gruende().wenn(!a, KeineStatistikenBisher);
                MenuePunktZustand stammvereine;
                stammvereine.name = "StatistikStammvereine";
                // Only visibility is set; the other fields keep their defaults.
                stammvereine.sichtbar = HatMehrereVereine();
                return QList {Mit("StatistikAktive", g), Mit("StatistikMannschaften", g),
                    Aktiv("StatistikVeranstaltungen", true), Aktiv("StatistikSaison", true), stammvereine,
                    Mit("StatistikKampfrichter",
                        Gruende()
                            .wenn(!a, KeineStatistikenBisher)
                            .wenn(!(a && GibtEsDatei("MeldungsstatistikKampfrichter")),
                                "Es liegen bisher keine Kampfrichter-Statistiken vor!"))};
            }},
        {"ImportExport1",
            [] {
                return QList {
                    Mit("MeldungenExportieren1", Gruende().wenn(KeinWk(), KeineVeranstaltungen).plus(MailGruende()))};
            }},
        {"Auswertung1",
            [] {
                // When no evaluation directory is named, both evaluation items get this reason and
                // the check for existing evaluations is skipped.
                const bool w = G().AktuellesAuswertungsverzeichnis.Bezeichnung.text().isEmpty();
                const QString rw = Gruende().wenn(w, "Es liegen keine Auswertungsverzeichnisse vor!");
                Gruende sonstige;
                sonstige.plus(rw);
                if (!w)
                    sonstige.wenn(!SindAuswertungenVorhanden(), KeineAuswertungen);
                return QList {Mit("WKAuswertung1", rw), Mit("SonstigeFunktionenAuswertungen", sonstige)};
            }},
        {"WKAuswertung1",
            [] {
                return QList {Mit("AuswertungenVerschmelzen1",
                    Gruende().wenn(
                        IstAuswertungsverzeichnisLeer(G().AktuellesAuswertungsverzeichnis.Verzeichnis.text()),
                        KeineAuswertungen))};
            }},
        {"SonstigeFunktionenAuswertungen",
            [] {
                return QList {Mit("AuswertungFuerKader1",
                                  Gruende().wenn(!Datei("Kaderzeiten.ntx"), "Es liegen keine Kader-Einteilungen vor!")),
                    Mit("AuswertungRudolphtabelle1",
                        Gruende().wenn(!Datei("RudolphTabelle.ntx") && !Datei("RudolphMastersTabelle.ntx"),
                            "Es liegen keine Rudolph-Tabellen vor!"))};
            }},
        {"DMSAuswertungen1",
            [] {
                return QList {
                    Mit("Formblatt1051", Gruende().wenn(!IstAnsprechpartnerVollstaendig(), KeinAnsprechpartner))};
            }},
        {"DMSMastersAuswertungen",
            [] {
                return QList {
                    Mit("MastersFormblatt105", Gruende().wenn(!IstAnsprechpartnerVollstaendig(), KeinAnsprechpartner))};
            }},
        {"Optimierungen1",
            [] {
                return QList {Aktiv("DMSOptimierung2", true), Aktiv("DMSMastersOptimierung1", true),
                    Mit("StaffelOptimierung1", Gruende().wenn(KeineAktivenDa(), KeineAktiven))};
            }},
        {"DMSOptimierung2",
            [] {
                Gruende g;
                // With no persons at all, no reason is collected for changing the line-up.
                if (!KeineAktivenDa()) {
                    const int art = WkArt();
                    g.wenn(KeinWk(), KeineVeranstaltungen);
                    if (!KeinWk()) {
                        g.wenn(art != 2, "Die aktuelle Veranstaltung ist keine DMS!");
                        // For kind 2 the line-up must come from the optimisation, shown by either
                        // Team flag. With neither flag set, the reason is given.
                        g.wenn(art == 2 && !Wk().Team[0] && !Wk().Team[1],
                            "Die Aufstellung wurde nicht mit der Optimierung erstellt!");
                    }
                }
                return QList {Aktiv("PersonendatenBearbeiten1", true), Mit("DMSAufstellungAbaendern1", g)};
            }},
        {"PersonendatenBearbeiten1",
            [] {
                // Loads the live season's persons afresh each time the menu opens.
                TemporaerePersonen p;
                const bool leer = DMSMannschaftenListe(p.tabelle, p.maxNr, true).empty();
                return QList {Mit("OptimierungsDatenAusgeben",
                    Gruende().wenn(leer, "Es liegen keine Aktiven mit DMS-Mannschaft Zuordnung vor!"))};
            }},
        {"DMSMastersOptimierung1",
            [] {
                Gruende g;
                if (!KeineAktivenDa()) {
                    const int art = WkArt();
                    g.wenn(KeinWk(), KeineVeranstaltungen);
                    if (!KeinWk()) {
                        g.wenn(art != 4, "Die aktuelle Veranstaltung ist keine Masters-DMS!");
                        g.wenn(art == 4 && !Wk().Team[0], "Die Aufstellung wurde nicht mit der Optimierung erstellt!");
                    }
                }
                return QList {Aktiv("DMSMOptimierungsdaten1", true), Mit("DMSMAufstellungAbaendern1", g)};
            }},
        {"DMSMOptimierungsdaten1",
            [] {
                TemporaerePersonen p;
                const bool leer = DMSMannschaftenListe(p.tabelle, p.maxNr, false).empty();
                // The two reasons are checked independently, so both can appear.
                return QList {Mit("DMSMAusgeben1",
                    Gruende()
                        .wenn(p.maxNr == 0, KeineAktiven)
                        .wenn(leer, "Es liegen keine Aktiven mit Masters-DMS-Mannschaft Zuordnung vor!"))};
            }},
        {"Training1",
            [] {
                // The second reason is given only when neither the contact person nor the office
                // is complete; one of them is enough.
                return QList {Mit("Serienbrief1",
                    Gruende()
                        .wenn(!Datei("Trainingszeiten.ntx"), "Es liegen keine Trainingszeiten vor!")
                        .wenn(!IstAnsprechpartnerVollstaendig() && !IstGeschaeftsstelleVollstaendig(),
                            "Es liegen weder die Daten des Ansprechpartners noch die der "
                            "Geschäftsstelle vor!"))};
            }},
        {"SonstigeFunktionenDatei",
            [] {
                // The record items need places, and the consistency check also needs competition
                // names and persons.
                const QString o = Gruende().wenn(G().MaxOrtNr == 0, KeineOrte);
                return QList {Mit("RekordTabelleAusgeben1", o), Mit("RekordDateienerzeugen1", o),
                    Mit("DatenkonsistenzUeberpruefen1",
                        Gruende()
                            .wenn(G().MaxOrtNr == 0, KeineOrte)
                            .wenn(G().MaxWettkampfNr == 0, KeineWettkaempfe)
                            .wenn(KeineAktivenDa(), KeineAktiven))};
            }},
    };
    return regeln;
}

} // namespace

QList<MenuePunktZustand> MenueOeffnen(const QString& menue)
{
    const auto& regeln = Regeln();
    const auto it = regeln.find(menue);
    // A menu without a rule gets an empty list.
    return it == regeln.end() ? QList<MenuePunktZustand> {} : it->second();
}

QString MenueHinweis(const QString& gruende)
{
    // Reasons are passed on only when the setting for showing error messages is on; otherwise the
    // hint is empty.
    return G().Einstellungen->FehlerMeldungenAnzeigen ? gruende : QString();
}

QString IstDMSVeranstaltung(int wkArt)
{
    // 2 gives "Die Veranstaltung ist eine DMS!", 3 gives "…eine DMS-J!" and 4 gives "…eine
    // Masters-DMS!". Any other number reads like 2.
    return QStringLiteral("Die Veranstaltung ist eine ") + (wkArt == 4 ? "Masters-" : "") + "DMS"
        + (wkArt == 3 ? "-J" : "") + "!";
}

bool GibtEsDatei(const QString& basis)
{
    const QString ordner = G().DatenVerzeichnis;
    // No data directory, or a base name IstSichererNamensteil rejects, means no file; the base
    // name goes into a wildcard pattern.
    if (ordner.isEmpty() || !IstSichererNamensteil(basis))
        return false;
    const QStringList namen = QDir(ordner).entryList({basis + ".*"}, QDir::Files | QDir::Hidden);
    // Only names that begin with the base and a dot, exactly as written, count. Hidden files are
    // included, and the extension ".bak" alone is excluded, so "Meldungsstatistik.bak" is ignored
    // while "Meldungsstatistik.abc" counts.
    for (const QString& n : namen)
        if (n.startsWith(basis + '.') && n.mid(basis.size()) != QLatin1String(".bak"))
            return true;
    return false;
}

bool IstMitgliederMenueSichtbar()
{
    return G().Einstellungen->MitgliederVerwaltung;
}

QString MitgliederMenueGruende()
{
    return Gruende().wenn(!G().IstAktuelleSaison, "Die ausgewählte Saison ist nicht die \"aktuelle Saison\"!");
}

QString JahrgaengeBeschriftung(bool mitPflichtzeiten, bool manuell)
{
    // true and true give "Pflichtzeiten eingeben"; false and false give "Jahrgänge anzeigen".
    return QString(mitPflichtzeiten ? "Pflichtzeiten" : "Jahrgänge") + ' ' + (manuell ? "eingeben" : "anzeigen");
}

QString VeranstaltungsBezeichnung()
{
    const auto& wk = Wk();
    const QString name = wk.Wettkampf.text();
    // A competition without a name gives an empty title.
    if (name.isEmpty())
        return {};
    QString text = name;
    const bool mitVersand = G().Einstellungen->MeldungsversandAnzeigen;
    if (IstVersandAnzuzeigen(wk, mitVersand))
        text += " - [" + VersandText(wk, mitVersand) + "]";
    // The title is the name, then " - [dispatch text]" when IstVersandAnzuzeigen allows it, then
    // the date in parentheses.
    return QStringLiteral("%1 (%2)").arg(text, wk.Datum.text());
}

bool IstOptimierungMoeglich()
{
    // Optimisation needs only the person file in the data directory.
    return Datei("Personen.ntx");
}
bool IstAktiveBearbeitenMoeglich()
{
    return Datei("Mannschaften" + Endung());
}
bool SindBestzeitenVorhanden()
{
    return !KeineAktivenDa();
}
bool SindRanglistenMoeglich()
{
    return !KeineAktivenDa() && Datei("Ranglisten.ntx");
}

MeldungsKnoepfe MeldungsKnoepfeZustand()
{
    MeldungsKnoepfe k;
    // Each early return hands back k with the flags set so far.
    if (KeinWk())
        return k;
    const QString f = WkOrdner();
    if (f.isEmpty())
        return k;
    // Entries need only the courses file, and this flag stays set even when the master data then
    // fail to load.
    k.meldungen = QFileInfo::exists(f + "Strecken.ntx");
    StilleMeldungen still;
    auto stamm = std::make_unique<StammDatenTyp>();
    if (!LadeStammdaten(*stamm, f, 0, true))
        return k;
    auto abschnitte = std::make_unique<AbschnittsArray>();
    LadeAbschnitte(*abschnitte, f);
    // Sending needs dated sessions, the courses and entry files, a possible mail dispatch and the
    // competition's contact mail address.
    bool moeglich = HatJederAbschnittDatum(*abschnitte, stamm->AnzahlAbschnitte) && k.meldungen
        && QFileInfo::exists(f + "Meldungen.ntx") && IstMailVersandMoeglich() && !stamm->EMail.text().isEmpty();
    const int art = WkArt();
    // For kinds 2 and 4 the entry file is not enough: the entries are loaded and must hold at
    // least one, and the loaded data are released afterwards.
    if (moeglich && (art == 2 || art == 4)) {
        StreckenArrayTyp strecken;
        StartanzahlArray starts;
        MeldungsArrayTyp listen;
        Byte anzahl = 0;
        LadeStrecken(strecken, starts, anzahl, true, f);
        NeueMeldungslisten(listen);
        LadeMeldungen(listen, strecken, anzahl, Wk().WKArt, false, f);
        moeglich = HatMeldungen(listen, anzahl);
        GibVeranstaltungsdatenFrei(*stamm, strecken, starts, anzahl, &listen);
    }
    k.versenden = moeglich;
    return k;
}
