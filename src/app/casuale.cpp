/*
 * Turns 64-bit Mersenne Twister output into reals below 1, with one conversion shared by the
 * clock-seeded and the fixed-seed source.
 */
#include "casuale.h"

#include <chrono>

namespace tarsola {

void CasualeDiSistema::risemina() {
    const auto adesso = std::chrono::system_clock::now().time_since_epoch().count();
    // seed_seq works on 32-bit words, so the clock count goes in as its low and high halves.
    std::seed_seq seme{static_cast<std::uint32_t>(adesso), static_cast<std::uint32_t>(adesso >> 32)};
    generatore_.seed(seme);
}

namespace {
// 53 random bits scaled by 2^-53: never reaches 1.
double reale(std::mt19937_64& generatore) { return static_cast<double>(generatore() >> 11) * 0x1.0p-53; }
}  // namespace

double CasualeDiSistema::prossimo() { return reale(generatore_); }

double CasualeConSeme::prossimo() { return reale(generatore_); }

}  // namespace tarsola
