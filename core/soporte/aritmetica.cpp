/*
 * Evaluates arithmetic text by recursive descent, with one method for each level of precedence.
 * Control runs from sums down through products, powers and signs to a number, and values come back
 * up the same way. All levels share one read position that only moves forward. A level that fails
 * returns nothing, and every caller passes that on, so no partial value escapes.
 */
#include "core/soporte/aritmetica.h"

#include <cmath>

namespace core {

namespace {

class lector {
public:
    // Keeps a reference to the text, not a copy, so the text must outlive the reader.
    explicit lector(const QString& t) : t_(t) {}

    std::optional<double> todo() {
        auto v = suma();
        blancos();
        // Anything left over is an error: in "2 3" the number ends at the blank and the 3 remains
        // unread.
        if (!v || i_ != t_.size()) return std::nullopt;
        return v;
    }

private:
    void blancos() {
        while (i_ < t_.size() && t_[i_] == QLatin1Char(' ')) ++i_;
    }
    bool ve(QChar c) {
        blancos();
        return i_ < t_.size() && t_[i_] == c;
    }
    // The two stars must touch. In "2* *3" the first is taken as a product, and the second then
    // fails as a number.
    bool ve_potencia() {
        blancos();
        return i_ + 1 < t_.size() && t_[i_] == QLatin1Char('*') && t_[i_ + 1] == QLatin1Char('*');
    }

    std::optional<double> suma() {
        auto v = producto();
        while (v && (ve(QLatin1Char('+')) || ve(QLatin1Char('-')))) {
            const QChar op = t_[i_++];
            auto d = producto();
            if (!d) return std::nullopt;
            *v = op == QLatin1Char('+') ? *v + *d : *v - *d;
        }
        return v;
    }

    std::optional<double> producto() {
        auto v = potencia();
        while (v && !ve_potencia() && (ve(QLatin1Char('*')) || ve(QLatin1Char('/')))) {
            const QChar op = t_[i_++];
            auto d = potencia();
            if (!d || (op == QLatin1Char('/') && *d == 0.0)) return std::nullopt;
            *v = op == QLatin1Char('*') ? *v * *d : *v / *d;
        }
        return v;
    }

    // Works left to right and takes signs with the number, so "2**3**2" gives 64 and "-2**2" gives
    // 4.
    std::optional<double> potencia() {
        auto v = signado();
        while (v && ve_potencia()) {
            i_ += 2;
            auto d = signado();
            if (!d) return std::nullopt;
            *v = std::pow(*v, *d);
        }
        return v;
    }

    // A loop, not recursion: a long run of signs cannot eat the stack.
    std::optional<double> signado() {
        bool negativo = false;
        for (;;) {
            if (ve(QLatin1Char('-'))) {
                negativo = !negativo;
                ++i_;
            } else if (ve(QLatin1Char('+'))) {
                ++i_;
            } else {
                break;
            }
        }
        auto v = numero();
        if (v && negativo) *v = -*v;
        return v;
    }

    std::optional<double> numero() {
        blancos();
        const qsizetype desde = i_;
        int digitos = 0;
        bool punto = false;
        while (i_ < t_.size()) {
            const QChar c = t_[i_];
            // isDigit also accepts digits of other scripts, hence the ASCII bound.
            if (c.isDigit() && c.unicode() < 128) {
                ++digitos;
            } else if (c == QLatin1Char('.') && !punto) {
                punto = true;
            } else {
                break;
            }
            ++i_;
        }
        if (digitos == 0) return std::nullopt;
        bool ok = false;
        const double v = t_.mid(desde, i_ - desde).toDouble(&ok);
        if (!ok) return std::nullopt;
        return v;
    }

    const QString& t_;
    qsizetype i_ = 0;
};

}  // namespace

std::optional<double> evalua_calculo(const QString& expresion) {
    const QString t = expresion.trimmed();
    if (t.isEmpty()) return std::nullopt;
    auto v = lector(t).todo();
    // pow can overflow or give no number: "10**400" is infinite and "-8**0.5" is NaN.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

}  // namespace core
