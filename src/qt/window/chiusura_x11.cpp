/*
 * Asks the X server, over the connection Qt already holds, whether a window manager runs, and
 * picks out its requests to close a window. Both jobs first look up atoms by name. The close
 * filter is installed only when both of its atoms are known, and it only watches: each event still
 * goes on to Qt.
 */
#include "chiusura_x11.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace tarsola {

namespace {

// Waits for the server's answer. The 0 after the connection lets the server create a name it
// lacks, so a result of 0 means that the request failed.
std::uint32_t atomo(xcb_connection_t* c, const char* nome) {
    const auto richiesta = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> risposta(
        xcb_intern_atom_reply(c, richiesta, nullptr), &std::free);
    return risposta ? risposta->atom : 0;
}

// The program's own connection to the X server, or null outside X11.
xcb_connection_t* connessioneX11() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

bool gestoreDiFinestre() {
    const QString piattaforma = QGuiApplication::platformName();
    if (piattaforma == QStringLiteral("offscreen") || piattaforma == QStringLiteral("minimal")) return false;
    xcb_connection_t* c = connessioneX11();
    if (!c) return true;
    const std::uint32_t controllo = atomo(c, "_NET_SUPPORTING_WM_CHECK");
    if (!controllo) return false;
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // A window id takes 32 bits, so 4 bytes of value mean the property is set; without it the
    // length is 0.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> risposta(
        xcb_get_property_reply(c, xcb_get_property(c, 0, radice, controllo, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    return risposta && xcb_get_property_value_length(risposta.get()) >= 4;
}

ChiusuraX11::ChiusuraX11(std::function<void(WId)> chiusa) : chiusa_(std::move(chiusa)) {
    xcb_connection_t* c = connessioneX11();
    if (!c) return;
    wmProtocols_ = atomo(c, "WM_PROTOCOLS");
    wmDeleteWindow_ = atomo(c, "WM_DELETE_WINDOW");
    if (wmProtocols_ && wmDeleteWindow_) qGuiApp->installNativeEventFilter(this);
}

ChiusuraX11::~ChiusuraX11() {
    // The application object may already be gone when this runs.
    if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
}

bool ChiusuraX11::nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*) {
    if (tipo != "xcb_generic_event_t") return false;
    const auto* evento = static_cast<const xcb_generic_event_t*>(messaggio);
    // The top bit marks an event that a client sent, as a window manager does; without the mask
    // such messages would not match.
    if ((evento->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* cm = reinterpret_cast<const xcb_client_message_event_t*>(evento);
    if (cm->format == 32 && cm->type == wmProtocols_ && cm->data.data32[0] == wmDeleteWindow_) chiusa_(cm->window);
    return false;  // Qt goes on with the event as it would
}

}  // namespace tarsola
