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
            const Voce& testo = fine.perche == P::NonRisponde ? m.nonRisponde
                                : fine.perche == P::Rifiutata ? m.rifiutata
                                                              : m.senzaStampante;
            return std::u16string(testo) + fine.file;
        }
        case T::NonSalvata: {
            const Voce motivi[] = {m.discoPieno,  m.troppoGrande, m.permessoNegato,
                                   m.soloLettura, m.nessunaCasa,  m.erroreDisco};
            static_assert(std::size(motivi) == static_cast<std::size_t>(M::ErroreDisco) + 1);
            std::u16string testo = std::u16string(m.nonSalvata) + std::u16string(motivi[static_cast<int>(fine.motivo)]);
            if (!fine.invece) return testo;
            // Both failures are said: why it was not printed, then why it was not saved.
            const Voce& perche = fine.perche == P::NonRisponde ? m.nonRispondeBreve
                                 : fine.perche == P::Rifiutata ? m.rifiutataBreve
                                                               : m.senzaStampanteBreve;
            return std::u16string(perche) + u" " + testo;
        }
        case T::Fallita: return m.fallita;
    }
    return {};
}

}  // namespace tarsola
