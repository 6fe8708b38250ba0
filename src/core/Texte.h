#pragma once

// Small text routines shared by the whole program: filling and aligning, replacing and removing
// characters, transliteration, amounts of money in cents, the edit distance of names and the
// e-mail address check.
//
// Texts are QStrings whose characters stand for Windows-1252 bytes. A routine whose result goes
// into a short-text field of fixed capacity cuts its result at that capacity, silently; a Str<N>
// argument converts to QString implicitly.

#include <QChar>
#include <QString>
#include <QStringList>

// Text building and filling.
QString Leerzeichen(int anzahl);
QString AufgefuellterText(const QString& text, QChar fuellzeichen, int breite, bool anhaengen);
QString LinksbuendigerText(const QString& text, int breite);
QString RechtsbuendigerText(const QString& text, int breite);
QString ZentrierterText(const QString& text, int breite);
int HalbeLaenge(const QString& text);
QString ZweistelligerText(const QString& text, QChar fuellzeichen); // at most 2 characters
QString HTMLLeerzeichen(int anzahl);
QString BereichsText(const QStringList& zeilen); // at most 100 characters

// Replacing and removing.
QString ErsetzeText(const QString& text, const QString& alt, const QString& neu);
QString EntferneZeichen(const QString& text, QChar zeichen);
QString EntferneZeichenMenge(const QString& text, const QString& zeichen);
QString EntferneLeerzeichen(const QString& text);
QString UmgekehrterText(const QString& text);
QString ErsetzeGedankenstriche(const QString& text); // at most 100 characters
bool BeginntMitMinus(const QString& text);

// Transliteration.
QString TextOhneUmlaute(const QString& text);
QString UmlauteUmschreiben(const QString& text);

// Numbers and amounts (amounts are cents in a signed 32-bit integer).
QString BetragAlsText(int cent, int breite); // at most 8 characters
int BetragAusText(const QString& text);
int MinimumAusDrei(int a, int b, int c);
int LevenshteinAbstand(const QString& a, const QString& b);

// Checks.
bool IstEMailGueltig(const QString& text);
