/*
 * Checks the input rules of the swimmer editor: the date rules as a table against a fixed today,
 * the all-or-nothing address, the IBAN and length checks, what a chosen start class sets, and
 * which buttons of the swimmer list are enabled for a given selection and state.
 */
#include <gtest/gtest.h>

#include "core/Datum.h"
#include "core/Global.h"
#include "masterdata/AktivenEingabe.h"

namespace {

// Dates are built from "dd.mm.yyyy" text so each case reads as a calendar date.
Word T(const char* text)
{
    return DatumAusText(QString::fromLatin1(text));
}

// A fixed today keeps the results independent of the clock; "yesterday" and "tomorrow" are this
// value minus or plus one.
const Word Heute15Juni = T("15.06.2024");

TEST(AktivenEingabe, DatumsRegeln)
{
    // With birth on 12.03.2000 the birth-name cases show the limit going by calendar year:
    // 01.01.2018 passes although the 18th birthday is 12.03.2018, while 31.12.2017 fails.
    const Word geb = T("12.03.2000");
    struct Fall {
        const char* name;
        bool ergebnis;
        bool erwartet;
    };
    // Every rule is evaluated while the table is built; the loop only compares, naming the failing
    // case.
    const Fall faelle[] = {
        {"birth name with date 18 years on", IstGeburtsnameDatumGueltig(true, T("01.01.2018"), geb, Heute15Juni), true},
        {"birth name, date in year 17", IstGeburtsnameDatumGueltig(true, T("31.12.2017"), geb, Heute15Juni), false},
        {"birth name without date", IstGeburtsnameDatumGueltig(true, KeinDatum, geb, Heute15Juni), false},
        {"date without birth name", IstGeburtsnameDatumGueltig(false, T("01.01.2020"), geb, Heute15Juni), false},
        {"birth-name date after today", IstGeburtsnameDatumGueltig(true, T("16.06.2024"), geb, Heute15Juni), false},
        {"neither", IstGeburtsnameDatumGueltig(false, KeinDatum, geb, Heute15Juni), true},
        {"birth date today", IstGeburtsdatumGueltig(Heute15Juni, Heute15Juni), false},
        {"birth date missing", IstGeburtsdatumGueltig(KeinDatum, Heute15Juni), false},
        {"birth date yesterday", IstGeburtsdatumGueltig(Heute15Juni - 1, Heute15Juni), true},
        {"sports health today", IstSportgesundheitGueltig(Heute15Juni, Heute15Juni), false},
        {"sports health tomorrow", IstSportgesundheitGueltig(Heute15Juni + 1, Heute15Juni), true},
        {"sports health empty", IstSportgesundheitGueltig(KeinDatum, Heute15Juni), true},
        {"fee paid today", IstBeitragsdatumGueltig(Heute15Juni, Heute15Juni), true},
        {"fee paid tomorrow", IstBeitragsdatumGueltig(Heute15Juni + 1, Heute15Juni), false},
        {"leaving on entry day", IstAustrittsdatumGueltig(T("01.09.2016"), T("01.09.2016")), false},
        {"leaving after entry", IstAustrittsdatumGueltig(T("02.09.2016"), T("01.09.2016")), true},
        {"no leaving", IstAustrittsdatumGueltig(KeinDatum, T("01.09.2016")), true},
        {"entry before birth", IstEintrittsdatumGueltig(T("11.03.2000"), geb), false},
        {"entry on birth day", IstEintrittsdatumGueltig(geb, geb), true},
        {"entry missing", IstEintrittsdatumGueltig(KeinDatum, geb), false},
        {"not a date", IstSportgesundheitGueltig(UngueltigesDatum, Heute15Juni), false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.ergebnis, f.erwartet) << f.name;
}

TEST(AktivenEingabe, AdresseGanzOderGarNicht)
{
    // Arguments are street, country index, whether the postcode passed its mask, and town; all
    // empty with country 0 is the one accepted incomplete form.
    EXPECT_TRUE(IstAdresseGueltig({}, 0, true, {}));
    EXPECT_TRUE(IstAdresseGueltig("Weg 1", 1, true, "Münster"));
    EXPECT_FALSE(IstAdresseGueltig("Weg 1", 1, true, {})); // street without place
    EXPECT_FALSE(IstAdresseGueltig({}, 1, true, "Münster")); // place without street
    EXPECT_FALSE(IstAdresseGueltig("Weg 1", 0, true, "Münster")); // place without country
    EXPECT_FALSE(IstAdresseGueltig({}, 3, true, {})); // country without place
    EXPECT_FALSE(IstAdresseGueltig("Weg 1", 1, false, "Münster")); // postcode refused by its mask
}

TEST(AktivenEingabe, IBANUndLaengen)
{
    // The first IBAN has correct check digits and the same text with its last digit changed fails;
    // an all-underscore mask counts as no entry, a half-filled one fails.
    EXPECT_TRUE(IstIBANEingabeGueltig(QStringLiteral("DE89370400440532013000")));
    EXPECT_TRUE(IstIBANEingabeGueltig(QStringLiteral("______________________")));
    EXPECT_FALSE(IstIBANEingabeGueltig(QStringLiteral("DE89370400440532013001")));
    EXPECT_FALSE(IstIBANEingabeGueltig(QStringLiteral("DE893704____________")));
    EXPECT_EQ(IBANOhneMaske(QStringLiteral("DE8937______")), QStringLiteral("DE8937"));
    // Accepted when empty or when the length is one of the listed ones.
    EXPECT_TRUE(IstLeerOderLaenge({}, {6}));
    EXPECT_TRUE(IstLeerOderLaenge(QStringLiteral("012345"), {6}));
    EXPECT_FALSE(IstLeerOderLaenge(QStringLiteral("12345"), {6}));
    EXPECT_TRUE(IstLeerOderLaenge(QStringLiteral("1234"), {4, 5}));
    EXPECT_TRUE(IstLeerOderLaenge(QStringLiteral("12345"), {4, 5}));
    EXPECT_FALSE(IstLeerOderLaenge(QStringLiteral("123"), {4, 5}));
}

TEST(AktivenEingabe, SKlasseBestimmtBUndL)
{
    // 10 and 11 differ in the wide flag and in the two class values they set; 9 sets nothing anew.
    const StartklassenFolge zehn = FolgeDerSKlasse(10);
    EXPECT_TRUE(zehn.neuFuellen);
    EXPECT_FALSE(zehn.weit);
    EXPECT_EQ(zehn.sb, 9);
    EXPECT_EQ(zehn.sm, 10);
    const StartklassenFolge elf = FolgeDerSKlasse(11);
    EXPECT_TRUE(elf.weit);
    EXPECT_EQ(elf.sb, 11);
    EXPECT_EQ(elf.sm, 11);
    EXPECT_FALSE(FolgeDerSKlasse(9).neuFuellen);
    EXPECT_TRUE(SindBLKlassenAktiv(true, 10));
    EXPECT_FALSE(SindBLKlassenAktiv(true, 11));
    EXPECT_FALSE(SindBLKlassenAktiv(false, 3));
    EXPECT_EQ(NormaleStartklassen().sb, 9);
    EXPECT_EQ(WeiteStartklassen().sm, 15);
}

TEST(AktivenEingabe, KnoepfeDerAktivenliste)
{
    PersonenStammDatenTyp mitEltern {}, nurMutter {}, eigene {};
    mitEltern.ElternEMail[0].setText(QStringLiteral("m@example.org"));
    mitEltern.ElternEMail[1].setText(QStringLiteral("v@example.org"));
    nurMutter.ElternEMail[0].setText(QStringLiteral("m2@example.org"));
    eigene.EigeneEMail[1].setText(QStringLiteral("e@example.org"));

    // Two selected: editing and the forms need a single swimmer, neither has an own address, and
    // the father's button is on although only one has a father address.
    const AktivenAuswahl beide = AktivenAuswahlAus({&mitEltern, &nurMutter});
    AktivenKnoepfe k = AktivenListenKnoepfe(beide, true, true, true);
    EXPECT_FALSE(k.aendern);
    EXPECT_TRUE(k.loeschen);
    EXPECT_FALSE(k.formulare);
    EXPECT_FALSE(k.email);
    EXPECT_TRUE(k.emailMutter);
    EXPECT_TRUE(k.emailVater);
    EXPECT_FALSE(k.emailEltern); // one lacks the father's address

    k = AktivenListenKnoepfe(AktivenAuswahlAus({&eigene}), true, true, true);
    EXPECT_TRUE(k.email);
    EXPECT_TRUE(k.formulare);
    EXPECT_TRUE(k.aendern);
    // The fourth argument off disables own e-mail, the third off disables the forms.
    EXPECT_FALSE(AktivenListenKnoepfe(AktivenAuswahlAus({&eigene}), true, true, false).email); // no mail settings
    EXPECT_FALSE(AktivenListenKnoepfe(AktivenAuswahlAus({&eigene}), true, false, true).formulare);

    // An archived season: only what reads the data.
    k = AktivenListenKnoepfe(AktivenAuswahlAus({&eigene}), false, true, true);
    // Only buttons that read data stay on.
    EXPECT_FALSE(k.neu);
    EXPECT_FALSE(k.aendern);
    EXPECT_FALSE(k.loeschen);
    EXPECT_TRUE(k.vcard);
    EXPECT_TRUE(k.icalendar);
    EXPECT_TRUE(k.formulare);

    // An empty selection still allows a new swimmer but no export or mail.
    k = AktivenListenKnoepfe(AktivenAuswahlAus({}), true, true, true);
    EXPECT_TRUE(k.neu);
    EXPECT_FALSE(k.vcard);
    EXPECT_FALSE(k.emailEltern);
}

} // namespace
