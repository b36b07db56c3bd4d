#pragma once
// What the core asks of the user: notices and questions. The form kit gives
// the real windows; tests give a scripted answerer.
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace core {

enum class icono { ninguno, informacion, pregunta, exclamacion, alto };
enum class botones { ok, ok_cancelar, si_no, si_no_cancelar };
enum class respuesta { ok, cancelar, si, no };

class servicios {
public:
    virtual ~servicios() = default;
    // A notice box with an OK button.
    virtual void aviso(const QString& titulo, const QString& texto, icono i) = 0;
    // A question; returns the button pressed (Esc gives cancelar, or no without a Cancel button).
    virtual respuesta pregunta(const QString& titulo, const QString& texto, botones b, icono i,
                               respuesta defecto) = 0;
};

// Answers from a script and keeps what was shown, for tests and for
// runs without a screen.
class servicios_guion : public servicios {
public:
    struct mostrado {
        QString titulo;
        QString texto;
        bool fue_pregunta = false;
    };

    void aviso(const QString& titulo, const QString& texto, icono i) override;
    respuesta pregunta(const QString& titulo, const QString& texto, botones b, icono i,
                       respuesta defecto) override;

    void responder(respuesta r) { respuestas_.push_back(r); }
    const std::vector<mostrado>& vistos() const { return vistos_; }
    QStringList textos() const;  // every text shown, in order
    bool vio(const QString& parte) const;  // some text shown contains parte
    void limpiar() { vistos_.clear(); }

private:
    std::deque<respuesta> respuestas_;
    std::vector<mostrado> vistos_;
};

}  // namespace core
