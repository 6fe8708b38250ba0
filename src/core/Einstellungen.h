/*
 * Defines the record that carries every user option and remembered dialog choice as plain fields,
 * grouped by the section of the settings file that stores them, plus the functions that move it
 * between file and memory. LadeEinstellungen fills the record held in G().Einstellungen, the
 * dialogs read and change its fields, and SpeichereEinstellungen writes it back. The mail password
 * goes through the secret store instead of the file. Fields stored once per sex, record kind or
 * relay kind use key names built by the key functions at the end, each of which takes an index
 * argument. The hexadecimal helpers convert byte texts to digit strings and back, and
 * SetzePunkteBezeichnung derives a shared label from one field.
 */
#pragma once

// The settings record: every user option and the remembered choices of the dialogs. It is filled
// from the settings file "Nautex.ini" in the data directory by LadeEinstellungen and written back
// by SpeichereEinstellungen. Comments name the section of the file that holds a group of fields.
//
// Array fields keep the indexes their dialogs use: a sex index s runs 1 ("männlich") and
// 2 ("weiblich") and a list number n from 1, both with slot 0 unused; the other indexes start at 0.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

#include "core/Feldtypen.h"

// Every member has an in-class initializer: false, 0, an empty text, or {}, which zero-fills each
// array element. So a newly made record holds no indeterminate value. That all-zero state is only
// where the object starts; what a missing key yields is decided in LadeEinstellungen, not here.
// The implicit copy works member by member, arrays included.
struct EinstellungsTyp {
    // [Allgemein]
    bool Logik = false;
    bool Protokoll = false;
    bool Auch25er = false;
    bool NurBestzeiten = false;
    bool AuchDivers = false;
    bool TrainingszeitenAngleichen = false;
    bool MitgliederVerwaltung = false;
    bool AuchOpenWater = false;
    bool Handicapped = false;
    // QString has no length limit of its own, so the 10-character limit holds only if every place
    // that assigns this field keeps it.
    QString StandardAusgabe; // at most 10 characters
    bool StreckenBezeichnungen = false;
    bool Anpassen = false;
    Byte DateiFilter = 0;
    QString BildDatei;
    bool ZeitraumIstSaison = false;
    Byte DefaultVerein = 0;
    bool FehlerMeldungenAnzeigen = false;
    bool ZwischenzeitenVerwalten = false;
    bool ZwischenzeitenInBestzeiten = false;
    bool ZwischenzeitenInRekorden = false;
    bool ZwischenzeitenAlsNachweis = false;
    // Empty at start. Nothing in the record checks that the directory exists or can be written, so
    // code using it has to cope with an empty or missing path.
    QString AusgabeVerzeichnis;
    Word NaechstesUpdateTestDatum = 0;
    QString Login; // hash of the start password (see StartPasswort.h); empty: none
    bool VereinfachteWettkaempfeRanglisteZulaessig = false;
    bool VereinfachteWettkaempfeRekordeZulaessig = false;
    bool RekordeNurDurchDeutscheAktive = false;

    // [Namen]
    bool SortierungNachname = false;
    bool MitKomma = false;
    bool Grossbuchstaben = false;
    bool Staffelbezeichnungen = false;

    // [Abfragen]
    bool AbfrageSchliessen = false;
    bool AbfrageAbbrechen = false;
    bool AbfrageLoeschen = false;

    // [Eingaben]
    bool MitReturn = false;
    bool DialogOffenLassen = false;
    Byte ListenEintraege = 0;
    bool HaekchenMarkieren = false;
    bool EingabeShowValid = false;
    bool AusgabeShowValid = false;
    bool ZeilenEinfaerben = false;

    // [Drucker]
    QString Druckertreiber;
    bool NamenListenRahmen = false;
    QString Hintergrundbild;
    Byte HintergrundbildArt = 0;

    // [Kalender]
    bool KalenderGeburtstage = false;
    bool KalenderInaktive = false;
    bool KalenderMeldeschluss = false;
    bool KalenderVeranstaltungstag = false;
    bool KalenderKampfrichter = false;
    bool KalenderTrainer = false;
    Byte KalenderTageVorher = 0;
    Byte KalenderTageNachher = 0;
    Byte StartKalender = 0;
    bool KalenderAlteEintraegeLoeschen = false;
    bool KalenderSportgesundheit = false;
    bool KalenderTrainerLizenzen = false;
    bool KalenderRettungsfaehigkeiten = false;
    bool KalenderFuehrungszeugnisse = false;
    bool KalenderKampfrichterLizenzen = false;
    bool KalenderErsteHilfe = false;
    bool KalenderAbgelaufeneSportgesundheit = false;
    bool KalenderAbgelaufeneTrainerLizenzen = false;
    bool KalenderAbgelaufeneRettungsfaehigkeiten = false;
    bool KalenderAbgelaufeneFuehrungszeugnisse = false;
    bool KalenderAbgelaufeneErsteHilfe = false;
    bool KalenderAbgelaufeneKampfrichterLizenzen = false;
    bool KalenderFehlendeSportgesundheit = false;
    bool KalenderFehlendeTrainerLizenzen = false;
    bool KalenderFehlendeRettungsfaehigkeiten = false;
    bool KalenderFehlendeFuehrungszeugnisse = false;
    bool KalenderFehlendeErsteHilfe = false;
    bool KalenderFehlendeKampfrichterLizenzen = false;
    bool KalenderMailsMitTextGenerieren = false;
    Byte KalenderStammvereine = 0;

    // [E-Mail]
    QString Servername;
    // Kept as text, so nothing in the record checks that it holds a number or a usable port; code
    // that converts it has to handle a failed conversion.
    QString Serverport;
    QString Username;
    QString Passwort; // mail password in clear, in memory only; kept in the secret store, never in the file
    bool TLS = false;
    bool KopieAnEigeneAdresse = false;
    bool NurMailImEmpfaenger = false;
    bool Empfangsbestaetigung = false;
    bool BCCEmpfaenger = false;
    QString SignaturDatei;

    // [Backup]
    bool Backup = false;
    // Like AusgabeVerzeichnis, an unchecked path that starts empty; whoever runs a backup has to
    // deal with a path that is empty or no longer exists.
    QString BackupPfad;
    Byte BackupIntervall = 0;
    Word BackupDatum = 0;

