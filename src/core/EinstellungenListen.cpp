/*
 * Registers the stored choices of the lists, evaluations, statistics, optimisers and export
 * dialogs with a collector, binding each key text to a member of the settings object.
 * SammleListenSchluessel walks the sections in a fixed order. An abschnitt call opens a section,
 * and the calls after it register that section's keys. sortierung pairs a column member and a
 * direction member under one key, while feld and nurLesen each bind a single member. The
 * collector, the settings object and the EinstellungsVorgaben argument are passed along unchanged.
 * Values derived from the last one, such as v.jahr - 50, are computed when each call runs.
 */
#include "core/EinstellungsSchluessel.h"
#include "core/Strecken.h"

// The keys of the single lists and dialogs: sort orders, and the last choices of the evaluations,
// statistics, histories, record and relay lists, line-up optimisers and calendar/contact exports.

namespace {

// Chart colours, red in the lowest byte.
constexpr qint64 StreckenFarben[14] = {
    16777215, 8388736, 4227327, 40000, 0, 16711680, 16744703, 255, 16777088, 65535, 8388863, 8388736, 32768, 16711680};
// Nine entries, read as ZeitenFarben[n - 1] for the keys Farbe1 to Farbe9 of ZeitenStatistik.
// StreckenFarben works the same way for Farbe1 to Farbe14. Each array's length must match its loop
// bound, or the lookup runs past the end.
constexpr qint64 ZeitenFarben[9] = {16777215, 255, 16711680, 65280, 16776960, 4194368, 8388863, 12632256, 8421440};
// Suffixes that split the time-statistics keys by kind: index 0 builds keys ending in Aktive and
// index 1 keys ending in Staffeln. The same index t also selects the first dimension of
// ZeitenStatistikStrecken, Berechnungsarten and Zeitenarten.
const char* const ZeitenArten[2] = {"Aktive", "Staffeln"};

} // namespace

