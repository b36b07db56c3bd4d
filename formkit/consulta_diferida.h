#pragma once
// A list re-queries from a one-shot timer: every request restarts it, so
// requests that come closer together than its interval give one query.
#include <QObject>
#include <QTimer>
#include <functional>

namespace formkit {

// The intervals of the system, in milliseconds.
inline constexpr int tras_foco_ms = 50;       // focus gain with a pending result, or a choice
inline constexpr int tras_tecla_ms = 400;     // last keystroke in a search box
inline constexpr int tras_tecla_pick_ms = 300;  // the same in the search-and-pick windows

class consulta_diferida : public QObject {
    Q_OBJECT
public:
    consulta_diferida(std::function<void()> consulta, QObject* padre = nullptr);
    void pide(int milisegundos);  // scaled by the kit's time scale
    bool pendiente() const { return reloj_.isActive(); }
    QTimer& reloj() { return reloj_; }

private:
    std::function<void()> consulta_;
    QTimer reloj_;
};

}  // namespace formkit
