/*
 * Runs a text command against a windowless copy of the program and writes any answer as one line
 * of JSON. Driver::esegui cuts the line into command and arguments, starts the program if nothing
 * has yet, then calls the handler found in its table; repeat comes back into esegui for each
 * round. Handlers read their arguments first and then act on the screen model, and a line they
 * cannot understand leaves as an ErroreRiga. The random queue, message boxes, printer and reader
 * belong to the Driver and outlast single commands, so get and dump can report what earlier
 * commands caused.
 */
#include "driver.h"

#include "lingue.h"
#include "reali.h"

#include "testo.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <utility>

namespace tarsola {

// Plain text, tied to nothing in the code: the line limit (rigaMassima), the commands in esegui
// and the keys in nomiTasti are repeated here by hand and have to be changed together.
const char* const aiutoDriver =
    "usage: tarsola-script [FILE]\n"
    "Runs Tarsola addizione without a display, one command a line from FILE or standard input,\n"
    "and answers get and dump with one line of JSON each. Empty lines and lines starting with #\n"
    "are passed over. A line may be at most 64 MiB long; a longer one ends the run (status 2).\n"
    "\n"
    "  screen W H        the screen's size in twips (first command only)\n"
    "  click NAME        a control, or a window (Form1, Form3)\n"
    "  touch NAME        the same with a finger or a pen (a picture keeps the focus where it is)\n"
    "  type TEXT         each character as a key (\\t, \\n for Enter, \\\\ and \\s stand for one)\n"
    "  paste TEXT        the text pasted as one change, same escapes\n"
    "  key KEY           Backspace Delete Enter Escape Tab Space Left Right Home End\n"
    "  caret N           the caret put at N, as a click in the box does\n"
    "  tick [N]          N clock ticks (1 when not given)\n"
    "  draws R...        reals in [0, 1) that the random source gives next\n"
    "  read-aloud on|off reading aloud turned on or off (off at start)\n"
    "  voices [LANG...]  the languages the reader has a voice for (it fr en es at start)\n"
    "  close NAME        the window manager's close of Form1 or Form3\n"
    "  get PATH          a control, a variable or a field, as JSON (an element of a list by its\n"
    "                    place: spoken.0, messages.-1 the last)\n"
    "  dump              everything, as JSON\n"
    "  repeat N COMMAND  the command N times (not screen, not repeat)\n"
    "\n"
    "Exit status: 0 when every line was understood, 2 at the first that is not, 1 when the\n"
    "commands cannot be read or the answers cannot be written.\n";

// Counts characters, not bytes, so a long token is never cut inside a UTF-8 character. A control
// character counts as one although its escape takes four.
std::string citazione(std::string_view token) {
    constexpr int massimo = 80;
    std::string out;
    int caratteri = 0;
    std::size_t i = 0;
    for (; i < token.size() && caratteri < massimo; ++i) {
        const auto c = static_cast<unsigned char>(token[i]);
        // Bytes of the form 10xxxxxx continue a character: of the two bytes of "è", C3 A8, only C3
        // is counted.
        if ((c & 0xC0) != 0x80) ++caratteri;  // a UTF-8 character starts here
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    // Finish a character cut in the middle, then say the token went on.
    while (i < token.size() && (static_cast<unsigned char>(token[i]) & 0xC0) == 0x80) out.push_back(token[i++]);
    // A token of exactly 80 characters has been used up by now and gets no dots; one of 81 does.
    if (i < token.size()) out += "...";
    return out;
}

namespace {

// The typed or pasted text after its escapes: \t, \n, \\ and \s stand for one key each.
std::u16string senzaEscape(std::string_view testo) {
    // Works on UTF-8 bytes: a backslash byte is never part of a longer character, so the text can
    // be scanned bytewise and converted once at the end.
    std::string grezzo;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] != '\\') {
            grezzo.push_back(testo[i]);
            continue;
        }
        if (++i >= testo.size()) throw ErroreRiga{"a backslash ends the text"};
        switch (testo[i]) {
            case 't': grezzo.push_back('\t'); break;
            case 'n': grezzo.push_back('\n'); break;
            case '\\': grezzo.push_back('\\'); break;
            case 's': grezzo.push_back(' '); break;
            default: throw ErroreRiga{"unknown escape " + citazione(testo.substr(i - 1, 2))};
        }
    }
    return utf16(grezzo);
}

