#pragma once

// The keyword handlers of the federation's DSV result lists for the result reader TProtokoll:
// complete result lists (PNERGEBNIS, STERGEBNIS) and club result lists (VEREIN, PERSON,
// PERSONENERGEBNIS, STAFFEL, STAFFELERGEBNIS) of formats 6 and 7, and the older lists of format 5
// and below with their "WK:" blocks. Each handler takes its fields off the front of the line with
// the DSV field layer and writes the reader's competition data, lists and working record.

#include <QString>

#include "core/Feldtypen.h"
#include "core/PDaten.h"

class TProtokoll;
struct UebergabeTyp;

class TDSVErgebnisliste {
public:
    explicit TDSVErgebnisliste(TProtokoll& protokoll);

    // Hands one line of a recognised result list to the handler of its keyword.
    void ZeileVerarbeiten(QString& zeile);

private:
    // Every version.
    void LeseAbschnitt(QString& z);
    void LeseVeranstaltung(QString& z);
    void LeseVerein(QString& z);

    // Formats 6 and 7.
    void LeseWettkampf(QString& z);
    void LeseWertung(QString& z);
    void LesePNErgebnis(QString& z);
    void LeseSTErgebnis(QString& z);
    void LesePersonZeile(QString& z);
    void LesePersonenergebnis(QString& z);
    void LeseStaffel(QString& z);
    void LeseStaffelergebnis(QString& z);
    void LeseStaffelperson(QString& z);
    void LesePNZwischenzeit(QString& z);
    void LeseSTZwischenzeit(QString& z);
    void LeseStabloese(QString& z);
    void LesePNReaktion(QString& z);

    // Format 5 and below (DSVErgebnisListeAlt.cpp).
    void LeseWettkampfAlt(QString& z);
    void LeseWKKopf(QString& z);
    void LeseAltZeile(QString& z);
    void LeseVereinslisteAlt(QString z);
    // Reads the result (for a relay with its members, repeated for the relay's further results) and
    // gives back the line that ended the block.
    void LeseErgebnisblock(QString z, const QString& verein);
    void LeseWKZeiten(QString& z, const QString& verein);
    void LeseAltersangabe(const QString& z, PDatenTyp& person) const;
    bool IstEigeneAltZeile(QString& z, QString& verein);
    bool IstTeilnehmerZeile(const QString& z) const;

    // Field helpers shared by the handlers.
    int Pflichtzahl(const QString& feld) const;
    int Wettkampfnummer(const QString& feld, bool pflicht) const;
    int Abschnittsnummer(int nummer) const;
    void LesePlatzUndStatus(QString& z, bool mitZeit, UebergabeTyp& satz) const;
    Integer LesePerson(QString& z, bool erstesFeld, bool mitId, PDatenTyp& person) const;
    void LeseNationen(QString& z, PDatenTyp& person) const;
    QString LeseZeit(QString& z) const;
    void SetzeReaktionszeit(UebergabeTyp& ziel, QChar vorzeichen, const QString& zeit) const;
    void NeueWettkampfzeile(int nummer, const QString& lagenStr, int geschlecht, int abschnitt, QChar wkArt,
                            int typ, int ausuebung);
    // A reader's number as the record keeps it (a Byte of the file's place, position).
    static Byte AlsByte(int wert);

    TProtokoll& P;
    int FAktuelleZeile = 0; // event row of the current old-format "WK:" block
};
