/*
 * Binds the print system's functions at run time into one shared table of pointers, which the
 * first call to cups() fills and later calls only read. The two helpers at the end reach the
 * library through that same table, so their uses are counted like a direct caller's. Neither looks
 * at pronta: it has to be true before a queue is asked for or a response is read, since a pointer
 * not found stays null.
 */
#include "cups_libreria.h"

#include <QCoreApplication>
#include <QThread>

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <type_traits>

namespace tarsola {

namespace {
std::atomic<int> chiamateSulThreadDellaFinestra{0};
}

const Cups& cups() {
    // The count goes up at each use of cups(): reading one text attribute that is present adds 2,
    // one for the search and one for the value. Without an application object nothing is counted.
    if (const QCoreApplication* app = QCoreApplication::instance(); app && QThread::currentThread() == app->thread())
        chiamateSulThreadDellaFinestra.fetch_add(1, std::memory_order_relaxed);
    static Cups c;
    static std::once_flag una;
    // Threads arriving together wait here until the table is filled. A failed load also counts as
    // done, so it is not tried again while the program runs.
    std::call_once(una, [] {
        void* libreria = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!libreria) return;
        bool tutte = true;
        auto prendi = [&](auto& f, const char* nome) {
            // The cast takes its type from the field, but nothing ties the name to it: a wrong
            // pairing would still compile.
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(libreria, nome));
            // One missing function is enough to leave pronta false, even with the others found.
            tutte = tutte && f != nullptr;
        };
        prendi(c.server, "cupsServer");
        prendi(c.port, "ippPort");
        prendi(c.encryption, "cupsEncryption");
        prendi(c.connect, "httpConnect2");
        prendi(c.setTimeout, "httpSetTimeout");
        prendi(c.close, "httpClose");
        prendi(c.getNamedDest, "cupsGetNamedDest");
        prendi(c.freeDests, "cupsFreeDests");
        prendi(c.copyDestInfo, "cupsCopyDestInfo");
        prendi(c.freeDestInfo, "cupsFreeDestInfo");
        prendi(c.findDestDefault, "cupsFindDestDefault");
        prendi(c.getDestMediaByName, "cupsGetDestMediaByName");
        prendi(c.getDestMediaBySize, "cupsGetDestMediaBySize");
        prendi(c.getDestMediaDefault, "cupsGetDestMediaDefault");
        prendi(c.getDestMediaCount, "cupsGetDestMediaCount");
        prendi(c.getDestMediaByIndex, "cupsGetDestMediaByIndex");
        prendi(c.mediaForPwg, "pwgMediaForPWG");
        prendi(c.mediaForPpd, "pwgMediaForPPD");
        prendi(c.mediaForLegacy, "pwgMediaForLegacy");
        prendi(c.mediaForSize, "pwgMediaForSize");
        prendi(c.getPpd, "cupsGetPPD2");
        prendi(c.ppdOpen, "ppdOpenFile");
        prendi(c.ppdPageSize, "ppdPageSize");
        prendi(c.ppdClose, "ppdClose");
        prendi(c.createDestJob, "cupsCreateDestJob");
        prendi(c.cancelDestJob, "cupsCancelDestJob");
        prendi(c.startDestDocument, "cupsStartDestDocument");
        prendi(c.writeRequestData, "cupsWriteRequestData");
        prendi(c.finishDestDocument, "cupsFinishDestDocument");
        prendi(c.getOption, "cupsGetOption");
        prendi(c.user, "cupsUser");
        prendi(c.langDefault, "cupsLangDefault");
        prendi(c.doRequest, "cupsDoRequest");
        prendi(c.lastError, "cupsLastError");
        prendi(c.newRequest, "ippNewRequest");
        prendi(c.addString, "ippAddString");
        prendi(c.addStrings, "ippAddStrings");
        prendi(c.findAttribute, "ippFindAttribute");
        prendi(c.getCount, "ippGetCount");
        prendi(c.getString, "ippGetString");
        prendi(c.getInteger, "ippGetInteger");
        prendi(c.getCollection, "ippGetCollection");
        prendi(c.del, "ippDelete");
        c.pronta = tutte;
    });
    return c;
}

int chiamateCupsSulThreadDellaFinestra() { return chiamateSulThreadDellaFinestra.load(); }

Destinazione destinazione(http_t* http, const char* nome, const char* istanza) {
    return Destinazione(cups().getNamedDest(http, nome, istanza), [](cups_dest_t* d) {
        if (d) cups().freeDests(1, d);
    });
}

std::string testoAttributo(ipp_t* risposta, const char* nome) {
    if (!risposta) return {};
    // The zero tag accepts a value of any type; one that is not text gives an empty string.
    ipp_attribute_t* a = cups().findAttribute(risposta, nome, IPP_TAG_ZERO);
    const char* t = a ? cups().getString(a, 0, nullptr) : nullptr;
    return t ? t : "";
}

}  // namespace tarsola
