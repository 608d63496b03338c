// A key held down presses once: its repeats reach only the text boxes, where a held key
// types on as everywhere. So a held Enter on Print prints one page, on AHEAD starts one
// problem, and does not close the message box that the first press opened. The window
// system may not mark every repeat as one (a repeat that lands in another window looks
// new), so a key counts as held from its press to its release, wherever these land.
// Installed on the application, it sees every key of every window.
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <map>
#include <tuple>

namespace tarsola {

class FiltroTastiTenuti : public QObject {
public:
    // casella tells whether an object is one of the program's text boxes.
    explicit FiltroTastiTenuti(std::function<bool(QObject*)> casella) : casella_(std::move(casella)) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    std::function<bool(QObject*)> casella_;
    std::map<quint32, quint64> premuti_;  // keys down, with the time of their last press
    std::tuple<const QEvent*, quint64, quint32, QEvent::Type> ultimo_{};
    bool ultimoTenuto_ = false;
};

}  // namespace tarsola
