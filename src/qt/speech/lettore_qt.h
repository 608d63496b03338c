// The desktop's reader: Qt TextToSpeech over speech-dispatcher, the desktop's speech service
// (the one screen readers use), with its espeak-ng voices. It runs on a thread of its own,
// so the window never waits for the service: connecting to it takes about a second, and a
// service that hangs would hold the window for ever. Requests go to that thread in order;
// one given while an earlier one waits is said in its place. A language with no voice is
// told back on the window's thread.
#pragma once

#include "lettore.h"

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class QTextToSpeech;

namespace tarsola {

class LettoreQt : public QObject, public Lettore {
    Q_OBJECT

public:
    // How long the thread is given to end once the reader goes: a service that answers
    // stops at once.
    static constexpr std::chrono::milliseconds attesaMassima{3000};

    // The speech service is reached off the window's thread once avvia is called (the
    // program calls it as soon as its window is up, so that the service is ready when the
    // first statement is read), or at the first request.
    LettoreQt() = default;
    void avvia();
    // Stops what is being said and waits for the thread, attesaMassima at most. A thread
    // still held inside a speech service that does not answer cannot be stopped, nor left
    // running while the program's libraries go: the program then ends at once, with status 0
    // (the reader is the last part of the program to go, after the window and the printer).
    ~LettoreQt() override;

    void leggi(const std::u16string& testo, IdLingua lingua) override;
    void taci() override;

    // Called on the window's thread when a language asked for has no voice here.
    std::function<void(IdLingua)> alSenzaVoce;
    // For tests: every request so far has been handed to the service; the thread ends
    // within the time given (true), or is still inside the service.
    bool libero();
    bool termina(std::chrono::milliseconds limite);

    // Runs on the window's thread what the thread has handed over.
    Q_INVOKABLE void consegna();

private:
    struct Richiesta {
        enum class Tipo { Leggi, Taci, Fine } tipo = Tipo::Taci;
        std::u16string testo;
        IdLingua lingua{};
    };
    void lavora();
    void leggiOra(QTextToSpeech& voce, const Richiesta& r, std::optional<IdLingua>& impostata);
    void fatto();
    void senzaVoce(IdLingua lingua);  // from the thread: told on the window's
    void accoda(Richiesta r);

    std::mutex serratura_;
    std::condition_variable sveglia_;
    std::deque<Richiesta> coda_;
    std::deque<IdLingua> senzaVoce_;  // handed over to the window's thread, under the lock
    bool inCorso_ = false;            // a request is being handed to the service
    bool finito_ = false;             // the thread has left the service and is ending
    std::thread filo_;
};

}  // namespace tarsola