    // [HTML]
    QString CSSDatei;
    bool HTMLAlsInclude = false;
    bool HTMLZentriert = false;

    // [Mailliste]
    QStringList Mailliste; // addresses in order, "Anzahl" and "Adresse1" ...

    // [Meldungen]
    bool MeldeDateiGezippt = false;
    bool IstLenexDateiDrei = false;
    bool MeldungsStatistiken = false;
    bool MeldedateienAlsPDF = false;
    bool MeldungsversandAnzeigen = false;
    Byte ZwischenzeitenBeiMeldungen = 0;
    bool MitSportgesundheit = false;
    Byte SerienbriefOptionen = 0;
    bool SerienbriefInklusiveStaffelmeldungen = false;
    QString UnterschriftenDatei;
    Byte KontrolleVorDemMailversand = 0;
    bool TechnikuebungenZaehlenFuerStartsProTag = false;
    bool NurTeilnehmendeAktiveInStaffelOptimierung = false;
    Byte MailAnTeilnehmendeAktiveAn = 0;
    bool AnAlleMoeglichenMailAdressen = false;
    Byte Meldungsdateien = 0;
    Byte AnzahlAlternativeStaffelaufstellungen = 0;
    bool MeldezeitenFormularMitStaffeln = false;
    Integer MannschaftMeldungen = 0;
    // Each list, statistic and calendar keeps its own Stammvereine choice in a separate field, so
    // changing this one leaves KalenderStammvereine, ErgebnisseStammvereine and the rest as they
    // were.
    Byte MeldungenStammvereine = 0;

    // [Export]
    bool AktivePerMailVersenden = false;
    bool MeldungenPerMailVersenden = false;

    // [Auswertung]
    bool JBZDrucken = false;
    bool AKRDrucken = false;
    bool AuswertungUebernehmen = false;
    // SetzePunkteBezeichnung derives G().PunkteBezeichnung from this field. After a new value is
    // assigned, the label keeps its old text until that function runs again.
    Byte BerechnungWertung = 0;
    Word StatistikPlatz = 0;
    bool MitReaktionszeiten = false;
    bool RekordeFuerSG = false;
    Byte MastersTabelleBahn = 0;
    Byte VorschlagWertungsklassen = 0;
    Byte VorschlagStatus = 0;
    Byte VorschlagGeschlecht = 0;
    Byte VorschlagErgebnisse = 0;
    Byte StatistikWertungsklassen = 0;
    Byte ErgebnisseWertungsklassen = 0;
    Byte ErgebnisseStammvereine = 0;

    // [Bestenliste]
    Byte BerechnungBestzeiten = 0;
    bool RanglisteMitPunkten = false;
    bool Rangliste = false;
    Word RanglistePlatz = 0;
    // Sized 28 so that the number n of key "Strecken" n indexes the array directly. Loops over it
    // run from 1 to 27, and element 0 belongs to no key.
    std::array<bool, 28> RanglistenStrecken {}; // [1..27], "Strecken1" ...
    Byte RanglisteGeschlecht = 0;
    Byte RanglisteBahn = 0;
    bool RanglisteZeitbezug = false;
    bool RanglisteSortierung = false;
    bool RanglisteMitRekord = false;
    bool RanglisteNeueSeite = false;
    Byte RanglisteArt = 0;
    bool RanglisteKombiniert = false;
    bool RanglisteMitAlter = false;

    // [DruckVorschau]
    std::array<Word, 2> PreviewThumbnailBreite {}; // [0] "Hoch" (portrait), [1] "Quer"
    std::array<Byte, 2> PreviewThumbnailZoom {};
    std::array<Integer, 2> PreviewZoom {};
    std::array<Byte, 2> PreviewZoomState {};

