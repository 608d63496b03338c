// Times a program's start to what the screen shows: it starts the program, and watches the
// X server's root window for the program's window being mapped and for every change of the
// screen's pixels (the DAMAGE extension). The first complete frame is the last change
// before the screen has stayed still for QUIET milliseconds. It then reads the program's
// peak resident memory and ends it. Prints, in milliseconds from the exec and kilobytes:
//   map=M first=F frame=S peak_kb=K
//   tarsola-bench-fotogramma QUIET_MS PROGRAM [ARGUMENT...]
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Orologio = std::chrono::steady_clock;

double ms(Orologio::time_point da, Orologio::time_point a) {
    return std::chrono::duration<double, std::milli>(a - da).count();
}

long piccoKb(pid_t pid) {
    std::ifstream stato("/proc/" + std::to_string(pid) + "/status");
    std::string riga;
    while (std::getline(stato, riga))
        if (riga.rfind("VmHWM:", 0) == 0) return std::strtol(riga.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tarsola-bench-fotogramma QUIET_MS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const int quiete = std::atoi(argv[1]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* danni = xcb_get_extension_data(x, &xcb_damage_id);
    if (!danni || !danni->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t eventi = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, radice, XCB_CW_EVENT_MASK, &eventi);
    const xcb_damage_damage_t danno = xcb_generate_id(x);
    // Every change, rectangle by rectangle: the damage never has to be acknowledged.
    xcb_damage_create(x, danno, radice, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const Orologio::time_point inizio = Orologio::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int nulla = open("/dev/null", O_WRONLY);
        dup2(nulla, STDOUT_FILENO);
        dup2(nulla, STDERR_FILENO);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mappa = -1, primo = -1, ultimo = -1;
    const double limite = 20000;  // a program that never settles is given up on
    while (true) {
        const double ora = ms(inizio, Orologio::now());
        if (ora > limite) break;
        if (ultimo >= 0 && ora - ultimo >= quiete) break;
        pollfd attesa{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&attesa, 1, 5);
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> evento(e, &std::free);
            const double quando = ms(inizio, Orologio::now());
            const uint8_t tipo = e->response_type & 0x7f;
            if (tipo == XCB_MAP_NOTIFY && mappa < 0) mappa = quando;
            else if (tipo == danni->first_event + XCB_DAMAGE_NOTIFY && mappa >= 0) {
                if (primo < 0) primo = quando;
                ultimo = quando;
            }
        }
        if (xcb_connection_has_error(x)) break;
    }
    usleep(1500 * 1000);  // the clock ticks once before the peak memory is read
    const long kb = piccoKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    std::printf("map=%.1f first=%.1f frame=%.1f peak_kb=%ld\n", mappa, primo, ultimo, kb);
    return mappa >= 0 && ultimo >= 0 ? 0 : 1;
}
