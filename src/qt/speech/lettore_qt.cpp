#include "lettore_qt.h"

#include "lingue.h"

#include <QLocale>
#include <QTextToSpeech>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace tarsola {

namespace {

// The service's voice for a language: its own country's first (it_IT, fr_FR, en_GB, es_ES),
// else any of that language.
std::optional<QLocale> localePer(const QTextToSpeech& voce, IdLingua lingua) {
    const Lingua& l = tarsola::lingua(lingua);
    const QLocale voluto(QString::fromLatin1(l.codice) + u'_' + QString::fromLatin1(l.regione));
    std::optional<QLocale> trovato;
    for (const QLocale& disponibile : voce.availableLocales()) {
        if (disponibile.language() != voluto.language()) continue;
        if (disponibile.territory() == voluto.territory()) return disponibile;
        if (!trovato) trovato = disponibile;
    }
    return trovato;
}

}  // namespace

void LettoreQt::avvia() {
    const std::lock_guard chiusa(serratura_);
    if (!filo_.joinable()) filo_ = std::thread([this] { lavora(); });
}

LettoreQt::~LettoreQt() {
    if (termina(attesaMassima)) return;
    // Only the program's own streams: the service's library holds its socket's stream, and
    // its thread is reading it.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

void LettoreQt::leggi(const std::u16string& testo, IdLingua lingua) { accoda({Richiesta::Tipo::Leggi, testo, lingua}); }

void LettoreQt::taci() { accoda({Richiesta::Tipo::Taci, {}, {}}); }

void LettoreQt::accoda(Richiesta r) {
    avvia();
    {
        const std::lock_guard chiusa(serratura_);
        coda_.push_back(std::move(r));
    }
    sveglia_.notify_one();
}

bool LettoreQt::termina(std::chrono::milliseconds limite) {
    {
        const std::lock_guard chiusa(serratura_);
        if (!filo_.joinable()) return true;
        coda_.push_back({Richiesta::Tipo::Fine, {}, {}});
    }
    sveglia_.notify_one();
    std::unique_lock chiusa(serratura_);
    if (!sveglia_.wait_for(chiusa, limite, [this] { return finito_; })) return false;
    chiusa.unlock();
    filo_.join();
    return true;
}

// Says it in its language (the service's own say stops what it was saying first), or tells
// that no voice speaks the language.
void LettoreQt::leggiOra(QTextToSpeech& voce, const Richiesta& r, std::optional<IdLingua>& impostata) {
    const std::optional<QLocale> locale = localePer(voce, r.lingua);
    if (!locale) {
        senzaVoce(r.lingua);
        return;
    }
    if (impostata != r.lingua) {
        voce.setLocale(*locale);
        impostata = r.lingua;
    }
    voce.say(QString::fromStdU16String(r.testo));
}

void LettoreQt::fatto() {
    {
        const std::lock_guard chiusa(serratura_);
        inCorso_ = false;
    }
    sveglia_.notify_all();
}

bool LettoreQt::libero() {
    const std::lock_guard chiusa(serratura_);
    return coda_.empty() && !inCorso_;
}

// From the thread: kept under the program's own lock, and the window's thread told through
// the toolkit's event loop to fetch it.
void LettoreQt::senzaVoce(IdLingua lingua) {
    {
        const std::lock_guard chiusa(serratura_);
        senzaVoce_.push_back(lingua);
    }
    QMetaObject::invokeMethod(this, "consegna", Qt::QueuedConnection);
}

void LettoreQt::consegna() {
    for (;;) {
        IdLingua lingua{};
        {
            const std::lock_guard chiusa(serratura_);
            if (senzaVoce_.empty()) return;
            lingua = senzaVoce_.front();
            senzaVoce_.pop_front();
        }
        if (alSenzaVoce) alSenzaVoce(lingua);
    }
}

void LettoreQt::lavora() {
    // Made here, and used only here: it lives on this thread, whatever the toolkit's own.
    auto voce = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
    std::optional<IdLingua> linguaImpostata;
    bool detto = false;  // something has been said since the last stop
    for (;;) {
        Richiesta r;
        {
            std::unique_lock chiusa(serratura_);
            sveglia_.wait(chiusa, [this] { return !coda_.empty(); });
            inCorso_ = true;
            // Only the latest request counts: each one replaces what the one before it said.
            r = std::move(coda_.back());
            const bool fine = std::any_of(coda_.begin(), coda_.end(),
                                          [](const Richiesta& q) { return q.tipo == Richiesta::Tipo::Fine; });
            coda_.clear();
            if (fine) r.tipo = Richiesta::Tipo::Fine;
        }
        if (r.tipo == Richiesta::Tipo::Fine) break;
        if (r.tipo == Richiesta::Tipo::Taci) {
            // The service's stop silences every program it speaks for, a screen reader too:
            // only when something of the program's own may still be under way.
            if (detto) voce->stop();
            detto = false;
        } else if (voce->state() == QTextToSpeech::Error) {
            senzaVoce(r.lingua);
        } else {
            leggiOra(*voce, r, linguaImpostata);
            detto = true;
        }
        fatto();
    }
    if (detto) voce->stop();
    voce.reset();
    {
        const std::lock_guard chiusa(serratura_);
        finito_ = true;
    }
    sveglia_.notify_all();
}

}  // namespace tarsola
