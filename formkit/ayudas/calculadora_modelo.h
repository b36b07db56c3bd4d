#pragma once
// What the calculator window shows and does, without widgets: the keys edit
// a typed expression, the display shows its value in the amount format,
// "=" replaces the expression by its value and keeps it in the company's
// history table `calculadora`. The window binds each button (named as the
// model names it) to pulsa() and shows calculando() and resultado().
#include <QString>
#include <cstdint>
#include <vector>

namespace core {
struct entorno;
}

namespace formkit {

class calculadora_modelo {
public:
    // Opening: remembers the selected table and opens the history table,
    // which the data store installs in the company folder on first use.
    explicit calculadora_modelo(core::entorno& e);
    ~calculadora_modelo();
    calculadora_modelo(const calculadora_modelo&) = delete;
    calculadora_modelo& operator=(const calculadora_modelo&) = delete;

    // One button by name: "cero" to "nueve", "doble0", "coma", "mas",
    // "menos", "por", "entre", "cancelar", "borrar", "igual", "mmas",
    // "mmenos", "mresulta", "mborrar". False for any other name.
    bool pulsa(const QString& boton);
    // The button a typed character presses ("copiar" for T, which the
    // window handles itself); empty when none.
    static QString boton_de_tecla(QChar c);

    // An expression chosen in the history window; empty changes nothing.
    void retorno(const QString& calculo);

    const QString& calculando() const { return calculando_; }
    // Also what "Copiar Total" copies, blanks and separators included.
    const QString& resultado() const { return resultado_; }
    // The display's value (resulta2), in cents.
    std::int64_t resulta2() const;
    std::int64_t mmas() const { return mmas_; }
    std::int64_t mmenos() const { return mmenos_; }
    // The "MR" button shows that the memory holds something.
    bool memoria_ocupada() const { return mmas_ != 0 || mmenos_ != 0; }

    // The history window: the rows in order, trimmed; emptying them all.
    std::vector<QString> historial() const;
    bool vacia_historial();
    // The row (from 0) the history grid starts on, so that the last 20 are in view.
    static int fila_inicial_historial(int filas);

    // Closing: the history table is closed and the remembered table selected again.
    void cerrar();

    // Longest expression: the width of the history field.
    static constexpr int ancho_calculo = 200;

private:
    void mostrar();
    // The value in the amount format; empty when it does not fit the display.
    QString en_pantalla(double v) const;
    void agrega(const QString& t);
    void igual();
    bool anota(const QString& calculo);

    core::entorno& e_;
    QString xalias_;
    bool abierta_ = false;
    QString calculando_;
    QString resultado_;
    std::int64_t mmas_ = 0;
    std::int64_t mmenos_ = 0;
};

}  // namespace formkit
