/*
 * Turns a request for a set into a drawing function, then sends that drawing to the printer or
 * into a PDF. Both ways out end in a Riferito, and whatever goes wrong passes through riferitoDi,
 * so the line, the tone and the exit status are chosen together. The functions keep no state
 * between calls: the seed and the request travel in SerieDaFare, and the caller checks the names
 * before it draws.
 */
#include "serie_qt.h"

#include "conversioni_qt.h"
#include "elenco_nomi.h"
#include "esito_stampa.h"
#include "pagina_pdf.h"
#include "salva_pdf.h"
#include "stampante_qt.h"

#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <random>

namespace tarsola {

namespace {

// A set that went to a file instead of the printer, or still waits in a queue, is a warning:
// it still has to be printed.
Riferito riferitoDi(const EsitoStampa& e, const TestiLingua& messaggi) {
    // Starts as a failure, so NonSalvata and Fallita leave the switch unchanged with status 1.
    Riferito r{qtesto(testoEsitoStampa(e, esitiSerie(messaggi))), TonoSerie::Errore, uscita::fallita};
    switch (e.tipo) {
        case EsitoStampa::Tipo::Stampata:
        case EsitoStampa::Tipo::InCorso: r.tono = TonoSerie::Bene, r.uscita = uscita::fatta; break;
        case EsitoStampa::Tipo::InPausa:
        case EsitoStampa::Tipo::InAttesa:
        case EsitoStampa::Tipo::Trattenuta: r.tono = TonoSerie::Avviso, r.uscita = uscita::inCoda; break;
        case EsitoStampa::Tipo::SalvataInPdf: r.tono = TonoSerie::Avviso, r.uscita = uscita::inPdf; break;
        case EsitoStampa::Tipo::NonSalvata:
        case EsitoStampa::Tipo::Fallita: break;
    }
    return r;
}

}  // namespace

Disegno SerieDaFare::disegno() const {
    // The date is taken here, once, so all the sheets drawn from the returned function bear the
    // same day.
    const QDate oggi = QDate::currentDate();
    return disegnoSerie(richiesta, seme, {oggi.year(), oggi.month(), oggi.day()}, solo);
}

std::string SerieDaFare::titolo(const TestiLingua& messaggi) const {
    const MessaggiSerie& t = messaggi.serie;
    // With solo 3 of 20 the sheet part ends in "3 / 20"; without solo it is the count and the
    // singular or plural word.
    const QString foglio =
        solo
            ? QStringLiteral("%1 %2 / %3").arg(qtesto(t.scheda)).arg(*solo).arg(richiesta.quante)
            : QStringLiteral("%1 %2").arg(richiesta.quante).arg(qtesto(richiesta.quante == 1 ? t.unaScheda : t.schede));
    return QStringLiteral("Tarsola addizione: %1 (%2, %3 %4)")
        .arg(qtesto(t.finestra), foglio, qtesto(t.seme))
        .arg(seme)
        .toStdString();
}

std::int64_t semeNuovo() {
    std::random_device caso;
    return std::uniform_int_distribution<std::int64_t>(1, 999999)(caso);
}

ElencoLetto leggiFileNomi(const QString& file, const MessaggiSerie& testi) {
    QFile f(file);
    const std::u16string nome = file.toStdU16String();
    if (QFileInfo(file).isDir() || !f.open(QIODevice::ReadOnly))
        return {{}, qtesto(sostituisci(testi.elencoIlleggibile, {nome}))};
    // One byte more than a list may hold tells a file too large.
    const QByteArray byte = f.read(static_cast<qint64>(elencoMassimoByte) + 1);
    // The view borrows the bytes of the array, which must outlive this call.
    const ElencoNomi e = leggiElencoNomi(std::string_view(byte.constData(), static_cast<std::size_t>(byte.size())));
    return {e.nomi, qtesto(messaggioElenco(e, nome, testi))};
}

QString nomiTagliatiDetti(const RichiestaSerie& richiesta, const MessaggiSerie& testi) {
    // An empty list returns before a page is built just to measure with.
    if (richiesta.nomi.empty()) return {};
    PaginaPdf misura(paginaA4());
    return qtesto(messaggioNomiTagliati(misura, richiesta, testi));
}

QString nomiDoppiDetti(const RichiestaSerie& richiesta, const MessaggiSerie& testi) {
    return qtesto(messaggioNomiDoppi(richiesta.nomi, testi));
}

Riferito stampaSerie(const Disegno& disegno, const std::string& titolo, const TestiLingua& messaggi) {
    StampanteQt stampante;
    stampante.nomePdf = qtesto(std::u16string(messaggi.serie.file));
    stampante.titolo = [titolo] { return titolo; };
    QEventLoop ciclo;
    EsitoStampa esito = EsitoStampa::di(EsitoStampa::Tipo::InCorso);
    // Quitting a loop that is not yet running does nothing, so this must be called after
    // stampaPagina has returned InCorso.
    stampante.alTermine = [&](const EsitoStampa& e) {
        esito = e;
        ciclo.quit();
    };
    const EsitoStampa subito = stampante.stampaPagina(disegno);
    // Any other outcome is already final, and waiting for alTermine could then last for ever.
    if (subito.tipo == EsitoStampa::Tipo::InCorso) ciclo.exec();
    else esito = subito;
    return riferitoDi(esito, messaggi);
}

Riferito salvaSerie(const Disegno& disegno, const QString& file, const QPageLayout& carta,
                    const TestiLingua& messaggi) {
    const PdfSalvato salvato = salvaPdfIn(disegnaPdf(disegno, carta), file);
    // The status is left to Riferito's default, fatta.
    if (!salvato.errore) return {qtesto(std::u16string(messaggi.serie.fatto)) + salvato.file, TonoSerie::Bene};
    EsitoStampa e = EsitoStampa::di(EsitoStampa::Tipo::NonSalvata);
    // The reason must be set before riferitoDi, which builds the line from it.
    e.motivo = *salvato.errore;
    return riferitoDi(e, messaggi);
}

}  // namespace tarsola
