#pragma once
// The value of a field, a global or an expression: text, number, date,
// logical, or nothing at all.
#include <QDate>
#include <QString>
#include <variant>

namespace core {

enum class tipo_valor { nulo, texto, numero, fecha, logico };

class valor {
public:
    valor() = default;
    valor(QString t) : v_(std::move(t)) {}
    valor(const char* t) : v_(QString::fromUtf8(t)) {}
    valor(double n) : v_(n) {}
    valor(int n) : v_(static_cast<double>(n)) {}
    valor(long long n) : v_(static_cast<double>(n)) {}
    valor(bool l) : v_(l) {}
    valor(QDate f) : v_(f) {}

    tipo_valor tipo() const { return static_cast<tipo_valor>(v_.index()); }
    bool es_nulo() const { return v_.index() == 0; }
    bool es_texto() const { return v_.index() == 1; }
    bool es_numero() const { return v_.index() == 2; }
    bool es_fecha() const { return v_.index() == 3; }
    bool es_logico() const { return v_.index() == 4; }

    // Typed readers; a value of another kind reads as that kind's empty value.
    QString texto() const;
    double numero() const;
    QDate fecha() const;  // null date when empty
    bool logico() const;

    // The value as it would be shown on screen, for messages and logs.
    QString mostrar() const;

    bool operator==(const valor& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, QString, double, QDate, bool> v_;
};

}  // namespace core