    // [Sortierung] sort column and [Richtung] direction (0 ascending) of the list views
    Integer SpalteDMSPersonen = 0;
    // Each Spalte field is followed by its Richtung field, and the two together restore one list
    // view's sort. Both start at 0, column 0 in ascending order, until the file supplies other
    // values.
    Integer RichtungDMSPersonen = 0;
    Integer SpalteMastersDMSPersonen = 0;
    Integer RichtungMastersDMSPersonen = 0;
    Integer SpalteAuswertungen = 0;
    Integer RichtungAuswertungen = 0;
    Integer SpalteVeranstaltungen = 0;
    Integer RichtungVeranstaltungen = 0;
    Integer SpalteAktive = 0;
    Integer RichtungAktive = 0;
    Integer SpalteTrainer = 0;
    Integer RichtungTrainer = 0;
    Integer SpalteKampfrichter = 0;
    Integer RichtungKampfrichter = 0;
    Integer SpalteMailinglisten = 0;
    Integer RichtungMailinglisten = 0;
    Integer SpalteMailingliste = 0;
    Integer RichtungMailingliste = 0;
    Integer SpalteAuswertung = 0;
    Integer RichtungAuswertung = 0;
    Integer SpalteMeldungen = 0;
    Integer RichtungMeldungen = 0;
    Integer SpalteDMSJMeldungen = 0;
    Integer RichtungDMSJMeldungen = 0;
    Integer SpalteZeiten = 0;
    Integer RichtungZeiten = 0;
    Integer SpalteMailadressen = 0;
    Integer RichtungMailadressen = 0;
    Integer SpalteMannschaftAktive = 0;
    Integer RichtungMannschaftAktive = 0;
    Integer SpalteMannschaftTrainer = 0;
    Integer RichtungMannschaftTrainer = 0;
    Integer SpalteMannschaftKampfrichter = 0;
    Integer RichtungMannschaftKampfrichter = 0;
    Integer SpalteNeueVereinsrekorde = 0;
    Integer RichtungNeueVereinsrekorde = 0;
    Integer SpalteNeueAltersklassenrekorde = 0;
    Integer RichtungNeueAltersklassenrekorde = 0;
    Integer SpalteTrainingszeiten = 0;
    Integer RichtungTrainingszeiten = 0;
    Integer SpalteAktiveTrainingszeiten = 0;
    Integer RichtungAktiveTrainingszeiten = 0;
    Integer SpalteMannschaftTrainingszeiten = 0;
    Integer RichtungMannschaftTrainingszeiten = 0;
    Integer SpalteTrainerTrainingszeiten = 0;
    Integer RichtungTrainerTrainingszeiten = 0;
    Integer SpalteStaffelPersonen = 0;
    Integer RichtungStaffelPersonen = 0;
    Integer SpalteImportAktive = 0;
    Integer RichtungImportAktive = 0;
    Integer SpalteMeldungsStatistiken = 0;
    Integer RichtungMeldungsStatistiken = 0;
    Integer SpalteEMailProtokoll = 0;
    Integer RichtungEMailProtokoll = 0;
    Integer SpalteZeitenformular = 0;
    Integer RichtungZeitenformular = 0;
    Integer SpalteSerienbrief = 0;
    Integer RichtungSerienbrief = 0;
    Integer SpalteWettkampfErgebnisse = 0;
    Integer RichtungWettkampfErgebnisse = 0;
    Integer SpalteZeitenUebersicht = 0;
    Integer RichtungZeitenUebersicht = 0;
    Integer SpalteSaisonUebersicht = 0;
    Integer RichtungSaisonUebersicht = 0;
    Integer SpalteVerbesserungen = 0;
    Integer RichtungVerbesserungen = 0;
    Integer SpalteENM = 0;
    Integer RichtungENM = 0;
    Integer SpalteAusschlussIntervalle = 0;
    Integer RichtungAusschlussIntervalle = 0;
    Integer SpalteMailAnTeilnehmendeAktive = 0;
    Integer RichtungMailAnTeilnehmendeAktive = 0;
    Integer SpalteAbmeldungen = 0;
    Integer RichtungAbmeldungen = 0;
    Integer SpalteMeldezeitenAktualisieren = 0;
    Integer RichtungMeldezeitenAktualisieren = 0;
    Integer SpalteKampfrichterStatistik = 0;
    Integer RichtungKampfrichterStatistik = 0;
    std::array<std::array<Integer, 2>, 2> SpalteUeberarbeiteteRekorde {}; // [r][s], r 0 club, 1 age-group records
    // Indexed like SpalteUeberarbeiteteRekorde. With only two inner slots, s runs from 0 here, as
    // in UeberarbeitungSchluessel, so [1][0] is the age-group records for "männlich". This differs
    // from the 1-based sex index that other arrays of the record use.
    std::array<std::array<Integer, 2>, 2> RichtungUeberarbeiteteRekorde {};
    std::array<Integer, 4> SpalteEigeneListen {}; // [t], t 0 "Aktive", 1 "Trainer", 2 "Kampfrichter", 3 "Ergebnisse"
    // Uses the same t as SpalteEigeneListen, so each of the four own lists keeps its own column
    // and direction.
    std::array<Integer, 4> RichtungEigeneListen {};
    std::array<Integer, 3> SpalteUeberarbeiteteStaffelRekorde {}; // [s3], 0 "männlich" .. 2 "gemischt"
    // Indexed by the same s3. These two are the only sort arrays with a slot for "gemischt",
    // matching the s 2 that StaffelUeberarbeitungSchluessel accepts.
    std::array<Integer, 3> RichtungUeberarbeiteteStaffelRekorde {};
    std::array<Integer, 2> SpalteUeberarbeiteteBestzeiten {}; // [s], 0 "männlich", 1 "weiblich"
    // Only s 0 and 1 fit here. An index of 2, the "gemischt" value that the relay key builder
    // accepts, would lie past the end of these two-slot arrays.
    std::array<Integer, 2> RichtungUeberarbeiteteBestzeiten {};

    // [Optimierung]
    bool OptimierungUeberarbeiten = false;
    Byte DMSGeschlecht = 0;
    std::array<Byte, 3> DMSMannschaft {}; // [s], s 1 "männlich", 2 "weiblich"
    // Sized 3 like DMSMannschaft, so s 1 and 2 index these arrays directly and slot 0 is spare.
    // The i 3 that PausenVorgabenSchluessel accepts has no slot here, since an array of 3 ends at
    // index 2.
    std::array<bool, 3> MitPausenVorgaben {};
    std::array<Byte, 3> Nach50mStrecke {};
    std::array<Byte, 3> Nach100mStrecke {};
    std::array<Byte, 3> Nach200mStrecke {};
    std::array<Byte, 3> Nach400mStrecke {};
    std::array<Byte, 3> Nach800mStrecke {};
    std::array<Byte, 3> Nach1500mStrecke {};
    std::array<Byte, 3> DMSAnzahlLaeufe {};
    std::array<bool, 3> DMSOptimierungNachoptimierung {};
    Byte AusgabeSpalteDMS = 0;

    // [MastersOptimierung]
    bool MastersDMSOptimierungNachoptimierung = false;
    bool MastersMitPausenVorgaben = false;
    // The Masters group keeps one scalar per field where [Optimierung] keeps one array slot per
    // sex. It has no entry that matches Nach1500mStrecke.
    Byte MastersNach50mStrecke = 0;
    Byte MastersNach100mStrecke = 0;
    Byte MastersNach200mStrecke = 0;
    Byte MastersNach400mStrecke = 0;
    Byte MastersNach800mStrecke = 0;
    Byte MastersDMSAnzahlLaeufe = 0;
    Byte MastersDMSMannschaft = 0;
    Byte AusgabeSpalteMastersDMS = 0;

    // [Optimierungsdaten]
    bool StaffelOptimierungsdatenBahn = false;
    // StaffelOptimierungsdatenBahn just above is stored under [Optimierungsdaten], not under
    // [StaffelOptimierungsdaten] with the other StaffelOptimierungsdaten fields, so its key has to
    // be read and written in this section.
    Byte DMSOptimierungsdatenAnzeigen = 0;
    Byte DMSOptimierungsdatenGeschlecht = 0;
    Byte DMSOptimierungsdatenStammvereine = 0;

    // [StaffelOptimierung]
    bool StaffelOptimierungBahn = false;
    Byte StaffelOptimierungStrecke = 0;

    // [StaffelOptimierungDruck]
    Byte StaffelOptimierungsdatenDruckGeschlecht = 0;
    Byte StaffelOptimierungsdatenDruckBahn = 0;

