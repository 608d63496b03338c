// tarsola-script: runs the program without a display, one command a line, and
// answers get and dump with one line of JSON each.
#include "casuale.h"
#include "json.h"
#include "programma.h"
#include "stampante.h"
#include "stato.h"
#include "testo.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarsola {
namespace {

struct ErroreRiga {
    std::string perche;
};

class DialoghiRegistrati : public Dialoghi {
public:
    void messaggio(const std::u16string& testo) override { messaggi.push_back(testo); }
    std::vector<std::u16string> messaggi;
};

// The typed or pasted text after its escapes: \t, \n, \\ and \s stand for one key each.
std::u16string senzaEscape(std::string_view testo) {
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
            default: throw ErroreRiga{std::string("unknown escape \\") + testo[i]};
        }
    }
    return utf16(grezzo);
}

long long intero(std::string_view s, long long minimo, long long massimo) {
    long long n = 0;
    const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || errore != std::errc() || fine != s.data() + s.size() || n < minimo || n > massimo)
        throw ErroreRiga{"malformed number \"" + std::string(s) + "\""};
    return n;
}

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

class Driver {
public:
    // Returns false when the program has ended (close Form1).
    bool esegui(std::string_view riga, bool prima);

private:
    void avvia(int larghezza, int altezza);
    Controllo& controllo(std::string_view nome) const;
    Finestra* finestra(std::string_view nome) const;
    Json stato() const { return statoJson(*programma_, dialoghi_.messaggi, stampante_.pagine()); }
    void get(std::string_view percorso) const;

    CasualeConCoda casuale_;
    DialoghiRegistrati dialoghi_;
    StampanteRegistrata stampante_;
    std::unique_ptr<Programma> programma_;
};

void Driver::avvia(int larghezza, int altezza) {
    programma_ = std::make_unique<Programma>(larghezza, altezza, casuale_);
    programma_->schermo.impostaDialoghi(&dialoghi_);
    programma_->f1.impostaStampante(&stampante_);
    programma_->schermo.impostaNote([](const std::string& testo) { std::cerr << "note: " << testo << '\n'; });
    programma_->avvia();
}

Finestra* Driver::finestra(std::string_view nome) const {
    if (nome == "Form1") return &programma_->form1;
    if (nome == "Form3") return &programma_->form3;
    return nullptr;
}

Controllo& Driver::controllo(std::string_view nome) const {
    Controllo* c = nullptr;
    if (nome.starts_with("Form3.")) c = programma_->form3.trova(nome.substr(6));
    else c = programma_->form1.trova(nome);
    if (!c) throw ErroreRiga{"unknown control " + std::string(nome)};
    return *c;
}

void Driver::get(std::string_view percorso) const {
    const Json tutto = stato();
    const Json* valore = tutto.campo("vars")->campo(percorso);
    if (!valore) valore = tutto.campo(percorso);
    if (!valore) valore = tutto.campo("controls")->campo(percorso);
    if (!valore) {
        // NAME.FIELD: the field of a control's entry, or of a top-level object (Form1.caption).
        const auto punto = percorso.rfind('.');
        if (punto != std::string_view::npos) {
            const std::string_view nome = percorso.substr(0, punto), campo = percorso.substr(punto + 1);
            const Json* padre = tutto.campo("controls")->campo(nome);
            if (!padre) padre = tutto.campo(nome);
            if (padre) valore = padre->campo(campo);
        }
    }
    if (!valore) throw ErroreRiga{"unknown control, variable or field " + std::string(percorso)};
    std::cout << valore->scrivi() << '\n';
}

