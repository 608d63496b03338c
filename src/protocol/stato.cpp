/*
 * Turns the program and what the driver recorded into JSON, reading both and changing neither.
 * statoJson asks campoStato for each top-level field in turn, and campoStato builds that one
 * alone, so a single field and the whole state come from the same code. Controls go through
 * controlloJson, variables through valoreJson and printed pages through paginaJson. The program's
 * UTF-16 text passes through utf8 on its way into a Json.
 */
#include "stato.h"

#include "lingue.h"
#include "testo.h"
#include "variabili.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace tarsola {

namespace {

const char* nomeTipo(Tipo t) {
    switch (t) {
        case Tipo::Pulsante: return "button";
        case Tipo::Casella: return "textbox";
        case Tipo::Etichetta: return "label";
        case Tipo::Cornice: return "frame";
        case Tipo::Opzione: return "option";
        case Tipo::Figura: return "picture";
        case Tipo::Menu: return "menu";
        case Tipo::Timer: return "timer";
    }
    return "";
}

// The window is told by its address: a control of form1 goes by its bare name, one of another
// window gets that window's name and a point in front, so equal names in two windows stay apart.
std::string nomeCompleto(const Controllo& c, const Programma& p) {
    return &c.finestra() == &p.form1 ? c.nome : c.finestra().nome() + "." + c.nome;
}

}  // namespace

