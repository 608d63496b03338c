// Reading aloud: the statement when it is whole and at a tap on it, the copy a word at a
// time. The program decides what is said and in which language; the reader speaks it.
// With no reader nothing here runs: the program is the written one.
#include "form1.h"
#include "lettore.h"
#include "lingue.h"
#include "testo.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace tarsola {

namespace {

// What is not part of a word: spaces and the punctuation the statements use. An
// apostrophe or a hyphen stays inside its word.
bool fraParole(char32_t c) {
    constexpr std::u32string_view separatori = U" \t\r\n\u00a0.,:;!?\"()\u00a1\u00bf\u00ab\u00bb\u2026";
    return separatori.find(c) != std::u32string_view::npos;
}

}  // namespace

LettoreRegistrato::LettoreRegistrato()
    : voci_{IdLingua::Italiano, IdLingua::Francese, IdLingua::Inglese, IdLingua::Spagnolo} {}

void LettoreRegistrato::leggi(const std::u16string& testo, IdLingua lingua) {
    richieste_.push_back({false, testo, lingua});
    if (std::find(voci_.begin(), voci_.end(), lingua) == voci_.end()) senzaVoce_.push_back(lingua);
}

void LettoreRegistrato::taci() { richieste_.push_back({true, {}, {}}); }

std::vector<IdLingua> LettoreRegistrato::prendiSenzaVoce() { return std::exchange(senzaVoce_, {}); }

std::u16string paroleCopiate(std::u16string_view modello, int da, int a) {
    std::u16string parole;
    const std::u32string c = codici(modello);
    const int fine = std::min(a, static_cast<int>(c.size()));
    int inizio = -1;  // where the word under way began
    for (int i = 0; i < fine; ++i) {
        if (fraParole(c[static_cast<std::size_t>(i)])) {
            inizio = -1;
            continue;
        }
        if (inizio < 0) inizio = i;
        const bool ultima = i + 1 == static_cast<int>(c.size()) || fraParole(c[static_cast<std::size_t>(i) + 1]);
        if (!ultima || i + 1 <= da) continue;
        if (!parole.empty()) parole += u' ';
        for (int k = inizio; k <= i; ++k) aggiungiCodice(parole, c[static_cast<std::size_t>(k)]);
    }
    return parole;
}

void Form1::impostaLettore(Lettore* lettore) {
    if (lettore_ && lettore != lettore_) taci();
    lettore_ = lettore;
    inLettura_ = false;
    if (lettore_) storia.alClick = [this] { storia_Click(); };
    else storia.alClick = nullptr;
}

void Form1::leggi(const std::u16string& testo) {
    if (!lettore_) return;
    inLettura_ = true;
    lettore_->leggi(testo, linguaInterfaccia());
}

void Form1::taci() {
    if (!lettore_ || !inLettura_) return;
    inLettura_ = false;
    lettore_->taci();
}

// A click or a tap on the statement reads it again; the focus stays where it was.
void Form1::storia_Click() {
    if (storia.testo().find_first_not_of(u' ') != std::u16string::npos) leggi(storia.testo());
}

// After each pass of the copy check: the words whose last letter the child has just typed
// are read, together. The check's own cutting back of a slip reads nothing, and a copy cut
// shorter than what was read is followed from there.
void Form1::seguiCopia(bool errore) {
    const int scritti = copia.lunghezzaScritta;
    if (errore || correggendo_) {
        copiaSeguita_ = std::min(copiaSeguita_, scritti);
        return;
    }
    if (lettore_ && scritti > copiaSeguita_) {
        const std::u16string copiate = paroleCopiate(modulo.testoProblema, copiaSeguita_, scritti);
        if (!copiate.empty()) leggi(copiate);
    }
    copiaSeguita_ = scritti;
}

void Form1::senzaVoce(IdLingua lingua) {
    bool& detto = senzaVoceDetto_[static_cast<std::size_t>(lingua)];
    if (detto || !lettore_) return;
    detto = true;
    schermo_.mostraMessaggio(tarsola::lingua(lingua).testi.senzaVoce);
}

}  // namespace tarsola