    // [StaffelOptimierungsdaten]
    Byte StaffelOptimierungsdatenAnzeigen = 0;
    Byte StaffelOptimierungsdatenGeschlecht = 0;
    Byte StaffelOptimierungsdatenStammvereine = 0;

    // [StreckenStatistik]
    std::array<Integer, 15> FarbenStreckenStastistik {}; // [1..14], red in the lowest byte
    bool Strecken3D = false;
    Byte PositionStreckenLegende = 0;
    bool StreckenMaximumAbgesetzt = false;
    // Like every Von and Bis pair in the record, these are two independent Word values. Nothing
    // here keeps Von at or below Bis, so code that builds a range from them must handle a reversed
    // pair.
    Word StreckenDatumVon = 0;
    Word StreckenDatumBis = 0;
    Byte StreckenNachweis = 0;
    Byte StreckenBahn = 0;
    bool StreckenMitStaffelzeiten = false;

    // [StreckenStatistikTabelle]
    Word StreckenStatistikDatumVon = 0;
    // A range separate from StreckenDatumVon and StreckenDatumBis in [StreckenStatistik]; setting
    // one pair leaves the other unchanged.
    Word StreckenStatistikDatumBis = 0;
    Byte StreckenStatistikNachweis = 0;
    bool StreckenStatistikSortierung = false;
    bool StreckenStatistikAufsummiert = false;
    bool StreckenStatistikMitStaffelteilnahmen = false;
    bool StreckenStatistikMitDatum = false;

    // [ZeitenStatistik]
    std::array<Integer, 10> FarbenZeitenStatistik {}; // [1..9]
    std::array<std::array<Byte, 6>, 2> ZeitenStatistikStrecken {}; // [t][m], t 0 "Aktive", 1 "Staffeln"; m 1..5
    bool Zeiten3D = false;
    Byte PositionZeitenLegende = 0;
    Byte Prozente3D = 0;
    Byte PunkteDarstellung = 0;
    bool TreppenDarstellung = false;
    bool Seitenwaende = false;
    std::array<Byte, 2> Berechnungsarten {}; // [t]
    // Sized 2 like Berechnungsarten, with one entry for each t: 0 "Aktive" and 1 "Staffeln".
    std::array<Byte, 2> Zeitenarten {};
    Word ZeitenDatumVon = 0;
    Word ZeitenDatumBis = 0;
    Byte ZeitenNachweis = 0;
    Byte ZeitenBahn = 0;

    // [KaderAuswertung]
    Word KaderDatumVon = 0;
    Word KaderDatumBis = 0;
    bool KaderAlleErgebnisse = false;

    // [RudolphAuswertung]
    bool RudolphMitDatum = false;
    Word RudolphDatumVon = 0;
    Word RudolphDatumBis = 0;
    Word RudolphJahrgangVon = 0;
    Word RudolphJahrgangBis = 0;
    Byte RudolphPunkteVon = 0;
    Byte RudolphPunkteBis = 0;
    bool RudolphSortierung = false;
    Byte RudolphGeschlecht = 0;
    Byte RudolphBahn = 0;
    Byte RudolphNachweis = 0;
    bool RudolphDatumBezug = false;
    bool RudolphReferenz = false;
    bool RudolphDifferenz = false;
    bool RudolphMitJahrgaengen = false;

    // [PunkteAuswertung]
    bool PunkteMitDatum = false;
    Word PunkteDatumVon = 0;
    Word PunkteDatumBis = 0;
    Word PunkteJahrgangVon = 0;
    Word PunkteJahrgangBis = 0;
    Word PunktePunkteVon = 0;
    Word PunktePunkteBis = 0;
    // Each evaluation group keeps its own Geschlecht, Bahn and Nachweis choice, so these are
    // independent of the Rudolph fields above even where they mean the same option.
    Byte PunkteGeschlecht = 0;
    Byte PunkteBahn = 0;
    Byte PunkteNachweis = 0;
    bool PunkteAlleErgebnisse = false;
    bool PunkteMitJahrgaengen = false;

    // [LeistungAuswertung]
    bool LeistungMitDatum = false;
    Word LeistungDatumVon = 0;
    Word LeistungDatumBis = 0;
    Byte LeistungGeschlecht = 0;
    Byte LeistungBahn = 0;
    Byte LeistungNachweis = 0;

    // [NamenListe]
    Integer NamenListeSpalten = 0;
    // NamenListeSpalten is an Integer, while TrainerListeSpalten and KampfrichterListeSpalten
    // below are Word. Code shared between the three lists has to convert between these types.
    Byte NamenListeSortierung = 0;
    bool NamenListeNameInEinerSpalte = false;

    // [TrainerListe]
    Word TrainerListeSpalten = 0;
    Word TrainerListeLizenzen = 0;
    Byte TrainerListeSortierung = 0;
    bool TrainerListeNameInEinerSpalte = false;

    // [KampfrichterListe]
    Word KampfrichterListeSpalten = 0;
    Byte KampfrichterListeGruppen = 0;
    Byte KampfrichterListeSortierung = 0;
    bool KampfrichterListeNameInEinerSpalte = false;

    // [ZeitenAuswertung]
    Word ZeitenUebersichtDatumVon = 0;
    Word ZeitenUebersichtDatumBis = 0;
    bool ZeitenUebersichtMitDatum = false;
    Byte ZeitenUebersichtBahn = 0;
    bool ZeitenUebersichtSortierung = false;
    Byte ZeitenUebersichtNachweis = 0;
    bool ZeitenUebersichtMitStaffelzeiten = false;
    bool ZeitenUebersichtMitPlatzierung = false;
    Byte ZeitenUebersichtWertungsklassen = 0;

    // [ZeitenTabelleAuswertung]
    Word ZeitenTabelleDatumVon = 0;
    Word ZeitenTabelleDatumBis = 0;
    bool ZeitenTabelleMitDatum = false;

    // [SchwimmerStatistik]
    Word SchwimmerStatistikDatumVon = 0;
    Word SchwimmerStatistikDatumBis = 0;
    bool SchwimmerStatistikMitDatum = false;
    bool SchwimmerStatistikSortierung = false;
    Byte SchwimmerStatistikNachweis = 0;
    bool SchwimmerStatistikAufsummiert = false;
    Byte SchwimmerStatistikWertungsklassen = 0;

