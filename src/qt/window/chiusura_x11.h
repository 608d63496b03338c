// The window manager's close of a window that a modal message box blocks. Qt drops that
// request before any event filter sees it; on X11 it is read here, from the window
// system's own events, and handed on.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <cstdint>
#include <functional>

namespace tarsola {

class ChiusuraX11 : public QAbstractNativeEventFilter {
public:
    // Calls chiusa with the native id of each window the window manager asks to close.
    // Does nothing outside X11.
    explicit ChiusuraX11(std::function<void(WId)> chiusa);
    ~ChiusuraX11() override;

    bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr* risultato) override;

private:
    std::function<void(WId)> chiusa_;
    std::uint32_t wmProtocols_ = 0, wmDeleteWindow_ = 0;
};

// Whether a window manager runs, so that a full-screen window with a title bar is a
// maximised one: on X11, one has said so on the root window (_NET_SUPPORTING_WM_CHECK);
// a window system of another kind always has one, but for the offscreen and minimal ones.
bool gestoreDiFinestre();

}  // namespace tarsola
