// How large the design is drawn: its extent, and the scale that fits it to a screen.
#include "layout.h"
#include "misura.h"

#include <gtest/gtest.h>

namespace tarsola {
namespace {

TEST(Estensione, ReachesPastTheNominalSizeAndCountsFramesOffsets) {
    // The main window's controls reach past its nominal 11700 x 8145 twips.
    const Estensione e = estensione(layoutForm1);
    EXPECT_EQ(e.larghezza, 11895);
    EXPECT_EQ(e.altezza, 8175);
    // A control inside a frame lies where the frame puts it.
    const VoceLayout righe[] = {
        {"cornice", Tipo::Cornice, nullptr, 1000, 2000, 500, 500, u" ", {8.25}, {}, {}, true, true, 1, NESSUNO},
        {"dentro", Tipo::Pulsante, "cornice", 400, 450, 300, 100, u"x", {8.25}, {}, {}, true, true, 2, CLICK},
        {"orologio", Tipo::Timer, nullptr, 90000, 90000, 0, 0, nullptr, {8.25}, {}, {}, true, true, -1, TICK},
    };
    const LayoutFinestra prova{"Prova", u"Prova", 100, 100, {8.25}, {}, {}, {}, righe, {}};
    EXPECT_EQ(estensione(prova).larghezza, 1700);
    EXPECT_EQ(estensione(prova).altezza, 2550);
}

TEST(Scala, TheDesignFillsEachScreenBelowItsTitleAndMenuBars) {
    // Screen in pixels, the scale factor the desktop applies, and 46 pixels of title bar
    // and menu bar: the pixels a twip, and the design's size in pixels at that scale.
    struct Caso {
        int larghezza, altezza, fattore;
        double pixelPerTwip;
    };
    const Caso casi[] = {
        {1024, 768, 1, 0.086087},  {1280, 1024, 1, 0.107608}, {1366, 768, 1, 0.088318},  {1920, 1080, 1, 0.126483},
        {2560, 1440, 1, 0.170520}, {3840, 2160, 1, 0.258593}, {3840, 2160, 2, 0.126483}, {1920, 1080, 2, 0.060428},
    };
    const Estensione e = estensione(layoutForm1);
    for (const Caso& c : casi) {
        const double larghezza = double(c.larghezza) / c.fattore, altezza = double(c.altezza) / c.fattore - 46;
        const double s = pixelPerTwipCheEntra(larghezza, altezza, e);
        EXPECT_NEAR(s, c.pixelPerTwip, 1e-6) << c.larghezza << "x" << c.altezza << " x" << c.fattore;
        // Inside the client area, and touching it one way or the other.
        EXPECT_LE(e.larghezza * s, larghezza + 1e-9);
        EXPECT_LE(e.altezza * s, altezza + 1e-9);
        EXPECT_TRUE(e.larghezza * s > larghezza - 0.5 || e.altezza * s > altezza - 0.5);
    }
    EXPECT_EQ(pixelPerTwipCheEntra(0, 500, e), pixelPerTwipOriginale);  // no area yet: the design's own size
}

}  // namespace
}  // namespace tarsola
