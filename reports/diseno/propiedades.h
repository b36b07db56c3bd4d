#pragma once
// The properties of what is chosen on the canvas: the element, its band
// and group, the page setup and the report's variables. Each change is a
// step of the model; an expression is checked by the interpreter as it is
// typed and its fault shown with its position.
#include <QTabWidget>
#include <functional>
#include <optional>

#include "reports/diseno/modelo_diseno.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace reports::diseno {

class propiedades : public QTabWidget {
    Q_OBJECT
public:
    // Pictures must lie below carpeta_imagenes.
    propiedades(modelo_diseno& m, QString carpeta_imagenes, QWidget* padre = nullptr);

    void pon_banda(std::optional<ref_banda> b);

    QLineEdit *e_texto, *e_expresion, *e_mascara, *e_imprimir_si, *e_archivo;
    QLabel *e_falla_expresion, *e_falla_imprimir;
    QDoubleSpinBox *e_puntos, *e_grosor, *e_x, *e_y, *e_ancho, *e_alto;
    QCheckBox *e_negrita, *e_crecer, *e_blanco;
    QComboBox* e_alinea;

    QLabel* b_nombre;
    QDoubleSpinBox* b_alto;
    QLineEdit* b_imprimir_si;
    QLabel* b_falla;
    QCheckBox* b_oculta;
    QLineEdit *g_nombre, *g_expresion;
    QLabel* g_falla;
    QCheckBox *g_pagina_nueva, *g_repetir;
    QPushButton *g_agrega, *g_quita;

    QComboBox *p_papel, *p_orientacion;
    QFontComboBox* p_familia;
    QDoubleSpinBox *p_izquierdo, *p_derecho, *p_superior, *p_inferior, *p_puntos;

    QTableWidget* v_tabla;  // one row a variable; the boxes below edit the current one
    QLineEdit *v_nombre, *v_expresion;
    QLabel* v_falla;
    QComboBox *v_calculo, *v_reinicio, *v_grupo;
    QPushButton *v_agrega, *v_quita;

signals:
    void fallo(const core::fallo& f);

private:
    void carga();
    void avisa(const core::hecho& h);
    void al_elemento(const QString& texto, const std::function<void(inf::elemento&)>& f);
    void al_banda(const QString& texto, const std::function<void(inf::banda&, inf::grupo*)>& f);
    void al_variable();
    QWidget* hoja_elemento();
    QWidget* hoja_banda();
    QWidget* hoja_pagina();
    QWidget* hoja_variables();

    modelo_diseno& m_;
    QString carpeta_imagenes_;
    std::optional<ref_banda> banda_;
    bool cargando_ = false;
};

}  // namespace reports::diseno