bool Driver::esegui(std::string_view riga, bool prima) {
    const auto spazio = riga.find(' ');
    const std::string_view comando = riga.substr(0, spazio);
    const std::string_view resto = spazio == std::string_view::npos ? std::string_view() : riga.substr(spazio + 1);
    const auto argomenti = parole(resto);
    auto serve = [&](std::size_t n) {
        if (spazio == std::string_view::npos || argomenti.size() != n)
            throw ErroreRiga{std::string(comando) + " takes " + std::to_string(n) + " argument(s)"};
    };

    if (comando == "screen") {
        if (!prima) throw ErroreRiga{"screen is allowed only as the first command"};
        serve(2);
        avvia(static_cast<int>(intero(argomenti[0], 1, 10'000'000)),
              static_cast<int>(intero(argomenti[1], 1, 10'000'000)));
        return true;
    }
    if (!programma_) avvia(28800, 16200);
    Schermo& schermo = programma_->schermo;

    if (comando == "click") {
        serve(1);
        if (Finestra* f = finestra(argomenti[0])) schermo.clickFinestra(*f);
        else schermo.click(controllo(argomenti[0]));
    } else if (comando == "type" || comando == "paste") {
        if (spazio == std::string_view::npos) throw ErroreRiga{std::string(comando) + " needs a text"};
        const std::u16string testo = senzaEscape(resto);
        if (comando == "type") {
            for (const char32_t c : codici(testo)) {
                if (schermo.terminato()) break;
                schermo.carattere(c);
            }
        } else {
            schermo.incolla(testo);
        }
    } else if (comando == "key") {
        serve(1);
        static const std::pair<std::string_view, Tasto> tasti[] = {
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
        std::optional<Tasto> t;
        for (const auto& [nome, tasto] : tasti)
            if (nome == argomenti[0]) t = tasto;
        if (!t) throw ErroreRiga{"unknown key " + std::string(argomenti[0])};
        schermo.tasto(*t);
    } else if (comando == "caret") {
        serve(1);
        schermo.caretUtente(static_cast<int>(intero(argomenti[0], 0, 1'000'000'000)));
    } else if (comando == "tick") {
        long long n = 1;
        if (spazio != std::string_view::npos) {
            serve(1);
            n = intero(argomenti[0], 0, 1'000'000'000);
        }
        for (long long i = 0; i < n; ++i) schermo.tick(programma_->f1.Timer1);
    } else if (comando == "draws") {
        if (spazio == std::string_view::npos || resto.empty()) throw ErroreRiga{"draws needs at least one value"};
        std::vector<double> valori;
        for (const auto a : argomenti) {
            double r = 0;
            const auto [fine, errore] = std::from_chars(a.data(), a.data() + a.size(), r);
            if (a.empty() || errore != std::errc() || fine != a.data() + a.size() || !(r >= 0 && r < 1))
                throw ErroreRiga{"a draw must be a real in [0, 1): \"" + std::string(a) + "\""};
            valori.push_back(r);
        }
        for (const double r : valori) casuale_.accoda(r);
    } else if (comando == "close") {
        serve(1);
        Finestra* f = finestra(argomenti[0]);
        if (!f) throw ErroreRiga{"close takes Form1 or Form3"};
        schermo.chiudi(*f);
    } else if (comando == "get") {
        serve(1);
        get(argomenti[0]);
    } else if (comando == "dump") {
        if (spazio != std::string_view::npos) serve(0);
        std::cout << stato().scrivi() << '\n';
    } else {
        throw ErroreRiga{"unknown command " + std::string(comando)};
    }
    return !schermo.terminato();
}

int principale(std::istream& ingresso) {
    Driver driver;
    std::string riga;
    long long numero = 0;
    bool prima = true;
    while (std::getline(ingresso, riga)) {
        ++numero;
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (riga.empty() || riga.front() == '#') continue;
        try {
            const bool avanti = driver.esegui(riga, prima);
            std::cout.flush();
            if (!avanti) return 0;
        } catch (const ErroreRiga& e) {
            std::cout.flush();
            std::cerr << "error: line " << numero << ": " << e.perche << '\n';
            return 2;
        }
        prima = false;
    }
    return 0;
}

}  // namespace
}  // namespace tarsola

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc > 2) {
        std::cerr << "usage: tarsola-script [FILE]\n";
        return 2;
    }
    if (argc == 2) {
        std::ifstream file(argv[1], std::ios::binary);
        if (!file) {
            std::cerr << "error: cannot read " << argv[1] << '\n';
            return 2;
        }
        return tarsola::principale(file);
    }
    return tarsola::principale(std::cin);
}
