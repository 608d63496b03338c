// Bytes a driver script should not hold, each with its defined result: NUL and control
// characters type nothing, invalid UTF-8 and encoded surrogates arrive as U+FFFD, and a
// hundred million ticks run to the end.
#include "driver.h"
#include "testo.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tarsola {
namespace {

struct Corsa {
    std::ostringstream risposte;
    Driver driver{risposte, [](const std::string&) {}};
    bool prima = true;

    void operator()(std::string_view riga) {
        driver.esegui(riga, prima);
        prima = false;
    }
    Programma& p() { return *driver.programma(); }
    // The copy box, reached with the right quantities and total.
    void allaCopia() {
        (*this)("click COMitaliano");
        (*this)("click Option3");
        (*this)("click avanzamento");
        (*this)("type " + std::to_string(p().f1.numero1));
        (*this)("type " + std::to_string(p().f1.numero2));
        (*this)("type " + std::to_string(p().f1.numero1 + p().f1.numero2));
        (*this)("click controlla");
        (*this)("click scrivotesto");
    }
};

TEST(IngressiDelDriver, BadBytesInTheCopyBox) {
    struct Caso {
        std::string testo;        // after "type " or "paste "
        std::u16string arrivato;  // what reached the box, as the error window quotes it
        int errori;
    };
    const std::u16string fffd(1, char16_t(0xFFFD));
    const Caso casi[] = {
        {std::string("\0\x01\x1f", 3), u"", 0},  // control characters type nothing
        {"\xff", fffd, 1},                       // a byte that starts no character
        {"\xc3", fffd, 1},                       // a character cut short
        {"\xed\xa0\x80", fffd, 1},               // a surrogate written as UTF-8
        {"\xc0\xaf", fffd, 1},                   // an over-long form
        {"\xf4\x90\x80\x80", fffd, 1},           // past U+10FFFF
    };
    for (const char* comando : {"type ", "paste "}) {
        for (const Caso& c : casi) {
            Corsa corsa;
            corsa.allaCopia();
            corsa(comando + c.testo);
            const Programma& p = corsa.p();
            const std::u16string scritto = comando == std::string("paste ") ? c.arrivato : c.arrivato.substr(0, 1);
            EXPECT_EQ(p.modulo.numeroErrori, c.errori) << comando << c.testo.size();
            EXPECT_EQ(p.f1.storia2.testo(), u"") << comando << c.testo.size();
            if (c.errori > 0) EXPECT_EQ(p.modulo.testoCopiato, scritto) << comando << c.testo.size();
        }
    }
}

TEST(IngressiDelDriver, NulInACommandWordIsABadLineQuotedSafely) {
    Corsa corsa;
    try {
        corsa(std::string("click\0stampa", 12));
        FAIL() << "the line was understood";
    } catch (const ErroreRiga& e) {
        EXPECT_EQ(e.perche, "unknown command click\\x00stampa");
    }
}

TEST(IngressiDelDriver, AHundredMillionTicksRunToTheEnd) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a hundred million ticks take minutes under the sanitizers; the plain build runs this";
#endif
    Corsa corsa;
    corsa("tick 100000000");
    // 100,000,000 s is far past 32767 minutes: the clock stopped at 32767:59.
    EXPECT_EQ(corsa.p().f1.minuti, 32767);
    EXPECT_EQ(corsa.p().f1.secondi, 59);
}

}  // namespace
}  // namespace tarsola