// Both bounds are included. The whole token must be the number: from_chars skips no spaces and
// takes no plus sign, "12x" fails because reading stops before its end, and an overflow comes back
// as an error.
long long intero(std::string_view s, long long minimo, long long massimo) {
    long long n = 0;
    const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || errore != std::errc() || fine != s.data() + s.size() || n < minimo || n > massimo)
        throw ErroreRiga{"malformed number \"" + citazione(s) + "\""};
    return n;
}

// Splits at every single space and keeps empty words: "a  b" gives "a", "" and "b", and an empty
// text gives one empty word. A doubled or trailing space therefore changes the argument count that
// serve checks. The words are views into the line and copy nothing.
std::vector<std::string_view> parole(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i <= s.size()) {
        const std::size_t j = s.find(' ', i);
        const std::size_t fine = j == std::string_view::npos ? s.size() : j;
        out.push_back(s.substr(i, fine - i));
        if (j == std::string_view::npos) break;
        i = j + 1;
    }
    return out;
}

}  // namespace

Driver::Driver(std::ostream& risposte, Note note) : risposte_(risposte), note_(std::move(note)) {}

// Message boxes, printer and notes are attached before the program's own avvia, so that whatever
// happens during the start is already recorded. The reader is left out, which is why reading aloud
// begins off. The program holds pointers to these members; it is declared after them in the class
// and so is destroyed first.
void Driver::avvia(int larghezza, int altezza) {
    programma_ = std::make_unique<Programma>(larghezza, altezza, casuale_);
    programma_->schermo.impostaDialoghi(&dialoghi_);
    programma_->f1.impostaStampante(&stampante_);
    programma_->schermo.impostaNote(note_);
    programma_->avvia();
}

// Null means "not a window", which click uses to go on to the controls and chiudi turns into an
// error.
Finestra* Driver::finestra(std::string_view nome) const {
    if (nome == "Form1") return &programma_->form1;
    if (nome == "Form3") return &programma_->form3;
    return nullptr;
}

Controllo& Driver::controllo(std::string_view nome) const {
    const Controllo* c = trovaControllo(*programma_, nome);
    if (!c) throw ErroreRiga{"unknown control " + citazione(nome)};
    return const_cast<Controllo&>(*c);
}

// Builds only what is asked for: a variable, a top-level field, a control's entry, or one
// field of either (NAME.FIELD), or one element of a list (spoken.0, parole.-1).
void Driver::get(std::string_view percorso) const {
    // The whole path is tried first as a variable, then as a top-level field, then as a control;
    // only when all three fail is it split.
    const Programma& p = *programma_;
    std::optional<Json> valore = variabileJson(p, percorso);
    if (!valore) valore = campoStato(p, registri(), percorso);
    if (!valore)
        if (const Controllo* c = trovaControllo(p, percorso)) valore = controlloJson(*c, p);
    if (!valore) {
        // Split at the last dot, so the parent's name may itself hold dots: "spoken.0" asks for
        // "0" in "spoken", "messages.-1" for "-1" in "messages".
        const auto punto = percorso.rfind('.');
        if (punto != std::string_view::npos) {
            const std::string_view nome = percorso.substr(0, punto), campo = percorso.substr(punto + 1);
            std::optional<Json> padre;
            if (nome == "vars") {
                valore = variabileJson(p, campo);
            } else if (nome == "controls") {
                if (const Controllo* c = trovaControllo(p, campo)) valore = controlloJson(*c, p);
            } else if (const Controllo* c = trovaControllo(p, nome)) {
                padre = controlloJson(*c, p);
            } else {
                // For a parent the order differs from the one above: control, then field, then
                // variable.
                padre = campoStato(p, registri(), nome);
                if (!padre) padre = variabileJson(p, nome);
            }
            // The field is copied out because padre is gone at the end of this block.
            if (padre)
                if (const Json* j = padre->campo(campo)) valore = *j;
        }
    }
    if (!valore) throw ErroreRiga{"unknown control, variable or field " + citazione(percorso)};
    risposte_ << valore->scrivi() << '\n';
}

// One line's command and what follows it: its words, or its text whole (type and paste).
struct Driver::Riga {
    // Views into the line given to esegui: a Riga must not outlive it.
    std::string_view comando, resto;
    // True as soon as a space follows the command, even with nothing after it: "type" is refused
    // for want of a text, while "type " types an empty one.
    bool conArgomenti = false;  // something follows the command
    std::vector<std::string_view> argomenti;

