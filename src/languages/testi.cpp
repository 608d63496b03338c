// The interface texts of the four languages: one column of the slot table each.
#include "lingue.h"

namespace tarsola {

// testoAttenzione is null where a language leaves it alone.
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
    u"Nessuna stampante: la scheda è stata salvata nel file ",
    u"Non è stato possibile stampare la scheda né salvarla in un file.",
};

// Entries are matched to the members of TestiLingua by position alone: the sixth, "Retenter ", is
// riprova. Two swapped entries still compile and only show the wrong text. French is the one
// language whose menu command also reloads the word list, so its sentences and its nouns change
// together.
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
    u"Pas d'imprimante : la fiche a été enregistrée dans le fichier ",
    u"Impossible d'imprimer la fiche ou de l'enregistrer dans un fichier.",
};

// The null entry is attenzione. A Voce holding null converts to an empty string, so it has to be
// tested as a bool before it is copied, or the text kept from the earlier language would be wiped.
// The menu command for English loads these texts without reloading the words.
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
    u"No printer: the worksheet was saved in the file ",
    u"The worksheet could not be printed or saved to a file.",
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
    u"No hay impresora: la ficha se guardó en el archivo ",
    u"No se pudo imprimir la ficha ni guardarla en un archivo.",
};

// clang-format off
const NomiAccessibili nomiItaliano{
    u"primo numero", u"secondo numero", u"totale", u"problema", u"la tua copia",
    u"primo oggetto", u"secondo oggetto", u"prima qualità", u"seconda qualità", u"oggetto del totale",
    u"prima parte", u"seconda parte", u"barre", u"barre coperte",
};
// Matched by position to NomiAccessibili, whose order is not the screen's: the seventh entry,
// "deuxième objet", names parte2, and the eleventh names Text1.
const NomiAccessibili nomiFrancese{
    u"premier nombre", u"deuxième nombre", u"total", u"problème", u"ta copie",
    u"premier objet", u"deuxième objet", u"première qualité", u"deuxième qualité", u"objet du total",
    u"première partie", u"deuxième partie", u"barres", u"barres cachées",
};
// parte1, parte2 and insieme are all filled with the same noun from modulo.oggetto, so their
// contents cannot tell them apart; "first object", "second object" and "object of the total" do.
const NomiAccessibili nomiInglese{
    u"first number", u"second number", u"total", u"problem", u"your copy",
    u"first object", u"second object", u"first quality", u"second quality", u"object of the total",
    u"first part", u"second part", u"bars", u"bars covered",
};
// The fourth and fifth entries separate two text boxes: "problema" is the statement in storia, "tu
// copia" is storia2. lingue keeps a reference to this table, not a copy, so the table must live as
// long as the program.
const NomiAccessibili nomiSpagnolo{
    u"primer número", u"segundo número", u"total", u"problema", u"tu copia",
    u"primer objeto", u"segundo objeto", u"primera cualidad", u"segunda cualidad", u"objeto del total",
    u"primera parte", u"segunda parte", u"barras", u"barras tapadas",
};
// clang-format on

}  // namespace tarsola
