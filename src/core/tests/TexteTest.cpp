/*
 * Checks the free text helpers from core/Texte.h against fixed inputs: padding, alignment and
 * centring, replacing and removing characters, transliteration, cent amounts to and from text,
 * edit distance and e-mail checks. Each test calls the functions with literal inputs and compares
 * the results, so the expectations record the edge cases: negative counts, empty texts and the
 * length limits. No state is shared between the tests.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/Feldtypen.h"
#include "core/Texte.h"

TEST(Texte, FillingAndAligning)
{
    EXPECT_EQ(Leerzeichen(3), "   ");
    EXPECT_EQ(Leerzeichen(0), "");
    EXPECT_EQ(Leerzeichen(-2), "");

    // AufgefuellterText pads to the width on the left, or on the right when the last argument is
    // true.
    EXPECT_EQ(AufgefuellterText("abc", '0', 2, false), "abc"); // never cut
    EXPECT_EQ(AufgefuellterText("abc", '0', 5, false), "00abc");
    EXPECT_EQ(AufgefuellterText("abc", '.', 5, true), "abc..");

    // Both alignments cut a longer text from its start to the width; only the side that gets the
    // blanks differs.
    EXPECT_EQ(LinksbuendigerText("abcdef", 4), "abcd");
    EXPECT_EQ(LinksbuendigerText("ab", 4), "ab  ");
    EXPECT_EQ(RechtsbuendigerText("abcdef", 4), "abcd");
    EXPECT_EQ(RechtsbuendigerText("ab", 4), "  ab");
    EXPECT_EQ(RechtsbuendigerText("ab", 0), "");

    EXPECT_EQ(HalbeLaenge("abc"), 1);
    // The expected values match a left padding of half the width minus HalbeLaenge, with the rest
    // on the right: "abc" in 6 gets 3 - 1 = 2 blanks before it, "ab" in 5 gets 2 - 1 = 1.
    EXPECT_EQ(ZentrierterText("ab", 6), "  ab  ");
    EXPECT_EQ(ZentrierterText("abc", 6), "  abc ");
    EXPECT_EQ(ZentrierterText("ab", 5), " ab  ");
    EXPECT_EQ(ZentrierterText("abcdefg", 6), "abcdefg");

    // A one-character text is padded on the left with the fill character, a longer one is cut to
    // its first two characters, and an empty one stays empty.
    EXPECT_EQ(ZweistelligerText("7", '0'), "07");
    EXPECT_EQ(ZweistelligerText("5", ' '), " 5");
    EXPECT_EQ(ZweistelligerText("12", '0'), "12");
    EXPECT_EQ(ZweistelligerText("123", '0'), "12");
    EXPECT_EQ(ZweistelligerText("", '0'), "");

    EXPECT_EQ(HTMLLeerzeichen(2), "&nbsp;&nbsp;");
    EXPECT_EQ(HTMLLeerzeichen(0), "");
}

TEST(Texte, BereichsTextShowsFirstAndLastLine)
{
    // The first and last entries are joined by " - " in brackets, a single entry stands alone, an
    // empty list gives an empty text, and the result is cut to 100 characters.
    EXPECT_EQ(BereichsText({"A"}), "(A)");
    EXPECT_EQ(BereichsText({"A", "B", "C"}), "(A - C)");
    EXPECT_EQ(BereichsText({}), "");
    EXPECT_EQ(BereichsText({QString(120, 'x')}).size(), 100);
}

TEST(Texte, ReplacingAndRemoving)
{
    // After a match the search goes on behind it, so in "aaa" the match starting at position 1 is
    // never used; matching is case-sensitive, and an empty search text leaves the input as it is.
    EXPECT_EQ(ErsetzeText("aaa", "aa", "b"), "ba"); // left to right, no overlap
    EXPECT_EQ(ErsetzeText("Abc abc", "abc", "x"), "Abc x");
    EXPECT_EQ(ErsetzeText("abc", "", "x"), "abc");
    EXPECT_EQ(EntferneZeichen("a-b-c", '-'), "abc");
    EXPECT_EQ(EntferneZeichenMenge("a-b.c d", "-. "), "abcd");
    EXPECT_EQ(EntferneLeerzeichen(" a b  c "), "abc");
    EXPECT_EQ(UmgekehrterText("Abc"), "cbA");
    EXPECT_EQ(UmgekehrterText(""), "");

    // En and em dash as they come from a record's bytes.
    Str<20> s {};
    // The literal is split so that each hex escape is not extended by the digit after it.
    s.setBytes(QByteArray("1\x96"
                          "2\x97"
                          "3"));
    EXPECT_EQ(ErsetzeGedankenstriche(s), "1-2-3");
    // A plain QString is accepted as well, and the result is cut to 100 characters.
    EXPECT_EQ(ErsetzeGedankenstriche(QString(150, 'x')).size(), 100);

    // Only a leading minus counts, and an empty text gives false.
    EXPECT_TRUE(BeginntMitMinus("-5"));
    EXPECT_FALSE(BeginntMitMinus("5-"));
    EXPECT_FALSE(BeginntMitMinus(""));
}

TEST(Texte, Transliteration)
{
    // Umlauts become two letters, ß becomes "ss", and accents are dropped from the listed vowels
    // and from Ç; characters missing from its table pass through unchanged.
    EXPECT_EQ(TextOhneUmlaute(QString::fromUtf8("Müller-Lüdenscheidt, Ça")), "Mueller-Luedenscheidt, Ca");
    EXPECT_EQ(TextOhneUmlaute(QString::fromUtf8("ÄÖÜäöüß áàâ ÉÈÊ íìî ÓÒÔ úùû")), "AeOeUeaeoeuess aaa EEE iii OOO uuu");
    EXPECT_EQ(TextOhneUmlaute(QString::fromUtf8("ñ")), QString::fromUtf8("ñ")); // not in the table

    // Unlike TextOhneUmlaute, this function keeps ß.
    EXPECT_EQ(UmlauteUmschreiben(QString::fromUtf8("Größe Ärger")), QString::fromUtf8("Groeße Aerger"));
    // Characters outside the code page become "?"; those inside stay.
    EXPECT_EQ(UmlauteUmschreiben(QString::fromUtf8("ü€Жé")), QString::fromUtf8("ue€?é"));
}

TEST(Texte, BetragAlsText)
{
    // The cents are written with a decimal comma and at least one digit before it, right-aligned
    // to the given width, and cut to 8 characters, so 123456789 loses its cents and INT_MIN keeps
    // only "-2147483".
    EXPECT_EQ(BetragAlsText(1250, 5), "   12,50");
    EXPECT_EQ(BetragAlsText(-5, 2), "-0,05");
    EXPECT_EQ(BetragAlsText(0, 0), "0,00");
    EXPECT_EQ(BetragAlsText(700, 2), " 7,00");
    EXPECT_EQ(BetragAlsText(-1250, 0), "-12,50");
    EXPECT_EQ(BetragAlsText(123456789, 2), "1234567,"); // cut at 8 characters
    EXPECT_EQ(BetragAlsText(std::numeric_limits<int>::min(), 0), "-2147483");
}

TEST(Texte, BetragAusText)
{
    // Accepted forms include one, two or no fraction digits, a sign, and blanks anywhere. A
    // thousands dot, letters, three fraction digits, several commas, a lone sign or comma, and
    // overflow all give 0.
    const struct {
        const char* text;
        int cent;
    } faelle[] = {
        {"12,5", 1250}, {"12", 1200}, {"12,50", 1250}, {"0,05", 5}, {" 3,00 ", 300}, {",5", 50}, {"3", 300},
        {"12,", 1200}, {"-3,50", -350}, {"1 2,3 4", 1234}, {"99999,99", 9999999}, {"1.234,50", 0}, {"abc", 0}, {"", 0},
        {",", 0}, {"-", 0}, {"1,234", 0}, {"12,5x", 0}, {"1,2,3", 0},
        {"99999999", 0}, // more than a 32-bit number of cents
        {"12,50 EUR", 0}, // the first 8 characters "12,50EU" hold letters
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BetragAusText(QString::fromUtf8(f.text)), f.cent) << f.text;
    // Only the first 8 characters count, before the blanks are removed.
    EXPECT_EQ(BetragAusText("       1,00"), 100);
    // Seven blanks leave "1" inside the first 8 characters, which gives 100; eight blanks leave
    // only blanks, which gives 0.
    EXPECT_EQ(BetragAusText("        1,00"), 0);
}

TEST(Texte, MinimumAndLevenshtein)
{
    EXPECT_EQ(MinimumAusDrei(3, -1, 2), -1);
    EXPECT_EQ(MinimumAusDrei(4, 4, 4), 4);

    EXPECT_EQ(LevenshteinAbstand("MEIER", "MAIER"), 1);
    EXPECT_EQ(LevenshteinAbstand("", "ABC"), 3);
    EXPECT_EQ(LevenshteinAbstand("ABC", ""), 3);
    EXPECT_EQ(LevenshteinAbstand("SCHMIDT", "SCHMITT"), 1);
    EXPECT_EQ(LevenshteinAbstand("KITTEN", "SITTING"), 3);
    // Four of the letters differ only in case, and each counts as one substitution.
    EXPECT_EQ(LevenshteinAbstand("Meier", "MEIER"), 4); // exact comparison
    EXPECT_EQ(LevenshteinAbstand(QString::fromUtf8("MÜLLER"), "MULLER"), 1);
    // Both texts are limited to 60 characters.
    EXPECT_EQ(LevenshteinAbstand(QString(60, 'A') + "XYZ", QString(60, 'A')), 0);
    // Both texts are cut to 60 characters, so 60 A against 60 B costs 60 substitutions.
    EXPECT_EQ(LevenshteinAbstand(QString(80, 'A'), QString(80, 'B')), 60);
}

TEST(Texte, IstEMailGueltig)
{
    // The accepted addresses use letters, digits and . _ % + - in the local part, subdomains with
    // hyphens, and a top-level part of two or more characters, which may be digits.
    for (const char* gut :
        {"max.mustermann@example.de", "MAX@EXAMPLE.DE", "Max_1%x+y-z@sub.domain-x.org", "a@b.co", "1@2.34"})
        EXPECT_TRUE(IstEMailGueltig(gut)) << gut;
    // Rejected: a one-character top level, a leading dot, blanks or a line break, a missing or
    // doubled @, a dot right after @, no top level, and a non-ASCII letter.
    for (const char* schlecht :
        {"a@b.c", ".max@example.de", "max muster@example.de", "max.example.de", "", "max@example.de\n",
            "max@@example.de", "max@.de", "max@example", "max@example.de ", "m\xC3\xBCller@example.de"})
        EXPECT_FALSE(IstEMailGueltig(QString::fromUtf8(schlecht))) << schlecht;
    // The local part holds at most 64 characters.
    EXPECT_TRUE(IstEMailGueltig(QString(64, 'a') + "@example.de"));
    EXPECT_FALSE(IstEMailGueltig(QString(65, 'a') + "@example.de"));
}