    // [VeranstaltungsStatistik]
    Word VeranstaltungsStatistikDatumVon = 0;
    Word VeranstaltungsStatistikDatumBis = 0;
    bool VeranstaltungsStatistikMitDatum = false;
    bool VeranstaltungsStatistikAufsummiert = false;
    bool VeranstaltungsStatistikSortierung = false;
    Byte VeranstaltungsStatistikNachweis = 0;
    Byte VeranstaltungsStatistikWertungsklassen = 0;

    // [SaisonStatistik]
    Word SaisonStatistikDatumVon = 0;
    Word SaisonStatistikDatumBis = 0;
    bool SaisonStatistikMitDatum = false;
    Byte SaisonStatistikNachweis = 0;
    bool SaisonStatistikAufsummiert = false;
    Byte SaisonStatistikWertungsklassen = 0;

    // [AktivenMeldungsStatistik]
    bool AktivenMeldungsStatistikSortierung = false;
    bool AktivenMeldungsStatistikMitDatum = false;
    // The Meldungs statistics name their bounds VonDatum and BisDatum, while the other groups use
    // DatumVon and DatumBis. A search for one form misses the other.
    Word AktivenMeldungsStatistikVonDatum = 0;
    Word AktivenMeldungsStatistikBisDatum = 0;

    // [VeranstaltungenMeldungungsStatistik]
    bool VeranstaltungenMeldungungsStatistikSortierung = false;
    bool VeranstaltungenMeldungungsStatistikMitDatum = false;
    Word VeranstaltungenMeldungungsStatistikVonDatum = 0;
    Word VeranstaltungenMeldungungsStatistikBisDatum = 0;

    // [MannschaftMeldungungsStatistik]
    bool MannschaftMeldungungsStatistikSortierung = false;
    bool MannschaftMeldungungsStatistikMitDatum = false;
    Word MannschaftMeldungungsStatistikVonDatum = 0;
    Word MannschaftMeldungungsStatistikBisDatum = 0;

    // [KampfrichterMeldungungsStatistik]
    bool KampfrichterMeldungungsStatistikSortierung = false;
    bool KampfrichterMeldungungsStatistikMitDatum = false;
    Word KampfrichterMeldungungsStatistikVonDatum = 0;
    Word KampfrichterMeldungungsStatistikBisDatum = 0;

    // [StammvereineMeldungungsStatistik]
    bool StammvereineMeldungungsStatistikSortierung = false;
    bool StammvereineMeldungungsStatistikMitDatum = false;
    Word StammvereineMeldungungsStatistikVonDatum = 0;
    Word StammvereineMeldungungsStatistikBisDatum = 0;

    // [Vereinsrekorde]
    Byte VereinsrekordeZeitbezug = 0;
    Byte VereinsrekordeGeschlecht = 0;
    Byte VereinsrekordeArt = 0;

    // [Altersklassenrekorde]
    Byte AltersklassenrekordeGeschlecht = 0;
    Byte AltersklassenrekordeArt = 0;
    bool AltersklassenrekordeEinzelneDateien = false;

    // [Staffelzeiten]: keys crossed against the names, as existing files have them
    Byte StaffelzeitenGeschlecht = 0; // "Zeitbezug"
    // The key "Zeitbezug" fills StaffelzeitenGeschlecht and "Geschlecht" fills this field.
    // Renaming the keys to match the fields would make existing files load each value into the
    // other field.
    Byte StaffelzeitenZeitbezug = 0; // "Geschlecht"
    bool StaffelzeitenMitTeilnehmern = false; // "MitTeilnehmern", else "Zeitbezug" of older files

    // [Bestzeiten]
    Byte BestzeitenGeschlecht = 0;
    Byte BestzeitenArt = 0;
    bool BestzeitenEinzelneDateien = false;

    // [NeueRekorde]
    Byte NeueRekordeSortierung = 0;

    // [OptimierungsdatenDruck]
    Byte DMSOptimierungsdatenDruckGeschlecht = 0;

    // [MastersOptimierungsdaten]
    Byte MastersDMSOptimierungsdatenAnzeigen = 0;
    // Separate from the DMSOptimierungsdaten fields of [Optimierungsdaten], so the Masters view
    // remembers its own choices.
    Byte MastersDMSOptimierungsdatenGeschlecht = 0;
    Byte MastersDMSOptimierungsdatenStammvereine = 0;

    // [MastersOptimierungsdatenDruck]
    Byte MastersDMSOptimierungsdatenDruckGeschlecht = 0;

    // [Aktivendaten]
    Byte AktivendatenAnzeigen = 0;
    Byte AktivendatenGeschlecht = 0;
    Byte AktivendatenStammvereine = 0;

    // [SchwimmerDesJahres]
    // [s][c], s 1..2; c 1 "Erwachsene", 2 "Jugend", 3 "Nachwuchs"
    std::array<std::array<bool, 4>, 3> SchwimmerDesJahresJahrgangsklasse {};
    // SchwimmerDesJahresJahrgangsklasse just above is 3 by 4 so that s 1 or 2 and c 1 to 3 index
    // it directly. Row 0 and column 0 of each row are spare.
    Byte SchwimmerDesJahresBahn = 0;
    Byte SchwimmerDesJahresWertung = 0;
    Word SchwimmerDesJahresDatumVon = 0;
    Word SchwimmerDesJahresDatumBis = 0;
    bool SchwimmerDesJahresAuchMasters = false;
    Byte SchwimmerDesJahresOptionen = 0;

    // [Schnellübersicht]
    Byte SchnelluebersichtBahn = 0;
    Byte SchnelluebersichtGeschlecht = 0;
    Byte SchnelluebersichtZeitbezug = 0;
    Byte SchnelluebersichtStatus = 0;

    // [SaisonVergleich]
    Byte SaisonVergleichGeschlecht = 0;
    Byte SaisonVergleichStatus = 0;
    Byte SaisonVergleichBahn = 0;

    // [VereinsÜbersicht]
    bool VereinsuebersichtNachGeschlechtGetrennt = false;
    Byte VereinsUebersichtAnzeigen = 0;
    bool VereinsUebersichtMitIcons = false;