std::string esadecimale(Colore c) {
    // Room for the #, six digits and the closing zero: 255, 128, 0 gives #ff8000.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// A menu and a timer return early with a few fields; the other kinds share position and visibility
// and then add their own. Members are written in the order added here, so moving a line changes
// the text of the dump.
Json controlloJson(const Controllo& c, const Programma& p, bool riquadri) {
    Json j = Json::oggetto();
    j.aggiungi("kind", nomeTipo(c.tipo));
    if (c.tipo == Tipo::Menu) {
        j.aggiungi("text", utf8(c.testo()));
        j.aggiungi("enabled", c.abilitato());
        return j;
    }
    if (c.tipo == Tipo::Timer) {
        j.aggiungi("interval", c.intervallo());
        return j;
    }
    j.aggiungi("container", c.contenitore ? Json(nomeCompleto(*c.contenitore, p)) : Json(nullptr));
    j.aggiungi("text", utf8(c.testo()));
    j.aggiungi("visible", c.visibile());
    j.aggiungi("onScreen", p.schermo.suSchermo(c));
    if (c.tipo == Tipo::Pulsante || c.tipo == Tipo::Casella || c.tipo == Tipo::Opzione)
        j.aggiungi("enabled", c.abilitato());
    if (c.tipo == Tipo::Casella) j.aggiungi("caret", c.caret());
    if (c.tipo == Tipo::Opzione) j.aggiungi("selected", c.selezionato());
    j.aggiungi("tab", c.tab);
    j.aggiungi("left", c.left);
    j.aggiungi("top", c.top);
    j.aggiungi("width", c.width);
    j.aggiungi("height", c.height);
    if (c.tipo == Tipo::Figura) {
        const Scala& s = c.scala();
        j.aggiungi("scale", Json::Array{s.sinistra, s.alto, s.larghezza, s.altezza});
        if (riquadri) {
            Json::Array tutti;
            for (const Riquadro& r : c.riquadri())
                tutti.push_back(Json::Array{r.x1, r.y1, r.x2, r.y2, esadecimale(r.colore)});
            j.aggiungi("boxes", std::move(tutti));
        }
    }
    return j;
}

Json trattoJson(const char* op, double x1, double y1, double x2, double y2) {
    Json j = Json::oggetto();
    j.aggiungi("op", op);
    j.aggiungi("x1", x1);
    j.aggiungi("y1", y1);
    j.aggiungi("x2", x2);
    j.aggiungi("y2", y2);
    return j;
}

Json paginaJson(const StampanteRegistrata::Pagina& pagina) {
    // Centimetres to a billionth: 4.778, not the 4.7780000000000005 that the sums leave.
    auto cm = [](double v) { return std::round(v * 1e9) / 1e9; };
    Json::Array ops;
    for (const auto& o : pagina) {
        Json j = Json::oggetto();
        // A box or a line replaces the empty object with the one trattoJson makes, and a box wins
        // if both flags are set. Only a box carries a colour.
        if (o.riquadro || o.linea) {
            j = trattoJson(o.riquadro ? "box" : "line", cm(o.x), cm(o.y), cm(o.x2), cm(o.y2));
            if (o.riquadro) j.aggiungi("color", esadecimale(o.colore));
        } else {
            j.aggiungi("op", "text");
            j.aggiungi("x", cm(o.x));
            j.aggiungi("y", cm(o.y));
            j.aggiungi("size", o.punti);
            j.aggiungi("text", utf8(o.testo));
            j.aggiungi("newline", o.aCapo);
        }
        ops.push_back(std::move(j));
    }
    Json p = Json::oggetto();
    p.aggiungi("ops", std::move(ops));
    return p;
}

namespace {

// The variant holds pointers to the variables, followed here without a null test, and the values
// are copied into the Json. What is neither a number nor a text must be a list, or std::get
// throws.
Json valoreJson(const ValoreVariabile& valore) {
    if (const auto* n = std::get_if<const std::int16_t*>(&valore)) return Json(static_cast<int>(**n));
    if (const auto* t = std::get_if<const std::u16string*>(&valore)) return Json(utf8(**t));
    Json::Array lista;
    for (const auto& voce : *std::get<const std::vector<std::u16string>*>(valore)) lista.emplace_back(utf8(voce));
    return Json(std::move(lista));
}

}  // namespace

// Goes through the variables without stopping at a match; with no match the result stays nullopt.
std::optional<Json> variabileJson(const Programma& p, std::string_view nome) {
    std::optional<Json> trovata;
    perOgniVariabile(p.f1, [&](std::string_view n, const ValoreVariabile& valore) {
        if (n == nome) trovata = valoreJson(valore);
    });
    return trovata;
}

const Controllo* trovaControllo(const Programma& p, std::string_view nome) {
    // substr(6) drops the six characters of "Form3.". Any other name, even one with a point, is
    // looked for whole in form1.
    if (nome.starts_with("Form3.")) return p.form3.trova(nome.substr(6));
    return p.form1.trova(nome);
}

// nullopt means that no field has this name. A known field with nothing to show is a Json null
// instead, as focus is when no control has it, so a caller can tell a wrong name from an empty
// answer.
std::optional<Json> campoStato(const Programma& p, const Registri& r, std::string_view nome) {
    if (nome == "focus") {
        const Controllo* focus = p.schermo.focus();
        return focus ? Json(nomeCompleto(*focus, p)) : Json(nullptr);
    }
    if (nome == "active") {
        const Finestra* attiva = p.schermo.attiva();
        return attiva ? Json(attiva->nome()) : Json(nullptr);
    }
    if (nome == "Form1") {
        Json form1 = Json::oggetto();
        form1.aggiungi("caption", utf8(p.form1.caption));
        form1.aggiungi("left", p.form1.left);
        form1.aggiungi("top", p.form1.top);
        form1.aggiungi("width", p.form1.width);
        form1.aggiungi("height", p.form1.height);
        return form1;
    }
    if (nome == "Form3") {
        Json form3 = Json::oggetto();
        form3.aggiungi("loaded", p.form3.caricata);
        form3.aggiungi("shown", p.form3.mostrata);
        form3.aggiungi("caption", utf8(p.form3.caption));
        return form3;
    }
    if (nome == "controls") {
        Json controlli = Json::oggetto();
        // Form1's controls come first, then Form3's, listed whether or not Form3 is loaded.
        // Pictures include their boxes, as controlloJson is called with its default.
        for (const Finestra* f : {&p.form1, &p.form3})
            for (const auto& c : f->controlli()) controlli.aggiungi(nomeCompleto(*c, p), controlloJson(*c, p));
        return controlli;
    }
    if (nome == "vars") {
        Json variabili = Json::oggetto();
        perOgniVariabile(p.f1, [&](std::string_view n, const ValoreVariabile& valore) {
            variabili.aggiungi(std::string(n), valoreJson(valore));
        });
        return variabili;
    }
    if (nome == "messages") {
        Json::Array messaggi;
        for (const auto& m : r.messaggi) messaggi.emplace_back(utf8(m));
        return Json(std::move(messaggi));
    }
    if (nome == "spoken") {
        Json::Array letti;
        for (const auto& l : r.letti) {
            Json j = Json::oggetto();
            // A request to stop is written with its op alone, without language or text.
            j.aggiungi("op", l.taci ? "stop" : "say");
            if (!l.taci) {
                j.aggiungi("language", lingua(l.lingua).codice);
                j.aggiungi("text", utf8(l.testo));
            }
            letti.push_back(std::move(j));
        }
        return Json(std::move(letti));
    }
    if (nome == "readAloud") return Json(p.f1.leggeAdAltaVoce());
    if (nome == "printed") {
        Json::Array pagine;
        for (const auto& pagina : r.stampati) pagine.push_back(paginaJson(pagina));
        return Json(std::move(pagine));
    }
    return std::nullopt;
}

Json statoJson(const Programma& p, const Registri& r) {
    Json stato = Json::oggetto();
    // The result for each name is dereferenced with no test, so a name added to this list needs
    // its branch in campoStato first. The order here is that of the dump.
    for (const char* nome :
         {"focus", "active", "Form1", "Form3", "controls", "vars", "messages", "printed", "readAloud", "spoken"})
        stato.aggiungi(nome, *campoStato(p, r, nome));
    return stato;
}

}  // namespace tarsola
