// The print system's library, loaded the first time a page goes out, not at start-up: with
// the libraries it pulls in, it would slow the window's start and grow its memory
// (bench/startup --tunings, 1920x1080: the first complete frame 44.7 and 43.9 ms against
// 50.5 and 47.0 ms when it is linked, the window mapped 3.5 ms sooner, 3.4 MB less).
#pragma once

#include <cups/cups.h>
#include <cups/ppd.h>

#include <memory>
#include <string>

namespace tarsola {

struct Cups {
    decltype(&::cupsServer) server = nullptr;
    decltype(&::ippPort) port = nullptr;
    decltype(&::cupsEncryption) encryption = nullptr;
    decltype(&::httpConnect2) connect = nullptr;
    decltype(&::httpSetTimeout) setTimeout = nullptr;
    decltype(&::httpClose) close = nullptr;
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&::cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&::cupsFindDestDefault) findDestDefault = nullptr;
    decltype(&::cupsGetDestMediaByName) getDestMediaByName = nullptr;
    decltype(&::cupsGetDestMediaBySize) getDestMediaBySize = nullptr;
    decltype(&::cupsGetDestMediaDefault) getDestMediaDefault = nullptr;
    decltype(&::cupsGetDestMediaCount) getDestMediaCount = nullptr;
    decltype(&::cupsGetDestMediaByIndex) getDestMediaByIndex = nullptr;
    decltype(&::pwgMediaForPWG) mediaForPwg = nullptr;
    decltype(&::pwgMediaForPPD) mediaForPpd = nullptr;
    decltype(&::pwgMediaForLegacy) mediaForLegacy = nullptr;
    decltype(&::pwgMediaForSize) mediaForSize = nullptr;
// A queue's driver names its papers in its PPD, which the print system keeps for every queue
// it drives, driverless ones too, though it calls that interface old.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    decltype(&::cupsGetPPD2) getPpd = nullptr;
    decltype(&::ppdOpenFile) ppdOpen = nullptr;
    decltype(&::ppdPageSize) ppdPageSize = nullptr;
    decltype(&::ppdClose) ppdClose = nullptr;
#pragma GCC diagnostic pop
    decltype(&::cupsCreateDestJob) createDestJob = nullptr;
    decltype(&::cupsCancelDestJob) cancelDestJob = nullptr;
    decltype(&::cupsStartDestDocument) startDestDocument = nullptr;
    decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&::cupsFinishDestDocument) finishDestDocument = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsUser) user = nullptr;
    decltype(&::cupsLangDefault) langDefault = nullptr;
    decltype(&::cupsDoRequest) doRequest = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::ippNewRequest) newRequest = nullptr;
    decltype(&::ippAddString) addString = nullptr;
    decltype(&::ippAddStrings) addStrings = nullptr;
    decltype(&::ippFindAttribute) findAttribute = nullptr;
    decltype(&::ippGetCount) getCount = nullptr;
    decltype(&::ippGetString) getString = nullptr;
    decltype(&::ippGetInteger) getInteger = nullptr;
    decltype(&::ippGetCollection) getCollection = nullptr;
    decltype(&::ippDelete) del = nullptr;
    bool pronta = false;
};

// Every call into the print system's library goes through here, so the thread that makes it
// is noted: a call on the application's own thread would hold the window for as long as the
// print system takes to answer.
const Cups& cups();

// How many calls into the print system's library were made on the application's own thread
// since start-up. The window never makes one; a class set printed without a window does.
int chiamateCupsSulThreadDellaFinestra();

using Connessione = std::unique_ptr<http_t, void (*)(http_t*)>;
using Destinazione = std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)>;
using Risposta = std::unique_ptr<ipp_t, void (*)(ipp_t*)>;

Destinazione destinazione(http_t* http, const char* nome, const char* istanza);

// An attribute's text (its first value), or empty.
std::string testoAttributo(ipp_t* risposta, const char* nome);

}  // namespace tarsola
