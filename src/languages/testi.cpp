// The interface texts of the four languages: one column of the slot table each.
#include "lingue.h"

namespace tarsola {

// Kept as written: every text exactly as the languages have it, spelling, capitals and
// leading, trailing and doubled spaces included. testoAttenzione is null where a language
// leaves it alone.
const TestiLingua testiItaliano{
    .avanti = u"AVANTI",
    .scriviNumero = u"Scrivi il numero ",
    .livello = u"Livello",
    .controlla = u"Controlla",
    .titolo = u"Nella tarsola",
    .riprova = u"Riprova",
    .scegli = u"Scegli un numero",
    .problemaN = u"problema n. ",
    .giusto = u"Giusto",
    .contaMeglio = u"Conta meglio",
    .ciSono = u"Nella tarsola ci sono",
    .inTutto = u"In tutto ci sono",
    .attenzione = u"Attenzione",
    .errori = u"Errori ",
    .copio = u"Copio il testo",
    .altroProblema = u"Altro problema",
    .staiLavorando = u"Stai lavorando da ",
    .istruzioniCopia = u"Ricopia il testo del problema: attenzione alle maiuscole e agli spazi.",
    .mancano = u"mancano",
    .caratteri = u"caratteri",
    .osservaErrore = u"  Osserva l'errore N.",
    .stampa =
        {
            .senzaStampante = u"Nessuna stampante: la scheda è stata salvata nel file ",
            .nonRisponde = u"La stampante non risponde: la scheda è stata salvata nel file ",
            .rifiutata = u"La stampante non accetta lavori: la scheda è stata salvata nel file ",
            .interrotta = u"La stampante ha interrotto il lavoro: la scheda è stata salvata nel file ",
            .ferma = u"La stampante si è fermata: la scheda è stata salvata nel file ",
            .inPausa = u"La stampante è in pausa: la scheda aspetta nella sua coda.",
            .inAttesa = u"La stampante «%1» non risponde («%2»): la scheda aspetta nella sua coda e sarà stampata "
                        u"quando la stampante risponderà.",
            .trattenuta = u"La stampante «%1» trattiene la scheda nella sua coda («%2»): sarà stampata quando verrà "
                          u"rilasciata.",
            .bloccata = u"Il sistema di stampa ha fermato il lavoro per la stampante «%1» («%2»): la scheda è stata "
                        u"salvata nel file ",
            .nonSalvata = u"Non è stato possibile salvare la scheda: ",
            .discoPieno = u"il disco è pieno.",
            .troppoGrande = u"il file supera la grandezza permessa.",
            .permessoNegato = u"manca il permesso di scrivere nella cartella.",
            .soloLettura = u"il disco si può solo leggere.",
            .nessunaCasa = u"non si trova la cartella personale.",
            .erroreDisco = u"il disco ha dato un errore.",
            .nomeTroppoLungo = u"il nome del file è troppo lungo.",
            .nonUnFile = u"non è un file in cui scrivere.",
            .cartellaMancante = u"la cartella non esiste.",
            .fileProtetto = u"il file non si può modificare.",
            .fallita = u"Non è stato possibile stampare la scheda né salvarla in un file.",
            .senzaStampanteBreve = u"Nessuna stampante.",
            .nonRispondeBreve = u"La stampante non risponde.",
            .rifiutataBreve = u"La stampante non accetta lavori.",
            .interrottaBreve = u"La stampante ha interrotto il lavoro.",
            .fermaBreve = u"La stampante si è fermata.",
            .bloccataBreve = u"Il sistema di stampa ha fermato il lavoro («%2»).",
            .lavoro = u"scheda",
        },
    .serie =
        {
            .soluzioni = u"Soluzioni",
            .scheda = u"Scheda",
            .finestra = u"Schede per la classe",
            .lingua = u"Lingua",
            .livello = u"Livello",
            .quante = u"Numero di schede",
            .stampa = u"Stampa",
            .salva = u"Salva come PDF…",
            .annulla = u"Annulla",
            .fatto = u"Le schede sono state salvate nel file ",
            .nome = u"Nome",
            .data = u"Data",
            .nomeLingua = u"Italiano",
            .schede = u"schede",
            .unaScheda = u"scheda",
            .seme = u"Seme",
            .finoA = u"fino a",
            .foglio = u"Scheda da ristampare",
            .tutte = u"tutte",
            .carta = u"Carta",
            .cartaPdf = u"Carta del PDF salvato",
            .inCorso = u"Sto preparando le schede…",
            .semeSbagliato = u"Il seme deve essere un numero intero, da -9223372036854775808 a 9223372036854775807.",
            .file = u"Tarsola-schede",
            .esiti =
                {
                    .senzaStampante = u"Nessuna stampante: le schede sono state salvate nel file ",
                    .nonRisponde = u"La stampante non risponde: le schede sono state salvate nel file ",
                    .rifiutata = u"La stampante non accetta lavori: le schede sono state salvate nel file ",
                    .interrotta = u"La stampante ha interrotto il lavoro: le schede sono state salvate nel file ",
                    .ferma = u"La stampante si è fermata: le schede sono state salvate nel file ",
                    .inPausa = u"La stampante è in pausa: le schede aspettano nella sua coda.",
                    .inAttesa = u"La stampante «%1» non risponde («%2»): le schede aspettano nella sua coda e "
                                u"saranno stampate quando la stampante risponderà.",
                    .trattenuta = u"La stampante «%1» trattiene le schede nella sua coda («%2»): saranno stampate "
                                  u"quando verranno rilasciate.",
                    .bloccata = u"Il sistema di stampa ha fermato il lavoro per la stampante «%1» («%2»): le schede "
                                u"sono state salvate nel file ",
                    .inviate = u"Le schede sono state mandate alla stampante.",
                    .nonSalvata = u"Non è stato possibile salvare le schede: ",
                    .fallita = u"Non è stato possibile stampare le schede né salvarle in un file.",
                },
            .perInsegnante = u"Pagina dell'insegnante: le soluzioni",
            .soluzione = u"Soluzione",
            .elenco = u"Elenco della classe",
            .scegliElenco = u"Scegli…",
            .senzaElenco = u"nessuno: una riga per il nome",
            .nomiNellElenco = u"%1 nomi",
            .grande = u"Caratteri grandi",
            .grigio = u"Barre in grigio (stampante in bianco e nero)",
            .elencoVuoto = u"L'elenco della classe %1 è vuoto.",
            .elencoSoloVuote = u"L'elenco della classe %1 ha solo righe vuote.",
            .elencoTroppi = u"L'elenco della classe %1 ha %2 nomi: una serie ha al massimo %3 schede.",
            .elencoNonUtf8 = u"L'elenco della classe %1 non è un testo UTF-8 (riga %2): salvalo come UTF-8 e riprova.",
            .elencoNonUnNome = u"La riga %2 dell'elenco della classe %1 non è un nome.",
            .elencoTroppoGrande = u"Il file %1 è troppo grande per essere un elenco della classe.",
            .elencoIlleggibile = u"Non si può leggere l'elenco della classe %1.",
            .nomiTagliati = u"Questi nomi sono troppo lunghi per la loro riga e sono stampati tagliati: %1",
            .nomiDoppi = u"Questi nomi sono nell'elenco più di una volta, su più schede: %1",
            .salvaSuElenco = u"%1 è l'elenco della classe: le schede lo sostituirebbero. Scegli un altro file.",
            .indirizzoLingua = u"L'indirizzo chiede la lingua «%1», che questa pagina non ha: le lingue sono %2.",
            .indirizzoLivello = u"L'indirizzo chiede il livello «%1»: i livelli sono 6, 8, 10, 12, 14 e 16, più d'uno "
                                u"come 6,10 o 6-10.",
            .indirizzoQuante = u"L'indirizzo chiede «%1» schede: una serie ne ha da 1 a %2.",
            .indirizzoSeme = u"L'indirizzo dà il seme «%1», che non è un numero intero da %2 a %3.",
            .indirizzoFoglio = u"L'indirizzo chiede la scheda «%1», che non è in una serie di %2 schede.",
            .indirizzoCarta = u"L'indirizzo chiede la carta «%1»: a4 o letter.",
            .indirizzoSiNo = u"L'indirizzo dà «%2» a %1: 1 per sì, 0 per no.",
            .indirizzoSconosciuto = u"L'indirizzo dà «%1», che questa pagina non usa.",
            .indirizzoDoppio = u"L'indirizzo dà %1 più di una volta.",
            .quanteSbagliate = u"Il numero di schede va da 1 a %1.",
            .foglioSbagliato = u"La scheda da ristampare va da 1 a %1.",
            .elencoDaSistemare =
                u"L'elenco della classe è stato rifiutato: scegline un altro, o toglilo per fare schede senza nomi.",
            .togliElenco = u"Togli l'elenco",
            .correggiPrima = u"Prima di stampare, correggi quanto detto accanto ai campi.",
        },
    .riga =
        {
            .uso = u"Uso:",
            .opzioni = u"[opzioni]",
            .elenco = u"%1 --help le elenca.",
            .sconosciuta = u"opzione sconosciuta '%1'",
            .senzaValore = u"manca il valore di '%1'",
            .argomento = u"argomento inatteso '%1'",
            .conSerie = u"--%1 va con --worksheets",
            .serieODialogo = u"--worksheets fa una serie senza finestra; --worksheets-dialog apre invece la finestra: "
                             u"dare solo uno dei due",
            .ripetuta = u"--%1 è dato più di una volta",
            .opzioneComeValore = u"--%1 vuole un valore, non l'opzione '%2'",
            .quante = u"il numero di schede va da 1 a %1, non '%2'",
            .lingua = u"lingua sconosciuta '%1'",
            .livello = u"livello sconosciuto '%1': i livelli sono 6, 8, 10, 12, 14 e 16, più d'uno come 6,10 o 6-10",
            .seme = u"il seme dev'essere un numero intero da %1 a %2, non '%3'",
            .foglioSenzaSeme = u"--sheet rifà una scheda di una serie: dare il --seed della serie, stampato sulla sua "
                               u"pagina delle soluzioni",
            .foglio = u"--sheet va da 1 a %1, non '%2'",
            .scrivere = u"impossibile scrivere '%1': %2",
            .uscitaElenco = u"--output '%1' è l'elenco della classe: le schede lo sostituirebbero",
            .carta = u"carta sconosciuta '%1': a4 o letter",
            .cartaSenzaUscita = u"--paper va con --output: una stampante usa la sua carta",
            .nomiEQuante =
                u"--worksheets %1, e l'elenco della classe ha %2 nomi: l'elenco dà una scheda a ogni bambino",
            .foglioSenzaNome = u"nell'elenco della classe non c'è nessuno che si chiami '%1'",
            .foglioDoppio = u"'%1' è il nome di più bambini dell'elenco della classe (schede %2): dare il numero della "
                            u"scheda",
            .piattaforma = u"il sistema grafico \"%1\" non si può usare; si possono usare: %2",
            .display = u"il display \"%1\" non si può aprire",
            .nessunDisplay = u"nessun display impostato (DISPLAY è vuoto)",
            .comeAvviare = u"avviarlo da una sessione grafica, o senza schermo con \"xvfb-run %1\"",
            .aiuto =
                {
                    .descrizione = u"Addizioni e copiatura attenta per bambini piccoli.\nSono accettate anche le "
                                   u"opzioni di Qt (-platform, -display, -style, ...).",
                    .dimensioneOriginale = u"Disegna il contenuto della finestra alla sua grandezza originale (15 twip "
                                           u"per pixel) invece che grande quanto lo schermo permette.",
                    .leggiAdAltaVoce =
                        u"Legge il problema ad alta voce, nella lingua dell'interfaccia, per un bambino che non sa "
                        u"ancora leggere: tutto il testo quando il totale è giusto e di nuovo a un clic su di esso, e "
                        u"ogni parola della copia appena scritta (con il servizio vocale del desktop).",
                    .schede = u"Prepara N schede per una classe, ciascuna con un problema diverso, e una pagina con le "
                              u"soluzioni, senza finestra: stampate, o salvate con --output.",
                    .lingua = u"La lingua delle schede: it, fr, en o es (quella del desktop se non è data, l'inglese "
                              u"se non è nessuna di queste).",
                    .livello = u"Il livello delle schede: 6, 8, 10, 12, 14 o 16 (10 se non è dato); più d'uno per una "
                               u"classe mista, come 6,10 o 6-10, con le schede divise tra essi.",
                    .uscita = u"Salva le schede in questo file PDF invece di stamparle (una pipe o un dispositivo come "
                              u"/dev/stdout riceve i byte così come vengono).",
                    .carta = u"La carta del PDF salvato: a4 o letter (quella della località se non è data).",
                    .seme = u"Estrae i problemi delle schede da questo numero intero, così che lo stesso seme dia la "
                            u"stessa serie (il seme della serie è stampato sulla sua pagina delle soluzioni).",
                    .foglio = u"Con il --seed della serie: rifà soltanto la scheda K di quella serie (K il suo numero, "
                              u"o con --names il nome del bambino).",
                    .nomi = u"Prepara una scheda per ogni bambino di un elenco della classe (un nome per riga, testo "
                            u"UTF-8), con il nome stampato sulla sua scheda e accanto alla sua soluzione; --worksheets "
                            u"allora non serve.",
                    .grande = u"Caratteri grandi, per i più piccoli: il testo e le didascalie da 16 a 18 punti, righe "
                              u"più alte per scrivere il nome e la data.",
                    .grigio = u"Disegna le barre da contare in due grigi, per una stampante in bianco e nero.",
                    .dialogo = u"Apre la finestra dell'insegnante per una serie di schede per la classe.",
                    .aiutoOpzioni = u"Mostra l'aiuto sulle opzioni della riga di comando.",
                    .aiutoQt = u"Mostra l'aiuto con anche le opzioni di Qt.",
                },
        },
    .pagina =
        {
            .menu = u"Menu",
            .chiudi = u"Chiudi",
            .ok = u"OK",
            .ruota = u"Gira il telefono in orizzontale.",
            .guasto = u"Il programma non si è potuto caricare: un suo file è arrivato danneggiato o non è arrivato. "
                      u"Controlla la connessione e riprova.",
            .riprova = u"Riprova",
        },
    .senzaVoce = u"Lettura ad alta voce non disponibile: su questo dispositivo manca una voce italiana.",
};

// Spaces at the ends of these texts carry meaning. The printing messages that end in "dans le
// fichier " get the PDF's path joined straight on, and nonSalvata gets a reason, so trimming them
// would run two words together. The placeholders go by number, not by position: elencoNonUnNome
// names the line, %2, before the file, %1, because the French sentence wants it so. A translation
// may move them but must not renumber them. bloccataBreve uses %2 without %1 for the same reason:
// it keeps the numbering of bloccata, where %2 is what the print system says.
const TestiLingua testiFrancese{
    .avanti = u"EN AVANT",
    .scriviNumero = u"Ecrire le nombre ",
    .livello = u"Niveau",
    .controlla = u"Contrôler",
    .titolo = u"La vitrine",
    .riprova = u"Retenter ",
    .scegli = u"Choisir un nombre",
    .problemaN = u"problème n. ",
    .giusto = u"Exact ",
    .contaMeglio = u"Conte bien",
    .ciSono = u"Dans la vitrine il y a",
    .inTutto = u"En tout il y a",
    .attenzione = u"Attention",
    .errori = u"Fautes ",
    .copio = u"Recopier le texte",
    .altroProblema = u"Autre problème",
    .staiLavorando = u"Ton temps  ",
    .istruzioniCopia = u"Recopier le texte du problème: attention  aux  majuscules  et aux espaces.",
    .mancano = u"Il manque ",
    .caratteri = u"caractères",
    .osservaErrore = u"  Observer la faute N.",
    .stampa =
        {
            .senzaStampante = u"Pas d'imprimante : la fiche a été enregistrée dans le fichier ",
            .nonRisponde = u"L'imprimante ne répond pas : la fiche a été enregistrée dans le fichier ",
            .rifiutata = u"L'imprimante n'accepte pas de travaux : la fiche a été enregistrée dans le fichier ",
            .interrotta = u"L'imprimante a interrompu le travail : la fiche a été enregistrée dans le fichier ",
            .ferma = u"L'imprimante s'est arrêtée : la fiche a été enregistrée dans le fichier ",
            .inPausa = u"L'imprimante est en pause : la fiche attend dans sa file.",
            .inAttesa = u"L'imprimante « %1 » ne répond pas (« %2 ») : la fiche attend dans sa file et sera imprimée "
                        u"quand l'imprimante répondra.",
            .trattenuta = u"L'imprimante « %1 » retient la fiche dans sa file (« %2 ») : elle sera imprimée quand "
                          u"elle sera libérée.",
            .bloccata = u"Le système d'impression a arrêté le travail pour l'imprimante « %1 » (« %2 ») : la fiche "
                        u"a été enregistrée dans le fichier ",
            .nonSalvata = u"Impossible d'enregistrer la fiche : ",
            .discoPieno = u"le disque est plein.",
            .troppoGrande = u"le fichier dépasse la taille permise.",
            .permessoNegato = u"pas de permission d'écrire dans le dossier.",
            .soloLettura = u"le disque est en lecture seule.",
            .nessunaCasa = u"le dossier personnel est introuvable.",
            .erroreDisco = u"le disque a signalé une erreur.",
            .nomeTroppoLungo = u"le nom du fichier est trop long.",
            .nonUnFile = u"ce n'est pas un fichier où écrire.",
            .cartellaMancante = u"le dossier n'existe pas.",
            .fileProtetto = u"le fichier est protégé en écriture.",
            .fallita = u"Impossible d'imprimer la fiche ou de l'enregistrer dans un fichier.",
            .senzaStampanteBreve = u"Pas d'imprimante.",
            .nonRispondeBreve = u"L'imprimante ne répond pas.",
            .rifiutataBreve = u"L'imprimante n'accepte pas de travaux.",
            .interrottaBreve = u"L'imprimante a interrompu le travail.",
            .fermaBreve = u"L'imprimante s'est arrêtée.",
            .bloccataBreve = u"Le système d'impression a arrêté le travail (« %2 »).",
            .lavoro = u"fiche",
        },
    .serie =
        {
            .soluzioni = u"Solutions",
            .scheda = u"Fiche",
            .finestra = u"Fiches pour la classe",
            .lingua = u"Langue",
            .livello = u"Niveau",
            .quante = u"Nombre de fiches",
            .stampa = u"Imprimer",
            .salva = u"Enregistrer en PDF…",
            .annulla = u"Annuler",
            .fatto = u"Les fiches ont été enregistrées dans le fichier ",
            .nome = u"Nom",
            .data = u"Date",
            .nomeLingua = u"Français",
            .schede = u"fiches",
            .unaScheda = u"fiche",
            .seme = u"Graine",
            .finoA = u"jusqu'à",
            .foglio = u"Fiche à réimprimer",
            .tutte = u"toutes",
            .carta = u"Papier",
            .cartaPdf = u"Papier du PDF enregistré",
            .inCorso = u"Préparation des fiches…",
            .semeSbagliato = u"La graine doit être un nombre entier, de -9223372036854775808 à 9223372036854775807.",
            .file = u"Tarsola-fiches",
            .esiti =
                {
                    .senzaStampante = u"Pas d'imprimante : les fiches ont été enregistrées dans le fichier ",
                    .nonRisponde = u"L'imprimante ne répond pas : les fiches ont été enregistrées dans le fichier ",
                    .rifiutata =
                        u"L'imprimante n'accepte pas de travaux : les fiches ont été enregistrées dans le fichier ",
                    .interrotta =
                        u"L'imprimante a interrompu le travail : les fiches ont été enregistrées dans le fichier ",
                    .ferma = u"L'imprimante s'est arrêtée : les fiches ont été enregistrées dans le fichier ",
                    .inPausa = u"L'imprimante est en pause : les fiches attendent dans sa file.",
                    .inAttesa = u"L'imprimante « %1 » ne répond pas (« %2 ») : les fiches attendent dans sa file et "
                                u"seront imprimées quand l'imprimante répondra.",
                    .trattenuta = u"L'imprimante « %1 » retient les fiches dans sa file (« %2 ») : elles seront "
                                  u"imprimées quand elles seront libérées.",
                    .bloccata = u"Le système d'impression a arrêté le travail pour l'imprimante « %1 » (« %2 ») : "
                                u"les fiches ont été enregistrées dans le fichier ",
                    .inviate = u"Les fiches ont été envoyées à l'imprimante.",
                    .nonSalvata = u"Impossible d'enregistrer les fiches : ",
                    .fallita = u"Impossible d'imprimer les fiches ou de les enregistrer dans un fichier.",
                },
            .perInsegnante = u"Page de l'enseignant : les solutions",
            .soluzione = u"Solution",
            .elenco = u"Liste de la classe",
            .scegliElenco = u"Choisir…",
            .senzaElenco = u"aucune : une ligne pour le nom",
            .nomiNellElenco = u"%1 noms",
            .grande = u"Grands caractères",
            .grigio = u"Barres en gris (imprimante noir et blanc)",
            .elencoVuoto = u"La liste de la classe %1 est vide.",
            .elencoSoloVuote = u"La liste de la classe %1 n'a que des lignes vides.",
            .elencoTroppi = u"La liste de la classe %1 a %2 noms : une série a au plus %3 fiches.",
            .elencoNonUtf8 =
                u"La liste de la classe %1 n'est pas un texte UTF-8 (ligne %2) : enregistre-la en UTF-8 et réessaie.",
            .elencoNonUnNome = u"La ligne %2 de la liste de la classe %1 n'est pas un nom.",
            .elencoTroppoGrande = u"Le fichier %1 est trop grand pour être une liste de la classe.",
            .elencoIlleggibile = u"La liste de la classe %1 ne peut pas être lue.",
            .nomiTagliati = u"Ces noms sont trop longs pour leur ligne et sont imprimés coupés : %1",
            .nomiDoppi = u"Ces noms sont plus d'une fois dans la liste, sur plusieurs fiches : %1",
            .salvaSuElenco = u"%1 est la liste de la classe : les fiches la remplaceraient. Choisir un autre fichier.",
            .indirizzoLingua = u"L'adresse demande la langue « %1 », que cette page n'a pas : les langues sont %2.",
            .indirizzoLivello = u"L'adresse demande le niveau « %1 » : les niveaux sont 6, 8, 10, 12, 14 et 16, "
                                u"plusieurs comme 6,10 ou 6-10.",
            .indirizzoQuante = u"L'adresse demande « %1 » fiches : une série en a de 1 à %2.",
            .indirizzoSeme = u"L'adresse donne la graine « %1 », qui n'est pas un nombre entier de %2 à %3.",
            .indirizzoFoglio = u"L'adresse demande la fiche « %1 », qui n'est pas dans une série de %2 fiches.",
            .indirizzoCarta = u"L'adresse demande le papier « %1 » : a4 ou letter.",
            .indirizzoSiNo = u"L'adresse donne « %2 » à %1 : 1 pour oui, 0 pour non.",
            .indirizzoSconosciuto = u"L'adresse donne « %1 », que cette page n'utilise pas.",
            .indirizzoDoppio = u"L'adresse donne %1 plus d'une fois.",
            .quanteSbagliate = u"Le nombre de fiches va de 1 à %1.",
            .foglioSbagliato = u"La fiche à refaire va de 1 à %1.",
            .elencoDaSistemare = u"La liste de la classe a été refusée : en choisir une autre, ou l'enlever pour faire "
                                 u"des fiches sans noms.",
            .togliElenco = u"Enlever la liste",
            .correggiPrima = u"Avant d'imprimer, corriger ce qui est dit à côté des champs.",
        },
    .riga =
        {
            .uso = u"Utilisation :",
            .opzioni = u"[options]",
            .elenco = u"%1 --help les liste.",
            .sconosciuta = u"option inconnue '%1'",
            .senzaValore = u"il manque la valeur de '%1'",
            .argomento = u"argument inattendu '%1'",
            .conSerie = u"--%1 va avec --worksheets",
            .serieODialogo = u"--worksheets fait une série sans fenêtre ; --worksheets-dialog ouvre plutôt la fenêtre "
                             u": donner l'un des deux",
            .ripetuta = u"--%1 est donné plus d'une fois",
            .opzioneComeValore = u"--%1 attend une valeur, pas l'option '%2'",
            .quante = u"le nombre de fiches va de 1 à %1, pas '%2'",
            .lingua = u"langue inconnue '%1'",
            .livello = u"niveau inconnu '%1' : les niveaux sont 6, 8, 10, 12, 14 et 16, plusieurs comme 6,10 ou 6-10",
            .seme = u"la graine doit être un nombre entier de %1 à %2, pas '%3'",
            .foglioSenzaSeme = u"--sheet refait une fiche d'une série : donner le --seed de la série, imprimé sur sa "
                               u"page des solutions",
            .foglio = u"--sheet va de 1 à %1, pas '%2'",
            .scrivere = u"impossible d'écrire '%1' : %2",
            .uscitaElenco = u"--output '%1' est la liste de la classe : les fiches la remplaceraient",
            .carta = u"papier inconnu '%1' : a4 ou letter",
            .cartaSenzaUscita = u"--paper va avec --output : une imprimante utilise son propre papier",
            .nomiEQuante =
                u"--worksheets %1, et la liste de la classe a %2 noms : la liste donne une fiche à chaque enfant",
            .foglioSenzaNome = u"personne ne s'appelle '%1' dans la liste de la classe",
            .foglioDoppio = u"'%1' est le nom de plusieurs enfants de la liste de la classe (fiches %2) : donner le "
                            u"numéro de la fiche",
            .piattaforma = u"le système d'affichage \"%1\" ne peut pas être utilisé ; ceux-ci le peuvent : %2",
            .display = u"l'écran \"%1\" ne peut pas être ouvert",
            .nessunDisplay = u"aucun écran n'est indiqué (DISPLAY est vide)",
            .comeAvviare = u"le lancer depuis une session de bureau, ou sans écran avec \"xvfb-run %1\"",
            .aiuto =
                {
                    .descrizione = u"Additions et copie attentive pour les jeunes enfants.\nLes options de Qt "
                                   u"(-platform, -display, -style, ...) sont acceptées aussi.",
                    .dimensioneOriginale = u"Dessine le contenu de la fenêtre à sa taille d'origine (15 twips par "
                                           u"pixel) au lieu d'aussi grand que l'écran le permet.",
                    .leggiAdAltaVoce =
                        u"Lit le problème à voix haute, dans la langue de l'interface, pour un enfant qui ne sait pas "
                        u"encore lire : tout l'énoncé quand le total est juste et de nouveau à un clic dessus, et "
                        u"chaque mot de la copie dès qu'il est tapé (par le service vocal du bureau).",
                    .schede = u"Prépare N fiches pour une classe, chacune avec un problème différent, et une page avec "
                              u"les solutions, sans fenêtre : imprimées, ou enregistrées avec --output.",
                    .lingua = u"La langue des fiches : it, fr, en ou es (celle du bureau si elle n'est pas donnée, "
                              u"l'anglais si ce n'est aucune de celles-ci).",
                    .livello = u"Le niveau des fiches : 6, 8, 10, 12, 14 ou 16 (10 s'il n'est pas donné) ; plusieurs "
                               u"pour une classe mixte, comme 6,10 ou 6-10, les fiches réparties entre eux.",
                    .uscita = u"Enregistre les fiches dans ce fichier PDF au lieu de les imprimer (un tube ou un "
                              u"périphérique comme /dev/stdout reçoit les octets tels qu'ils viennent).",
                    .carta = u"Le papier du PDF enregistré : a4 ou letter (celui de la locale s'il n'est pas donné).",
                    .seme = u"Tire les problèmes des fiches de ce nombre entier, pour que la même graine donne la même "
                            u"série (la graine de la série est imprimée sur sa page des solutions).",
                    .foglio = u"Avec la --seed de la série : refait seulement la fiche K de cette série (K son numéro, "
                              u"ou avec --names le nom de l'enfant).",
                    .nomi = u"Prépare une fiche pour chaque enfant d'une liste de la classe (un nom par ligne, texte "
                            u"UTF-8), le nom imprimé sur sa fiche et à côté de sa solution ; --worksheets n'est alors "
                            u"pas nécessaire.",
                    .grande = u"Gros caractères, pour les plus jeunes : l'énoncé et les légendes de 16 à 18 points, "
                              u"des lignes plus hautes pour écrire le nom et la date.",
                    .grigio = u"Dessine les barres à compter en deux gris, pour une imprimante noir et blanc.",
                    .dialogo = u"Ouvre la fenêtre de l'enseignant pour une série de fiches pour la classe.",
                    .aiutoOpzioni = u"Affiche l'aide sur les options de la ligne de commande.",
                    .aiutoQt = u"Affiche l'aide avec aussi les options de Qt.",
                },
        },
    .pagina =
        {
            .menu = u"Menu",
            .chiudi = u"Fermer",
            .ok = u"OK",
            .ruota = u"Tourne le téléphone à l'horizontale.",
            .guasto = u"Le programme n'a pas pu se charger : un de ses fichiers est arrivé endommagé ou n'est pas "
                      u"arrivé. Vérifie la connexion et réessaie.",
            .riprova = u"Réessayer",
        },
    .senzaVoce = u"Lecture à voix haute indisponible : il manque une voix française sur cet appareil.",
};

// attenzione is null, which is not the same as an empty text: a Voce tests false when null, yet
// converts to an empty string. Whoever loads the table has to test the slot before converting it,
// or the earlier text would be wiped instead of kept; after French, "Attention" stays. The levels
// 6 to 16 are spelled out in three messages of each language, indirizzoLivello, riga.livello and
// aiuto.livello, so a change of levels touches twelve texts. The seed's range is written out in
// semeSbagliato, as the limits of a signed 64-bit integer, but comes through placeholders in
// riga.seme and indirizzoSeme.
const TestiLingua testiInglese{
    .avanti = u"AHEAD",
    .scriviNumero = u"Write the  number",
    .livello = u"Level",
    .controlla = u"Check",
    .titolo = u" The window",
    .riprova = u" Try again ",
    .scegli = u"I choose",
    .problemaN = u"problem n. ",
    .giusto = u"Exact ",
    .contaMeglio = u"It counts better",
    .ciSono = u"I saw in a shop window",
    .inTutto = u"In all there are",
    .attenzione = nullptr,
    .errori = u"Mistaques ",
    .copio = u"To copy",
    .altroProblema = u"Another problem",
    .staiLavorando = u"You are working since ",
    .istruzioniCopia = u"To copy the text of problem: to take care of capitals letter aand of the spaces.",
    .mancano = u"They are ",
    .caratteri = u"charatcters",
    .osservaErrore = u"  Read the mistaque   N.",
    .stampa =
        {
            .senzaStampante = u"No printer: the worksheet was saved in the file ",
            .nonRisponde = u"The printer did not answer: the worksheet was saved in the file ",
            .rifiutata = u"The printer does not accept jobs: the worksheet was saved in the file ",
            .interrotta = u"The printer stopped the job: the worksheet was saved in the file ",
            .ferma = u"The printer has stopped: the worksheet was saved in the file ",
            .inPausa = u"The printer is paused: the worksheet waits in its queue.",
            .inAttesa = u"The printer \"%1\" does not answer (\"%2\"): the worksheet waits in its queue and will be "
                        u"printed when the printer answers.",
            .trattenuta = u"The printer \"%1\" holds the worksheet in its queue (\"%2\"): it will be printed when it "
                          u"is released.",
            .bloccata = u"The print system stopped the job for the printer \"%1\" (\"%2\"): the worksheet was saved "
                        u"in the file ",
            .nonSalvata = u"The worksheet could not be saved: ",
            .discoPieno = u"the disk is full.",
            .troppoGrande = u"the file is larger than allowed.",
            .permessoNegato = u"no permission to write in the folder.",
            .soloLettura = u"the disk is read-only.",
            .nessunaCasa = u"no home folder was found.",
            .erroreDisco = u"the disk reported an error.",
            .nomeTroppoLungo = u"the file's name is too long.",
            .nonUnFile = u"it is not a file to write into.",
            .cartellaMancante = u"the folder does not exist.",
            .fileProtetto = u"the file is write-protected.",
            .fallita = u"The worksheet could not be printed or saved to a file.",
            .senzaStampanteBreve = u"No printer.",
            .nonRispondeBreve = u"The printer did not answer.",
            .rifiutataBreve = u"The printer does not accept jobs.",
            .interrottaBreve = u"The printer stopped the job.",
            .fermaBreve = u"The printer has stopped.",
            .bloccataBreve = u"The print system stopped the job (\"%2\").",
            .lavoro = u"worksheet",
        },
    .serie =
        {
            .soluzioni = u"Answers",
            .scheda = u"Sheet",
            .finestra = u"Worksheets for the class",
            .lingua = u"Language",
            .livello = u"Level",
            .quante = u"Number of sheets",
            .stampa = u"Print",
            .salva = u"Save as PDF…",
            .annulla = u"Cancel",
            .fatto = u"The worksheets were saved in the file ",
            .nome = u"Name",
            .data = u"Date",
            .nomeLingua = u"English",
            .schede = u"worksheets",
            .unaScheda = u"worksheet",
            .seme = u"Seed",
            .finoA = u"to",
            .foglio = u"Sheet to print again",
            .tutte = u"all",
            .carta = u"Paper",
            .cartaPdf = u"Paper of a saved PDF",
            .inCorso = u"Preparing the worksheets…",
            .semeSbagliato = u"The seed must be a whole number, from -9223372036854775808 to 9223372036854775807.",
            .file = u"Tarsola-worksheets",
            .esiti =
                {
                    .senzaStampante = u"No printer: the worksheets were saved in the file ",
                    .nonRisponde = u"The printer did not answer: the worksheets were saved in the file ",
                    .rifiutata = u"The printer does not accept jobs: the worksheets were saved in the file ",
                    .interrotta = u"The printer stopped the job: the worksheets were saved in the file ",
                    .ferma = u"The printer has stopped: the worksheets were saved in the file ",
                    .inPausa = u"The printer is paused: the worksheets wait in its queue.",
                    .inAttesa = u"The printer \"%1\" does not answer (\"%2\"): the worksheets wait in its queue and "
                                u"will be printed when the printer answers.",
                    .trattenuta = u"The printer \"%1\" holds the worksheets in its queue (\"%2\"): they will be "
                                  u"printed when they are released.",
                    .bloccata = u"The print system stopped the job for the printer \"%1\" (\"%2\"): the worksheets "
                                u"were saved in the file ",
                    .inviate = u"The worksheets went to the printer.",
                    .nonSalvata = u"The worksheets could not be saved: ",
                    .fallita = u"The worksheets could not be printed or saved to a file.",
                },
            .perInsegnante = u"Teacher's page: the answers",
            .soluzione = u"Answer",
            .elenco = u"Class list",
            .scegliElenco = u"Choose…",
            .senzaElenco = u"none: a line for the name",
            .nomiNellElenco = u"%1 names",
            .grande = u"Large print",
            .grigio = u"Bars in grey (black-and-white printer)",
            .elencoVuoto = u"The class list %1 is empty.",
            .elencoSoloVuote = u"The class list %1 has only blank lines.",
            .elencoTroppi = u"The class list %1 has %2 names: a set has %3 worksheets at most.",
            .elencoNonUtf8 = u"The class list %1 is not UTF-8 text (line %2): save it as UTF-8 and try again.",
            .elencoNonUnNome = u"Line %2 of the class list %1 is not a name.",
            .elencoTroppoGrande = u"The file %1 is too large to be a class list.",
            .elencoIlleggibile = u"The class list %1 cannot be read.",
            .nomiTagliati = u"These names are too long for their line and are printed cut: %1",
            .nomiDoppi = u"These names are in the list more than once, on several worksheets: %1",
            .salvaSuElenco = u"%1 is the class list: the worksheets would replace it. Choose another file.",
            .indirizzoLingua =
                u"The address asks for the language \"%1\", which this page does not have: the languages are %2.",
            .indirizzoLivello = u"The address asks for the level \"%1\": the levels are 6, 8, 10, 12, 14 and 16, "
                                u"several as 6,10 or 6-10.",
            .indirizzoQuante = u"The address asks for \"%1\" worksheets: a set has 1 to %2.",
            .indirizzoSeme = u"The address gives the seed \"%1\", which is not a whole number from %2 to %3.",
            .indirizzoFoglio = u"The address asks for the worksheet \"%1\", which is not in a set of %2 worksheets.",
            .indirizzoCarta = u"The address asks for the paper \"%1\": a4 or letter.",
            .indirizzoSiNo = u"The address gives \"%2\" to %1: 1 for yes, 0 for no.",
            .indirizzoSconosciuto = u"The address gives \"%1\", which this page does not use.",
            .indirizzoDoppio = u"The address gives %1 more than once.",
            .quanteSbagliate = u"The number of worksheets goes from 1 to %1.",
            .foglioSbagliato = u"The worksheet to make again goes from 1 to %1.",
            .elencoDaSistemare =
                u"The class list was refused: choose another, or remove it to make worksheets without names.",
            .togliElenco = u"Remove the list",
            .correggiPrima = u"Before printing, mend what is said beside the fields.",
        },
    .riga =
        {
            .uso = u"Usage:",
            .opzioni = u"[options]",
            .elenco = u"%1 --help lists them.",
            .sconosciuta = u"unknown option '%1'",
            .senzaValore = u"missing value after '%1'",
            .argomento = u"unexpected argument '%1'",
            .conSerie = u"--%1 goes with --worksheets",
            .serieODialogo = u"--worksheets makes a set with no window; --worksheets-dialog opens the dialog instead: "
                             u"give one of them",
            .ripetuta = u"--%1 is given more than once",
            .opzioneComeValore = u"--%1 needs a value, not the option '%2'",
            .quante = u"the number of worksheets must be 1 to %1, not '%2'",
            .lingua = u"unknown language '%1'",
            .livello = u"unknown level '%1': the levels are 6, 8, 10, 12, 14 and 16, several as 6,10 or 6-10",
            .seme = u"the seed must be a whole number from %1 to %2, not '%3'",
            .foglioSenzaSeme =
                u"--sheet makes one sheet of a set again: give the set's --seed, printed on its answer page",
            .foglio = u"--sheet must be 1 to %1, not '%2'",
            .scrivere = u"cannot write '%1': %2",
            .uscitaElenco = u"--output '%1' is the class list: the worksheets would replace it",
            .carta = u"unknown paper '%1': a4 or letter",
            .cartaSenzaUscita = u"--paper goes with --output: a printer uses its own paper",
            .nomiEQuante = u"--worksheets %1, and the class list has %2 names: the list gives each child a worksheet",
            .foglioSenzaNome = u"no child is called '%1' in the class list",
            .foglioDoppio = u"'%1' is the name of more than one child in the class list (worksheets %2): give the "
                            u"worksheet's number",
            .piattaforma = u"the display system \"%1\" cannot be used; these can: %2",
            .display = u"the display \"%1\" cannot be opened",
            .nessunDisplay = u"no display is set (DISPLAY is empty)",
            .comeAvviare = u"start it from a desktop session, or without a screen as \"xvfb-run %1\"",
            .aiuto =
                {
                    .descrizione = u"Addition and careful copying for young children.\nQt's own options (-platform, "
                                   u"-display, -style, ...) are accepted as well.",
                    .dimensioneOriginale = u"Draw the window's contents at their original size (15 twips a pixel) "
                                           u"instead of as large as the screen allows.",
                    .leggiAdAltaVoce =
                        u"Read the problem aloud, in the interface's language, for a child who cannot read yet: the "
                        u"whole statement when the total is right and again at a click on it, and each word of the "
                        u"copy once it is typed (through the desktop's speech service).",
                    .schede = u"Make N worksheets for a class, each with a different problem, and a page with the "
                              u"answers, with no window: printed, or saved with --output.",
                    .lingua = u"The worksheets' language: it, fr, en or es (the desktop's when not given, English when "
                              u"it is none of these).",
                    .livello = u"The worksheets' level: 6, 8, 10, 12, 14 or 16 (10 when not given); several for a "
                               u"mixed class, as 6,10 or 6-10, the sheets spread over them.",
                    .uscita = u"Save the worksheets in this PDF file instead of printing them (a pipe or a device such "
                              u"as /dev/stdout takes the bytes as they come).",
                    .carta = u"The saved PDF's paper: a4 or letter (the locale's paper when not given).",
                    .seme = u"Draw the worksheets' problems from this whole number, so that the same seed makes the "
                            u"same set (the set's seed is printed on its answer page).",
                    .foglio = u"With the set's --seed: make only sheet K of that set again (K its number, or with "
                              u"--names the child's name).",
                    .nomi =
                        u"Make one worksheet for each child of a class list (one name a line, UTF-8 text), the name "
                        u"printed on the child's sheet and beside its answer; --worksheets is then not needed.",
                    .grande = u"Large print, for the youngest: the statement and the captions at 16 to 18 points, "
                              u"taller lines to write the name and the date on.",
                    .grigio = u"Draw the bars to count in two greys, for a black-and-white printer.",
                    .dialogo = u"Open the teacher's dialog for a class set of worksheets.",
                    .aiutoOpzioni = u"Displays help on commandline options.",
                    .aiutoQt = u"Displays help including Qt specific options.",
                },
        },
    .pagina =
        {
            .menu = u"Menu",
            .chiudi = u"Close",
            .ok = u"OK",
            .ruota = u"Turn the phone on its side.",
            .guasto = u"The program could not be loaded: one of its files arrived damaged or did not arrive. Check the "
                      u"connection and try again.",
            .riprova = u"Try again",
        },
    .senzaVoce = u"Reading aloud is not available: this device has no English voice.",
};

const TestiLingua testiSpagnolo{
    .avanti = u"AVANZA",
    .scriviNumero = u" escribe el número ",
    .livello = u" llano",
    .controlla = u"revisa",
    .titolo = u" En la ventana ",
    .riprova = u" nueva evidencia",
    .scegli = u"elige un número",
    .problemaN = u"problema n. ",
    .giusto = u"justo",
    .contaMeglio = u"cuentas mejor",
    .ciSono = u"En la ventana de visualizaciòn yo tengo",
    .inTutto = u"En todo yo tengo",
    .attenzione = nullptr,
    .errori = u"Errores ",
    .copio = u"Copio el texto",
    .altroProblema = u" Otro  problema",
    .staiLavorando = u" usted está trabajando de ",
    .istruzioniCopia = u"Copia el texto del problema: atención a las mayúsculas y a los espacios.",
    .mancano = u"carecen",
    .caratteri = u"caracteres",
    .osservaErrore = u" observa el error  N.",
    .stampa =
        {
            .senzaStampante = u"No hay impresora: la ficha se guardó en el archivo ",
            .nonRisponde = u"La impresora no responde: la ficha se guardó en el archivo ",
            .rifiutata = u"La impresora no acepta trabajos: la ficha se guardó en el archivo ",
            .interrotta = u"La impresora interrumpió el trabajo: la ficha se guardó en el archivo ",
            .ferma = u"La impresora se detuvo: la ficha se guardó en el archivo ",
            .inPausa = u"La impresora está en pausa: la ficha espera en su cola.",
            .inAttesa = u"La impresora «%1» no responde («%2»): la ficha espera en su cola y se imprimirá cuando la "
                        u"impresora responda.",
            .trattenuta = u"La impresora «%1» retiene la ficha en su cola («%2»): se imprimirá cuando se libere.",
            .bloccata = u"El sistema de impresión detuvo el trabajo para la impresora «%1» («%2»): la ficha se "
                        u"guardó en el archivo ",
            .nonSalvata = u"No se pudo guardar la ficha: ",
            .discoPieno = u"el disco está lleno.",
            .troppoGrande = u"el archivo supera el tamaño permitido.",
            .permessoNegato = u"no hay permiso para escribir en la carpeta.",
            .soloLettura = u"el disco es de solo lectura.",
            .nessunaCasa = u"no se encontró la carpeta personal.",
            .erroreDisco = u"el disco dio un error.",
            .nomeTroppoLungo = u"el nombre del archivo es demasiado largo.",
            .nonUnFile = u"no es un archivo en el que escribir.",
            .cartellaMancante = u"la carpeta no existe.",
            .fileProtetto = u"el archivo está protegido contra escritura.",
            .fallita = u"No se pudo imprimir la ficha ni guardarla en un archivo.",
            .senzaStampanteBreve = u"No hay impresora.",
            .nonRispondeBreve = u"La impresora no responde.",
            .rifiutataBreve = u"La impresora no acepta trabajos.",
            .interrottaBreve = u"La impresora interrumpió el trabajo.",
            .fermaBreve = u"La impresora se detuvo.",
            .bloccataBreve = u"El sistema de impresión detuvo el trabajo («%2»).",
            .lavoro = u"ficha",
        },
    .serie =
        {
            .soluzioni = u"Soluciones",
            .scheda = u"Ficha",
            .finestra = u"Fichas para la clase",
            .lingua = u"Idioma",
            .livello = u"Nivel",
            .quante = u"Número de fichas",
            .stampa = u"Imprimir",
            .salva = u"Guardar como PDF…",
            .annulla = u"Cancelar",
            .fatto = u"Las fichas se han guardado en el archivo ",
            .nome = u"Nombre",
            .data = u"Fecha",
            .nomeLingua = u"Español",
            .schede = u"fichas",
            .unaScheda = u"ficha",
            .seme = u"Semilla",
            .finoA = u"a",
            .foglio = u"Ficha para reimprimir",
            .tutte = u"todas",
            .carta = u"Papel",
            .cartaPdf = u"Papel del PDF guardado",
            .inCorso = u"Preparando las fichas…",
            .semeSbagliato = u"La semilla debe ser un número entero, de -9223372036854775808 a 9223372036854775807.",
            .file = u"Tarsola-fichas",
            .esiti =
                {
                    .senzaStampante = u"No hay impresora: las fichas se guardaron en el archivo ",
                    .nonRisponde = u"La impresora no responde: las fichas se guardaron en el archivo ",
                    .rifiutata = u"La impresora no acepta trabajos: las fichas se guardaron en el archivo ",
                    .interrotta = u"La impresora interrumpió el trabajo: las fichas se guardaron en el archivo ",
                    .ferma = u"La impresora se detuvo: las fichas se guardaron en el archivo ",
                    .inPausa = u"La impresora está en pausa: las fichas esperan en su cola.",
                    .inAttesa = u"La impresora «%1» no responde («%2»): las fichas esperan en su cola y se "
                                u"imprimirán cuando la impresora responda.",
                    .trattenuta = u"La impresora «%1» retiene las fichas en su cola («%2»): se imprimirán cuando se "
                                  u"liberen.",
                    .bloccata = u"El sistema de impresión detuvo el trabajo para la impresora «%1» («%2»): las "
                                u"fichas se guardaron en el archivo ",
                    .inviate = u"Las fichas se enviaron a la impresora.",
                    .nonSalvata = u"No se pudieron guardar las fichas: ",
                    .fallita = u"No se pudieron imprimir las fichas ni guardarlas en un archivo.",
                },
            .perInsegnante = u"Página del maestro: las soluciones",
            .soluzione = u"Solución",
            .elenco = u"Lista de la clase",
            .scegliElenco = u"Elegir…",
            .senzaElenco = u"ninguna: una línea para el nombre",
            .nomiNellElenco = u"%1 nombres",
            .grande = u"Letra grande",
            .grigio = u"Barras en gris (impresora en blanco y negro)",
            .elencoVuoto = u"La lista de la clase %1 está vacía.",
            .elencoSoloVuote = u"La lista de la clase %1 solo tiene líneas vacías.",
            .elencoTroppi = u"La lista de la clase %1 tiene %2 nombres: una serie tiene como máximo %3 fichas.",
            .elencoNonUtf8 =
                u"La lista de la clase %1 no es un texto UTF-8 (línea %2): guárdala como UTF-8 y vuelve a intentarlo.",
            .elencoNonUnNome = u"La línea %2 de la lista de la clase %1 no es un nombre.",
            .elencoTroppoGrande = u"El archivo %1 es demasiado grande para ser una lista de la clase.",
            .elencoIlleggibile = u"No se puede leer la lista de la clase %1.",
            .nomiTagliati = u"Estos nombres son demasiado largos para su línea y se imprimen cortados: %1",
            .nomiDoppi = u"Estos nombres están en la lista más de una vez, en varias fichas: %1",
            .salvaSuElenco = u"%1 es la lista de la clase: las fichas la reemplazarían. Elige otro archivo.",
            .indirizzoLingua = u"La dirección pide el idioma «%1», que esta página no tiene: los idiomas son %2.",
            .indirizzoLivello =
                u"La dirección pide el nivel «%1»: los niveles son 6, 8, 10, 12, 14 y 16, varios como 6,10 o 6-10.",
            .indirizzoQuante = u"La dirección pide «%1» fichas: una serie tiene de 1 a %2.",
            .indirizzoSeme = u"La dirección da la semilla «%1», que no es un número entero de %2 a %3.",
            .indirizzoFoglio = u"La dirección pide la ficha «%1», que no está en una serie de %2 fichas.",
            .indirizzoCarta = u"La dirección pide el papel «%1»: a4 o letter.",
            .indirizzoSiNo = u"La dirección da «%2» a %1: 1 para sí, 0 para no.",
            .indirizzoSconosciuto = u"La dirección da «%1», que esta página no usa.",
            .indirizzoDoppio = u"La dirección da %1 más de una vez.",
            .quanteSbagliate = u"El número de fichas va de 1 a %1.",
            .foglioSbagliato = u"La ficha que se vuelve a hacer va de 1 a %1.",
            .elencoDaSistemare =
                u"La lista de la clase fue rechazada: elige otra, o quítala para hacer fichas sin nombres.",
            .togliElenco = u"Quitar la lista",
            .correggiPrima = u"Antes de imprimir, corrige lo que se dice junto a los campos.",
        },
    .riga =
        {
            .uso = u"Uso:",
            .opzioni = u"[opciones]",
            .elenco = u"%1 --help las enumera.",
            .sconosciuta = u"opción desconocida '%1'",
            .senzaValore = u"falta el valor de '%1'",
            .argomento = u"argumento inesperado '%1'",
            .conSerie = u"--%1 va con --worksheets",
            .serieODialogo = u"--worksheets hace una serie sin ventana; --worksheets-dialog abre en cambio la ventana: "
                             u"indique solo uno de los dos",
            .ripetuta = u"--%1 se indica más de una vez",
            .opzioneComeValore = u"--%1 necesita un valor, no la opción '%2'",
            .quante = u"el número de fichas va de 1 a %1, no '%2'",
            .lingua = u"idioma desconocido '%1'",
            .livello = u"nivel desconocido '%1': los niveles son 6, 8, 10, 12, 14 y 16, varios como 6,10 o 6-10",
            .seme = u"la semilla debe ser un número entero de %1 a %2, no '%3'",
            .foglioSenzaSeme = u"--sheet vuelve a hacer una ficha de una serie: indique la --seed de la serie, impresa "
                               u"en su página de soluciones",
            .foglio = u"--sheet va de 1 a %1, no '%2'",
            .scrivere = u"no se puede escribir '%1': %2",
            .uscitaElenco = u"--output '%1' es la lista de la clase: las fichas la reemplazarían",
            .carta = u"papel desconocido '%1': a4 o letter",
            .cartaSenzaUscita = u"--paper va con --output: una impresora usa su propio papel",
            .nomiEQuante =
                u"--worksheets %1, y la lista de la clase tiene %2 nombres: la lista da una ficha a cada niño",
            .foglioSenzaNome = u"nadie se llama '%1' en la lista de la clase",
            .foglioDoppio = u"'%1' es el nombre de más de un niño de la lista de la clase (fichas %2): dar el número "
                            u"de la ficha",
            .piattaforma = u"el sistema gráfico \"%1\" no se puede usar; se pueden usar: %2",
            .display = u"no se puede abrir la pantalla \"%1\"",
            .nessunDisplay = u"no hay ninguna pantalla indicada (DISPLAY está vacío)",
            .comeAvviare = u"iniciarlo desde una sesión de escritorio, o sin pantalla con \"xvfb-run %1\"",
            .aiuto =
                {
                    .descrizione = u"Sumas y copia cuidadosa para niños pequeños.\nTambién se aceptan las opciones "
                                   u"propias de Qt (-platform, -display, -style, ...).",
                    .dimensioneOriginale = u"Dibuja el contenido de la ventana a su tamaño original (15 twips por "
                                           u"píxel) en lugar de tan grande como permite la pantalla.",
                    .leggiAdAltaVoce =
                        u"Lee el problema en voz alta, en el idioma de la interfaz, para un niño que todavía no sabe "
                        u"leer: todo el enunciado cuando el total es correcto y otra vez al hacer clic en él, y cada "
                        u"palabra de la copia en cuanto se escribe (con el servicio de voz del escritorio).",
                    .schede = u"Prepara N fichas para una clase, cada una con un problema distinto, y una página con "
                              u"las soluciones, sin ventana: impresas, o guardadas con --output.",
                    .lingua = u"El idioma de las fichas: it, fr, en o es (el del escritorio si no se da, el inglés si "
                              u"no es ninguno de estos).",
                    .livello = u"El nivel de las fichas: 6, 8, 10, 12, 14 o 16 (10 si no se da); varios para una clase "
                               u"mixta, como 6,10 o 6-10, con las fichas repartidas entre ellos.",
                    .uscita = u"Guarda las fichas en este archivo PDF en lugar de imprimirlas (una tubería o un "
                              u"dispositivo como /dev/stdout recibe los bytes tal como llegan).",
                    .carta = u"El papel del PDF guardado: a4 o letter (el de la configuración regional si no se da).",
                    .seme = u"Saca los problemas de las fichas de este número entero, para que la misma semilla dé la "
                            u"misma serie (la semilla de la serie se imprime en su página de soluciones).",
                    .foglio = u"Con la --seed de la serie: vuelve a hacer solo la ficha K de esa serie (K su número, o "
                              u"con --names el nombre del niño).",
                    .nomi = u"Prepara una ficha para cada niño de una lista de la clase (un nombre por línea, texto "
                            u"UTF-8), con el nombre impreso en su ficha y junto a su solución; entonces --worksheets "
                            u"no hace falta.",
                    .grande = u"Letra grande, para los más pequeños: el enunciado y los rótulos de 16 a 18 puntos, "
                              u"líneas más altas para escribir el nombre y la fecha.",
                    .grigio = u"Dibuja las barras para contar en dos grises, para una impresora en blanco y negro.",
                    .dialogo = u"Abre la ventana del maestro para una serie de fichas para la clase.",
                    .aiutoOpzioni = u"Muestra la ayuda sobre las opciones de la línea de órdenes.",
                    .aiutoQt = u"Muestra la ayuda incluidas las opciones de Qt.",
                },
        },
    .pagina =
        {
            .menu = u"Menú",
            .chiudi = u"Cerrar",
            .ok = u"Aceptar",
            .ruota = u"Gira el teléfono en horizontal.",
            .guasto = u"El programa no se ha podido cargar: uno de sus archivos llegó dañado o no llegó. Comprueba la "
                      u"conexión y vuelve a intentarlo.",
            .riprova = u"Reintentar",
        },
    .senzaVoce = u"La lectura en voz alta no está disponible: en este dispositivo falta una voz en español.",
};

// These names are for controls that show only a number, a word or a drawing. The bars need four
// forms: with 3 bars the count is followed by barre, 1 bar has a complete text of its own because
// the noun changes, an empty picture has nessunaBarra, and a covered one barreCoperte. Unlike
// problemaN, barre has no space at its edge, so the separator after the count has to come from the
// code that joins them. barra already contains its number and must not get a count before it.
const NomiAccessibili nomiItaliano{
    .primoNumero = u"primo numero",
    .secondoNumero = u"secondo numero",
    .totale = u"totale",
    .enunciato = u"problema",
    .copia = u"la tua copia",
    .primoOggetto = u"primo oggetto",
    .secondoOggetto = u"secondo oggetto",
    .primaQualita = u"prima qualità",
    .secondaQualita = u"seconda qualità",
    .oggettoTotale = u"oggetto del totale",
    .primaParte = u"prima parte",
    .secondaParte = u"seconda parte",
    .barre = u"barre",
    .barra = u"1 barra",
    .barreCoperte = u"barre coperte",
    .nessunaBarra = u"nessuna barra",
};
// The fields stand in the order in which NomiAccessibili declares them, as C++ demands of
// designated initialisers, so a new name goes to the same place in the struct and in all four
// tables. Each entry is a whole phrase and not an ordinal plus a noun, because the ordinal follows
// the noun's gender: "premier nombre" but "première qualité". The text for covered bars gives no
// count, so a screen reader tells that bars are there without saying how many the child should
// find.
const NomiAccessibili nomiFrancese{
    .primoNumero = u"premier nombre",
    .secondoNumero = u"deuxième nombre",
    .totale = u"total",
    .enunciato = u"problème",
    .copia = u"ta copie",
    .primoOggetto = u"premier objet",
    .secondoOggetto = u"deuxième objet",
    .primaQualita = u"première qualité",
    .secondaQualita = u"deuxième qualité",
    .oggettoTotale = u"objet du total",
    .primaParte = u"première partie",
    .secondaParte = u"deuxième partie",
    .barre = u"barres",
    .barra = u"1 barre",
    .barreCoperte = u"barres cachées",
    .nessunaBarra = u"aucune barre",
};
// Read with a count these give "3 bars", "1 bar" and "no bars"; the last two are complete as they
// stand. A Voce keeps only the pointer to its literal, which lives as long as the program, and
// makes a new string at each conversion, so the table owns no memory. Since the constructor is
// constexpr and its arguments are literals, the table is ready before any code runs, and the
// entries of lingue can refer to it from other source files without depending on the order of
// start-up.
const NomiAccessibili nomiInglese{
    .primoNumero = u"first number",
    .secondoNumero = u"second number",
    .totale = u"total",
    .enunciato = u"problem",
    .copia = u"your copy",
    .primoOggetto = u"first object",
    .secondoOggetto = u"second object",
    .primaQualita = u"first quality",
    .secondaQualita = u"second quality",
    .oggettoTotale = u"object of the total",
    .primaParte = u"first part",
    .secondaParte = u"second part",
    .barre = u"bars",
    .barra = u"1 bar",
    .barreCoperte = u"bars covered",
    .nessunaBarra = u"no bars",
};
// The ordinals again follow the noun, "primer número" but "primera cualidad", so a phrase is
// translated as a whole. The name of storia, "problema", and that of storia2, "tu copia", have to
// stay clearly different, since both boxes hold the same kind of text and the name is what tells
// the statement from the child's own writing. The tables are const, yet visible to other source
// files, because lingue.h declares them extern before they are defined here; without that
// declaration a const at namespace level would be private to this file and lingue could not be
// linked to it.
const NomiAccessibili nomiSpagnolo{
    .primoNumero = u"primer número",
    .secondoNumero = u"segundo número",
    .totale = u"total",
    .enunciato = u"problema",
    .copia = u"tu copia",
    .primoOggetto = u"primer objeto",
    .secondoOggetto = u"segundo objeto",
    .primaQualita = u"primera cualidad",
    .secondaQualita = u"segunda cualidad",
    .oggettoTotale = u"objeto del total",
    .primaParte = u"primera parte",
    .secondaParte = u"segunda parte",
    .barre = u"barras",
    .barra = u"1 barra",
    .barreCoperte = u"barras tapadas",
    .nessunaBarra = u"ninguna barra",
};

}  // namespace tarsola
