#include "cups_lavoro.h"

#include "cups_carta.h"
#include "cups_libreria.h"
#include "pagina_pdf.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace tarsola {

namespace {

// How often a wait on the print system stops to see whether the window has given up.
constexpr double sguardoSecondi = 0.2;

long long adesso() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr long long ns(int ms) { return ms * 1000000LL; }

// The wait goes on until the window gives up, or, while a job sent is followed, until
// following it is over or the print system has been asked for too long.
int continua(http_t*, void* dati) {
    const auto* c = static_cast<const ControlloLavoro*>(dati);
    if (c->annullato) return 0;
    const long long fino = c->seguitoFino;
    if (fino == 0) return 1;
    const long long ora = adesso();
    return c->basta || ora > fino || ora > c->rispostaFino ? 0 : 1;
}

// A connection of this thread's own to the print system the user's settings name. With a
// control it stops waiting as soon as the window gives up; without one, once the print
// system has been silent for 2 seconds.
Connessione connetti(ControlloLavoro* controllo) {
    const Cups& c = cups();
    http_t* http = c.connect(c.server(), c.port(), nullptr, AF_UNSPEC, c.encryption(), 1, silenzioMassimoMs, nullptr);
    if (http && controllo) c.setTimeout(http, sguardoSecondi, continua, controllo);
    else if (http) c.setTimeout(http, 2.0, nullptr, nullptr);
    return Connessione(http, [](http_t* h) {
        if (h) cups().close(h);
    });
}

Risposta chiedi(http_t* http, ipp_t* richiesta, const char* risorsa) {
    return Risposta(cups().doRequest(http, richiesta, risorsa), [](ipp_t* r) {
        if (r) cups().del(r);
    });
}

// Every value of a keyword attribute, joined with commas.
std::string parole(ipp_t* risposta, const char* nome) {
    const Cups& c = cups();
    ipp_attribute_t* a = risposta ? c.findAttribute(risposta, nome, IPP_TAG_KEYWORD) : nullptr;
    std::string tutte;
    for (int i = 0; a && i < c.getCount(a); ++i) {
        const char* v = c.getString(a, i, nullptr);
        if (!v) continue;
        if (!tutte.empty()) tutte += ',';
        tutte += v;
    }
    return tutte == "none" ? std::string() : tutte;
}

// The job as the print system tells it.
struct StatoLavoro {
    enum class Come { Nessuna, Sconosciuto, Detto };
    Come come = Come::Nessuna;  // no answer; the job unknown to it; told (its state 0 where it would not say)
    int stato = 0;
    bool avviato = false;  // it ever started printing
    std::string motivi;    // job-state-reasons
    std::string messaggio;
};

StatoLavoro statoLavoro(http_t* http, int lavoro) {
    const Cups& c = cups();
    ipp_t* richiesta = c.newRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(lavoro);
    c.addString(richiesta, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    c.addString(richiesta, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, c.user());
    const Risposta risposta = chiedi(http, richiesta, "/jobs/");
    StatoLavoro s;
    if (!risposta) return s;
    if (c.lastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        s.come = StatoLavoro::Come::Sconosciuto;
        return s;
    }
    s.come = StatoLavoro::Come::Detto;
    if (ipp_attribute_t* a = c.findAttribute(risposta.get(), "job-state", IPP_TAG_ENUM)) s.stato = c.getInteger(a, 0);
    // A job that never started has no time of processing (an out-of-band "no value").
    if (ipp_attribute_t* a = c.findAttribute(risposta.get(), "time-at-processing", IPP_TAG_INTEGER))
        s.avviato = c.getInteger(a, 0) > 0;
    s.motivi = parole(risposta.get(), "job-state-reasons");
    s.messaggio = testoAttributo(risposta.get(), "job-printer-state-message");
    return s;
}

// The printer as the print system tells it: its state (0 when it does not answer), why, and
// its message.
struct StatoStampante {
    int stato = 0;
    std::string motivi;
    std::string messaggio;
};

StatoStampante statoStampante(http_t* http, const cups_dest_t* dest) {
    const Cups& c = cups();
    ipp_t* richiesta = c.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const std::string uri = std::string("ipp://localhost/printers/") + dest->name;
    c.addString(richiesta, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    const char* chiesti[] = {"printer-state", "printer-state-reasons", "printer-state-message"};
    c.addStrings(richiesta, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, chiesti);
    const Risposta risposta = chiedi(http, richiesta, "/");
    StatoStampante s;
    if (!risposta) return s;
    if (ipp_attribute_t* a = c.findAttribute(risposta.get(), "printer-state", IPP_TAG_ENUM))
        s.stato = c.getInteger(a, 0);
    s.motivi = parole(risposta.get(), "printer-state-reasons");
    s.messaggio = testoAttributo(risposta.get(), "printer-state-message");
    return s;
}

// What the print system says when its backends cannot reach the device, in English as they
// write it.
constexpr std::array<std::string_view, 11> messaggiSenzaRisposta{
    "The printer may not exist or is unavailable at this time.",
    "The printer is unreachable at this time.",
    "The printer is not responding.",
    "The printer is not connected.",
    "The printer is offline.",
    "The printer is in use.",
    "Unable to connect to host.",
    "Unable to locate printer.",
    "Waiting for printer to become available.",
    "Connecting to printer.",
    "Printer is currently off-line.",
};

// Whether a message is the print system's own translation of one of these, in any of the
// languages it has a catalogue for ("it", "pt_BR"): a queue's message is written in the
// language of the job its backend was sending, and on a shared queue that may be another
// user's, not this program's.
bool traduzioneSenzaRisposta(std::string_view detto) {
    const char* dati = std::getenv("CUPS_DATADIR");
    const QDir base(QString::fromLocal8Bit(dati && *dati ? dati : "/usr/share/cups") + QStringLiteral("/locale"));
    for (const QString& nome : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QFile f(base.filePath(nome + QStringLiteral("/cups_") + nome + QStringLiteral(".po")));
        if (!f.open(QIODevice::ReadOnly)) continue;
        // A catalogue's entries are a msgid and a msgstr, each a quoted text that may go on
        // over several quoted lines.
        std::string id, str, *corrente = nullptr;
        const auto trovata = [&] {
            return !str.empty() && str == detto &&
                   std::find(messaggiSenzaRisposta.begin(), messaggiSenzaRisposta.end(), id) !=
                       messaggiSenzaRisposta.end();
        };
        const auto citato = [](const QByteArray& r) {
            std::string t;
            const qsizetype da = r.indexOf('"'), a = r.lastIndexOf('"');
            for (qsizetype i = da + 1; da >= 0 && i < a; ++i) {
                if (r[i] == '\\' && i + 1 < a) ++i;
                t += r[i];
            }
            return t;
        };
        while (!f.atEnd()) {
            const QByteArray riga = f.readLine().trimmed();
            if (riga.startsWith("msgid ")) {
                if (trovata()) return true;
                id = citato(riga), str.clear(), corrente = &id;
            } else if (riga.startsWith("msgstr ")) {
                str = citato(riga), corrente = &str;
            } else if (riga.startsWith('"') && corrente) {
                *corrente += citato(riga);
            }
        }
        if (trovata()) return true;
    }
    return false;
}

}  // namespace

bool stampanteNonRisponde(const std::string& motivi, const std::string& messaggio) {
    for (std::size_t i = 0; i < motivi.size();) {
        const std::size_t fine = std::min(motivi.find(',', i), motivi.size());
        std::string_view m(motivi.data() + i, fine - i);
        for (const std::string_view livello : {"-report", "-warning", "-error"})
            if (m.ends_with(livello)) m.remove_suffix(livello.size());
        // An error of the printer's own keeps it from printing as surely as its absence.
        const bool errore = std::string_view(motivi.data() + i, fine - i).ends_with("-error");
        if (errore || m == "connecting-to-device" || m == "timed-out" || m == "shutdown" ||
            m.find("offline") != std::string_view::npos)
            return true;
        i = fine + 1;
    }
    const auto spazio = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::string_view detto(messaggio);
    while (!detto.empty() && spazio(detto.front())) detto.remove_prefix(1);
    while (!detto.empty() && spazio(detto.back())) detto.remove_suffix(1);
    if (detto.empty()) return false;
    for (const std::string_view m : messaggiSenzaRisposta)
        if (detto == m) return true;
    return traduzioneSenzaRisposta(detto);
}

EsitoCups stampaSullaPredefinita(const LavoroCups& lavoro, ControlloLavoro& controllo) {
    EsitoCups esito;
    const auto fine = [&](RispostaCups r) {
        esito.risposta = controllo.annullato ? RispostaCups::Annullata : r;
        return esito;
    };
    if (!cups().pronta) return fine(RispostaCups::NessunaStampante);
    Connessione http = connetti(&controllo);
    if (!http) return fine(RispostaCups::NessunaStampante);
    Destinazione dest = destinazione(http.get(), nullptr, nullptr);
    if (!dest) return fine(RispostaCups::NessunaStampante);
    esito.coda = dest->name ? dest->name : "";
    std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> info(cups().copyDestInfo(http.get(), dest.get()),
                                                                [](cups_dinfo_t* i) {
                                                                    if (i) cups().freeDestInfo(i);
                                                                });
    if (controllo.annullato) return fine(RispostaCups::Annullata);
    const QByteArray pdf = disegnaPdf(lavoro.disegna, cartaDellaStampante(http.get(), dest.get(), info.get()));
    if (controllo.annullato) return fine(RispostaCups::Annullata);

    int numero = 0;
    // One side of the paper a page, whatever the queue's default: a worksheet is written
    // on, and a class set's sheets are handed out one each.
    char nomeLati[] = "sides", unLato[] = "one-sided";
    cups_option_t lati{nomeLati, unLato};
    const char* titolo = lavoro.titolo.c_str();
    if (cups().createDestJob(http.get(), dest.get(), info.get(), &numero, titolo, 1, &lati) != IPP_STATUS_OK ||
        numero <= 0)
        return fine(RispostaCups::Rifiutata);
    // A job given up is cancelled over a connection that still waits: the one above may
    // have stopped waiting because the window gave up.
    auto rinuncia = [&](RispostaCups r) {
        if (Connessione altra = connetti(nullptr)) cups().cancelDestJob(altra.get(), dest.get(), numero);
        return fine(r);
    };
    if (controllo.annullato) return rinuncia(RispostaCups::Annullata);
    if (cups().startDestDocument(http.get(), dest.get(), info.get(), numero, titolo, CUPS_FORMAT_PDF, 0, nullptr, 1) !=
        HTTP_STATUS_CONTINUE)
        return rinuncia(RispostaCups::Rifiutata);
    if (cups().writeRequestData(http.get(), pdf.constData(), static_cast<std::size_t>(pdf.size())) !=
        HTTP_STATUS_CONTINUE) {
        cups().finishDestDocument(http.get(), dest.get(), info.get());
        return rinuncia(RispostaCups::Rifiutata);
    }
    if (cups().finishDestDocument(http.get(), dest.get(), info.get()) != IPP_STATUS_OK)
        return rinuncia(RispostaCups::Rifiutata);
    if (controllo.annullato) return rinuncia(RispostaCups::Annullata);
    controllo.inviato = true;
    if (lavoro.inviato) lavoro.inviato();

    // The job is followed until the print system says it is printed, or what else became of it.
    controllo.seguitoFino = adesso() + ns(seguitoMassimoMs);
    auto pausa = std::chrono::milliseconds(50);
    long long silenzioDa = 0;
    bool silenzio = false;  // the print system has not answered at some moment since the job went
    StatoLavoro l;
    while (!controllo.basta && !controllo.annullato && adesso() < controllo.seguitoFino) {
        const long long chiesto = adesso();
        controllo.rispostaFino = chiesto + ns(silenzioMassimoMs);
        const StatoLavoro ora = statoLavoro(http.get(), numero);
        if (ora.come == StatoLavoro::Come::Nessuna) {
            // A print system that stops answering cannot be trusted with the page.
            silenzio = true;
            if (silenzioDa == 0) silenzioDa = chiesto;
            if (adesso() - silenzioDa >= ns(silenzioMassimoMs)) return fine(RispostaCups::NonRisponde);
        } else if (ora.come == StatoLavoro::Come::Sconosciuto) {
            // A job it no longer knows went its way, printed and forgotten, unless the print
            // system went away meanwhile and came back without it.
            return fine(silenzio ? RispostaCups::NonRisponde : RispostaCups::Accettata);
        } else {
            l = ora;
            silenzioDa = 0;
            esito.messaggio = !l.messaggio.empty() ? l.messaggio : l.motivi;
            switch (l.stato) {
                case IPP_JSTATE_COMPLETED:
                    // Completed with errors is not printed: the print system gave up on it.
                    if (l.motivi.find("job-completed-with-errors") != std::string::npos)
                        return fine(RispostaCups::Bloccata);
                    return fine(RispostaCups::Accettata);
                case IPP_JSTATE_ABORTED:
                case IPP_JSTATE_CANCELED: return fine(RispostaCups::Interrotta);
                case IPP_JSTATE_PENDING:
                case IPP_JSTATE_HELD:
                case IPP_JSTATE_STOPPED: {
                    // A stopped printer: one paused by someone keeps the job until it is let go;
                    // one that stopped while printing this job (its backend failed, and the
                    // scheduler stops such a printer) keeps it for nothing. A job the print
                    // system stopped on a printer that goes on (a filter failed) waits for nothing
                    // too.
                    const StatoStampante s = statoStampante(http.get(), dest.get());
                    if (s.stato == IPP_PSTATE_STOPPED)
                        return l.avviato ? rinuncia(RispostaCups::Ferma) : fine(RispostaCups::InPausa);
                    if (l.stato == IPP_JSTATE_STOPPED && s.stato != 0) return rinuncia(RispostaCups::Bloccata);
                    break;
                }
                default: break;
            }
        }
        std::this_thread::sleep_for(pausa);
        pausa = std::min(pausa * 2, std::chrono::milliseconds(400));
    }
    if (controllo.annullato || controllo.basta) return fine(RispostaCups::Annullata);
    // Following it is over and the job has not ended: held in its queue, waiting for a printer
    // that does not answer, or still printing or waiting its turn. The print system is asked
    // once more what the printer says.
    controllo.seguitoFino = controllo.rispostaFino = adesso() + ns(silenzioMassimoMs);
    if (l.stato == IPP_JSTATE_HELD) {
        if (esito.messaggio.empty()) esito.messaggio = l.motivi;
        return fine(RispostaCups::Trattenuta);
    }
    const StatoStampante s = statoStampante(http.get(), dest.get());
    const std::string detto = !s.messaggio.empty() ? s.messaggio : l.messaggio;
    if (stampanteNonRisponde(s.motivi, detto)) {
        esito.messaggio = !detto.empty() ? detto : s.motivi;
        return fine(RispostaCups::InAttesa);
    }
    return fine(RispostaCups::Accettata);
}

}  // namespace tarsola