    // [VereinsrekordeHistorie]
    Byte VereinsrekordeHistorieZeitbezug = 0;
    Byte VereinsrekordeHistorieGeschlecht = 0;
    Byte VereinsrekordeHistorieBahn = 0;
    bool VereinsrekordeHistorieEinzelneSeiten = false;

    // [AltersklassenrekordeHistorie]
    Byte AltersklassenrekordeHistorieGeschlecht = 0;
    Byte AltersklassenrekordeHistorieBahn = 0;
    bool AltersklassenrekordeHistorieEinzelneSeiten = false;

    // [StaffelzeitenHistorie]
    Byte StaffelzeitenHistorieGeschlecht = 0;
    Byte StaffelzeitenHistorieBahn = 0;
    Byte StaffelzeitenHistorieZeitbezug = 0;
    bool StaffelzeitenHistorieMitTeilnehmern = false;
    bool StaffelzeitenHistorieEinzelneSeiten = false;

    // [BestzeitenHistorie]
    Byte BestzeitenHistorieZeitbezug = 0;
    Byte BestzeitenHistorieGeschlecht = 0;
    Byte BestzeitenHistorieBahn = 0;
    Byte BestzeitenHistorieStatus = 0;
    bool BestzeitenHistorieEinzelneSeiten = false;
    // Here Sortierung is a Byte, while in several groups, such as RudolphSortierung, it is a bool
    // with only two states. Values cannot be carried from one kind of group to the other
    // unchanged.
    Byte BestzeitenHistorieSortierung = 0;

    // [VerbesserungenAuswertung]
    Byte VerbesserungenAuswertungEinzelStatus = 0;
    Byte VerbesserungenAuswertungStaffelStatus = 0;
    Word VerbesserungenAuswertungDatumVon = 0;
    Word VerbesserungenAuswertungDatumBis = 0;
    Word VerbesserungenAuswertungJahrgangVon = 0;
    Word VerbesserungenAuswertungJahrgangBis = 0;
    Byte VerbesserungenAuswertungGeschlecht = 0;
    Byte VerbesserungenAuswertungBahn = 0;
    Byte VerbesserungenAuswertungNachweis = 0;
    Byte VerbesserungenAuswertungSortierung = 0;
    bool VerbesserungenAuswertungMitDatum = false;
    bool VerbesserungenAuswertungMitJahrgaengen = false;
    bool VerbesserungenAuswertungEinzelneSeiten = false;

    // [VerbesserungenVeranstaltung]
    Byte VerbesserungenVeranstaltungEinzelStatus = 0;
    Byte VerbesserungenVeranstaltungStaffelStatus = 0;
    Word VerbesserungenVeranstaltungJahrgangVon = 0;
    Word VerbesserungenVeranstaltungJahrgangBis = 0;
    bool VerbesserungenVeranstaltungMitJahrgaengen = false;
    Byte VerbesserungenVeranstaltungGeschlecht = 0;

    // [VerbesserungenStatistikAktive]
    Byte VerbesserungenStatistikAktiveStatus = 0;
    Word VerbesserungenStatistikAktiveDatumVon = 0;
    Word VerbesserungenStatistikAktiveDatumBis = 0;
    Word VerbesserungenStatistikAktiveJahrgangVon = 0;
    Word VerbesserungenStatistikAktiveJahrgangBis = 0;
    Byte VerbesserungenStatistikAktiveGeschlecht = 0;
    Byte VerbesserungenStatistikAktiveBahn = 0;
    Byte VerbesserungenStatistikAktiveNachweis = 0;
    bool VerbesserungenStatistikAktiveMitDatum = false;
    bool VerbesserungenStatistikAktiveMitJahrgaengen = false;
    bool VerbesserungenStatistikAktiveAufsummiert = false;
    Byte VerbesserungenStatistikAktiveSortierung = 0;

    // [VerbesserungenStatistikVeranstaltungen]
    Byte VerbesserungenStatistikVeranstaltungenEinzelStatus = 0;
    Byte VerbesserungenStatistikVeranstaltungenStaffelStatus = 0;
    Word VerbesserungenStatistikVeranstaltungenDatumVon = 0;
    Word VerbesserungenStatistikVeranstaltungenDatumBis = 0;
    Word VerbesserungenStatistikVeranstaltungenJahrgangVon = 0;
    Word VerbesserungenStatistikVeranstaltungenJahrgangBis = 0;
    Byte VerbesserungenStatistikVeranstaltungenGeschlecht = 0;
    Byte VerbesserungenStatistikVeranstaltungenBahn = 0;
    Byte VerbesserungenStatistikVeranstaltungenNachweis = 0;
    bool VerbesserungenStatistikVeranstaltungenMitDatum = false;
    bool VerbesserungenStatistikVeranstaltungenMitJahrgaengen = false;
    bool VerbesserungenStatistikVeranstaltungenAufsummiert = false;
    Byte VerbesserungenStatistikVeranstaltungenSortierung = 0;

    // [VerbesserungenStatistikSaisons]
    Byte VerbesserungenStatistikSaisonsEinzelStatus = 0;
    Byte VerbesserungenStatistikSaisonsStaffelStatus = 0;
    Word VerbesserungenStatistikSaisonsDatumVon = 0;
    Word VerbesserungenStatistikSaisonsDatumBis = 0;
    Word VerbesserungenStatistikSaisonsJahrgangVon = 0;
    Word VerbesserungenStatistikSaisonsJahrgangBis = 0;
    Byte VerbesserungenStatistikSaisonsGeschlecht = 0;
    Byte VerbesserungenStatistikSaisonsBahn = 0;
    Byte VerbesserungenStatistikSaisonsNachweis = 0;
    bool VerbesserungenStatistikSaisonsMitDatum = false;
    bool VerbesserungenStatistikSaisonsMitJahrgaengen = false;
    bool VerbesserungenStatistikSaisonsAufsummiert = false;

    // [NeueRekordeAusgabe]
    Byte NeueRekordeAusgabeSortierung = 0;

    // [Mannschaften]
    Word MannschaftenStatistikListeSpalten = 0;
    Word MannschaftenUebersichtListeSpalten = 0;
    bool MannschaftenStatistikListe = false;
    Byte MannschaftenListeOptionen = 0;

    // [Trainer]
    Byte TrainerStammvereine = 0;

