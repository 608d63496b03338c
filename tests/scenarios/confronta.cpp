// Runs one scenario through tarsola-script and compares what it prints with the
// expectations written in the scenario itself:
//   #=> LINE        the next line of standard output
//   #! exit N       the exit status (0 when not given)
//   #! note TEXT    standard error holds TEXT
#include <sys/wait.h>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string leggi(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> righe(const std::string& testo) {
    std::vector<std::string> out;
    std::istringstream s(testo);
    for (std::string r; std::getline(s, r);) out.push_back(r);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: confronta TARSOLA_SCRIPT SCENARIO WORKDIR [RUNNER]\n";
        return 2;
    }
    // RUNNER runs the driver when it is not a program of its own (node, for the browser build).
    const std::string programma = argv[1], scenario = argv[2], lavoro = argv[3];
    const std::string esecutore = argc == 5 ? "'" + std::string(argv[4]) + "' " : "";
    std::vector<std::string> attese, note;
    int uscitaAttesa = 0;
    for (const std::string& r : righe(leggi(scenario))) {
        if (r.rfind("#=> ", 0) == 0) attese.push_back(r.substr(4));
        else if (r.rfind("#! exit ", 0) == 0) uscitaAttesa = std::stoi(r.substr(8));
        else if (r.rfind("#! note ", 0) == 0) note.push_back(r.substr(8));
    }
    const std::string errori = lavoro + "/stderr.txt";
    const std::string comando = esecutore + "'" + programma + "' '" + scenario + "' 2>'" + errori + "'";
    FILE* tubo = popen(comando.c_str(), "r");
    if (!tubo) return 2;
    std::string uscita;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, tubo)) > 0;) uscita.append(buf, n);
    const int stato = pclose(tubo);
    const int codice = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;

    bool bene = true;
    const std::vector<std::string> viste = righe(uscita);
    for (std::size_t i = 0; i < std::max(attese.size(), viste.size()); ++i) {
        const std::string a = i < attese.size() ? attese[i] : "(nothing)";
        const std::string v = i < viste.size() ? viste[i] : "(nothing)";
        if (a != v) {
            std::cout << "output line " << i + 1 << "\n  expected: " << a << "\n  got:      " << v << "\n";
            bene = false;
        }
    }
    if (codice != uscitaAttesa) {
        std::cout << "exit status " << codice << ", expected " << uscitaAttesa << "\n";
        bene = false;
    }
    const std::string stderrTesto = leggi(errori);
    for (const std::string& n : note) {
        if (stderrTesto.find(n) == std::string::npos) {
            std::cout << "standard error lacks: " << n << "\n";
            bene = false;
        }
    }
    if (!bene) std::cout << "standard error was:\n" << stderrTesto;
    return bene ? 0 : 1;
}
