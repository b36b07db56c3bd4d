#pragma once
// The preview of laid-out pages: paging, zoom and Print.
#include <QDialog>
#include <functional>
#include <tuple>

#include "core/base/resultado.h"
#include "core/informe/motor.h"

class QLabel;
class QComboBox;
class QScrollArea;
class QPushButton;

namespace core::informe {

class vista_previa : public QDialog {
    Q_OBJECT
public:
    // Shows the pages laid out so far and lays out the rest while shown.
    explicit vista_previa(composicion& c, QWidget* padre = nullptr);

    // Print: the caller's printing (the print dialog), with every page.
    std::function<void(const documento&)> al_imprimir;
    std::function<void(const fallo&)> al_fallar;

    int pagina() const { return pagina_; }  // 0-based
    double zoom() const { return zoom_; }
    void ir_a(int pagina);
    void pon_zoom(double factor);

    // Lays out one more batch of pages; false when nothing is left to do.
    bool seguir();

private:
    void mostrar();
    bool avanzar(size_t paginas);
    void imprimir();
    int enteras() const;  // pages whose contents are final

    composicion& c_;
    const documento& d_;
    bool detenida_ = false;
    std::tuple<int, double, bool> dibujada_{-1, 0.0, false};
    int pagina_ = 0;
    double zoom_ = 1.0;
    QLabel* hoja_ = nullptr;
    QLabel* cuenta_ = nullptr;
    QComboBox* zooms_ = nullptr;
    QScrollArea* area_ = nullptr;
    QPushButton *primera_ = nullptr, *anterior_ = nullptr, *siguiente_ = nullptr, *ultima_ = nullptr;
};

}  // namespace core::informe