    // [Kampfrichter]
    Byte KampfrichterStammvereine = 0;

    // [AuschlussIntervalle]
    Byte AuschlussIntervalleStammvereine = 0;

    // [Rekordetabelle]
    Byte RekordeTabelleGeschlecht = 0;
    Byte RekordeTabelleBahn = 0;
    bool RekordeTabelleMitDetails = false;

    // [ENMAuswertung]
    bool ENMAuswertungMitDatum = false;
    Word ENMAuswertungDatumVon = 0;
    Word ENMAuswertungDatumBis = 0;
    bool ENMAuswertungMitJahrgaengen = false;
    Word ENMAuswertungJahrgangVon = 0;
    Word ENMAuswertungJahrgangBis = 0;
    Byte ENMAuswertungGeschlecht = 0;
    Byte ENMAuswertungBahn = 0;
    Byte ENMAuswertungEinzelStatus = 0;
    Byte ENMAuswertungStaffelStatus = 0;
    Byte ENMAuswertungSortierung = 0;
    Byte ENMAuswertungNachweis = 0;

    // [ENMVeranstaltung]
    Byte ENMVeranstaltungEinzelStatus = 0;
    Byte ENMVeranstaltungStaffelStatus = 0;
    Byte ENMVeranstaltungGeschlecht = 0;
    bool ENMVeranstaltungMitJahrgaengen = false;
    Word ENMVeranstaltungJahrgangVon = 0;
    Word ENMVeranstaltungJahrgangBis = 0;
    Byte ENMVeranstaltungNachweis = 0;

    // [ENMStatistikAktive]
    Byte ENMStatistikAktiveSortierung = 0;
    Byte ENMStatistikAktiveNachweis = 0;
    bool ENMStatistikAktiveMitDatum = false;
    bool ENMStatistikAktiveMitJahrgaengen = false;
    Word ENMStatistikAktiveDatumVon = 0;
    Word ENMStatistikAktiveDatumBis = 0;
    Byte ENMStatistikAktiveGeschlecht = 0;
    Byte ENMStatistikAktiveBahn = 0;
    // The Aktive statistic keeps one Status, while the event and season statistics split it into
    // EinzelStatus and StaffelStatus. Code shared between them has to treat the two layouts apart.
    Byte ENMStatistikAktiveStatus = 0;
    Word ENMStatistikAktiveJahrgangVon = 0;
    Word ENMStatistikAktiveJahrgangBis = 0;
    bool ENMStatistikAktiveAufsummiert = false;

    // [ENMStatistikVeranstaltungen]
    Word ENMStatistikVeranstaltungenDatumVon = 0;
    Word ENMStatistikVeranstaltungenDatumBis = 0;
    Byte ENMStatistikVeranstaltungenGeschlecht = 0;
    Byte ENMStatistikVeranstaltungenBahn = 0;
    bool ENMStatistikVeranstaltungenMitDatum = false;
    bool ENMStatistikVeranstaltungenMitJahrgaengen = false;
    Byte ENMStatistikVeranstaltungenEinzelStatus = 0;
    Byte ENMStatistikVeranstaltungenStaffelStatus = 0;
    Word ENMStatistikVeranstaltungenJahrgangVon = 0;
    Word ENMStatistikVeranstaltungenJahrgangBis = 0;
    bool ENMStatistikVeranstaltungenAufsummiert = false;
    Byte ENMStatistikVeranstaltungenNachweis = 0;

    // [ENMStatistikSaisons]
    Word ENMStatistikSaisonsDatumVon = 0;
    Word ENMStatistikSaisonsDatumBis = 0;
    Byte ENMStatistikSaisonsGeschlecht = 0;
    Byte ENMStatistikSaisonsBahn = 0;
    bool ENMStatistikSaisonsMitDatum = false;
    bool ENMStatistikSaisonsMitJahrgaengen = false;
    Byte ENMStatistikSaisonsEinzelStatus = 0;
    Byte ENMStatistikSaisonsStaffelStatus = 0;
    Word ENMStatistikSaisonsJahrgangVon = 0;
    Word ENMStatistikSaisonsJahrgangBis = 0;
    bool ENMStatistikSaisonsAufsummiert = false;
    Byte ENMStatistikSaisonsNachweis = 0;

    // [VCardAktive]
    Word PersonenVCardEintraege = 0;
    bool PersonenVCardEinzelneDateien = false;
    Byte PersonenVCardGeschlecht = 0;
    Byte PersonenVCardStatus = 0;

    // [VCardTrainer]
    Word TrainerVCardEintraege = 0;
    bool TrainerVCardEinzelneDateien = false;
    // TrainerListeLizenzen, TrainerVCardLizenzen and TrainerICalendarLizenzen are separate Word
    // fields, so the list, the vCard output and the calendar output each remember their own
    // choice.
    Word TrainerVCardLizenzen = 0;

    // [VCardKampfrichter]
    Word KampfrichterVCardEintraege = 0;
    bool KampfrichterVCardEinzelneDateien = false;
    Byte KampfrichterVCardGruppen = 0;

    // [ICalendarAktive]
    bool PersonenICalendarGeburtsdatumAnzeigen = false;
    Byte PersonenICalendarGeburtsdatumErinnerung = 0;
    // Each Erinnerung value sits beside its MitErinnerung flag. Nothing in the record ties the two
    // together, so the value stays as it was while the flag is false.
    bool PersonenICalendarGeburtsdatumMitErinnerung = false;
    bool PersonenICalendarSportgesundheitAnzeigen = false;
    Byte PersonenICalendarSportgesundheitErinnerung = 0;
    bool PersonenICalendarSportgesundheitMitErinnerung = false;
    Byte PersonenICalendarGeschlecht = 0;
    Byte PersonenICalendarStatus = 0;

