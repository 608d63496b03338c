// What the user is told about where a page went, in the language of the messages.
#include "esito_stampa.h"

#include "lingue.h"
#include "stampante.h"

#include <iterator>

namespace tarsola {

std::u16string testoEsitoStampa(const EsitoStampa& fine, const MessaggiStampa& m) {
    using T = EsitoStampa::Tipo;
    using P = EsitoStampa::Perche;
    using M = EsitoStampa::Motivo;
    switch (fine.tipo) {
        case T::Stampata:
        case T::InCorso: return {};
        case T::InPausa: return m.inPausa;
        case T::SalvataInPdf: {
            const Voce lunghi[] = {m.senzaStampante, m.nonRisponde, m.rifiutata, m.interrotta, m.ferma};
            static_assert(std::size(lunghi) == static_cast<std::size_t>(P::Ferma) + 1);
            return std::u16string(lunghi[static_cast<int>(fine.perche)]) + fine.file;
        }
        case T::NonSalvata: {
            const Voce motivi[] = {m.discoPieno,  m.troppoGrande, m.permessoNegato,  m.soloLettura,
                                   m.nessunaCasa, m.erroreDisco,  m.nomeTroppoLungo, m.nonUnFile};
            static_assert(std::size(motivi) == static_cast<std::size_t>(M::NonUnFile) + 1);
            std::u16string testo = std::u16string(m.nonSalvata) + std::u16string(motivi[static_cast<int>(fine.motivo)]);
            if (!fine.invece) return testo;
            // Both failures are said: why it was not printed, then why it was not saved.
            const Voce brevi[] = {m.senzaStampanteBreve, m.nonRispondeBreve, m.rifiutataBreve, m.interrottaBreve,
                                  m.fermaBreve};
            static_assert(std::size(brevi) == static_cast<std::size_t>(P::Ferma) + 1);
            return std::u16string(brevi[static_cast<int>(fine.perche)]) + u" " + testo;
        }
        case T::Fallita: return m.fallita;
    }
    return {};
}

}  // namespace tarsola
