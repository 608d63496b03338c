// The rules of the screen model, on a small window of its own.
#include "schermo.h"
#include "testo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarsola {
namespace {

// One font value serves the controls and the window itself, so the rows of the layout differ only
// in the columns the tests look at.
constexpr Carattere f{8.25};
constexpr std::optional<Colore> no;
using enum Tipo;

// clang-format off
const VoceLayout righe[] = {
    {"pulsante", Pulsante, nullptr, 0, 0, 100, 100, u"OK", f, no, no, true, true, 3, CLICK},
    {"cornice", Cornice, nullptr, 0, 0, 100, 100, u" ", f, no, no, true, true, 9, NESSUNO},
    {"interno", Pulsante, "cornice", 0, 0, 100, 100, u" ", f, no, no, true, true, 4, CLICK},
    {"opzioneA", Opzione, "cornice", 0, 0, 100, 100, u"A", f, no, no, true, true, 5, CLICK},
    {"opzioneB", Opzione, "cornice", 0, 0, 100, 100, u"B", f, no, no, true, true, 6, CLICK},
    {"casella", Casella, nullptr, 0, 0, 100, 100, u" ", f, no, no, true, true, 1, CHANGE | KEYPRESS},
    {"nascosta", Casella, nullptr, 0, 0, 100, 100, u" ", f, no, no, false, false, 0, CHANGE},
    {"multi", Casella, nullptr, 0, 0, 100, 100, u"", f, no, no, true, true, 2, CHANGE | KEYPRESS, true},
    {"figura", Figura, nullptr, 0, 0, 100, 100, nullptr, f, no, no, true, true, 7, NESSUNO},
    {"etichetta", Etichetta, nullptr, 0, 0, 100, 100, u" ", f, no, no, true, true, 8, CLICK},
    {"orologio", Timer, nullptr, 0, 0, 0, 0, nullptr, f, no, no, true, true, -1, TICK},
};
// Both commands start out alike; SetUp disables "grigio", so its greyed state comes from a call
// and not from this table.
const VoceMenu voci[] = {{"attivo", u"Attivo", CLICK}, {"grigio", u"Grigio", CLICK}};
// The fixture creates its window from this, and a test may create a second one from it; the tables
// outlive both.
const LayoutFinestra layoutProva{"Prova", u"Prova", 1000, 1000, f, no, no, no, righe, voci};
// clang-format on

class Registro : public Dialoghi {
public:
    // Runs while the message box counts as open, so a test can act in the middle of the handler
    // that opened it. It is empty unless a test sets it, which is why it is checked before the
    // call.
    std::function<void()> durante;
    std::vector<std::u16string> messaggi;
    // The text is recorded first, then the hook runs; returning from here is what closes the box,
    // so nothing waits for a user.
    void messaggio(const std::u16string& t) override {
        messaggi.push_back(t);
        if (durante) durante();
    }
};

// Every test gets a fresh screen with one shown window. The order of the members matters: w is
// made by schermo, and casella and multi are looked up in w, so each must be declared after the
// one it needs.
struct Modello : ::testing::Test {
    Schermo schermo{28800, 16200};
    Finestra& w = schermo.crea(layoutProva);
    Controllo& casella = w["casella"];
    Controllo& multi = w["multi"];
    std::vector<std::string> eventi;
    std::vector<std::string> note;
    Registro dialoghi;