    // Exactly n arguments, or the line is not understood.
    void serve(std::size_t n) const {
        // Since parole yields at least one word, serve(0) throws in every case; tutto calls it
        // only to refuse arguments it was given.
        if (!conArgomenti || argomenti.size() != n)
            throw ErroreRiga{std::string(comando) + " takes " + std::to_string(n) + " argument(s)"};
    }
};

namespace {

const std::pair<std::string_view, Tasto> nomiTasti[] = {
    {"Backspace", Tasto::Backspace},
    {"Delete", Tasto::Delete},
    {"Enter", Tasto::Enter},
    {"Escape", Tasto::Escape},
    {"Tab", Tasto::Tab},
    {"Space", Tasto::Space},
    {"Left", Tasto::Left},
    {"Right", Tasto::Right},
    {"Home", Tasto::Home},
    {"End", Tasto::End},
};

}  // namespace

void Driver::click(const Riga& r) {
    r.serve(1);
    Schermo& schermo = programma_->schermo;
    // Window names are tried before controls, and for a window touch and click do the same.
    if (Finestra* f = finestra(r.argomenti[0])) schermo.clickFinestra(*f);
    else
        schermo.click(controllo(r.argomenti[0]),
                      r.comando == "touch" ? Schermo::Puntatore::Tocco : Schermo::Puntatore::Mouse);
}

void Driver::scrivi(const Riga& r) {
    if (!r.conArgomenti) throw ErroreRiga{std::string(r.comando) + " needs a text"};
    Schermo& schermo = programma_->schermo;
    // Every escape is decoded before the first key is sent, so a bad one leaves the program as it
    // was.
    const std::u16string testo = senzaEscape(r.resto);
    if (r.comando == "paste") {
        schermo.incolla(testo);
        return;
    }
    for (const char32_t c : codici(testo)) {
        // A key can end the program; the rest of the text is then dropped.
        if (schermo.terminato()) break;
        schermo.carattere(c);
    }
}

void Driver::tasto(const Riga& r) {
    r.serve(1);
    for (const auto& [nome, t] : nomiTasti)
        if (nome == r.argomenti[0]) return programma_->schermo.tasto(t);
    throw ErroreRiga{"unknown key " + citazione(r.argomenti[0])};
}