// Returns nothing; all effects go through s, which receives each key together with the matching
// member of e. v is only read, for the values passed after some members, such as v.heute,
// v.jahresanfang, v.jahr and v.A. Keys are registered strictly in the order written, section by
// section.
void SammleListenSchluessel(EinstellungsSammler& s, EinstellungsTyp& e, const EinstellungsVorgaben& v)
{
    // Every sortierung call in this function sits under this section, including those built in the
    // loops below. Each pairs a Spalte member with a Richtung member under one key. The third
    // argument is 1 for most lists. It is 0 for Masters-DMS-Personen, the three Trainingszeiten
    // detail lists, StaffelOptimierung, AktivenImport and the four EigeneListen keys.
    s.abschnitt("Sortierung");
    s.sortierung("DMS-Personen", e.SpalteDMSPersonen, 1, e.RichtungDMSPersonen);
    s.sortierung("Masters-DMS-Personen", e.SpalteMastersDMSPersonen, 0, e.RichtungMastersDMSPersonen);
    s.sortierung("Auswertungen", e.SpalteAuswertungen, 1, e.RichtungAuswertungen);
    s.sortierung("Veranstaltungen", e.SpalteVeranstaltungen, 1, e.RichtungVeranstaltungen);
    s.sortierung("Aktive", e.SpalteAktive, 1, e.RichtungAktive);
    s.sortierung("Trainer", e.SpalteTrainer, 1, e.RichtungTrainer);
    s.sortierung("Kampfrichter", e.SpalteKampfrichter, 1, e.RichtungKampfrichter);
    s.sortierung("Mailinglisten", e.SpalteMailinglisten, 1, e.RichtungMailinglisten);
    s.sortierung("Mailingliste", e.SpalteMailingliste, 1, e.RichtungMailingliste);
    s.sortierung("Auswertung", e.SpalteAuswertung, 1, e.RichtungAuswertung);
    s.sortierung("Meldungen", e.SpalteMeldungen, 1, e.RichtungMeldungen);
    s.sortierung("DMSJMeldungen", e.SpalteDMSJMeldungen, 1, e.RichtungDMSJMeldungen);
    s.sortierung("Zeiten", e.SpalteZeiten, 1, e.RichtungZeiten);
    s.sortierung("Mailadressen", e.SpalteMailadressen, 1, e.RichtungMailadressen);
    s.sortierung("MannschaftAktive", e.SpalteMannschaftAktive, 1, e.RichtungMannschaftAktive);
    s.sortierung("MannschaftTrainer", e.SpalteMannschaftTrainer, 1, e.RichtungMannschaftTrainer);
    s.sortierung("MannschaftKampfrichter", e.SpalteMannschaftKampfrichter, 1, e.RichtungMannschaftKampfrichter);
    s.sortierung("NeueVereinsrekorde", e.SpalteNeueVereinsrekorde, 1, e.RichtungNeueVereinsrekorde);
    s.sortierung("NeueAltersklassenrekorde", e.SpalteNeueAltersklassenrekorde, 1, e.RichtungNeueAltersklassenrekorde);
    s.sortierung("Trainingszeiten", e.SpalteTrainingszeiten, 1, e.RichtungTrainingszeiten);
    s.sortierung("AktiveTrainingszeiten", e.SpalteAktiveTrainingszeiten, 0, e.RichtungAktiveTrainingszeiten);
    s.sortierung(
        "MannschaftTrainingszeiten", e.SpalteMannschaftTrainingszeiten, 0, e.RichtungMannschaftTrainingszeiten);
    s.sortierung("TrainerTrainingszeiten", e.SpalteTrainerTrainingszeiten, 0, e.RichtungTrainerTrainingszeiten);
    // The key is StaffelOptimierung while the members are the StaffelPersonen pair. The key text,
    // not the member name, is what gets registered. A section of the same name appears further
    // down, and it is a separate registration from this sort key.
    s.sortierung("StaffelOptimierung", e.SpalteStaffelPersonen, 0, e.RichtungStaffelPersonen);
    s.sortierung("AktivenImport", e.SpalteImportAktive, 0, e.RichtungImportAktive);
    s.sortierung("Meldungsstatistiken", e.SpalteMeldungsStatistiken, 1, e.RichtungMeldungsStatistiken);
    s.sortierung("EMailProtokoll", e.SpalteEMailProtokoll, 1, e.RichtungEMailProtokoll);
    s.sortierung("Zeitenformular", e.SpalteZeitenformular, 1, e.RichtungZeitenformular);
    s.sortierung("Serienbrief", e.SpalteSerienbrief, 1, e.RichtungSerienbrief);
    s.sortierung("WettkampfErgebnisse", e.SpalteWettkampfErgebnisse, 1, e.RichtungWettkampfErgebnisse);
    s.sortierung("ZeitenUebersicht", e.SpalteZeitenUebersicht, 1, e.RichtungZeitenUebersicht);
    s.sortierung("SaisonUebersicht", e.SpalteSaisonUebersicht, 1, e.RichtungSaisonUebersicht);
    s.sortierung("Verbesserungen", e.SpalteVerbesserungen, 1, e.RichtungVerbesserungen);
    // ENMAuswertung here is a sort key inside the Sortierung section. The same text also names a
    // whole section near the end, whose entries bind other members.
    s.sortierung("ENMAuswertung", e.SpalteENM, 1, e.RichtungENM);
    s.sortierung("AusschlussIntervalle", e.SpalteAusschlussIntervalle, 1, e.RichtungAusschlussIntervalle);
    s.sortierung("MailAnTeilnehmendeAktive", e.SpalteMailAnTeilnehmendeAktive, 1, e.RichtungMailAnTeilnehmendeAktive);
    s.sortierung("Abmeldungen", e.SpalteAbmeldungen, 1, e.RichtungAbmeldungen);
    s.sortierung("MeldezeitenAktualisieren", e.SpalteMeldezeitenAktualisieren, 1, e.RichtungMeldezeitenAktualisieren);
    s.sortierung("KampfrichterStatistik", e.SpalteKampfrichterStatistik, 1, e.RichtungKampfrichterStatistik);
    // Four keys from UeberarbeitungSchluessel, one per pair (r, g) with r and g each 0 or 1,
    // filling the 2×2 member arrays. r runs in the outer loop, so the order is (0,0), (0,1),
    // (1,0), (1,1).
    for (int r = 0; r < 2; ++r)
        for (int g = 0; g < 2; ++g)
            s.sortierung(UeberarbeitungSchluessel(r, g), e.SpalteUeberarbeiteteRekorde[r][g], 1,
                e.RichtungUeberarbeiteteRekorde[r][g]);
    // Suffixes for the four EigeneListen sort keys. The loop bound 4 must equal this array's
    // length and must not exceed the size of SpalteEigeneListen and RichtungEigeneListen.
    const char* eigeneListen[] = {"Aktive", "Trainer", "Kampfrichter", "Ergebnisse"};
    // For t = 2 the key is EigeneListen-Kampfrichter. QStringLiteral on the left makes the + a
    // QString concatenation, since two plain char pointers cannot be added.
    for (int t = 0; t < 4; ++t)
        s.sortierung(
            QStringLiteral("EigeneListen-") + eigeneListen[t], e.SpalteEigeneListen[t], 0, e.RichtungEigeneListen[t]);
    // Three keys from StaffelUeberarbeitungSchluessel for g = 0 to 2, then two from
    // BestzeitenUeberarbeitungSchluessel for g = 0 and 1. The same index picks both the key and
    // the slot in the matching member arrays.
    for (int g = 0; g < 3; ++g)
        s.sortierung(StaffelUeberarbeitungSchluessel(g), e.SpalteUeberarbeiteteStaffelRekorde[g], 1,
            e.RichtungUeberarbeiteteStaffelRekorde[g]);
    for (int g = 0; g < 2; ++g)
        s.sortierung(BestzeitenUeberarbeitungSchluessel(g), e.SpalteUeberarbeiteteBestzeiten[g], 1,
            e.RichtungUeberarbeiteteBestzeiten[g]);

    // The DMS optimiser choices come next: one switch with true, the DMSGeschlecht choice, a block
    // of keys per g, and finally the output column.
    s.abschnitt("Optimierung");
    s.feld("Überarbeiten", e.OptimierungUeberarbeiten, true);
    s.feld("DMS-Geschlecht", e.DMSGeschlecht);
    // g runs from 1 to 2, so slot 0 of every per-g array here is never bound to a key, and each
    // such array needs at least three slots. The Masters section passes 3 to the same pause
    // helpers where this loop passes 1 or 2.
    for (int g = 1; g <= 2; ++g) {
        // This key puts a space before GeschlechtsName(g), as does Anzahl Läufe below. The
        // Nachoptimierung key appends the name directly, so the built texts differ in form.
        s.feld("DMS-Mannschaft " + GeschlechtsName(g), e.DMSMannschaft[g]);
        // The pause keys come from helpers shared with the Masters section. The calls differ only
        // in the distance text and the group number g.
        s.feld(PausenVorgabenSchluessel(g), e.MitPausenVorgaben[g]);
        s.feld(PauseSchluessel("50", g), e.Nach50mStrecke[g]);
        s.feld(PauseSchluessel("100", g), e.Nach100mStrecke[g]);
        s.feld(PauseSchluessel("200", g), e.Nach200mStrecke[g]);
        s.feld(PauseSchluessel("400", g), e.Nach400mStrecke[g]);
        // The women's two long pauses sit under each other's key in existing files.
        s.feld(PauseSchluessel(g == 1 ? "800" : "1500", g), e.Nach800mStrecke[g]);
        // Traced: for g = 1, Nach800mStrecke[1] uses the 800 key and Nach1500mStrecke[1] the 1500
        // key. For g = 2, Nach800mStrecke[2] uses PauseSchluessel("1500", 2) and
        // Nach1500mStrecke[2] uses PauseSchluessel("800", 2). Making the two conditions agree
        // would load each stored value into the other member.
        s.feld(PauseSchluessel(g == 1 ? "1500" : "800", g), e.Nach1500mStrecke[g]);
        s.feld("Anzahl Läufe " + GeschlechtsName(g), e.DMSAnzahlLaeufe[g]);
        // Registered through nurLesen rather than feld, unlike its neighbours in this loop. The
        // key is Nachoptimierung followed directly by the name, without a space.
        s.nurLesen("Nachoptimierung" + GeschlechtsName(g), e.DMSOptimierungNachoptimierung[g]);
    }
    // feld returns an entry whose hoechstwert is set right away. Here the third argument is 1 and
    // hoechstwert is 2, the same pair the Masters output column uses below.
    s.feld("DMS-Ausgabe-Spalte", e.AusgabeSpalteDMS, 1).hoechstwert = 2;

    // Masters binds single members instead of per-g arrays and passes 3 to the pause helpers. Its
    // distances stop at 800, with no 1500 key and so no swap like the one above.
    s.abschnitt("MastersOptimierung");
    s.feld("Nachoptimierung", e.MastersDMSOptimierungNachoptimierung);
    s.feld(PausenVorgabenSchluessel(3), e.MastersMitPausenVorgaben);
    s.feld(PauseSchluessel("50", 3), e.MastersNach50mStrecke);
    s.feld(PauseSchluessel("100", 3), e.MastersNach100mStrecke);
    s.feld(PauseSchluessel("200", 3), e.MastersNach200mStrecke);
    s.feld(PauseSchluessel("400", 3), e.MastersNach400mStrecke);
    s.feld(PauseSchluessel("800", 3), e.MastersNach800mStrecke);
    // A plain Anzahl Läufe key with third argument 2. It differs in text from the per-g keys,
    // which append a space and GeschlechtsName(g).
    s.feld("Anzahl Läufe", e.MastersDMSAnzahlLaeufe, 2);
    s.feld("Masters-DMS-Mannschaft", e.MastersDMSMannschaft);
    s.feld("Masters-DMS-Ausgabe-Spalte", e.AusgabeSpalteMastersDMS, 1).hoechstwert = 2;

    s.abschnitt("Optimierungsdaten");
    s.feld("Bahn", e.StaffelOptimierungsdatenBahn, true);
    s.feld("Anzeigen", e.DMSOptimierungsdatenAnzeigen, 1);
    s.feld("Geschlecht", e.DMSOptimierungsdatenGeschlecht, 3);
    // Every Stammvereine entry in this function receives v.A, including those registered through
    // nurLesen and the StammvereineErinnerung key near the end.
    s.feld("Stammvereine", e.DMSOptimierungsdatenStammvereine, v.A);

    s.abschnitt("StaffelOptimierung");
    s.feld("Bahn", e.StaffelOptimierungBahn, true);
    s.feld("Strecke", e.StaffelOptimierungStrecke);

    s.abschnitt("StaffelOptimierungDruck");
    s.feld("Geschlecht", e.StaffelOptimierungsdatenDruckGeschlecht, 3);
    s.feld("Bahn", e.StaffelOptimierungsdatenDruckBahn, 3);

    s.abschnitt("StaffelOptimierungsdaten");
    s.feld("Anzeigen", e.StaffelOptimierungsdatenAnzeigen, 3);
    s.feld("Geschlecht", e.StaffelOptimierungsdatenGeschlecht, 3);
    s.feld("Stammvereine", e.StaffelOptimierungsdatenStammvereine, v.A);

    s.abschnitt("StreckenStatistik");
    // Binds Farbe1 to Farbe14. For n = 1, StreckenFarben[0] goes with FarbenStreckenStastistik[1];
    // for n = 14, StreckenFarben[13] goes with FarbenStreckenStastistik[14]. That member therefore
    // needs at least fifteen slots, and its slot 0 gets no key.
    for (int n = 1; n <= 14; ++n)
        s.feld("Farbe" + QString::number(n), e.FarbenStreckenStastistik[n], StreckenFarben[n - 1]);
    s.feld("Darstellung3D", e.Strecken3D);
    s.feld("Legende", e.PositionStreckenLegende);
    s.feld("MaximumAbgesetzt", e.StreckenMaximumAbgesetzt);
    s.feld("DatumVon", e.StreckenDatumVon);
    s.feld("DatumBis", e.StreckenDatumBis);
    s.feld("Nachweis", e.StreckenNachweis);
    // StreckenStatistik and ZeitenStatistik pass 2 for Bahn, while most later sections pass 3, and
    // several pass 7.
    s.feld("Bahn", e.StreckenBahn, 2);
    s.feld("MitStaffelzeiten", e.StreckenMitStaffelzeiten);

    s.abschnitt("StreckenStatistikTabelle");
    s.feld("DatumVon", e.StreckenStatistikDatumVon);
    s.feld("DatumBis", e.StreckenStatistikDatumBis);
    s.feld("Nachweis", e.StreckenStatistikNachweis);
    s.feld("Sortierung", e.StreckenStatistikSortierung, true);
    s.feld("Aufsummiert", e.StreckenStatistikAufsummiert);
    // The key MitStaffelzeiten binds StreckenStatistikMitStaffelteilnahmen, with true, unlike the
    // StreckenStatistik entry of the same key, which passes nothing.
    s.feld("MitStaffelzeiten", e.StreckenStatistikMitStaffelteilnahmen, true);
    s.feld("MitDatum", e.StreckenStatistikMitDatum);

    s.abschnitt("ZeitenStatistik");
    // Same pattern with nine colours: Farbe9 reads ZeitenFarben[8] and binds
    // FarbenZeitenStatistik[9]. The Farbe keys repeat the texts of StreckenStatistik but are
    // registered after a different abschnitt call.
    for (int n = 1; n <= 9; ++n)
        s.feld("Farbe" + QString::number(n), e.FarbenZeitenStatistik[n], ZeitenFarben[n - 1]);
    // Ten keys, with m in the outer loop and t in the inner one: Strecke1Aktive, Strecke1Staffeln,
    // Strecke2Aktive and so on. For example, m = 3 and t = 1 yield Strecke3Staffeln, bound to
    // ZeitenStatistikStrecken[1][3]. The member is indexed by kind first, although the key puts
    // the number first.
    for (int m = 1; m <= 5; ++m)
        for (int t = 0; t < 2; ++t)
            s.feld("Strecke" + QString::number(m) + ZeitenArten[t], e.ZeitenStatistikStrecken[t][m]);
    s.feld("Darstellung3D", e.Zeiten3D);
    s.feld("Legende", e.PositionZeitenLegende);
    s.feld("Prozente3D", e.Prozente3D);
    s.feld("Punktedarstellung", e.PunkteDarstellung);
    s.feld("Treppendarstellung", e.TreppenDarstellung);
    s.feld("Seitenwände", e.Seitenwaende);
    // Four keys from the two kinds, registered in this order: BerechnungAktive, ZeitenartenAktive,
    // BerechnungStaffeln, ZeitenartenStaffeln.
    for (int t = 0; t < 2; ++t) {
        s.feld(QStringLiteral("Berechnung") + ZeitenArten[t], e.Berechnungsarten[t]);
        s.feld(QStringLiteral("Zeitenarten") + ZeitenArten[t], e.Zeitenarten[t]);
    }
    s.feld("DatumVon", e.ZeitenDatumVon);
    s.feld("DatumBis", e.ZeitenDatumBis);
    s.feld("Nachweis", e.ZeitenNachweis);
    s.feld("Bahn", e.ZeitenBahn, 2);

    // The Kader, Rudolph, Punkte and Leistung sections pass v.jahresanfang and v.heute for their
    // date range. Every other DatumVon and DatumBis key in this function passes no third argument.
    s.abschnitt("KaderAuswertung");
    s.feld("DatumVon", e.KaderDatumVon, v.jahresanfang);
    s.feld("DatumBis", e.KaderDatumBis, v.heute);
    s.feld("AlleErgebnisse", e.KaderAlleErgebnisse);

    s.abschnitt("RudolphAuswertung");
    s.feld("MitDatum", e.RudolphMitDatum);
    s.feld("DatumVon", e.RudolphDatumVon, v.jahresanfang);
    s.feld("DatumBis", e.RudolphDatumBis, v.heute);
    // The birth-year range is derived from v.jahr: with v.jahr = N it runs from N - 50 to N - 7,
    // 43 years apart. The same two offsets recur in every JahrgangVon and JahrgangBis pair in this
    // function.
    s.feld("JahrgangVon", e.RudolphJahrgangVon, v.jahr - 50);
    s.feld("JahrgangBis", e.RudolphJahrgangBis, v.jahr - 7);
    s.feld("PunkteVon", e.RudolphPunkteVon);
    s.feld("PunkteBis", e.RudolphPunkteBis, 19);
    s.feld("Sortierung", e.RudolphSortierung);
    s.feld("Geschlecht", e.RudolphGeschlecht, 3);
    s.feld("Bahn", e.RudolphBahn, 3);
    s.feld("Nachweis", e.RudolphNachweis);
    s.feld("DatumBezug", e.RudolphDatumBezug);
    s.feld("Referenz", e.RudolphReferenz);
    s.feld("Differenz", e.RudolphDifferenz);
    s.feld("MitJahrgaengen", e.RudolphMitJahrgaengen);

    s.abschnitt("PunkteAuswertung");
    s.feld("MitDatum", e.PunkteMitDatum);
    s.feld("DatumVon", e.PunkteDatumVon, v.jahresanfang);
    s.feld("DatumBis", e.PunkteDatumBis, v.heute);
    s.feld("JahrgangVon", e.PunkteJahrgangVon, v.jahr - 50);
    s.feld("JahrgangBis", e.PunkteJahrgangBis, v.jahr - 7);
    // Punkte passes 1 and 1200 for its point range, while Rudolph above passes nothing and 19 for
    // its keys of the same name.
    s.feld("PunkteVon", e.PunktePunkteVon, 1);
    s.feld("PunkteBis", e.PunktePunkteBis, 1200);
    s.feld("Geschlecht", e.PunkteGeschlecht, 3);
    s.feld("Bahn", e.PunkteBahn, 3);
    s.feld("Nachweis", e.PunkteNachweis);
    s.feld("AlleErgebnisse", e.PunkteAlleErgebnisse);
    s.feld("MitJahrgaengen", e.PunkteMitJahrgaengen);

    s.abschnitt("LeistungAuswertung");
    s.feld("MitDatum", e.LeistungMitDatum);
    s.feld("DatumVon", e.LeistungDatumVon, v.jahresanfang);
    s.feld("DatumBis", e.LeistungDatumBis, v.heute);
    s.feld("Geschlecht", e.LeistungGeschlecht, 3);
    s.feld("Bahn", e.LeistungBahn, 3);
    s.feld("Nachweis", e.LeistungNachweis);

    // The three person lists share the Spalten, Sortierung and NameInEinerSpalte key texts and are
    // told apart only by section. NameInEinerSpalte gets true in all three. Spalten gets no number
    // here but 1024 and 512 in the next two.
    s.abschnitt("NamenListe");
    s.feld("Spalten", e.NamenListeSpalten);
    s.feld("Sortierung", e.NamenListeSortierung);
    s.feld("NameInEinerSpalte", e.NamenListeNameInEinerSpalte, true);

    s.abschnitt("TrainerListe");
    s.feld("Spalten", e.TrainerListeSpalten, 1024);
    s.feld("Lizenzen", e.TrainerListeLizenzen, 255);
    s.feld("Sortierung", e.TrainerListeSortierung);
    s.feld("NameInEinerSpalte", e.TrainerListeNameInEinerSpalte, true);

    s.abschnitt("KampfrichterListe");
    s.feld("Spalten", e.KampfrichterListeSpalten, 512);
    s.feld("Gruppen", e.KampfrichterListeGruppen, 7);
    s.feld("Sortierung", e.KampfrichterListeSortierung);
    s.feld("NameInEinerSpalte", e.KampfrichterListeNameInEinerSpalte, true);

    // This section is named ZeitenAuswertung but binds the ZeitenUebersicht members, whose sort
    // key sits under Sortierung as ZeitenUebersicht.
    s.abschnitt("ZeitenAuswertung");
    s.feld("DatumVon", e.ZeitenUebersichtDatumVon);
    s.feld("DatumBis", e.ZeitenUebersichtDatumBis);
    s.feld("MitDatum", e.ZeitenUebersichtMitDatum);
    s.feld("Bahn", e.ZeitenUebersichtBahn, 3);
    s.feld("Sortierung", e.ZeitenUebersichtSortierung);
    s.feld("Nachweis", e.ZeitenUebersichtNachweis);
    s.feld("MitStaffelzeiten", e.ZeitenUebersichtMitStaffelzeiten, true);
    s.feld("MitPlatzierung", e.ZeitenUebersichtMitPlatzierung, true);
    s.feld("Wertungsklassen", e.ZeitenUebersichtWertungsklassen, 3);

    s.abschnitt("ZeitenTabelleAuswertung");
    s.feld("DatumVon", e.ZeitenTabelleDatumVon);
    s.feld("DatumBis", e.ZeitenTabelleDatumBis);
    s.feld("MitDatum", e.ZeitenTabelleMitDatum);

    s.abschnitt("SchwimmerStatistik");
    s.feld("DatumVon", e.SchwimmerStatistikDatumVon);
    s.feld("DatumBis", e.SchwimmerStatistikDatumBis);
    s.feld("MitDatum", e.SchwimmerStatistikMitDatum);
    s.feld("Sortierung", e.SchwimmerStatistikSortierung);
    s.feld("Nachweis", e.SchwimmerStatistikNachweis);
    s.feld("Aufsummiert", e.SchwimmerStatistikAufsummiert);
    s.feld("Wertungsklassen", e.SchwimmerStatistikWertungsklassen, 3);

    s.abschnitt("VeranstaltungsStatistik");
    s.feld("DatumVon", e.VeranstaltungsStatistikDatumVon);
    s.feld("DatumBis", e.VeranstaltungsStatistikDatumBis);
    s.feld("MitDatum", e.VeranstaltungsStatistikMitDatum);
    s.feld("Aufsummiert", e.VeranstaltungsStatistikAufsummiert);
    s.feld("Sortierung", e.VeranstaltungsStatistikSortierung);
    s.feld("Nachweis", e.VeranstaltungsStatistikNachweis);
    s.feld("Wertungsklassen", e.VeranstaltungsStatistikWertungsklassen, 3);

    s.abschnitt("SaisonStatistik");
    s.feld("DatumVon", e.SaisonStatistikDatumVon);
    s.feld("DatumBis", e.SaisonStatistikDatumBis);
    s.feld("MitDatum", e.SaisonStatistikMitDatum);
    s.feld("Nachweis", e.SaisonStatistikNachweis);
    s.feld("Aufsummiert", e.SaisonStatistikAufsummiert);
    s.feld("Wertungsklassen", e.SaisonStatistikWertungsklassen, 3);

    s.abschnitt("AktivenMeldungsStatistik");
    s.feld("Sortierung", e.AktivenMeldungsStatistikSortierung);
    s.feld("MitDatum", e.AktivenMeldungsStatistikMitDatum);
    // The keys say DatumVon and DatumBis while the members say VonDatum and BisDatum. The same
    // holds in the four MeldungungsStatistik sections below, so the key text stays as it is even
    // if members are renamed.
    s.feld("DatumVon", e.AktivenMeldungsStatistikVonDatum);
    s.feld("DatumBis", e.AktivenMeldungsStatistikBisDatum);

    // Section names such as VeranstaltungenMeldungungsStatistik are passed to abschnitt letter for
    // letter as written. Changing the spelling changes the registered text.
    s.abschnitt("VeranstaltungenMeldungungsStatistik");
    s.feld("Sortierung", e.VeranstaltungenMeldungungsStatistikSortierung);
    s.feld("MitDatum", e.VeranstaltungenMeldungungsStatistikMitDatum);
    s.feld("DatumVon", e.VeranstaltungenMeldungungsStatistikVonDatum);
    s.feld("DatumBis", e.VeranstaltungenMeldungungsStatistikBisDatum);

    s.abschnitt("MannschaftMeldungungsStatistik");
    s.feld("Sortierung", e.MannschaftMeldungungsStatistikSortierung);
    s.feld("MitDatum", e.MannschaftMeldungungsStatistikMitDatum);
    s.feld("DatumVon", e.MannschaftMeldungungsStatistikVonDatum);
    s.feld("DatumBis", e.MannschaftMeldungungsStatistikBisDatum);

    s.abschnitt("KampfrichterMeldungungsStatistik");
    s.feld("Sortierung", e.KampfrichterMeldungungsStatistikSortierung);
    s.feld("MitDatum", e.KampfrichterMeldungungsStatistikMitDatum);
    s.feld("DatumVon", e.KampfrichterMeldungungsStatistikVonDatum);
    s.feld("DatumBis", e.KampfrichterMeldungungsStatistikBisDatum);

    s.abschnitt("StammvereineMeldungungsStatistik");
    s.feld("Sortierung", e.StammvereineMeldungungsStatistikSortierung);
    s.feld("MitDatum", e.StammvereineMeldungungsStatistikMitDatum);
    s.feld("DatumVon", e.StammvereineMeldungungsStatistikVonDatum);
    s.feld("DatumBis", e.StammvereineMeldungungsStatistikBisDatum);

    s.abschnitt("Vereinsrekorde");
    s.feld("Zeitbezug", e.VereinsrekordeZeitbezug, 3);
    s.feld("Geschlecht", e.VereinsrekordeGeschlecht, 3);
    s.feld("Art", e.VereinsrekordeArt);

    s.abschnitt("Altersklassenrekorde");
    s.feld("Geschlecht", e.AltersklassenrekordeGeschlecht, 3);
    s.feld("Art", e.AltersklassenrekordeArt);
    s.feld("EinzelneDateien", e.AltersklassenrekordeEinzelneDateien);

    s.abschnitt("Staffelzeiten");
    // Here Zeitbezug binds StaffelzeitenGeschlecht with 3, and Geschlecht binds
    // StaffelzeitenZeitbezug with 7. The MitTeilnehmern entry below names Zeitbezug as its
    // ersatzSchluessel, so that one text is tied to two entries of this section.
    s.feld("Zeitbezug", e.StaffelzeitenGeschlecht, 3);
    s.feld("Geschlecht", e.StaffelzeitenZeitbezug, 7);
    // Older files kept this choice under "Zeitbezug" too, overwriting the sex choice.
    s.feld("MitTeilnehmern", e.StaffelzeitenMitTeilnehmern, true).ersatzSchluessel = QStringLiteral("Zeitbezug");

    s.abschnitt("Bestzeiten");
    s.feld("Geschlecht", e.BestzeitenGeschlecht, 3);
    s.feld("Art", e.BestzeitenArt);
    s.feld("EinzelneDateien", e.BestzeitenEinzelneDateien);

    s.abschnitt("NeueRekorde");
    s.feld("Sortierung", e.NeueRekordeSortierung);

    s.abschnitt("OptimierungsdatenDruck");
    s.feld("Geschlecht", e.DMSOptimierungsdatenDruckGeschlecht, 3);

    s.abschnitt("MastersOptimierungsdaten");
    s.feld("Anzeigen", e.MastersDMSOptimierungsdatenAnzeigen, 1);
    s.feld("Geschlecht", e.MastersDMSOptimierungsdatenGeschlecht, 3);
    s.nurLesen("Stammvereine", e.MastersDMSOptimierungsdatenStammvereine, v.A);

    s.abschnitt("MastersOptimierungsdatenDruck");
    s.feld("Geschlecht", e.MastersDMSOptimierungsdatenDruckGeschlecht, 3);

    s.abschnitt("Aktivendaten");
    s.feld("Anzeigen", e.AktivendatenAnzeigen, 3);
    s.feld("Geschlecht", e.AktivendatenGeschlecht, 3);
    s.feld("Stammvereine", e.AktivendatenStammvereine, v.A);

    // From this section to the end, every call is nurLesen. Above it, nurLesen appears only for
    // Nachoptimierung in the optimiser loop and for Stammvereine in MastersOptimierungsdaten.
    s.abschnitt("SchwimmerDesJahres");
    const char* klassen[] = {"Erwachsene", "Jugend", "Nachwuchs"};
    // Six keys, with c in the outer loop and g in the inner one. For example, c = 2 and g = 1 give
    // Jugend, a space and GeschlechtsName(1), bound to SchwimmerDesJahresJahrgangsklasse[1][2].
    // The parentheses make the space join the string returned by GeschlechtsName first; without
    // them, klassen[c - 1] + " " would try to add two char pointers.
    for (int c = 1; c <= 3; ++c)
        for (int g = 1; g <= 2; ++g)
            s.nurLesen(klassen[c - 1] + (" " + GeschlechtsName(g)), e.SchwimmerDesJahresJahrgangsklasse[g][c], true);
    s.nurLesen("Bahnen", e.SchwimmerDesJahresBahn, 7);
    s.nurLesen("Wertung", e.SchwimmerDesJahresWertung, 1);
    s.nurLesen("DatumVon", e.SchwimmerDesJahresDatumVon);
    s.nurLesen("DatumBis", e.SchwimmerDesJahresDatumBis);
    s.nurLesen("AuchMasters", e.SchwimmerDesJahresAuchMasters);
    s.nurLesen("Optionen", e.SchwimmerDesJahresOptionen);

    // Schnellübersicht and VereinsÜbersicht keep the umlaut in the section text, as do keys such
    // as Überarbeiten, Seitenwände, Einträge and Anzahl Läufe. The members spell the same sound as
    // ue.
    s.abschnitt("Schnellübersicht");
    s.nurLesen("Bahn", e.SchnelluebersichtBahn, 3);
    s.nurLesen("Geschlecht", e.SchnelluebersichtGeschlecht, 3);
    s.nurLesen("Zeitbezug", e.SchnelluebersichtZeitbezug);
    s.nurLesen("Status", e.SchnelluebersichtStatus, 3);

    s.abschnitt("SaisonVergleich");
    s.nurLesen("Geschlecht", e.SaisonVergleichGeschlecht, 3);
    s.nurLesen("Status", e.SaisonVergleichStatus, 3);
    s.nurLesen("Bahn", e.SaisonVergleichBahn, 3);

    s.abschnitt("VereinsÜbersicht");
    s.nurLesen("NachGeschlechtGetrennt", e.VereinsuebersichtNachGeschlechtGetrennt, true);
    s.nurLesen("Anzeigen", e.VereinsUebersichtAnzeigen, 3);
    s.nurLesen("MitIcons", e.VereinsUebersichtMitIcons, true);

    s.abschnitt("VereinsrekordeHistorie");
    s.nurLesen("Zeitbezug", e.VereinsrekordeHistorieZeitbezug, 3);
    s.nurLesen("Geschlecht", e.VereinsrekordeHistorieGeschlecht, 3);
    s.nurLesen("Bahn", e.VereinsrekordeHistorieBahn, 3);
    // The key EinzelneSeite (singular) binds the EinzelneSeiten member. The same pairing repeats
    // in the other Historie sections and in VerbesserungenAuswertung.
    s.nurLesen("EinzelneSeite", e.VereinsrekordeHistorieEinzelneSeiten);

    s.abschnitt("AltersklassenrekordeHistorie");
    s.nurLesen("Geschlecht", e.AltersklassenrekordeHistorieGeschlecht, 3);
    s.nurLesen("Bahn", e.AltersklassenrekordeHistorieBahn, 3);
    s.nurLesen("EinzelneSeite", e.AltersklassenrekordeHistorieEinzelneSeiten);

    s.abschnitt("StaffelzeitenHistorie");
    s.nurLesen("Geschlecht", e.StaffelzeitenHistorieGeschlecht, 3);
    s.nurLesen("Bahn", e.StaffelzeitenHistorieBahn, 3);
    s.nurLesen("Zeitbezug", e.StaffelzeitenHistorieZeitbezug, 3);
    s.nurLesen("MitTeilnehmern", e.StaffelzeitenHistorieMitTeilnehmern, true);
    s.nurLesen("EinzelneSeite", e.StaffelzeitenHistorieEinzelneSeiten);

    s.abschnitt("BestzeitenHistorie");
    s.nurLesen("Zeitbezug", e.BestzeitenHistorieZeitbezug, 3);
    s.nurLesen("Geschlecht", e.BestzeitenHistorieGeschlecht, 3);
    s.nurLesen("Bahn", e.BestzeitenHistorieBahn, 3);
    s.nurLesen("Status", e.BestzeitenHistorieStatus, 3);
    s.nurLesen("EinzelneSeite", e.BestzeitenHistorieEinzelneSeiten);
    s.nurLesen("Sortierung", e.BestzeitenHistorieSortierung);

    s.abschnitt("VerbesserungenAuswertung");
    s.nurLesen("EinzelStatus", e.VerbesserungenAuswertungEinzelStatus);
    s.nurLesen("StaffelStatus", e.VerbesserungenAuswertungStaffelStatus);
    s.nurLesen("DatumVon", e.VerbesserungenAuswertungDatumVon);
    s.nurLesen("DatumBis", e.VerbesserungenAuswertungDatumBis);
    s.nurLesen("JahrgangVon", e.VerbesserungenAuswertungJahrgangVon, v.jahr - 50);
    s.nurLesen("JahrgangBis", e.VerbesserungenAuswertungJahrgangBis, v.jahr - 7);
    s.nurLesen("Geschlecht", e.VerbesserungenAuswertungGeschlecht, 3);
    s.nurLesen("Bahn", e.VerbesserungenAuswertungBahn, 7);
    s.nurLesen("Nachweis", e.VerbesserungenAuswertungNachweis);
    s.nurLesen("Sortierung", e.VerbesserungenAuswertungSortierung);
    s.nurLesen("MitDatum", e.VerbesserungenAuswertungMitDatum);
    s.nurLesen("MitJahrgaengen", e.VerbesserungenAuswertungMitJahrgaengen);
    s.nurLesen("EinzelneSeite", e.VerbesserungenAuswertungEinzelneSeiten);

    s.abschnitt("VerbesserungenVeranstaltung");
    s.nurLesen("EinzelStatus", e.VerbesserungenVeranstaltungEinzelStatus);
    s.nurLesen("StaffelStatus", e.VerbesserungenVeranstaltungStaffelStatus);
    s.nurLesen("JahrgangVon", e.VerbesserungenVeranstaltungJahrgangVon, v.jahr - 50);
    s.nurLesen("JahrgangBis", e.VerbesserungenVeranstaltungJahrgangBis, v.jahr - 7);
    s.nurLesen("MitJahrgaengen", e.VerbesserungenVeranstaltungMitJahrgaengen);
    s.nurLesen("Geschlecht", e.VerbesserungenVeranstaltungGeschlecht, 3);

    s.abschnitt("VerbesserungenStatistikAktive");
    // This section's status choice is keyed Verbesserungen, not EinzelStatus. It has no
    // StaffelStatus key, unlike the Veranstaltungen and Saisons sections after it.
    s.nurLesen("Verbesserungen", e.VerbesserungenStatistikAktiveStatus);
    s.nurLesen("DatumVon", e.VerbesserungenStatistikAktiveDatumVon);
    s.nurLesen("DatumBis", e.VerbesserungenStatistikAktiveDatumBis);
    s.nurLesen("JahrgangVon", e.VerbesserungenStatistikAktiveJahrgangVon, v.jahr - 50);
    s.nurLesen("JahrgangBis", e.VerbesserungenStatistikAktiveJahrgangBis, v.jahr - 7);
    s.nurLesen("Geschlecht", e.VerbesserungenStatistikAktiveGeschlecht, 3);
    s.nurLesen("Bahn", e.VerbesserungenStatistikAktiveBahn, 7);
    s.nurLesen("Nachweis", e.VerbesserungenStatistikAktiveNachweis);
    s.nurLesen("MitDatum", e.VerbesserungenStatistikAktiveMitDatum);
    s.nurLesen("MitJahrgaengen", e.VerbesserungenStatistikAktiveMitJahrgaengen);
    s.nurLesen("Aufsummiert", e.VerbesserungenStatistikAktiveAufsummiert);
    s.nurLesen("Sortierung", e.VerbesserungenStatistikAktiveSortierung);

    s.abschnitt("VerbesserungenStatistikVeranstaltungen");
    s.nurLesen("EinzelStatus", e.VerbesserungenStatistikVeranstaltungenEinzelStatus);
    s.nurLesen("StaffelStatus", e.VerbesserungenStatistikVeranstaltungenStaffelStatus);
    s.nurLesen("DatumVon", e.VerbesserungenStatistikVeranstaltungenDatumVon);
    s.nurLesen("DatumBis", e.VerbesserungenStatistikVeranstaltungenDatumBis);
    s.nurLesen("JahrgangVon", e.VerbesserungenStatistikVeranstaltungenJahrgangVon, v.jahr - 50);
    s.nurLesen("JahrgangBis", e.VerbesserungenStatistikVeranstaltungenJahrgangBis, v.jahr - 7);
    s.nurLesen("Geschlecht", e.VerbesserungenStatistikVeranstaltungenGeschlecht, 3);
    s.nurLesen("Bahn", e.VerbesserungenStatistikVeranstaltungenBahn, 7);
    s.nurLesen("Nachweis", e.VerbesserungenStatistikVeranstaltungenNachweis);
    s.nurLesen("MitDatum", e.VerbesserungenStatistikVeranstaltungenMitDatum);
    s.nurLesen("MitJahrgaengen", e.VerbesserungenStatistikVeranstaltungenMitJahrgaengen);
    s.nurLesen("Aufsummiert", e.VerbesserungenStatistikVeranstaltungenAufsummiert);
    s.nurLesen("Sortierung", e.VerbesserungenStatistikVeranstaltungenSortierung);

    // Saisons mirrors the Veranstaltungen section above but registers no Sortierung key.
    s.abschnitt("VerbesserungenStatistikSaisons");
    s.nurLesen("EinzelStatus", e.VerbesserungenStatistikSaisonsEinzelStatus);
    s.nurLesen("StaffelStatus", e.VerbesserungenStatistikSaisonsStaffelStatus);
    s.nurLesen("DatumVon", e.VerbesserungenStatistikSaisonsDatumVon);
    s.nurLesen("DatumBis", e.VerbesserungenStatistikSaisonsDatumBis);
    s.nurLesen("JahrgangVon", e.VerbesserungenStatistikSaisonsJahrgangVon, v.jahr - 50);
    s.nurLesen("JahrgangBis", e.VerbesserungenStatistikSaisonsJahrgangBis, v.jahr - 7);
    s.nurLesen("Geschlecht", e.VerbesserungenStatistikSaisonsGeschlecht, 3);
    s.nurLesen("Bahn", e.VerbesserungenStatistikSaisonsBahn, 7);
    s.nurLesen("Nachweis", e.VerbesserungenStatistikSaisonsNachweis);
    s.nurLesen("MitDatum", e.VerbesserungenStatistikSaisonsMitDatum);
    s.nurLesen("MitJahrgaengen", e.VerbesserungenStatistikSaisonsMitJahrgaengen);
    s.nurLesen("Aufsummiert", e.VerbesserungenStatistikSaisonsAufsummiert);

    s.abschnitt("NeueRekordeAusgabe");
    s.nurLesen("Sortierung", e.NeueRekordeAusgabeSortierung);

    s.abschnitt("Mannschaften");
    s.nurLesen("Statistik", e.MannschaftenStatistikListeSpalten);
    s.nurLesen("Übersicht", e.MannschaftenUebersichtListeSpalten);
    s.nurLesen("IstStatistik", e.MannschaftenStatistikListe, true);
    s.nurLesen("Optionen", e.MannschaftenListeOptionen);

    s.abschnitt("Trainer");
    s.nurLesen("Stammvereine", e.TrainerStammvereine, v.A);

    s.abschnitt("Kampfrichter");
    s.nurLesen("Stammvereine", e.KampfrichterStammvereine, v.A);

    // AuschlussIntervalle here and AusschlussIntervalle in the Sortierung section are different
    // texts, registered through different calls.
    s.abschnitt("AuschlussIntervalle");
    s.nurLesen("Stammvereine", e.AuschlussIntervalleStammvereine, v.A);

    s.abschnitt("Rekordetabelle");
    s.nurLesen("Geschlecht", e.RekordeTabelleGeschlecht, 3);
    s.nurLesen("Bahn", e.RekordeTabelleBahn, 3);
    s.nurLesen("MitDetails", e.RekordeTabelleMitDetails, true);

    // The ENM sections pass 2 for Nachweis, where the other evaluations pass nothing. For Bahn
    // they pass 7 or 3, depending on the section.
    s.abschnitt("ENMAuswertung");
    s.nurLesen("MitDatum", e.ENMAuswertungMitDatum);
    s.nurLesen("DatumVon", e.ENMAuswertungDatumVon);
    s.nurLesen("DatumBis", e.ENMAuswertungDatumBis);
    s.nurLesen("MitJahrgaengen", e.ENMAuswertungMitJahrgaengen);
    s.nurLesen("JahrgangVon", e.ENMAuswertungJahrgangVon, v.jahr - 50);
    s.nurLesen("JahrgangBis", e.ENMAuswertungJahrgangBis, v.jahr - 7);
    s.nurLesen("Geschlecht", e.ENMAuswertungGeschlecht, 3);
    s.nurLesen("Bahn", e.ENMAuswertungBahn, 7);
    s.nurLesen("EinzelStatus", e.ENMAuswertungEinzelStatus);
    s.nurLesen("StaffelStatus", e.ENMAuswertungStaffelStatus);
    s.nurLesen("Sortierung", e.ENMAuswertungSortierung);
    s.nurLesen("Nachweis", e.ENMAuswertungNachweis, 2);

    s.abschnitt("ENMVeranstaltung");
    s.nurLesen("EinzelStatus", e.ENMVeranstaltungEinzelStatus);
    s.nurLesen("StaffelStatus", e.ENMVeranstaltungStaffelStatus);
    s.nurLesen("Geschlecht", e.ENMVeranstaltungGeschlecht, 3);
    s.nurLesen("MitJahrgaengen", e.ENMVeranstaltungMitJahrgaengen);
    s.nurLesen("JahrgangVon", e.ENMVeranstaltungJahrgangVon, v.jahr - 50);
    s.nurLesen("JahrgangBis", e.ENMVeranstaltungJahrgangBis, v.jahr - 7);
    s.nurLesen("Nachweis", e.ENMVeranstaltungNachweis, 2);

    s.abschnitt("ENMStatistikAktive");
    s.nurLesen("Sortierung", e.ENMStatistikAktiveSortierung);
    s.nurLesen("Nachweis", e.ENMStatistikAktiveNachweis, 2);
    s.nurLesen("MitDatum", e.ENMStatistikAktiveMitDatum);
    s.nurLesen("MitJahrgaengen", e.ENMStatistikAktiveMitJahrgaengen);
    s.nurLesen("DatumVon", e.ENMStatistikAktiveDatumVon);
    s.nurLesen("DatumBis", e.ENMStatistikAktiveDatumBis);
    s.nurLesen("Geschlecht", e.ENMStatistikAktiveGeschlecht, 3);
    s.nurLesen("Bahn", e.ENMStatistikAktiveBahn, 3);
    // The key EinzelStatus binds ENMStatistikAktiveStatus. This section registers no StaffelStatus
    // key, unlike the two ENMStatistik sections after it.
    s.nurLesen("EinzelStatus", e.ENMStatistikAktiveStatus);
    s.nurLesen("JahrgangVon", e.ENMStatistikAktiveJahrgangVon, v.jahr - 50);
    s.nurLesen("JahrgangBis", e.ENMStatistikAktiveJahrgangBis, v.jahr - 7);
    s.nurLesen("Aufsummiert", e.ENMStatistikAktiveAufsummiert);

    s.abschnitt("ENMStatistikVeranstaltungen");
    s.nurLesen("DatumVon", e.ENMStatistikVeranstaltungenDatumVon);
    s.nurLesen("DatumBis", e.ENMStatistikVeranstaltungenDatumBis);
    s.nurLesen("Geschlecht", e.ENMStatistikVeranstaltungenGeschlecht, 3);
    s.nurLesen("Bahn", e.ENMStatistikVeranstaltungenBahn, 3);
    s.nurLesen("MitDatum", e.ENMStatistikVeranstaltungenMitDatum);
    s.nurLesen("MitJahrgaengen", e.ENMStatistikVeranstaltungenMitJahrgaengen);
    s.nurLesen("EinzelStatus", e.ENMStatistikVeranstaltungenEinzelStatus);
    s.nurLesen("StaffelStatus", e.ENMStatistikVeranstaltungenStaffelStatus);
    s.nurLesen("JahrgangVon", e.ENMStatistikVeranstaltungenJahrgangVon, v.jahr - 50);
    s.nurLesen("JahrgangBis", e.ENMStatistikVeranstaltungenJahrgangBis, v.jahr - 7);
    s.nurLesen("Aufsummiert", e.ENMStatistikVeranstaltungenAufsummiert);
    s.nurLesen("Nachweis", e.ENMStatistikVeranstaltungenNachweis, 2);

    s.abschnitt("ENMStatistikSaisons");
    s.nurLesen("DatumVon", e.ENMStatistikSaisonsDatumVon);
    s.nurLesen("DatumBis", e.ENMStatistikSaisonsDatumBis);
    s.nurLesen("Geschlecht", e.ENMStatistikSaisonsGeschlecht, 3);
    s.nurLesen("Bahn", e.ENMStatistikSaisonsBahn, 3);
    s.nurLesen("MitDatum", e.ENMStatistikSaisonsMitDatum);
    s.nurLesen("MitJahrgaengen", e.ENMStatistikSaisonsMitJahrgaengen);
    s.nurLesen("EinzelStatus", e.ENMStatistikSaisonsEinzelStatus);
    s.nurLesen("StaffelStatus", e.ENMStatistikSaisonsStaffelStatus);
    s.nurLesen("JahrgangVon", e.ENMStatistikSaisonsJahrgangVon, v.jahr - 50);
    s.nurLesen("JahrgangBis", e.ENMStatistikSaisonsJahrgangBis, v.jahr - 7);
    s.nurLesen("Aufsummiert", e.ENMStatistikSaisonsAufsummiert);
    s.nurLesen("Nachweis", e.ENMStatistikSaisonsNachweis, 2);

    // None of the VCard and ICalendar sections passes a third argument for any key.
    s.abschnitt("VCardAktive");
    s.nurLesen("Einträge", e.PersonenVCardEintraege);
    s.nurLesen("EinzelneDateien", e.PersonenVCardEinzelneDateien);
    s.nurLesen("Geschlecht", e.PersonenVCardGeschlecht);
    s.nurLesen("Status", e.PersonenVCardStatus);

    s.abschnitt("VCardTrainer");
    s.nurLesen("Einträge", e.TrainerVCardEintraege);
    s.nurLesen("EinzelneDateien", e.TrainerVCardEinzelneDateien);
    s.nurLesen("Lizenzen", e.TrainerVCardLizenzen);

    s.abschnitt("VCardKampfrichter");
    s.nurLesen("Einträge", e.KampfrichterVCardEintraege);
    s.nurLesen("EinzelneDateien", e.KampfrichterVCardEinzelneDateien);
    s.nurLesen("Gruppen", e.KampfrichterVCardGruppen);

    // Each date kind here has three keys: the bare name, the name plus Erinnerung, and the name
    // plus MitErinnerung. They bind the Anzeigen, Erinnerung and MitErinnerung members.
    // Gesundheitsdatum binds the Sportgesundheit members.
    s.abschnitt("ICalendarAktive");
    s.nurLesen("Geburtsdatum", e.PersonenICalendarGeburtsdatumAnzeigen);
    s.nurLesen("GeburtsdatumErinnerung", e.PersonenICalendarGeburtsdatumErinnerung);
    s.nurLesen("GeburtsdatumMitErinnerung", e.PersonenICalendarGeburtsdatumMitErinnerung);
    s.nurLesen("Gesundheitsdatum", e.PersonenICalendarSportgesundheitAnzeigen);
    s.nurLesen("GesundheitsdatumErinnerung", e.PersonenICalendarSportgesundheitErinnerung);
    s.nurLesen("GesundheitsdatumMitErinnerung", e.PersonenICalendarSportgesundheitMitErinnerung);
    s.nurLesen("Geschlecht", e.PersonenICalendarGeschlecht);
    s.nurLesen("Status", e.PersonenICalendarStatus);

    s.abschnitt("ICalendarTrainer");
    s.nurLesen("Geburtsdatum", e.TrainerICalendarGeburtsdatumAnzeigen);
    s.nurLesen("GeburtsdatumErinnerung", e.TrainerICalendarGeburtsdatumErinnerung);
    s.nurLesen("GeburtsdatumMitErinnerung", e.TrainerICalendarGeburtsdatumMitErinnerung);
    s.nurLesen("LizenzGueltig", e.TrainerICalendarLizenzGueltigAnzeigen);
    s.nurLesen("LizenzGueltigErinnerung", e.TrainerICalendarLizenzGueltigErinnerung);
    s.nurLesen("LizenzGueltigMitErinnerung", e.TrainerICalendarLizenzGueltigMitErinnerung);
    s.nurLesen("Rettungsfaehigkeit", e.TrainerICalendarRettungsfaehigkeitAnzeigen);
    s.nurLesen("RettungsfaehigkeitErinnerung", e.TrainerICalendarRettungsfaehigkeitErinnerung);
    s.nurLesen("RettungsfaehigkeitMitErinnerung", e.TrainerICalendarRettungsfaehigkeitMitErinnerung);
    s.nurLesen("Fuehrungszeugnis", e.TrainerICalendarFuehrungszeugnisAnzeigen);
    s.nurLesen("FuehrungszeugnisErinnerung", e.TrainerICalendarFuehrungszeugnisErinnerung);
    s.nurLesen("FuehrungszeugnisMitErinnerung", e.TrainerICalendarFuehrungszeugnisMitErinnerung);
    s.nurLesen("ErsteHilfe", e.TrainerICalendarErsteHilfeAnzeigen);
    s.nurLesen("ErsteHilfeErinnerung", e.TrainerICalendarErsteHilfeErinnerung);
    s.nurLesen("ErsteHilfeMitErinnerung", e.TrainerICalendarErsteHilfeMitErinnerung);
    s.nurLesen("Lizenzen", e.TrainerICalendarLizenzen);

    s.abschnitt("ICalendarKampfrichter");
    s.nurLesen("Geburtsdatum", e.KampfrichterICalendarGeburtsdatumAnzeigen);
    s.nurLesen("GeburtsdatumErinnerung", e.KampfrichterICalendarGeburtsdatumErinnerung);
    s.nurLesen("GeburtsdatumMitErinnerung", e.KampfrichterICalendarGeburtsdatumMitErinnerung);
    s.nurLesen("LizenzGueltig", e.KampfrichterICalendarLizenzGueltigAnzeigen);
    s.nurLesen("LizenzGueltigErinnerung", e.KampfrichterICalendarLizenzGueltigErinnerung);
    s.nurLesen("LizenzGueltigMitErinnerung", e.KampfrichterICalendarLizenzGueltigMitErinnerung);
    s.nurLesen("Gruppen", e.KampfrichterICalendarGruppen);

    // The order here is bare, MitErinnerung, Erinnerung. The Abschnitte keys bind the
    // GemeldeteTage members.
    s.abschnitt("ICalendarVeranstaltungen");
    s.nurLesen("Meldeschluss", e.VeranstaltungenICalendarMeldeschlussAnzeigen);
    s.nurLesen("MeldeschlussMitErinnerung", e.VeranstaltungenICalendarMeldeschlussMitErinnerung);
    s.nurLesen("MeldeschlussErinnerung", e.VeranstaltungenICalendarMeldeschlussErinnerung);
    s.nurLesen("Abschnitte", e.VeranstaltungenICalendarGemeldeteTageAnzeigen);
    s.nurLesen("AbschnitteMitErinnerung", e.VeranstaltungenICalendarGemeldeteTageMitErinnerung);
    s.nurLesen("AbschnitteErinnerung", e.VeranstaltungenICalendarGemeldeteTageErinnerung);

    s.abschnitt("KampfrichterStatistiken");
    // The key is StammvereineErinnerung while the member is KampfrichterStatistikStammvereine. It
    // receives v.A like the other Stammvereine entries.
    s.nurLesen("StammvereineErinnerung", e.KampfrichterStatistikStammvereine, v.A);

    s.abschnitt("ListeAllerMeldungen");
    s.nurLesen("Nach", e.ListeAllerMeldungenNach);
    s.nurLesen("Sortierung", e.ListeAllerMeldungenSortierung);
    // The key MitDatum binds ListeAllerMeldungenDatumAnzeigen. This is the last registration; s
    // receives nothing after it.
    s.nurLesen("MitDatum", e.ListeAllerMeldungenDatumAnzeigen);
}
