// What the user is told about where a page went, in the language of the messages.
#include "esito_stampa.h"

#include "elenco_nomi.h"
#include "lingue.h"
#include "stampante.h"

#include <iterator>

namespace tarsola {

std::u16string testoMotivo(EsitoStampa::Motivo motivo, const MessaggiStampa& m) {
    const Voce motivi[] = {m.discoPieno,  m.troppoGrande,    m.permessoNegato, m.soloLettura,      m.nessunaCasa,
                           m.erroreDisco, m.nomeTroppoLungo, m.nonUnFile,      m.cartellaMancante, m.fileProtetto};
    static_assert(std::size(motivi) == static_cast<std::size_t>(EsitoStampa::Motivo::FileProtetto) + 1);
    return motivi[static_cast<int>(motivo)];
}

std::u16string testoEsitoStampa(const EsitoStampa& fine, const MessaggiStampa& m) {
    using T = EsitoStampa::Tipo;
    using P = EsitoStampa::Perche;
    // The queue's name and the print system's own words, where the message names them.
    const auto detto = [&](const Voce& v) { return sostituisci(v, {fine.coda, fine.messaggio}); };
    switch (fine.tipo) {
        case T::Stampata:
        case T::InCorso: return {};
        case T::InPausa: return m.inPausa;
        case T::InAttesa: return detto(m.inAttesa);
        case T::Trattenuta: return detto(m.trattenuta);
        case T::SalvataInPdf: {
            const Voce lunghi[] = {m.senzaStampante, m.nonRisponde, m.rifiutata, m.interrotta, m.ferma, m.bloccata};
            static_assert(std::size(lunghi) == static_cast<std::size_t>(P::Bloccata) + 1);
            return detto(lunghi[static_cast<int>(fine.perche)]) + fine.file;
        }
        case T::NonSalvata: {
            std::u16string testo = std::u16string(m.nonSalvata) + testoMotivo(fine.motivo, m);
            if (!fine.invece) return testo;
            // Both failures are said: why it was not printed, then why it was not saved.
            const Voce brevi[] = {m.senzaStampanteBreve, m.nonRispondeBreve, m.rifiutataBreve,
                                  m.interrottaBreve,     m.fermaBreve,       m.bloccataBreve};
            static_assert(std::size(brevi) == static_cast<std::size_t>(P::Bloccata) + 1);
            return detto(brevi[static_cast<int>(fine.perche)]) + u" " + testo;
        }
        case T::Fallita: return m.fallita;
    }
    return {};
}

}  // namespace tarsola
