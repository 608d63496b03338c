// The interface texts of the four languages, and the procedures that load them.
#include "form1.h"
#include "lingue.h"

namespace tarsola {

// One column of the slot table. testoAttenzione is null where a language leaves it alone.
const TestiLingua testiItaliano{
    u"AVANTI",
    u"Scrivi il numero ",
    u"Livello",
    u"Controlla",
    u"Nella tarsola",
    u"Riprova",
    u"Scegli un numero",
    u"problema n. ",
    u"Giusto",
    u"Conta meglio",
    u"Nella tarsola ci sono",
    u"In tutto ci sono",
    u"Attenzione",
    u"Errori ",
    u"Copio il testo",
    u"Altro problema",
    u"Stai lavorando da ",
    u"Ricopia il testo del problema: attenzione alle maiuscole e agli spazi.",
    u"mancano",
    u"caratteri",
    u"  Osserva l'errore N.",
};

const TestiLingua testiFrancese{
    u"EN AVANT",
    u"Ecrire le nombre ",
    u"Niveau",
    u"Contrôler",
    u"La vitrine",
    u"Retenter ",
    u"Choisir un nombre",
    u"problème n. ",
    u"Exact ",
    u"Conte bien",
    u"Dans la vitrine il y a",
    u"En tout il y a",
    u"Attention",
    u"Fautes ",
    u"Recopier le texte",
    u"Autre problème",
    u"Ton temps  ",
    u"Recopier le texte du problème: attention  aux  majuscules  et aux espaces.",
    u"Il manque ",
    u"caractères",
    u"  Observer la faute N.",
};

const TestiLingua testiInglese{
    u"AHEAD",
    u"Write the  number",
    u"Level",
    u"Check",
    u" The window",
    u" Try again ",
    u"I choose",
    u"problem n. ",
    u"Exact ",
    u"It counts better",
    u"I saw in a shop window",
    u"In all there are",
    nullptr,
    u"Mistaques ",
    u"To copy",
    u"Another problem",
    u"You are working since ",
    u"To copy the text of problem: to take care of capitals letter aand of the spaces.",
    u"They are ",
    u"charatcters",
    u"  Read the mistaque   N.",
};

const TestiLingua testiSpagnolo{
    u"AVANZA",
    u" escribe el número ",
    u" llano",
    u"revisa",
    u" En la ventana ",
    u" nueva evidencia",
    u"elige un número",
    u"problema n. ",
    u"justo",
    u"cuentas mejor",
    u"En la ventana de visualizaciòn yo tengo",
    u"En todo yo tengo",
    nullptr,
    u"Errores ",
    u"Copio el texto",
    u" Otro  problema",
    u" usted está trabajando de ",
    u"Copia el texto del problema: atención a las mayúsculas y a los espacios.",
    u"carecen",
    u"caracteres",
    u" observa el error  N.",
};

namespace {

void scriviTesti(Form1& f, const TestiLingua& t) {
    f.avanzamento.impostaCaption(t.avanti);
    f.testoScriviNumero = t.scriviNumero;
    f.testoLivello = t.livello;
    f.testoControlla = t.controlla;
    f.testoTitolo = t.titolo;
    f.testoRiprova = t.riprova;
    f.testoScegli = t.scegli;
    f.testoProblemaN = t.problemaN;
    f.testoGiusto = t.giusto;
    f.testoContaMeglio = t.contaMeglio;
    f.testoCiSono = t.ciSono;
    f.testoInTutto = t.inTutto;
    if (t.attenzione) f.testoAttenzione = t.attenzione;
    f.testoErrori = t.errori;
    f.testoCopio = t.copio;
    f.testoAltroProblema = t.altroProblema;
    f.testoStaiLavorando = t.staiLavorando;
    f.testoIstruzioniCopia = t.istruzioniCopia;
    f.testoMancano = t.mancano;
    f.testoCaratteri = t.caratteri;
    f.modulo.testoOsservaErrore = t.osservaErrore;
}

}  // namespace

void Form1::ScriviCaption() {
    scegli.impostaCaption(testoScegli);
    controlla.impostaCaption(testoControlla);
    altroproblema.impostaCaption(testoAltroProblema);
    scrivotesto.impostaCaption(testoCopio);
}

// AHEAD's caption and the slots, then the four captions, then the language's own word list.
void Form1::caricaLingua(const TestiLingua& testi, void (Form1::*lista)()) {
    scriviTesti(*this, testi);
    ScriviCaption();
    (this->*lista)();
}

void Form1::siItaliano() { caricaLingua(testiItaliano, &Form1::paroleItaliano); }
void Form1::siFrancese() { caricaLingua(testiFrancese, &Form1::paroleFrancese); }
void Form1::siInglese() { caricaLingua(testiInglese, &Form1::paroleInglese); }
void Form1::SiSpagnolo() { caricaLingua(testiSpagnolo, &Form1::paroleSpagnolo); }

}  // namespace tarsola
