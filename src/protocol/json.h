// A small JSON value: enough to build the driver's state and write it on one line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tarsola {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() : v_(nullptr) {}
    Json(std::nullptr_t) : v_(nullptr) {}
    Json(bool b) : v_(b) {}
    Json(int n) : v_(static_cast<double>(n)) {}
    Json(double d) : v_(d) {}
    Json(std::string s) : v_(std::move(s)) {}
    Json(const char* s) : v_(std::string(s)) {}
    Json(Array a) : v_(std::move(a)) {}
    Json(Object o) : v_(std::move(o)) {}

    static Json oggetto() { return Json(Object{}); }
    Json& aggiungi(std::string chiave, Json valore);  // on an object
    // An object's member, or an array's element by its place ("0", "-1" the last); null
    // when there is none.
    const Json* campo(std::string_view chiave) const;
    std::string scrivi() const;

private:
    void scrivi(std::string& out) const;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> v_;
};

}  // namespace tarsola
