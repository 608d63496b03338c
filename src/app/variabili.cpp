/*
 * Walks the variables of Form1, its copy check and its module in one fixed order, handing the
 * visitor a name and a pointer for each. The pointer's type picks the alternative of
 * ValoreVariabile: 16-bit integer, UTF-16 text or list of texts. The visitor reads the value as it
 * stands at that moment, and a pointer it keeps is good only while the object behind it lives.
 */
#include "variabili.h"

namespace tarsola {

// The names are string literals, so a visitor may keep the views. An empty v throws
// std::bad_function_call at the first entry.
void perOgniVariabile(const Form1& f, const std::function<void(std::string_view, ValoreVariabile)>& v) {
    v("scelteLingua", &f.scelteLingua);
    v("minuti", &f.minuti);
    v("secondi", &f.secondi);
    v("testoScriviNumero", &f.testoScriviNumero);
    v("testoLivello", &f.testoLivello);
    v("testoControlla", &f.testoControlla);
    v("testoTitolo", &f.testoTitolo);
    v("testoRiprova", &f.testoRiprova);
    v("testoScegli", &f.testoScegli);
    v("somma", &f.somma);
    v("testoProblemaN", &f.testoProblemaN);
    v("testoGiusto", &f.testoGiusto);
    v("testoContaMeglio", &f.testoContaMeglio);
    v("testoStampa", &f.testoStampa);
    v("testoStoria", &f.testoStoria);
    v("testoAddendi", &f.testoAddendi);
    v("testoCiSono", &f.testoCiSono);
    v("testoInTutto", &f.testoInTutto);
    v("testoAttenzione", &f.testoAttenzione);
    v("testoErrori", &f.testoErrori);
    v("testoCopio", &f.testoCopio);
    v("testoAltroProblema", &f.testoAltroProblema);
    v("testoSenzaTotale", &f.testoSenzaTotale);
    v("testoSenzaNumero2", &f.testoSenzaNumero2);
    // Members of f.copia and f.modulo are listed without their owner, so a name must stay unique
    // across all three objects.
    v("prefissoGiusto", &f.copia.prefissoGiusto);
    v("testoStaiLavorando", &f.testoStaiLavorando);
    v("lunghezzaAttesa", &f.copia.lunghezzaAttesa);
    v("testoIstruzioniCopia", &f.testoIstruzioniCopia);
    v("testoMancano", &f.testoMancano);
    v("testoCaratteri", &f.testoCaratteri);
    v("lunghezzaScritta", &f.copia.lunghezzaScritta);
    v("caratteriMancanti", &f.copia.caratteriMancanti);
    v("testoMancanti", &f.copia.testoMancanti);
    v("numero1", &f.numero1);
    v("sommaData", &f.sommaData);
    v("numeroProblema", &f.numeroProblema);
    v("sommaAttesa", &f.sommaAttesa);
    v("totaleScritto", &f.totaleScritto);
    v("parole", &f.parole);
    v("numero2", &f.numero2);
    v("esito", &f.esito);
    v("ultimoTasto", &f.ultimoTasto);
    v("indiceArgomento", &f.indiceArgomento);
    v("valoreLivello", &f.valoreLivello);
    v("testoCopiato", &f.modulo.testoCopiato);
    v("numeroErrori", &f.modulo.numeroErrori);
    v("testoProblema", &f.modulo.testoProblema);
    v("testoOsservaErrore", &f.modulo.testoOsservaErrore);
    v("qualitaPrima", &f.modulo.qualitaPrima);
    v("qualitaSeconda", &f.modulo.qualitaSeconda);
    v("oggetto", &f.modulo.oggetto);
}

}  // namespace tarsola
