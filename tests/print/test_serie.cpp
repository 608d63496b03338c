// A class set through the model: class lists read and refused, the levels and the command
// line that make a set again, a child found by name, a name fitted to its line, and every
// page drawn on the recording printer (the bars, large print, the teacher's table).
#include "elenco_nomi.h"
#include "serie.h"
#include "stampante.h"
#include "testo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarsola {
namespace {

using Errore = ElencoNomi::Errore;

// Each case compares the names and the error together, so a refused list must also hand back no
// names at all: the partial "Anna" read before a bad second line may not leak out.
TEST(leggiElencoNomi, ReadsOneChildALineAndRefusesWhatIsNoList) {
    struct Caso {
        std::string byte;
        std::vector<std::u16string> nomi;
        std::optional<Errore> errore;
        // Zero means the case does not check the line. Reported lines count from 1 and include
        // every line of the file, so a bad third line after two names is 3.
        int riga = 0;
    };
    // One name over the limit of 200. The numbers keep the lines different, which lets the last
    // one be found and cut off again below.
    std::string duecentouno;
    for (int i = 1; i <= 201; ++i) duecentouno += "Bambino " + std::to_string(i) + "\n";
    // A file of no bytes is Vuoto, while one holding just a byte-order mark or blank lines is
    // SoloVuote, so the size is told apart from the content. Some literals are split after an
    // escape because a hex escape takes every hex digit that follows: "\xA0" directly before
    // "Anna" would swallow the A.
    const Caso casi[] = {
        {"Anna\nMarco\n", {u"Anna", u"Marco"}, {}},
        {"\xEF\xBB\xBF  Anna Rossi \r\n\r\n\tMarco\tBianchi\r\nJos\xC3\xA9",
         {u"Anna Rossi", u"Marco Bianchi", u"José"},
         {}},
        {"\n\n  \nAnna\n\n", {u"Anna"}, {}},
        {"", {}, Errore::Vuoto},
        {"\xEF\xBB\xBF", {}, Errore::SoloVuote},
        {" \n\t\r\n\n", {}, Errore::SoloVuote},
        {duecentouno, {}, Errore::Troppi},
        {"Anna\nMarc\xE9\n", {}, Errore::NonUtf8, 2},     // Latin-1, not UTF-8
        {"Anna\n\xC3", {}, Errore::NonUtf8, 2},           // cut short
        {"\xC0\xAF", {}, Errore::NonUtf8, 1},             // an overlong form
        {"\xED\xA0\x80", {}, Errore::NonUtf8, 1},         // a surrogate
        {"Anna\nMar\x01co\n", {}, Errore::NonUnNome, 2},  // a control character
        // Lines that only look blank are blank: a no-break space, a zero-width space, a word
        // joiner, a byte-order mark in the middle of the file, a soft hyphen, a bidi mark, and
        // the same around a name.
        {"Anna\n\xC2\xA0\n\xE2\x80\x8B\n\xE2\x81\xA0\n\xEF\xBB\xBF\n\xC2\xAD\n\xE2\x80\x8F\nMarco",
         {u"Anna", u"Marco"},
         {}},
        {"\xC2\xA0"
         "Anna\xE2\x80\x8B\n\xEF\xBB\xBFMarco \xE2\x80\x8E\n\xE3\x80\x80Zo\xC3\xAB",
         {u"Anna", u"Marco", u"Zoë"},
         {}},
        {"\xC2\xA0\n\xE2\x80\x8B", {}, Errore::SoloVuote},
        // A name inside keeps what it holds.
        {"Anna\xC2\xA0Maria\nJean\xE2\x80\x8BLuc", {u"Anna\u00a0Maria", u"Jean\u200bLuc"}, {}},
        // Nothing that shows, but no blank either: format characters, marks with no letter.
        {"Anna\n\xEF\xBF\xB9\nMarco", {}, Errore::NonUnNome, 2},
        {"Anna\nMarco\n \xCC\x81\xCC\x88 ", {}, Errore::NonUnNome, 3},
        {std::string(elencoMassimoByte + 1, 'a'), {}, Errore::TroppoGrande},
    };
    for (const Caso& c : casi) {
        const ElencoNomi e = leggiElencoNomi(c.byte);
        // The label is cut to 20 bytes since two of the cases are long, one of them just past the
        // byte limit, and would flood a failure's output.
        EXPECT_EQ(e.nomi, c.nomi) << c.byte.substr(0, 20);
        EXPECT_EQ(e.errore, c.errore) << c.byte.substr(0, 20);
        if (c.riga) EXPECT_EQ(e.riga, c.riga) << c.byte.substr(0, 20);
    }
    // The count survives the refusal although the names do not: the message to the teacher quotes
    // it.
    EXPECT_EQ(leggiElencoNomi(duecentouno).quanti, 201);
    // Cutting at the start of "Bambino 201" leaves exactly 200 lines, the largest list that is
    // taken. Together with the 201 above this pins both sides of the limit.
    const std::string duecento = duecentouno.substr(0, duecentouno.rfind("Bambino 201"));
    EXPECT_EQ(leggiElencoNomi(duecento).nomi.size(), 200u);
}

TEST(leggiElencoNomi, TheTeacherIsToldWhatIsWrongNamingTheFile) {
    const MessaggiSerie& t = testiInglese.serie;
    EXPECT_EQ(messaggioElenco(leggiElencoNomi(""), u"classe.txt", t), u"The class list classe.txt is empty.");
    EXPECT_EQ(messaggioElenco(leggiElencoNomi("a\n\xFF"), u"c.txt", t),
              u"The class list c.txt is not UTF-8 text (line 2): save it as UTF-8 and try again.");
    // With 250 lines the message must say 250, not 201: the reader may not stop counting at the
    // first name over the limit.
    std::string troppi;
    for (int i = 0; i < 250; ++i) troppi += "x\n";
    EXPECT_EQ(messaggioElenco(leggiElencoNomi(troppi), u"c.txt", t),
              u"The class list c.txt has 250 names: a set has 200 worksheets at most.");
    // An accepted list gives an empty message.
    EXPECT_EQ(messaggioElenco(leggiElencoNomi("Anna"), u"c.txt", t), u"");
}

// An empty result is the refusal. A run goes by steps of two, so "6-10" gives 6, 8, 10 and "6-7"
// nothing. A run and a list cannot be mixed, a reversed run is not turned round, and "106" must
// not pass as a 10 followed by something else. Repeats collapse, as "6,6,8" does to 6, 8.
TEST(livelliDaTesto, OneALinkedRunOrAListEachOnceFromTheLowest) {
    const std::pair<const char16_t*, std::vector<int>> casi[] = {
        {u"10", {10}}, {u"6-10", {6, 8, 10}}, {u"12,6", {6, 12}}, {u"6,6,8", {6, 8}}, {u" 8 ", {8}},
        {u"10-6", {}}, {u"6-7", {}},          {u"6,", {}},        {u"7", {}},         {u"18", {}},
        {u"", {}},     {u"6-8-10", {}},       {u"x", {}},         {u"6-10,12", {}},   {u"106", {}},
    };
    for (const auto& [testo, attesi] : casi) EXPECT_EQ(livelliDaTesto(testo), attesi) << utf8(testo);
}

TEST(comandoSerie, TheCommandLineAndTheAddressMakeTheSetAgain) {
    RichiestaSerie r;
    r.lingua = IdLingua::Francese;
    // Neighbouring levels with no gap are written as a run, "6-10", in both the command and the
    // address. The pair 6, 12 further down has a gap and has to be spelled out with a comma.
    r.livelli = {6, 8, 10};
    r.quante = 28;
    EXPECT_EQ(comandoSerie(r, 4711), u"tarsola --worksheets 28 --language fr --level 6-10 --seed 4711");
    EXPECT_EQ(indirizzoSerie(r, 4711), u"schede.html?language=fr&level=6-10&count=28&seed=4711");
    r.livelli = {6, 12};
    r.nomi = {u"Anna", u"Marco"};
    r.quante = 2;
    // A space and an apostrophe both need shell quoting. Inside single quotes an apostrophe cannot
    // be escaped, so the expected text closes the quote, adds an escaped apostrophe and opens it
    // again; the backslash is doubled here just for the C++ literal.
    r.fileNomi = u"la 2B d'oggi.txt";
    r.grande = r.grigio = true;
    EXPECT_EQ(comandoSerie(r, -5),
              u"tarsola --worksheets 2 --language fr --level 6,12 --seed -5 --names "
              u"'la 2B d'\\''oggi.txt' --large --grey");
    // The address carries the count but neither the names nor the list's file, unlike the command
    // line, and its switches become "=1" parameters.
    EXPECT_EQ(indirizzoSerie(r, -5), u"schede.html?language=fr&level=6,12&count=2&seed=-5&large=1&grey=1");
    // A plain file name stays unquoted. The search runs on into "--large", still set from above,
    // so a quote after the name would make it fail.
    r.fileNomi = u"classe_2B.txt";
    EXPECT_NE(comandoSerie(r, 1).find(u"--names classe_2B.txt --large"), std::u16string::npos);
    r.fileNomi = u"-classe.txt";  // a shell would read it as an option
    EXPECT_NE(comandoSerie(r, 1).find(u"--names '-classe.txt'"), std::u16string::npos);
}

// The results are sheet numbers counted from 1, not indexes into the list, and several come back
// in rising order when names fold to the same text.
TEST(fogliDelNome, AChildIsFoundAsTheTeacherTypesTheName) {
    // The double space in the third name is folded on the list's side too, for "jose perez" finds
    // it. "Marco" and "marco" count as one name, giving sheets 2 and 4. The whole name must match:
    // "Élodie" alone finds nothing, and neither does an empty search.
    const std::vector<std::u16string> nomi = {u"Élodie Martin", u"Marco", u"José  Pérez", u"marco", u"Zoë"};
    const std::pair<const char16_t*, std::vector<int>> casi[] = {
        {u"élodie martin", {1}}, {u"ELODIE MARTIN", {1}},
        {u"Elodie Martin", {1}}, {u"E\u0301lodie Martin", {1}},
        {u"  jose perez ", {3}}, {u"Marco", {2, 4}},
        {u"zoe", {5}},           {u"Zoe\u0308", {5}},
        {u"Anna", {}},           {u"", {}},
        {u"Élodie", {}},
    };
    for (const auto& [cercato, fogli] : casi) EXPECT_EQ(fogliDelNome(nomi, cercato), fogli) << utf8(cercato);
}

TEST(fogliDelNome, EveryAlphabetsAccentsCaseAndApostrophesAreFolded) {
    // Stripping combining marks is not enough for these. Ł, Đ and ø have no Unicode decomposition,
    // ß and Æ turn into two letters, a Greek word ends in a sigma of its own shape, and the last
    // name is in full-width letters.
    const std::vector<std::u16string> nomi = {u"Nguyễn Ngọc Ánh", u"Lucia D’Angelo",     u"Łukasz Wójcik",
                                              u"Đặng Thị Mai",    u"Σοφία Παππάς",       u"Jean-Luc Straße",
                                              u"Søren Ærø",       u"Ｋｅｎ Ｔａｎａｋａ"};
    // The apostrophe's shapes are made equal but it is not dropped, so "dangelo" does not find
    // "D’Angelo". A dash likewise equals a hyphen. Typed marks may come composed or as separate
    // characters, odd spaces count as a plain space, and a zero-width space counts for nothing.
    const std::pair<const char16_t*, std::vector<int>> casi[] = {
        {u"Nguyen Ngoc Anh", {1}},
        {u"NGUYỄN NGỌC ÁNH", {1}},
        {u"nguye\u0302\u0303n ngo\u0323c a\u0301nh", {1}},
        {u"Lucia D'Angelo", {2}},
        {u"lucia d`angelo", {2}},
        {u"lucia dangelo", {}},
        {u"Lukasz Wojcik", {3}},
        {u"dang thi mai", {4}},
        {u"ΣΟΦΙΑ ΠΑΠΠΑΣ", {5}},
        {u"σοφια παππας", {5}},
        {u"jean–luc strasse", {6}},
        {u"soren aero", {7}},
        {u"ken tanaka", {8}},
        {u"Nguyen\u00a0Ngoc\u2009Anh", {1}},
        {u"Nguyen\u200b Ngoc Anh", {1}},
    };
    for (const auto& [cercato, fogli] : casi) EXPECT_EQ(fogliDelNome(nomi, cercato), fogli) << utf8(cercato);
}

// Names are compared folded, as in the search, yet shown as the list spells them. Groups come in
// the order of their first sheet, and a name that stands once forms no group.
TEST(nomiDoppi, TheNamesOnTheListTwiceAsATeacherWouldTypeThemWithTheirSheets) {
    const std::vector<std::u16string> nomi = {u"José Pérez", u"Anna", u"Marco", u"jose perez", u"Marco", u"Zoë"};
    const std::vector<std::vector<int>> doppi = nomiDoppi(nomi);
    // An assertion that stops the test, since the next line reads the first group.
    ASSERT_EQ(doppi, (std::vector<std::vector<int>>{{1, 4}, {3, 5}}));
    EXPECT_EQ(fogliConNomi(nomi, doppi[0]), u"1 José Pérez, 4 jose perez");
    EXPECT_TRUE(nomiDoppi({u"Anna", u"Marco"}).empty());
}

// The recording printer: a character is 0.6 of the size wide.
TEST(adattaNome, ANameIsPrintedAsLargeAsFitsItsLineElseCutAtTheSmallest) {
    StampanteRegistrata s;
    // 0.6 of the size, turned from points into centimetres at 72 points to the 2.54 cm inch.
    const double cm = 0.6 * 2.54 / 72;  // a character's width a point
    struct Caso {
        std::u16string nome;
        double punti;
        bool tagliato;
    };
    // At 12 points a character is 0.254 cm: ten fit in 2.6 cm.
    const Caso casi[] = {
        {u"Anna Rossi", 12, false},
        {u"Anna Maria Rossi", 7.5, false},  // 16 characters fit at 7.5 points, not 8
        {std::u16string(40, u'x'), 6, true},
    };
    for (const Caso& c : casi) {
        // The line is 2.6 cm wide, the size starts at 12 points and goes no lower than 6. Sixteen
        // characters take 2.71 cm at 8 points and 2.54 cm at 7.5, so 7.5 is the answer; forty
        // still take 5.08 cm at 6 points and have to be cut.
        const NomeAdattato a = adattaNome(s, c.nome, 2.6, 12, 6);
        EXPECT_DOUBLE_EQ(a.punti, c.punti) << utf8(c.nome);
        EXPECT_EQ(a.tagliato, c.tagliato) << utf8(c.nome);
        // The width is worked out again from the character count instead of being asked of the
        // printer. The small allowance absorbs floating-point rounding.
        EXPECT_LE(static_cast<double>(contaCaratteri(a.testo)) * a.punti * cm, 2.6 + 1e-9) << utf8(a.testo);
        if (c.tagliato) {
            EXPECT_TRUE(a.testo.ends_with(u"…"));
            // The ellipsis is one UTF-16 unit, so dropping the last unit leaves the part kept of
            // the name, which must be its unchanged beginning.
            EXPECT_TRUE(c.nome.starts_with(a.testo.substr(0, a.testo.size() - 1)));
        } else {
            EXPECT_EQ(a.testo, c.nome);
        }
    }
}

// The longest line a class list may hold is cut in as many measures as its length has
// halvings, not one a character (which held the program for minutes).
TEST(adattaNome, ALineAsLongAsAListMayHoldIsCutInFewMeasures) {
    // Counts the measures while leaving the widths as they are. The counter is mutable because the
    // overridden method is const.
    struct Contata : StampanteRegistrata {
        mutable int misure = 0;
        double misura(const std::u16string& testo) const override {
            ++misure;
            return StampanteRegistrata::misura(testo);
        }
    } s;
    const std::u16string nome(elencoMassimoByte, u'x');
    const NomeAdattato a = adattaNome(s, nome, 2.6, 12, 6);
    EXPECT_TRUE(a.tagliato);
    EXPECT_EQ(a.testo, std::u16string(19, u'x') + u"…");  // 20 characters of 0.127 cm at 6 points
    // Sizes from 12 down to 6 by half points are 13; two measures for each of 17 halvings and one
    // more make 48, and the check is strict, so 47 is the most allowed.
    EXPECT_LT(s.misure, 13 + 2 * 17 + 1) << "one measure a size tried, and a few a halving";
}

using Pagina = StampanteRegistrata::Pagina;

// A whole set drawn on the recording printer, laid out for A4's printable area.
std::vector<Pagina> disegna(const RichiestaSerie& r, std::int64_t seme) {
    StampanteRegistrata s;
    s.impostaLarghezzaStampabile(20);
    // The date is fixed so that the pages do not depend on the day the test runs.
    disegnoSerie(r, seme, {2027, 1, 3})(s);
    s.fine();
    return s.pagine();
}

// Builds the sheets from the same request and seed that are passed to disegna, so sheet k here is
// what page k must show. A negative seed wraps round to an unsigned one, which C++ defines.
std::vector<FoglioSerie> fogli(const RichiestaSerie& r, std::int64_t seme) {
    CasualeConSeme casuale(static_cast<std::uint64_t>(seme));
    return preparaSerie(r, casuale);
}

bool testoCon(const Pagina& p, const std::u16string& t) {
    // The whole text must be equal, so a name that was cut or joined to other words does not count
    // as found.
    return std::any_of(p.begin(), p.end(), [&](const auto& o) { return !o.linea && !o.riquadro && o.testo == t; });
}

// Where a text ends on the page, at the recording printer's widths and heights.
double destra(const StampanteRegistrata::Operazione& o) {
    // Ten characters at 12 points, for instance, end 2.54 cm to the right of where they start.
    return o.x + static_cast<double>(contaCaratteri(o.testo)) * 0.6 * o.punti * 2.54 / 72;
}
// A line is taken as 1.2 times its size high, measured down from the text's y: 0.508 cm at 12
// points.
double sotto(const StampanteRegistrata::Operazione& o) { return o.y + o.punti * 1.2 * 2.54 / 72; }

TEST(disegnaSerie, EachSheetShowsItsTwoRowsOfBarsUnderItsFirstTable) {
    for (const bool grigio : {false, true}) {
        RichiestaSerie r;
        r.livelli = {6, 16};
        r.quante = 6;
        r.grigio = grigio;
        const std::vector<FoglioSerie> f = fogli(r, 31);
        const std::vector<Pagina> pagine = disegna(r, 31);
        // Six sheets and one page of answers. It has to stop the test here, as the loop indexes
        // the pages by sheet.
        ASSERT_EQ(pagine.size(), 7u);
        for (std::size_t k = 0; k < f.size(); ++k) {
            // Bars are sorted into rows by their left edge. The first number's lie between 2 and 8
            // cm and the second's between 8 and 14, one rectangle a unit: a sheet adding 7 and 5
            // must give 7 and 5 rectangles.
            std::vector<StampanteRegistrata::Operazione> barre[2];
            for (const auto& o : pagine[k])
                if (o.riquadro) barre[o.x < 8 ? 0 : 1].push_back(o);
            const int attese[2] = {f[k].numero1, f[k].numero2};
            // In grey the two rows still have to differ, a light one against a dark one.
            const Colore colori[2] = {grigio ? Colore{150, 150, 150} : Colore{128, 128, 0},
                                      grigio ? Colore{60, 60, 60} : Colore{128, 0, 0}};
            for (int i = 0; i < 2; ++i) {
                ASSERT_EQ(static_cast<int>(barre[i].size()), attese[i]) << "sheet " << k + 1 << " row " << i + 1;
                for (const auto& b : barre[i]) {
                    EXPECT_EQ(b.colore, colori[i]);
                    EXPECT_GE(b.x, 2 + 6.0 * i);
                    EXPECT_LE(b.x2, 8 + 6.0 * i);
                    // The smaller and larger of the two heights are taken, so the check holds
                    // whichever corner comes first.
                    EXPECT_GE(std::min(b.y, b.y2), strisciaBarre.alto);
                    EXPECT_LE(std::max(b.y, b.y2), strisciaBarre.basso);
                }
            }
        }
        for (const auto& o : pagine.back()) EXPECT_FALSE(o.riquadro) << "the teacher's page draws no bars";
    }
}

TEST(disegnaSerie, ANameListPutsEachChildsNameOnItsSheetAndBesideItsAnswer) {
    RichiestaSerie r;
    r.nomi = {u"Giulia Rossi", u"Marco", u"Anna Maria Fernández de la Concepción Rodríguez Villanueva"};
    // The request keeps its count apart from its names, so the test sets both to agree.
    r.quante = 3;
    r.livelli = {8};
    const std::vector<Pagina> pagine = disegna(r, 5);
    ASSERT_EQ(pagine.size(), 4u);
    EXPECT_TRUE(testoCon(pagine[0], u"Giulia Rossi"));
    EXPECT_TRUE(testoCon(pagine[1], u"Marco"));
    EXPECT_FALSE(testoCon(pagine[2], r.nomi[2])) << "too long for its line: cut";
    const auto lungo = std::find_if(pagine[2].begin(), pagine[2].end(), [](const auto& o) {
        return o.testo.starts_with(u"Anna Maria") && o.testo.ends_with(u"…");
    });
    ASSERT_NE(lungo, pagine[2].end());
    // The line for the name ends 12 cm from the left; the cut text, ellipsis included, may reach
    // it but not pass it.
    EXPECT_LE(destra(*lungo), 12 + 1e-9) << "within its line";
    StampanteRegistrata misura;
    // The full name is returned, not the cut one, so the teacher can recognise the child.
    EXPECT_EQ(nomiTagliati(misura, r), std::vector<std::u16string>{r.nomi[2]});
    const MessaggiSerie& t = lingua(IdLingua::Inglese).testi.serie;
    r.lingua = IdLingua::Inglese;
    EXPECT_EQ(messaggioNomiTagliati(misura, r, t),
              u"These names are too long for their line and are printed cut: " + r.nomi[2]);
    // A line as long as a list may hold is told by its first hundred characters.
    r.nomi.push_back(std::u16string(elencoMassimoByte, u'x'));
    // The count is still 3 while the list now has four names, and the fourth is reported too: the
    // check goes through the names, not the sheets.
    EXPECT_EQ(messaggioNomiTagliati(misura, r, t), u"These names are too long for their line and are printed cut: " +
                                                       r.nomi[2] + u", " + std::u16string(100, u'x') + u"…");
    for (const auto& n : {u"Giulia Rossi", u"Marco"}) EXPECT_TRUE(testoCon(pagine[3], n)) << utf8(n);
}

// Large print, for every topic the sets draw in each language at the highest level (the
// longest numbers of words): the statement at 18 points, no line of it starting with a
// number, and everything on its page, at the recording printer's widths (wider than the
// real face's).
TEST(disegnaSerie, LargePrintKeepsNumbersWithTheirWordsAndFitsItsPage) {
    for (const IdLingua l : {IdLingua::Italiano, IdLingua::Francese, IdLingua::Inglese, IdLingua::Spagnolo}) {
        RichiestaSerie r;
        r.lingua = l;
        r.livelli = {16};
        r.quante = 30;
        r.grande = true;
        r.nomi.assign(30, u"Maria Guadalupe Fernández");
        const std::vector<Pagina> pagine = disegna(r, 77);
        // Covers the 30 worksheets and leaves out the teacher's pages after them.
        for (std::size_t k = 0; k < 30; ++k) {
            bool enunciato = false;
            for (const auto& o : pagine[k]) {
                // Lines and rectangles carry a second corner to check; a text has its extent
                // worked out from its characters instead.
                if (o.linea || o.riquadro) {
                    EXPECT_LE(std::max(o.x, o.x2), 20) << lingua(l).codice << " sheet " << k + 1;
                    EXPECT_LE(std::max(o.y, o.y2), 28.7) << lingua(l).codice << " sheet " << k + 1;
                    continue;
                }
                EXPECT_LE(destra(o), 20 + 1e-9) << utf8(o.testo);
                EXPECT_LE(sotto(o), 28.7) << utf8(o.testo);
                // Sizes from 16 up pick out the statement. Emptiness is tested first because
                // front() of an empty string is undefined.
                if (o.punti >= 16 && !o.testo.empty()) {
                    EXPECT_FALSE(o.testo.front() >= u'0' && o.testo.front() <= u'9') << utf8(o.testo);
                    // A no-break space is the sign that a number was tied to its word. One such
                    // text on the sheet is enough.
                    enunciato = enunciato || o.testo.find(u'\u00a0') != std::u16string::npos;
                }
            }
            EXPECT_TRUE(enunciato) << "the statement's numbers held to their words, sheet " << k + 1;
        }
    }
}

TEST(disegnaSerie, TheTeachersPageIsATableBySheetByLevelGoingOnOverPages) {
    RichiestaSerie r;
    r.livelli = {6, 8, 10};
    r.quante = 60;
    const std::vector<FoglioSerie> f = fogli(r, -9);
    const std::vector<Pagina> pagine = disegna(r, -9);
    // Sixty sheets and one page of answers would be 61 pages, so more than that proves the table
    // ran over. It also guards the slice taken next.
    ASSERT_GT(pagine.size(), 61u) << "60 answers take more than a page";
    std::vector<Pagina> soluzioni(pagine.begin() + 60, pagine.end());
    const MessaggiSerie& t = testiItaliano.serie;
    // The request leaves the language alone, and the texts expected are the Italian ones. The
    // heading must be the first thing drawn on the page.
    EXPECT_EQ(soluzioni[0][0].testo, std::u16string(t.perInsegnante));
    EXPECT_TRUE(testoCon(soluzioni[0], u"tarsola --worksheets 60 --language it --level 6-10 --seed -9"));
    EXPECT_TRUE(testoCon(soluzioni[0], u"schede.html?language=it&level=6-10&count=60&seed=-9"));
    // Both counters run on over all the answer pages, so a row repeated or lost at a page break
    // shows up in the totals.
    int riga = 0, gruppi = 0;
    for (const Pagina& p : soluzioni) {
        EXPECT_TRUE(testoCon(p, std::u16string(t.soluzione))) << "every page of the table has its heading";
        for (const auto& o : p) {
            if (o.linea) continue;
            EXPECT_LE(sotto(o), 28.7) << utf8(o.testo);
            // The size of 14 points tells a level's heading from other texts that begin with the
            // same word.
            if (o.testo.starts_with(std::u16string(t.livello) + u" ") && o.punti == 14) ++gruppi;
            const auto uguale = o.testo.find(u" = ");
            if (uguale == std::u16string::npos) continue;
            // The answers must come in the order of the sheets, since each one found is matched
            // with the next sheet.
            const FoglioSerie& atteso = f[static_cast<std::size_t>(riga++)];
            EXPECT_EQ(o.testo, utf16(std::to_string(atteso.numero1) + " + " + std::to_string(atteso.numero2) + " = " +
                                     std::to_string(atteso.somma)));
            EXPECT_EQ(o.punti, 16);
        }
    }
    EXPECT_EQ(riga, 60);
    EXPECT_EQ(gruppi, 3) << "a heading for each level of the mixed set";
}

}  // namespace
}  // namespace tarsola
