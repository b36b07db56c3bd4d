#pragma once
// Failure as a value: every call that can fail returns resultado<T>.
#include <QString>
#include <utility>
#include <variant>

namespace core {

enum class clase_fallo {
    interno,        // a fault of ours
    datos,          // SQLite refused a statement
    bloqueo,        // a lock could not be taken
    archivo,        // a file is missing, unreadable or damaged
    formato,        // a file or a text is malformed
    plantilla,      // a table template is missing or broken
    expresion,      // an expression kept in a table failed
    no_encontrado,  // no such row, table or name
    cancelado,      // the user said no
};

struct fallo {
    clase_fallo clase = clase_fallo::interno;
    QString mensaje;  // Spanish text the user may see
    QString lugar;    // table, field, file and offset, expression position
    QString detalle;  // for the log only (SQLite's English, errno text)
};

inline fallo hacer_fallo(clase_fallo c, QString mensaje, QString lugar = {}, QString detalle = {}) {
    return fallo{c, std::move(mensaje), std::move(lugar), std::move(detalle)};
}

template <class T>
class [[nodiscard]] resultado {
public:
    resultado(T v) : v_(std::in_place_index<0>, std::move(v)) {}
    resultado(fallo f) : v_(std::in_place_index<1>, std::move(f)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& valor() & { return std::get<0>(v_); }
    const T& valor() const& { return std::get<0>(v_); }
    T&& valor() && { return std::get<0>(std::move(v_)); }
    const fallo& error() const { return std::get<1>(v_); }
    T valor_o(T otro) const { return ok() ? std::get<0>(v_) : std::move(otro); }

private:
    std::variant<T, fallo> v_;
};

template <>
class [[nodiscard]] resultado<void> {
public:
    resultado() = default;
    resultado(fallo f) : f_(std::move(f)), ok_(false) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const fallo& error() const { return f_; }

private:
    fallo f_;
    bool ok_ = true;
};

using hecho = resultado<void>;

}  // namespace core