    // [ICalendarTrainer]
    bool TrainerICalendarGeburtsdatumAnzeigen = false;
    Byte TrainerICalendarGeburtsdatumErinnerung = 0;
    bool TrainerICalendarGeburtsdatumMitErinnerung = false;
    bool TrainerICalendarLizenzGueltigAnzeigen = false;
    Byte TrainerICalendarLizenzGueltigErinnerung = 0;
    bool TrainerICalendarLizenzGueltigMitErinnerung = false;
    bool TrainerICalendarRettungsfaehigkeitAnzeigen = false;
    Byte TrainerICalendarRettungsfaehigkeitErinnerung = 0;
    bool TrainerICalendarRettungsfaehigkeitMitErinnerung = false;
    bool TrainerICalendarFuehrungszeugnisAnzeigen = false;
    Byte TrainerICalendarFuehrungszeugnisErinnerung = 0;
    bool TrainerICalendarFuehrungszeugnisMitErinnerung = false;
    bool TrainerICalendarErsteHilfeAnzeigen = false;
    Byte TrainerICalendarErsteHilfeErinnerung = 0;
    bool TrainerICalendarErsteHilfeMitErinnerung = false;
    Word TrainerICalendarLizenzen = 0;

    // [ICalendarKampfrichter]
    bool KampfrichterICalendarGeburtsdatumAnzeigen = false;
    Byte KampfrichterICalendarGeburtsdatumErinnerung = 0;
    bool KampfrichterICalendarGeburtsdatumMitErinnerung = false;
    bool KampfrichterICalendarLizenzGueltigAnzeigen = false;
    Byte KampfrichterICalendarLizenzGueltigErinnerung = 0;
    bool KampfrichterICalendarLizenzGueltigMitErinnerung = false;
    // Each Kampfrichter output keeps its own Gruppen choice. KampfrichterListeGruppen,
    // KampfrichterVCardGruppen and this field are set independently.
    Byte KampfrichterICalendarGruppen = 0;

    // [ICalendarVeranstaltungen]
    bool VeranstaltungenICalendarMeldeschlussAnzeigen = false;
    bool VeranstaltungenICalendarMeldeschlussMitErinnerung = false;
    Byte VeranstaltungenICalendarMeldeschlussErinnerung = 0;
    bool VeranstaltungenICalendarGemeldeteTageAnzeigen = false;
    bool VeranstaltungenICalendarGemeldeteTageMitErinnerung = false;
    Byte VeranstaltungenICalendarGemeldeteTageErinnerung = 0;

    // [KampfrichterStatistiken]
    Byte KampfrichterStatistikStammvereine = 0;

    // [ListeAllerMeldungen]
    Byte ListeAllerMeldungenNach = 0;
    Byte ListeAllerMeldungenSortierung = 0;
    bool ListeAllerMeldungenDatumAnzeigen = false;

    // Fields that no key holds: they last one run and start at 0.
    Byte WettkampfErgebnisseWertungsklassen = 0;
    // Keyless, unlike EinzelStatus and StaffelStatus of [ENMStatistikVeranstaltungen] above. These
    // two start at 0 at every program start, whatever the last run chose.
    Byte ENMStatistikVeranstaltungenSortierung = 0;
    Byte ENMStatistikVeranstaltungenStatus = 0;
    // These PerMailVersenden flags have no key, unlike AktivePerMailVersenden and
    // MeldungenPerMailVersenden in [Export]. For one of them to outlast a run, its key has to be
    // added to both LadeEinstellungen and SpeichereEinstellungen.
    bool StaffelzeitenPerMailVersenden = false;
    bool VereinsrekordePerMailVersenden = false;
    bool AltersklassenrekordePerMailVersenden = false;
    bool KampfrichterPerMailVersenden = false;
    bool TrainerPerMailVersenden = false;

    // The defaulted comparison checks every member in declaration order, arrays element by
    // element, including Passwort and the keyless fields. So two records compare unequal even when
    // they differ only in values that never reach the file.
    bool operator==(const EinstellungsTyp&) const = default;
};

// The file name; an existing file whose name differs only in case is used.
inline constexpr char EinstellungsDateiName[] = "Nautex.ini";
// The name under which the mail password is kept in the secret store.
inline constexpr char MailPasswortSchluessel[] = "E-Mail/Passwort";

// Path of the settings file in the data directory.
QString EinstellungsDateiPfad();

// Reads every key into G().Einstellungen; a missing file, section, key or unreadable value gives
// the key's default. Moves a mail password found in an old file into the secret store.
void LadeEinstellungen();
// Writes every key not marked read-only; false (after an error message) when the file cannot be
// written. The mail password goes to the secret store, never into the file.
bool SpeichereEinstellungen();

// Each byte as two hexadecimal digits, "A" to "F" in capitals.
QByteArray AlsHexText(const QByteArray& text);
// The reverse of AlsHexText; empty for an empty text or an odd number of digits. A character that
// is no hexadecimal digit gives the empty text with *ok false ("Keine Hex-Nummer").
QByteArray AusHexText(const QByteArray& hex, bool* ok = nullptr);
// The value of a hexadecimal numeral in either case; 0 with *ok false for any other character.
int HexWert(const QByteArray& text, bool* ok = nullptr);

// Built key names. Sex index i: 1 "männlich", 2 "weiblich", 3 none (the Masters team championship).
QString PausenVorgabenSchluessel(int i); // "MitPausenVorgaben männlich"
// Built from strecke and i: a strecke for 100 m with i 2 gives "Pause100m weiblich". The example
// without a sex word, "Pause50m", is the form for i 3.
QString PauseSchluessel(const QString& strecke, int i); // "Pause100m weiblich", "Pause50m"
// r: 0 club records, 1 age-group records; s from 0: 0 "männlich", 1 "weiblich", 2 "gemischt".
QString UeberarbeitungSchluessel(int r, int s); // "ÜberarbeitungVereinsrekordemännlich"
// The sex word is appended with no space, unlike the "MitPausenVorgaben männlich" form, so s 0
// gives "StaffelÜberarbeitungmännlich". Here s runs from 0 to 2.
QString StaffelUeberarbeitungSchluessel(int s); // "StaffelÜberarbeitunggemischt"
// Same scheme, with s 0 or 1 only. Key names that contain "Ü" and "ä" match the entries in the
// file only when reading and writing use the same text encoding.
QString BestzeitenUeberarbeitungSchluessel(int s); // "BestzeitenÜberarbeitungweiblich"

// Sets G().PunkteBezeichnung from BerechnungWertung: "WA-Punkte", "Masters-Punkte", "DBS-Punkte"
// or "gespeicherte Punkte".
void SetzePunkteBezeichnung();
