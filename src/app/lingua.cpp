// Loading a language: its texts into the slots, the captions, its word list; and the
// drawing of a topic from the current list.
#include "form1.h"
#include "lingue.h"
#include "maiuscolo.h"
#include "numeri.h"

namespace tarsola {

void Form1::caricaTesti(const TestiLingua& t) {
    avanzamento.impostaCaption(t.avanti);
    testoScriviNumero = t.scriviNumero;
    testoLivello = t.livello;
    testoControlla = t.controlla;
    testoTitolo = t.titolo;
    testoRiprova = t.riprova;
    testoScegli = t.scegli;
    testoProblemaN = t.problemaN;
    testoGiusto = t.giusto;
    testoContaMeglio = t.contaMeglio;
    testoCiSono = t.ciSono;
    testoInTutto = t.inTutto;
    if (t.attenzione) testoAttenzione = t.attenzione;
    testoErrori = t.errori;
    testoCopio = t.copio;
    testoAltroProblema = t.altroProblema;
    testoStaiLavorando = t.staiLavorando;
    testoIstruzioniCopia = t.istruzioniCopia;
    testoMancano = t.mancano;
    testoCaratteri = t.caratteri;
    modulo.testoOsservaErrore = t.osservaErrore;
    messaggiStampa_ = &t.stampa;
}

void Form1::ScriviCaption() {
    scegli.impostaCaption(testoScegli);
    controlla.impostaCaption(testoControlla);
    altroproblema.impostaCaption(testoAltroProblema);
    scrivotesto.impostaCaption(testoCopio);
}

void Form1::caricaParole(const Lingua& l) { parole.assign(l.parole.begin(), l.parole.end()); }

// AHEAD's caption and the slots, then the four captions, then the language's own word list.
void Form1::caricaLingua(const Lingua& l) {
    caricaTesti(l.testi);
    ScriviCaption();
    caricaParole(l);
    nominaControlli(l.nomi);
}

// The names a screen reader says for the boxes, in the interface's language.
void Form1::nominaControlli(const NomiAccessibili& nomi) {
    nomi_ = &nomi;
    const std::pair<Controllo*, Voce> tabella[] = {
        {&numeroG1, nomi.primoNumero},  {&numeroG2, nomi.secondoNumero}, {&totale, nomi.totale},
        {&storia, nomi.enunciato},      {&storia2, nomi.copia},          {&parte1, nomi.primoOggetto},
        {&parte2, nomi.secondoOggetto}, {&qualita1, nomi.primaQualita},  {&qualita2, nomi.secondaQualita},
        {&insieme, nomi.oggettoTotale}, {&Text1, nomi.primaParte},       {&Text2, nomi.secondaParte},
    };
    for (const auto& [controllo, nome] : tabella) controllo->impostaNomeAccessibile(nome);
    nominaFigura(Picture1);
    nominaFigura(Picture2);
}

IdLingua Form1::linguaInterfaccia() const {
    for (std::size_t i = 0; i < lingue.size(); ++i)
        if (&lingue[i].nomi == nomi_) return static_cast<IdLingua>(i);
    return IdLingua::Italiano;
}

void Form1::scelgoargomento() {
    casuale_.risemina();
    do {
        indiceArgomento = parteIntera16(casuale_.prossimo() * 23 + 1);
    } while (indiceArgomento % 3 != 0);
    // A topic is only drawn once a language has been chosen; without a list the words stay empty.
    auto voce = [this](int i) {
        return i >= 0 && i < static_cast<int>(parole.size()) ? maiuscolo(parole[static_cast<std::size_t>(i)])
                                                             : std::u16string();
    };
    modulo.oggetto = voce(indiceArgomento);
    modulo.qualitaPrima = voce(indiceArgomento + 1);
    modulo.qualitaSeconda = voce(indiceArgomento + 2);
}

}  // namespace tarsola
