/*
 * Builds JSON values, looks inside them and writes them as text on one line. An object is a vector
 * of pairs, so its members keep the order they were added in, and are written in it. The public
 * scrivi starts an empty string and the private one appends to it, calling itself for nested
 * values, so a whole tree goes into one buffer. A pointer from campo points into the value itself
 * and holds only until that value is changed or destroyed.
 */
#include "json.h"

#include "reali.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tarsola {

// Throws std::bad_variant_access on anything but an object. A key already present is not replaced:
// both members are written, and campo finds the first.
Json& Json::aggiungi(std::string chiave, Json valore) {
    std::get<Object>(v_).emplace_back(std::move(chiave), std::move(valore));
    return *this;
}

const Json* Json::campo(std::string_view chiave) const {
    if (const auto* a = std::get_if<Array>(&v_)) {
        // An element by its place, from the end when negative.
        long long i = 0;
        const auto [fine, errore] = std::from_chars(chiave.data(), chiave.data() + chiave.size(), i);
        // from_chars stops at the first character it cannot use, so fine must be the end: "1x" is
        // refused, not read as 1. With three elements "-1" becomes 2, while "-4" becomes -1 and
        // gives null.
        if (chiave.empty() || errore != std::errc() || fine != chiave.data() + chiave.size()) return nullptr;
        const auto n = static_cast<long long>(a->size());
        if (i < 0) i += n;
        return i >= 0 && i < n ? &(*a)[static_cast<std::size_t>(i)] : nullptr;
    }
    const auto* o = std::get_if<Object>(&v_);
    if (!o) return nullptr;
    for (const auto& [k, v] : *o)
        if (k == chiave) return &v;
    return nullptr;
}

std::string Json::scrivi() const {
    std::string out;
    scrivi(out);
    return out;
}

namespace {

void scriviTesto(std::string& out, const std::string& s) {
    out.push_back('"');
    for (const char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                // Where char is signed, a UTF-8 byte above 0x7f is negative: without the cast it
                // would pass for a control character and be escaped.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += buf;
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

void scriviNumero(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // A whole number is written without point or exponent, 3.0 as 3. The bound keeps the cast to
    // long long in range.
    if (d == std::floor(d) && std::fabs(d) < 1e15) {
        out += std::to_string(static_cast<long long>(d));
        return;
    }
    out += scriviReale(d);
}

}  // namespace

void Json::scrivi(std::string& out) const {
    if (std::holds_alternative<std::nullptr_t>(v_)) {
        out += "null";
    } else if (const auto* b = std::get_if<bool>(&v_)) {
        out += *b ? "true" : "false";
    } else if (const auto* d = std::get_if<double>(&v_)) {
        scriviNumero(out, *d);
    } else if (const auto* s = std::get_if<std::string>(&v_)) {
        scriviTesto(out, *s);
    } else if (const auto* a = std::get_if<Array>(&v_)) {
        out.push_back('[');
        for (std::size_t i = 0; i < a->size(); ++i) {
            if (i) out.push_back(',');
            (*a)[i].scrivi(out);
        }
        out.push_back(']');
    } else if (const auto* o = std::get_if<Object>(&v_)) {
        out.push_back('{');
        for (std::size_t i = 0; i < o->size(); ++i) {
            if (i) out.push_back(',');
            scriviTesto(out, (*o)[i].first);
            out.push_back(':');
            (*o)[i].second.scrivi(out);
        }
        out.push_back('}');
    }
}

}  // namespace tarsola
