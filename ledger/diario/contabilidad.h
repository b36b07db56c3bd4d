#pragma once
// The journal hub "Asientos Contables": the filtered entry list and the
// current entry's lines with their totals, the period selector, the editing
// commands over the active list, the slide-down menu with the chart, the
// recalculation, the duplication, the print and the closings, and the moves
// through the entry list. Every card it opens leaves its result in accion
// (entries) or accionren (lines); the reload then brings the lists up to date.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QToolButton>
#include <functional>

#include "formkit/boton_cmd_img.h"
#include "formkit/boton_duda.h"
#include "formkit/boton_fecha.h"
#include "formkit/caja_fecha.h"
#include "formkit/menu_desplegable.h"
#include "formkit/ventana.h"
#include "ledger/diario/contabilidad_modelo.h"
#include "ledger/diario/rejillas_diario.h"
#include "shell/contexto.h"

namespace ledger {

class contabilidad : public formkit::ventana {
    Q_OBJECT
public:
    explicit contabilidad(shell::contexto& ctx, QWidget* padre = nullptr);

    contabilidad_modelo& modelo() { return modelo_; }
    const contabilidad_modelo& modelo() const { return modelo_; }
    void al_ganar_foco() override;
    void al_perder_foco() override;

    // Window state beside the protocol's accion, registro and mensaje.
    int grilla = 1;      // 1 the entry list is active, 2 the line list
    int accionren = 1;   // result of the last line card or confirmation
    std::int64_t regren = 0;
    bool elperiodo = false;

    // The windows the commands open, with their result; tests replace them.
    std::function<int(const QString&, std::int64_t)> abre_compro;  // "NUEVO"/"EDITAR", row of libro
    std::function<int(const QString&)> abre_renglon;               // the line card's parameter
    std::function<int()> abre_cuentas;
    std::function<int(std::int64_t)> abre_duplicar;  // row of libro
    std::function<void(int)> abre_imprimir;          // "Con Saldo" position; none while no print is wired
    std::function<int()> abre_cierre;
    std::function<int()> abre_renumera;
    std::function<int()> abre_periodo;

    // The commands, as their buttons run them.
    void agregar();
    void editar();
    void borrar();
    void cuentas();
    void recalcular();
    void duplicar();
    void imprimir();
    void crear_cierre();
    void anular();
    void renumerar();
    void fijar_periodo();
    void cambia_orden();
    void ir_inicio();
    void ir_final();
    void ir_mes_actual();
    void ir_ultimo();
    void ir_a_fecha();
    void activa(int cual);
    // A reload or its balance run is still to come.
    bool ocupada() { return recarga().pendiente() || saldos_.pendiente(); }

    // Controls, named as the tests find them.
    formkit::menu_desplegable* comandos;
    formkit::boton_cmd_img* boton_menu;  // the menu's toggle
    formkit::boton_cmd_img* b_cuentas;
    formkit::boton_cmd_img* b_recalcular;
    formkit::boton_cmd_img* b_duplicar;
    formkit::boton_cmd_img* b_imprimir;
    formkit::boton_cmd_img* b_crear;
    formkit::boton_cmd_img* b_anular;
    formkit::boton_cmd_img* b_renumerar;
    QLineEdit* dn;
    QLineEdit* hn;
    QLineEdit* bnombre;
    formkit::caja_fecha* df;
    formkit::caja_fecha* hf;
    formkit::boton_fecha* cal_df;
    formkit::boton_fecha* cal_hf;
    QToolButton* limpiar;
    QComboBox* estatus_combo;
    QComboBox* consaldo;
    QComboBox* origen;
    QComboBox* libros;
    QComboBox* combo_periodo;
    formkit::boton_cmd_img* b_periodo;
    QLabel* titulo_asientos;
    QLabel* titulo_detalle;
    QFrame* marco_asientos;
    QFrame* marco_detalle;
    QTableView* lista_asientos;
    QTableView* lista_lineas;
    formkit::boton_cmd_img* b_agregar;
    formkit::boton_cmd_img* b_editar;
    formkit::boton_cmd_img* b_borrar;
    formkit::boton_cmd_img* b_orden;
    QPushButton* b_inicio;
    QPushButton* b_final;
    QPushButton* b_mes;
    QPushButton* b_ultimo;
    formkit::caja_fecha* ir_fecha;
    formkit::boton_fecha* cal_ir;
    QLineEdit* cuenta;
    QLineEdit* debitos;
    QLineEdit* creditos;
    QLineEdit* diferencia;
    formkit::boton_duda* duda1;
    formkit::boton_duda* duda2;

protected:
    void recargar() override;
    bool recarga_pendiente() const override { return accion != 0 || accionren != 0; }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The window's parts, built in their focus order.
    void arma_arriba(QVBoxLayout* capa);
    void arma_menu();
    void arma_listas(QVBoxLayout* capa);
    void arma_pie(QVBoxLayout* capa);
    void conecta();
    filtro_asientos filtro() const;
    // A search field or choice changed: the list again, its last row current.
    void pide_lista(int milisegundos);
    void llena_periodos();
    void refresca_asientos();
    // After a reload: the stored totals of every entry (once per opening),
    // then the balance run of both charts.
    void al_dia();
    // Another window is open over the hub.
    bool tapada() const;
    void cargadetalle(bool original = false);
    void muestra_cuenta();
    void pon_botones();
    void marca_grilla();
    void al_cambiar_asiento(const QModelIndex& i);
    void al_cambiar_linea(const QModelIndex& i);
    void mueve_a(int fila);
    void avisa(const QString& texto);
    void ejecuta(orden_hub o);
    void abre(const paso_hub& p);
    QString argumento_renglon(const QString& modo);

    shell::contexto& ctx_;
    contabilidad_modelo modelo_;
    rejilla_asientos* rejilla_a_;
    rejilla_renglones* rejilla_r_;
    formkit::consulta_diferida saldos_;
    bool saldos_pedidos_ = false;
    bool totales_al_dia_ = false;
    bool cargando_ = false;
};

// Opens the hub over a parent and returns when it closes.
void abre_contabilidad(shell::contexto& ctx, QWidget* padre);

}  // namespace ledger
