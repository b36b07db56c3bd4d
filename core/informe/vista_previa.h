#pragma once
// The preview of laid-out pages: paging, zoom and Print.
#include <QDialog>
#include <functional>

#include "core/informe/paginas.h"

class QLabel;
class QComboBox;
class QScrollArea;
class QPushButton;

namespace core::informe {

class vista_previa : public QDialog {
    Q_OBJECT
public:
    vista_previa(const documento& d, QWidget* padre = nullptr);

    // Print: the caller's printing (the print dialog), with the pages.
    std::function<void(const documento&)> al_imprimir;

    int pagina() const { return pagina_; }  // 0-based
    double zoom() const { return zoom_; }
    void ir_a(int pagina);
    void pon_zoom(double factor);

private:
    void mostrar();

    const documento& d_;
    int pagina_ = 0;
    double zoom_ = 1.0;
    QLabel* hoja_ = nullptr;
    QLabel* cuenta_ = nullptr;
    QComboBox* zooms_ = nullptr;
    QScrollArea* area_ = nullptr;
    QPushButton *primera_ = nullptr, *anterior_ = nullptr, *siguiente_ = nullptr, *ultima_ = nullptr;
};

}  // namespace core::informe
