// The four word lists.
#include "lingue.h"

namespace tarsola {

// Kept as written: every word as the lists have it, the English and Spanish lists' own
// words and mixed capitals and the French list's repeated topic included.
// clang-format off
const ListaParole listaItaliano{
    u" torte",   u" al gelato",  u" alla frutta",  u" gelati",     u" al limone",    u" alla fragola",
    u" succhi",  u" alla mela",  u" al pompelmo",  u" TORTE",      u" GRANDI",       u" PICCOLE",
    u" LATTINE", u" DI THE",     u" DI ARANCIATA", u" CORNETTI",   u" ALLA PANNA",   u" ALLA FRAGOLA",
    u" SUCCHI",  u" ALLA PESCA", u" ALLA MELA",    u" GHIACCIOLI", u" ALLA MENTA",   u" AL LIMONE",
};

const ListaParole listaFrancese{
    u" tartes", u" aux pommes",  u" de glace",    u" glaces",   u" AUX fraises", u" au citron",
    u" jus",    u" aux pommes",  u" aux poires",  u" tartes",   u" grandes",     u" petites",
    u" jus",    u" aux pommes",  u" aux poires",  u" sucettes", u" aux fraises", u" d'orange",
    u" bonbons", u" aux fraises", u" d'orange",   u" TARTES",   u" au chocolat", u" aux amandes",
};

const ListaParole listaInglese{
    u" cakes",  u" to the ice cream", u" the fruit",      u" freeze to you", u" to the lemon",  u" the strawberry",
    u" juices", u" to the apple",     u" the pompelmo",   u" CAKES",         u" LARGE",         u" SMALL",
    u" Cans",   u" OF THE",           u" ORANGEADE",      u" CONES",         u" To the CREAM",  u" the STRAWBERRY",
    u" JUICES", u" To the PEACH",     u" the APPLE",      u" LOLLIPOPS",     u" To the MINT",   u" the LEMON",
};

const ListaParole listaSpagnolo{
    u" tortas", u" helado",    u" fruta",     u" helados", u" limon",  u" fresa",
    u" jugos",  u" manzana",   u" pompelmo",  u" TORTAS",  u" GRANDES", u" CHICAS",
    u" lataS",  u" THE ",      u" NARANJADA", u" HELADOS", u" CREMA",  u" FRESA",
    u" JUGO",   u" MELOCOTON", u" APPLE",     u" HELADOS", u" MENTA",  u" LIMON",
};
// clang-format on

}  // namespace tarsola