    // The handlers are attached before the window is shown, so an event raised by showing it would
    // land in eventi.
    void SetUp() override {
        schermo.impostaNote([this](const std::string& n) { note.push_back(n); });
        schermo.impostaDialoghi(&dialoghi);
        for (const auto& c : w.controlli()) {
            // The handlers keep a copy of this plain pointer, because the loop's reference ends
            // with each round. It owns nothing; the control stays with its window.
            Controllo* k = c.get();
            k->alClick = [this, k] { eventi.push_back("click " + k->nome); };
            // The text is read when the event runs, so the log holds what a handler would find in
            // the box at that moment, not what it held before the edit.
            k->alCambio = [this, k] { eventi.push_back("change " + k->nome + " " + utf8(k->testo())); };
            // The code is a signed 16-bit number, so UTF-16 units from 0x8000 up are logged as
            // negative: 0xD83D gives 55357 - 65536 = -10179.
            k->alTasto = [this, k](std::int16_t t) { eventi.push_back("key " + k->nome + " " + std::to_string(t)); };
        }
        w["grigio"].disabilita();
        schermo.mostra(w);
    }
    // With no focus this gives the word "null", so tests can compare names without checking a
    // pointer first.
    std::string focus() const { return schermo.focus() ? schermo.focus()->nome : "null"; }
};

TEST_F(Modello, CreatingAndShowingRaisesNothingAndFocusesLowestTab) {
    EXPECT_TRUE(eventi.empty());
    // "nascosta" has tab 0 but is hidden and disabled.
    EXPECT_EQ(focus(), "casella");
}

// The layout starts this box with one space, so the first empty text is a change and the second is
// not. The caret set to 1 has to fall back to 0 with the shorter text.
TEST_F(Modello, AssigningADifferentTextRaisesChangeOnceAndTheSameTextNothing) {
    casella.impostaCaret(1);
    casella.impostaTesto(u"");
    casella.impostaTesto(u"");
    EXPECT_EQ(eventi, (std::vector<std::string>{"change casella "}));
    EXPECT_EQ(casella.caret(), 0);
}

TEST_F(Modello, AChangeHandlerThatAssignsItsOwnBoxRunsNestedUntilTheTextStaysTheSame) {
    // These count how many runs of the handler are open at once; the deepest value shows that the
    // inner assignments run inside the outer ones and are not queued.
    int profondita = 0, massima = 0;
    casella.alCambio = [&] {
        ++profondita;
        massima = std::max(massima, profondita);
        eventi.push_back("in " + utf8(casella.testo()));
        // The length check ends the recursion: "abc" assigns "bc", which assigns "c", and the
        // third run assigns nothing. All three then log "out c", since they read the box and not a
        // saved copy.
        if (casella.testo().size() > 1) casella.impostaTesto(casella.testo().substr(1));
        eventi.push_back("out " + utf8(casella.testo()));
        --profondita;
    };
    casella.impostaTesto(u"abc");
    EXPECT_EQ(massima, 3);
    // Each nested run finishes before the outer run goes on and reads the box afresh.
    EXPECT_EQ(eventi, (std::vector<std::string>{"in abc", "in bc", "in c", "out c", "out c", "out c"}));
}

TEST_F(Modello, HiddenAndDisabledBoxesStillRaiseChange) {
    w["nascosta"].impostaTesto(u"x");
    EXPECT_EQ(eventi, (std::vector<std::string>{"change nascosta x"}));
}

// visibile() answers for the control's own flag, while suSchermo() also asks whether the frame
// around it shows. Mixing up the two would make a frame lose track of which of its controls were
// hidden.
TEST_F(Modello, HidingAFrameHidesItsControlsWithoutTouchingTheirFlags) {
    Controllo& cornice = w["cornice"];
    Controllo& interno = w["interno"];
    cornice.nascondi();
    EXPECT_TRUE(interno.visibile());
    EXPECT_FALSE(schermo.suSchermo(interno));
    interno.nascondi();
    interno.mostra();  // flag set while the frame is hidden: still off screen
    EXPECT_FALSE(schermo.suSchermo(interno));
    cornice.mostra();
    EXPECT_TRUE(schermo.suSchermo(interno));
    // The other direction: a control hidden by itself must stay hidden when its frame goes away
    // and comes back.
    interno.nascondi();
    cornice.nascondi();
    cornice.mostra();
    EXPECT_FALSE(schermo.suSchermo(interno));
}

// One key press: the box's text and caret before it, the key, then the text, caret and exact list
// of events after it. The name also becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores.
struct CasoTastiera {
    const char* nome;
    std::u16string testo;
    int caret;
    Tasto tasto;
    std::u16string dopo;
    int caretDopo;
    std::vector<std::string> eventi;
};

// GoogleTest finds this through the type's namespace and prints the case's name in place of its
// raw bytes.
void PrintTo(const CasoTastiera& caso, std::ostream* os) { *os << caso.nome; }

// The screen fixture already is a GoogleTest test, so only the parameter interface is added to it.
class Tastiera : public Modello, public ::testing::WithParamInterface<CasoTastiera> {};

TEST_P(Tastiera, KeysActAtTheCaretAfterTheKeyPress) {
    const CasoTastiera& caso = GetParam();
    // A text with a carriage return goes to the multi-line box and any other to the one-line box,
    // so the events a case expects must name the matching box.
    Controllo& box = caso.testo.find(u'\r') != std::u16string::npos ? multi : casella;
    box.impostaTesto(caso.testo);
    box.impostaCaret(caso.caret);
    schermo.click(box);
    // The caret is set again because the click that gives the box the focus is a user action of
    // its own; the case must start from its stated position.
    box.impostaCaret(caso.caret);
    // Drops the change and click events of the preparation, so that only those of the key remain
    // to be compared.
    eventi.clear();
    schermo.tasto(caso.tasto);
    EXPECT_EQ(utf8(box.testo()), utf8(caso.dopo));
    EXPECT_EQ(box.caret(), caso.caretDopo);
    EXPECT_EQ(eventi, caso.eventi);
}

// Carets count UTF-16 units, so a line break or a surrogate pair is two. In "ab\r\ncd\r\nef" the
// middle line runs from 4 to 6: from 5, Home gives 4 and End gives 6. Backspace, Enter and Escape
// raise a key press even when the text stays the same; Delete and the moving keys raise none.
INSTANTIATE_TEST_SUITE_P(
    Modello, Tastiera,
    ::testing::Values(
        CasoTastiera{"BackspaceInEmptyBox", u"", 0, Tasto::Backspace, u"", 0, {"key casella 8"}},
        CasoTastiera{"BackspaceAtEnd", u"12", 2, Tasto::Backspace, u"1", 1, {"key casella 8", "change casella 1"}},
        CasoTastiera{"BackspaceAtStart", u"12", 0, Tasto::Backspace, u"12", 0, {"key casella 8"}},
        CasoTastiera{"DeleteRaisesChangeOnly", u"12", 0, Tasto::Delete, u"2", 0, {"change casella 2"}},
        CasoTastiera{"DeleteAtEndRaisesNothing", u"12", 2, Tasto::Delete, u"12", 2, {}},
        CasoTastiera{"EnterInOneLineBox", u"12", 2, Tasto::Enter, u"12", 2, {"key casella 13"}},
        CasoTastiera{"EscapeKeyPressOnly", u"1", 1, Tasto::Escape, u"1", 1, {"key casella 27"}},
        CasoTastiera{"LineBreakIsOneUnitForBackspace",
                     u"a\r\n",
                     3,
                     Tasto::Backspace,
                     u"a",
                     1,
                     {"key multi 8", "change multi a"}},
        CasoTastiera{"LineBreakIsOneUnitForDelete", u"a\r\nb", 1, Tasto::Delete, u"ab", 1, {"change multi ab"}},
        CasoTastiera{"LeftJumpsALineBreak", u"a\r\nb", 3, Tasto::Left, u"a\r\nb", 1, {}},
        CasoTastiera{"HomeInAMultiLineBoxGoesToTheLineStart", u"ab\r\ncd", 5, Tasto::Home, u"ab\r\ncd", 4, {}},
        CasoTastiera{"HomeOnAMiddleLine", u"ab\r\ncd\r\nef", 5, Tasto::Home, u"ab\r\ncd\r\nef", 4, {}},
        CasoTastiera{"EndOnAMiddleLineStopsBeforeItsBreak", u"ab\r\ncd\r\nef", 5, Tasto::End, u"ab\r\ncd\r\nef", 6, {}},
        CasoTastiera{"EndOnTheFirstLine", u"ab\r\ncd", 0, Tasto::End, u"ab\r\ncd", 2, {}},
        CasoTastiera{"HomeOnTheFirstLine", u"ab\r\ncd", 1, Tasto::Home, u"ab\r\ncd", 0, {}},
        CasoTastiera{"DeleteJoinsTwoLines", u"ab\r\ncd", 2, Tasto::Delete, u"abcd", 2, {"change multi abcd"}},
        CasoTastiera{"BackspaceTakesAWholeSurrogatePair",
                     u"a\U0001F600",
                     3,
                     Tasto::Backspace,
                     u"a",
                     1,
                     {"key casella 8", "change casella a"}},
        CasoTastiera{"DeleteTakesAWholeSurrogatePair", u"\U0001F600b", 0, Tasto::Delete, u"b", 0, {"change casella b"}},
        CasoTastiera{"RightJumpsASurrogatePair", u"\U0001F600b", 0, Tasto::Right, u"\U0001F600b", 2, {}},
        CasoTastiera{"HomeInAOneLineBox", u"123", 2, Tasto::Home, u"123", 0, {}},
        CasoTastiera{"EndInAOneLineBox", u"123", 1, Tasto::End, u"123", 3, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// An input method's word committed over letters before the caret: the letters it keeps
// raise nothing, those that differ are taken back and the new ones typed, key by key.
struct CasoRicomposto {
    const char* nome;
    std::u16string testo;
    // How many UTF-16 units before the caret the word takes the place of. It may exceed what is
    // there: 9 units over "Ne" reach back to the start only.
    int sostituiti;
    std::u16string parola;
    std::u16string dopo;
    std::vector<std::string> eventi;
};

void PrintTo(const CasoRicomposto& caso, std::ostream* os) { *os << caso.nome; }

class Ricomposizione : public Modello, public ::testing::WithParamInterface<CasoRicomposto> {};

TEST_P(Ricomposizione, OnlyWhatDiffersIsTyped) {
    const CasoRicomposto& caso = GetParam();
    casella.impostaTesto(caso.testo);
    schermo.click(casella);
    // The replaced letters are counted back from the caret, so it has to stand at the end of the
    // text.
    casella.impostaCaret(static_cast<int>(caso.testo.size()));
    eventi.clear();
    // For "Nx" and the word "Ne", N is kept, a Backspace takes the x and the e is typed, which
    // makes two key presses and two changes.
    schermo.ricomponi(caso.sostituiti, caso.parola);
    EXPECT_EQ(utf8(casella.testo()), utf8(caso.dopo));
    EXPECT_EQ(eventi, caso.eventi);
}

// The two emoji share their first unit, 0xD83D, and differ in the second. Keeping the shared unit
// would leave half a character, so the whole pair is taken back and typed anew, with one key press
// for its first unit and one change.
INSTANTIATE_TEST_SUITE_P(
    Modello, Ricomposizione,
    ::testing::Values(CasoRicomposto{"Extended", u"Ne", 2, u"Nel", u"Nel", {"key casella 108", "change casella Nel"}},
                      CasoRicomposto{"TheSameWordAgain", u"la Nella", 5, u"Nella", u"la Nella", {}},
                      CasoRicomposto{"ALetterChanged",
                                     u"Nx",
                                     2,
                                     u"Ne",
                                     u"Ne",
                                     {"key casella 8", "change casella N", "key casella 101", "change casella Ne"}},
                      CasoRicomposto{
                          "NothingReplaced", u"Ne", 0, u"l", u"Nel", {"key casella 108", "change casella Nel"}},
                      CasoRicomposto{"MoreThanTheBoxHolds", u"Ne", 9, u"Ne", u"Ne", {}},
                      CasoRicomposto{"ASurrogatePairIsNeverSplit",
                                     u"a\U0001F600",
                                     3,
                                     u"a\U0001F601",
                                     u"a\U0001F601",
                                     {"key casella 8", "change casella a", "key casella -10179",
                                      "change casella a\xF0\x9F\x98\x81"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// No click is needed, since showing the window left the focus on this box. The ò is U+00F2, hence
// key 242.
TEST_F(Modello, TypingADigitRaisesKeyPressThenChange) {
    casella.impostaTesto(u"");
    eventi.clear();
    schermo.carattere(U'7');
    schermo.carattere(U'ò');
    EXPECT_EQ(eventi,
              (std::vector<std::string>{"key casella 55", "change casella 7", "key casella 242", "change casella 7ò"}));
}

TEST_F(Modello, CodesThatAreNoCharacterTypeNothing) {
    casella.impostaTesto(u"");
    schermo.click(casella);
    eventi.clear();
    // Control characters, DEL, both ends of the surrogate range and past U+10FFFF.
    for (const char32_t codice : {char32_t(0), char32_t(0x1F), char32_t(0x7F), char32_t(0xD800), char32_t(0xDBFF),
                                  char32_t(0xDC00), char32_t(0xDFFF), char32_t(0x110000)})
        schermo.carattere(codice);
    EXPECT_EQ(casella.testo(), u"");
    EXPECT_TRUE(eventi.empty());
    // Their neighbours are characters like any other.
    for (const char32_t codice :
         {char32_t(0x20), char32_t(0x7E), char32_t(0xD7FF), char32_t(0xE000), char32_t(0x10FFFF)})
        schermo.carattere(codice);
    // Compared by code points, because the text itself holds U+10FFFF as two units.
    EXPECT_EQ(codici(casella.testo()), (std::u32string{0x20, 0x7E, 0xD7FF, 0xE000, 0x10FFFF}));
}

// The box starts empty, so its text is exactly the break. Both units go in before the handler
// runs; it must not see a lone carriage return.
TEST_F(Modello, EnterInAMultiLineBoxInsertsCrLfWithOneChange) {
    schermo.click(multi);
    eventi.clear();
    schermo.tasto(Tasto::Enter);
    EXPECT_EQ(multi.testo(), u"\r\n");
    EXPECT_EQ(multi.caret(), 2);
    EXPECT_EQ(eventi, (std::vector<std::string>{"key multi 13", "change multi \r\n"}));
}

TEST_F(Modello, PasteIsOneChangeWithNoKeyPress) {
    schermo.click(multi);
    eventi.clear();
    // The lone line feed becomes a carriage return and line feed, the form that Enter also
    // inserts.
    schermo.incolla(u"a\nb");
    EXPECT_EQ(multi.testo(), u"a\r\nb");
    EXPECT_EQ(eventi, (std::vector<std::string>{"change multi a\r\nb"}));
    schermo.click(casella);
    casella.impostaTesto(u"");
    eventi.clear();
    schermo.incolla(u"12\n34");  // a one-line box takes the first line
    EXPECT_EQ(casella.testo(), u"12");
    EXPECT_EQ(eventi, (std::vector<std::string>{"change casella 12"}));
}

TEST_F(Modello, KeysAndPastesEditABigBoxInPlace) {
    // A box that holds a lot keeps its one buffer through keys and pastes: each edit
    // changes the text where it stands instead of building a new copy of all of it.
    schermo.click(casella);
    casella.impostaTesto(u"");
    schermo.incolla(std::u16string(100000, u'7'));
    schermo.carattere(U'1');  // may grow the buffer once
    schermo.tasto(Tasto::Left);
    // Taken after the caret moved before the 1, when the buffer has its final size. From here the
    // steps type and erase a 2, delete the 1, paste 345 at the end and go Home, and no step may
    // move the text elsewhere.
    const char16_t* buffer = casella.testo().data();
    // The plus turns each lambda into a plain function pointer, as a braced list needs one common
    // type for its elements.
    for (auto passo : {+[](Schermo& s) { s.carattere(U'2'); }, +[](Schermo& s) { s.tasto(Tasto::Backspace); },
                       +[](Schermo& s) { s.tasto(Tasto::Delete); }, +[](Schermo& s) { s.incolla(u"345"); },
                       +[](Schermo& s) { s.tasto(Tasto::Home); }})
        passo(schermo);
    EXPECT_EQ(casella.testo().data(), buffer);
    std::u16string atteso(100000, u'7');
    atteso += u"345";
    EXPECT_EQ(casella.testo(), atteso);
}

// What a view is told: the text of a box once an event is over, not every text it held.
class Vista : public Osservatore {
public:
    std::vector<std::u16string> testi;
    // Keeps only the texts of "multi", so other controls and other properties don't disturb the
    // counts.
    void controlloCambiato(const Controllo& c, Proprieta p) override {
        if (p == Proprieta::Testo && c.nome == "multi") testi.push_back(c.testo());
    }
};

TEST_F(Modello, AViewHearsOfATextOnceTheEventIsOver) {
    Vista vista;
    schermo.impostaOsservatore(&vista);
    // A change handler that cuts its own box back, as the copy check does.
    multi.alCambio = [this] {
        // The assignment raises the change again, but two characters are below the limit, so the
        // second run stops there.
        if (multi.testo().size() > 3) multi.impostaTesto(multi.testo().substr(0, 2));
    };
    schermo.click(multi);
    // The box holds 100000 characters and then two within the same event; the view may hear only
    // of the last text.
    schermo.incolla(std::u16string(100000, u'x'));
    EXPECT_EQ(vista.testi, (std::vector<std::u16string>{u"xx"}));
    vista.testi.clear();
    schermo.carattere(U'y');
    EXPECT_EQ(vista.testi, (std::vector<std::u16string>{u"yxx"}));  // the cut put the caret at 0
    // Outside any event the program's own assignment is told at once.
    vista.testi.clear();
    multi.impostaTesto(u"z");
    EXPECT_EQ(vista.testi, (std::vector<std::u16string>{u"z"}));
    // Before a message box the screen behind it is brought up to date.
    w["pulsante"].alClick = [this] {
        multi.impostaTesto(u"abc");
        schermo.mostraMessaggio(u"ciao");
    };
    vista.testi.clear();
    // The view must have its one text when the box opens. The comparison after the click shows
    // that the end of the event doesn't send it a second time.
    dialoghi.durante = [&] { EXPECT_EQ(vista.testi.size(), 1u); };
    schermo.click(w["pulsante"]);
    EXPECT_EQ(vista.testi, (std::vector<std::u16string>{u"abc"}));
    // The view is a local that ends before the fixture's screen does, so it is detached first.
    schermo.impostaOsservatore(nullptr);
}

TEST_F(Modello, AnUnloadedWindowComesBackWithItsLayoutsStartingValues) {
    // Built from the same layout as w but with controls of its own; SetUp attached no handlers to
    // these, so nothing here reaches eventi.
    Finestra& seconda = schermo.crea(layoutProva);  // a window that is not the main one
    schermo.mostra(seconda);
    schermo.click(seconda["opzioneA"]);
    seconda["casella"].impostaTesto(u"scritto");
    seconda["interno"].nascondi();
    seconda["pulsante"].disabilita();
    seconda["figura"].disegnaRiquadro(1, 1, 2, 2, Colore{1, 2, 3});
    // Unloading resets the window but leaves the object in place, so the references into it can
    // still be read below. The window shown before it becomes the active one again.
    schermo.chiudi(seconda);
    EXPECT_FALSE(seconda.caricata);
    EXPECT_FALSE(seconda["opzioneA"].selezionato());
    EXPECT_EQ(seconda["casella"].testo(), u" ");
    EXPECT_TRUE(seconda["interno"].visibile());
    EXPECT_TRUE(seconda["pulsante"].abilitato());
    EXPECT_TRUE(seconda["figura"].riquadri().empty());
    EXPECT_EQ(schermo.attiva(), &w);
}

TEST_F(Modello, CaretPastTheEndGoesToTheEnd) {
    casella.impostaTesto(u"abc");
    casella.impostaCaret(99);
    EXPECT_EQ(casella.caret(), 3);
    // This caret move names no box: it goes to the one with the focus and is held to the text's
    // length in the same way.
    schermo.caretUtente(1000);
    EXPECT_EQ(casella.caret(), 3);
}

TEST_F(Modello, RefreshErasesEverythingDrawnBefore) {
    Controllo& figura = w["figura"];
    figura.disegnaRiquadro(1, 20, 8, 80, {128, 128, 0});
    // Drops the first box, so the list below starts with x1 at 11. The two equal boxes drawn after
    // it count as one.
    figura.aggiorna();
    figura.disegnaRiquadro(11, 20, 18, 80, {128, 0, 0});
    figura.disegnaRiquadro(11, 20, 18, 80, {128, 0, 0});
    ASSERT_EQ(figura.riquadri().size(), 1u);
    EXPECT_EQ(figura.riquadri()[0].x1, 11);
}

// disegno() gives the order of painting, in which a repeated box moves to the end and so covers
// the others. riquadri() holds each box once and here still has the bar first.
TEST_F(Modello, ABoxDrawnAgainComesBackOnTop) {
    Controllo& figura = w["figura"];
    const Riquadro barra{1, 20, 8, 80, {1, 2, 3}}, copertura{1, 1, 100, 90, {4, 5, 6}};
    figura.disegnaRiquadro(1, 20, 8, 80, barra.colore);
    figura.disegnaRiquadro(1, 1, 100, 90, copertura.colore);
    figura.disegnaRiquadro(1, 20, 8, 80, barra.colore);
    EXPECT_EQ(figura.disegno(), (std::vector<Riquadro>{copertura, barra}));
    EXPECT_EQ(figura.riquadri(), (std::vector<Riquadro>{barra, copertura}));
}

// Three refusals for three reasons: a disabled command, a hidden box and a disabled button. Each
// leaves a note and no event; the command that is enabled shows that clicks do get through.
TEST_F(Modello, GreyedMenuCommandsAndOffScreenControlsTakeNoClick) {
    schermo.click(w["grigio"]);
    schermo.click(w["nascosta"]);
    w["pulsante"].disabilita();
    schermo.click(w["pulsante"]);
    schermo.click(w["attivo"]);
    EXPECT_EQ(eventi, (std::vector<std::string>{"click attivo"}));
    EXPECT_EQ(note.size(), 3u);
}

// The two options have the same frame as parent, and that makes them a group. The one that loses
// its mark raises no click of its own.
TEST_F(Modello, ClickingAnOptionSelectsItAloneInItsFrame) {
    schermo.click(w["opzioneA"]);
    schermo.click(w["opzioneB"]);
    EXPECT_FALSE(w["opzioneA"].selezionato());
    EXPECT_TRUE(w["opzioneB"].selezionato());
    EXPECT_EQ(focus(), "opzioneB");
    EXPECT_EQ(eventi, (std::vector<std::string>{"click opzioneA", "click opzioneB"}));
}

TEST_F(Modello, FocusIsLostWhenItsControlLeavesTheScreenAndTabGivesItBack) {
    schermo.click(w["interno"]);
    EXPECT_EQ(focus(), "interno");
    // The button's own flag stays set; it leaves the screen only through its frame, and that is
    // enough to lose the focus.
    w["cornice"].nascondi();
    EXPECT_EQ(focus(), "null");
    // A space presses a focused button, so a second click in the log would mean that the hidden
    // one still had the focus.
    schermo.carattere(U' ');  // goes nowhere
    EXPECT_EQ(eventi, (std::vector<std::string>{"click interno"}));
    // With no focus to start from, Tab begins at the lowest number that can take it, as when the
    // window was shown.
    schermo.tasto(Tasto::Tab);
    EXPECT_EQ(focus(), "casella");
}

TEST_F(Modello, AFocusRequestToAHiddenBoxDoesNothingButANote) {
    w["nascosta"].prendiFocus();
    EXPECT_EQ(focus(), "casella");
    EXPECT_EQ(note.size(), 1u);
}

// The walk follows the tab numbers 1 to 7 and counts controls inside the frame in the same
// sequence. The hidden box, the label, the frame and the timer are passed over, so after "figura"
// it starts again at "casella".
TEST_F(Modello, TabCyclesInTabOrderAndSpaceOrEnterPressesAButton) {
    std::vector<std::string> visti;
    for (int i = 0; i < 6; ++i) {
        schermo.tasto(Tasto::Tab);
        visti.push_back(focus());
    }
    EXPECT_EQ(visti, (std::vector<std::string>{"multi", "pulsante", "interno", "opzioneA", "opzioneB", "figura"}));
    schermo.tasto(Tasto::Tab);
    EXPECT_EQ(focus(), "casella");
    // Shift+Tab walks the same cycle backwards.
    schermo.tasto(Tasto::TabIndietro);
    EXPECT_EQ(focus(), "figura");
    schermo.tasto(Tasto::TabIndietro);
    EXPECT_EQ(focus(), "opzioneB");
    for (int i = 0; i < 3; ++i) schermo.tasto(Tasto::Tab);
    EXPECT_EQ(focus(), "multi");
    schermo.tasto(Tasto::Tab);
    // Stops the test here if the focus is elsewhere, since the keys below only mean a press on
    // this button.
    ASSERT_EQ(focus(), "pulsante");
    schermo.tasto(Tasto::Enter);
    schermo.carattere(U' ');
    schermo.carattere(U'x');
    EXPECT_EQ(eventi, (std::vector<std::string>{"click pulsante", "click pulsante"}));
}

// Both ticks arrive while the click handler waits in its message box. They are kept, not dropped
// or merged, and run one after the other once the handler has returned, so a handler is never
// interrupted by a tick.
TEST_F(Modello, ATickDuringAMessageBoxRunsAfterTheHandlerEnds) {
    Controllo& orologio = w["orologio"];
    // A timer with no interval ignores ticks, so without this line the log would hold none.
    orologio.impostaIntervallo(1000);
    orologio.alTick = [this] { eventi.push_back("tick"); };
    dialoghi.durante = [&] {
        schermo.tick(orologio);
        schermo.tick(orologio);
        eventi.push_back("box closed");
    };
    w["pulsante"].alClick = [&] {
        schermo.mostraMessaggio(u"ciao");
        eventi.push_back("handler end");
    };
    schermo.click(w["pulsante"]);
    EXPECT_EQ(eventi, (std::vector<std::string>{"box closed", "handler end", "tick", "tick"}));
}

// The layout enables the timer, but nothing here gives it an interval; being enabled is not enough
// for a tick to reach the handler.
TEST_F(Modello, ATimerWithoutIntervalDoesNotTick) {
    Controllo& orologio = w["orologio"];
    orologio.alTick = [this] { eventi.push_back("tick"); };
    schermo.tick(orologio);
    EXPECT_TRUE(eventi.empty());
}

}  // namespace
}  // namespace tarsola
