#include "tasti_tenuti.h"

#include <QKeyEvent>

namespace tarsola {

bool FiltroTastiTenuti::eventFilter(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease && tipo != QEvent::ShortcutOverride) return false;
    auto* e = static_cast<QKeyEvent*>(evento);
    // A key is its place on the keyboard: Shift+; gives "." when pressed, ";" when released.
    const quint32 tasto = e->nativeScanCode() ? e->nativeScanCode() : static_cast<quint32>(e->key());
    if (tipo == QEvent::KeyRelease) {
        // A release counts wherever it lands, on a widget or on a window.
        if (!e->isAutoRepeat()) premuti_.erase(tasto);
        return false;
    }
    // Widgets decide; the window that hands a key on to its widget does not.
    if (!oggetto->isWidgetType()) return false;
    // A press that a widget passes on to its parent comes here again: same event, same
    // answer. (The address alone is no identity: the next press may be built where this was.)
    const auto identita = std::tuple(static_cast<const QEvent*>(evento), e->timestamp(), tasto, tipo);
    if (identita != ultimo_) {
        ultimo_ = identita;
        // Held: marked as a repeat, or pressed again with no release in between. A release
        // lost elsewhere does not hold a key for ever: repeats come many times a second.
        const auto prima = premuti_.find(tasto);
        ultimoTenuto_ = e->isAutoRepeat() || (prima != premuti_.end() && e->timestamp() - prima->second < 1000);
        if (tipo == QEvent::KeyPress) premuti_[tasto] = e->timestamp();
    }
    return ultimoTenuto_ && !casella_(oggetto);
}

}  // namespace tarsola