void Driver::caret(const Riga& r) {
    r.serve(1);
    programma_->schermo.caretUtente(static_cast<int>(intero(r.argomenti[0], 0, 1'000'000'000)));
}

void Driver::tick(const Riga& r) {
    long long n = 1;
    if (r.conArgomenti) {
        r.serve(1);
        // "tick 0" is valid and does nothing. "tick " with a trailing space has one empty word,
        // which intero refuses.
        n = intero(r.argomenti[0], 0, 1'000'000'000);
    }
    for (long long i = 0; i < n; ++i) programma_->schermo.tick(programma_->f1.Timer1);
}

void Driver::estrazioni(const Riga& r) {
    if (!r.conArgomenti || r.resto.empty()) throw ErroreRiga{"draws needs at least one value"};
    std::vector<double> valori;
    for (const auto a : r.argomenti) {
        double v = 0;
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!leggiReale(a, v) || !(v >= 0 && v < 1))
            throw ErroreRiga{"a draw must be a real in [0, 1): \"" + citazione(a) + "\""};
        valori.push_back(v);
    }
    // Queued only after all values have been read: a bad third value does not leave the first two
    // in the queue.
    for (const double v : valori) casuale_.accoda(v);
}

void Driver::lettura(const Riga& r) {
    r.serve(1);
    if (r.argomenti[0] != "on" && r.argomenti[0] != "off") throw ErroreRiga{"read-aloud takes on or off"};
    programma_->f1.impostaLettore(r.argomenti[0] == "on" ? &lettore_ : nullptr);
}

void Driver::voci(const Riga& r) {
    std::vector<IdLingua> voci;
    // With no arguments the list stays empty, and the reader then has no voice for any language.
    for (const auto a : r.conArgomenti ? r.argomenti : std::vector<std::string_view>{}) {
        const auto l = linguaDiCodice(a);
        if (!l) throw ErroreRiga{"unknown language " + citazione(a)};
        voci.push_back(*l);
    }
    lettore_.impostaVoci(std::move(voci));
}

void Driver::chiudi(const Riga& r) {
    r.serve(1);
    Finestra* f = finestra(r.argomenti[0]);
    if (!f) throw ErroreRiga{"close takes Form1 or Form3"};
    programma_->schermo.chiudi(*f);
}

void Driver::leggi(const Riga& r) {
    r.serve(1);
    get(r.argomenti[0]);
}

void Driver::tutto(const Riga& r) {
    if (r.conArgomenti) r.serve(0);
    risposte_ << statoJson(*programma_, registri()).scrivi() << '\n';
}

// repeat N COMMAND: the command N times, as N lines of it.
bool Driver::ripeti(const Riga& r) {
    // For "repeat 3 tick 5" the rest is "3 tick 5": the count is what precedes its first space,
    // the command all that follows.
    const auto secondo = r.resto.find(' ');
    if (!r.conArgomenti || secondo == std::string_view::npos || secondo + 1 >= r.resto.size())
        throw ErroreRiga{"repeat takes a count and a command"};
    const long long n = intero(r.resto.substr(0, secondo), 0, 1'000'000'000);
    const std::string_view ripetuto = r.resto.substr(secondo + 1);
    // Refusing a nested repeat keeps the recursion one level deep. A bare "repeat" or "screen"
    // passes here but is refused by esegui.
    if (ripetuto.starts_with("repeat ") || ripetuto.starts_with("screen "))
        throw ErroreRiga{"repeat cannot repeat " + citazione(ripetuto.substr(0, ripetuto.find(' ')))};
    // Each round is a full esegui, parsing and reader events included. With a count of 0 the
    // command is never looked at, so even an unknown one passes.
    for (long long i = 0; i < n; ++i)
        if (!esegui(ripetuto, false)) return false;
    return !programma_->schermo.terminato();
}

bool Driver::esegui(std::string_view riga, bool prima) {
    const auto spazio = riga.find(' ');
    Riga r{riga.substr(0, spazio),
           spazio == std::string_view::npos ? std::string_view() : riga.substr(spazio + 1),
           spazio != std::string_view::npos,
           {}};
    // type and paste take their text whole: it is never split into words.
    if (r.comando != "type" && r.comando != "paste") r.argomenti = parole(r.resto);

    // Handled before the default start below, because it chooses the size the program is created
    // with.
    if (r.comando == "screen") {
        if (!prima) throw ErroreRiga{"screen is allowed only as the first command"};
        r.serve(2);
        avvia(static_cast<int>(intero(r.argomenti[0], 1, 10'000'000)),
              static_cast<int>(intero(r.argomenti[1], 1, 10'000'000)));
        return true;
    }
    // Any other first command starts the program at this default size, in twips. Even draws comes
    // after the start, so its values serve only later requests.
    if (!programma_) avvia(28800, 16200);
    if (r.comando == "repeat") return ripeti(r);

    // Names that share a handler are told apart there by r.comando. screen and repeat are missing
    // because they need more than the line: one needs prima, the other returns a result.
    static const std::pair<std::string_view, void (Driver::*)(const Riga&)> comandi[] = {
        {"click", &Driver::click},  {"touch", &Driver::click},      {"type", &Driver::scrivi},
        {"paste", &Driver::scrivi}, {"key", &Driver::tasto},        {"caret", &Driver::caret},
        {"tick", &Driver::tick},    {"draws", &Driver::estrazioni}, {"read-aloud", &Driver::lettura},
        {"voices", &Driver::voci},  {"close", &Driver::chiudi},     {"get", &Driver::leggi},
        {"dump", &Driver::tutto},
    };
    const auto c =
        std::find_if(std::begin(comandi), std::end(comandi), [&](const auto& v) { return v.first == r.comando; });
    if (c == std::end(comandi)) throw ErroreRiga{"unknown command " + citazione(r.comando)};
    (this->*c->second)(r);
    // What the reader could not say is told to the program once the command is over, as a
    // real reader tells it later.
    Schermo& schermo = programma_->schermo;
    // The end is checked for each language, since the command or an earlier event may have closed
    // the program. Under repeat this runs after every round.
    for (const IdLingua l : lettore_.prendiSenzaVoce())
        if (!schermo.terminato()) schermo.eventoEsterno([&] { programma_->f1.senzaVoce(l); });
    // False makes the command-line driver stop reading and exit with status 0.
    return !schermo.terminato();
}

}  // namespace tarsola
