#pragma once
// What the journal hub reads and writes: the filtered entry list in the
// work table t_lib, the current entry's lines in t_libr with their totals,
// the period list, the stored totals of the entries, the deletions, the
// moves of the entry list and the last worked entry of m_asiento.mem.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/resultado.h"
#include "ledger/asientos.h"
#include "ledger/plan_periodos.h"
#include "ledger/rechazo.h"

namespace core {
struct entorno;
struct globales;
}  // namespace core

namespace ledger {

// The search box and the four choice lists; an empty field imposes nothing.
struct filtro_asientos {
    QString desde_numero;
    QString hasta_numero;
    QDate desde_fecha;
    QDate hasta_fecha;
    QString descripcion;
    int estatus = 0;  // "Todos,Actuales,Diferidos"
    int saldo = 0;    // "Todos,Cuadrados,Pendientes,En Cero"
    int origen = 0;   // "Todos,Normal,Integrado"
    int libros = 0;   // "Todos,Ventas,Compras"
};

struct fila_asiento {
    std::int64_t fila = 0;      // row of t_lib
    std::int64_t registro = 0;  // row of libro
    QDate fecha;
    QString numero;
    QString nombre;
    totales t;
    bool actual = false;
    bool compras = false;
    bool ventas = false;
    bool integra = false;
};

// How an entry row is painted: its colour (a colour constant of the
// globals) and the marks of its four icon columns, empty for none.
struct aspecto_fila {
    double color = 0;
    QString tipo;     // "C" purchase, "V" sale
    QString saldo;    // "0" both totals zero, "≠" unbalanced
    QString estado;   // "D" deferred
    QString integra;  // "I" from the integration
};
aspecto_fila colorfilas(const core::globales& g, const fila_asiento& f);

// The hub's commands whose rules the model keeps.
enum class orden_hub { agregar, editar, borrar, cuentas, duplicar, imprimir, crear_cierre, renumerar, fijar_periodo };

// What a command opens: a card, a confirmation or another window.
enum class destino_hub {
    ninguno,
    cabecera,       // the entry header card
    renglon,        // the entry line card
    borra_asiento,  // the question, then the entry's deletion
    borra_renglon,  // the question, then the line's deletion
    cuentas,
    duplicar,
    imprimir,
    cierre,
    renumera,
    periodo,
};

// A command's step, decided on the hub's state: either a refusal shown in
// its place, or what opens, in which mode, and what the reload after it keeps.
struct paso_hub {
    std::optional<rechazo> no = {};
    destino_hub abre = destino_hub::ninguno;
    QString modo = {};                    // "NUEVO" or "EDITAR" of a card
    std::optional<std::int64_t> registro = {};  // the entry kept current
    std::optional<std::int64_t> regren = {};    // the line kept current
    std::int64_t fila = 0;                 // the row the window acts on
    std::optional<int> accion = {};             // set before the window opens
    bool elperiodo = false;                // the period list is rebuilt after
    bool memo = false;                     // the entry goes to the memo first
    bool operator==(const paso_hub&) const = default;
};

class contabilidad_modelo {
public:
    explicit contabilidad_modelo(core::entorno& e);
    // Closes the work tables.
    ~contabilidad_modelo();
    contabilidad_modelo(const contabilidad_modelo&) = delete;
    contabilidad_modelo& operator=(const contabilidad_modelo&) = delete;

    // Opens the hub's tables, builds the period list and the empty work
    // tables.
    core::hecho abrir();

    // The period list, newest first; the first is published (c_periodo_*).
    core::hecho carga_periodos();
    const std::vector<periodo_lista>& periodos() const { return periodos_; }
    void elige_periodo(int i);

    // The stored totals of every entry (how many headers changed); the
    // balance run of both charts.
    core::resultado<int> saldos_libro();
    core::hecho saldos_cuentas();

    // Fills t_lib with the entries that pass the filter, by date and then
    // number; the current entry is the one of libro row registro, else the
    // last. The line list is not touched.
    core::hecho consulta(const filtro_asientos& f, std::int64_t registro);
    const std::vector<fila_asiento>& asientos() const { return asientos_; }
    // Index of the current entry, -1 when none (t_lib then stands nowhere).
    int actual() const { return actual_; }
    void pon_actual(int i);
    const fila_asiento* asiento() const;
    // Whether the current entry lies in the selected open period.
    bool en_periodo() const;

    // The current entry's lines into t_libr: in the order added when
    // original, else those of zero or more first, then the negative ones.
    // The current line is the one of libror row regren, else the first.
    core::hecho carga_lineas(bool original, std::int64_t regren);
    bool original() const { return original_; }
    const std::vector<linea_asiento>& lineas() const { return lineas_; }
    int linea_actual() const { return linea_; }
    void pon_linea(int i);
    const linea_asiento* linea() const;

    // The step of a command over the active list (grilla 1 the entries, 2
    // the lines): rights, the current row and the selected period decide.
    paso_hub orden(orden_hub o, int grilla) const;
    // Sum of the positive amounts, of the negative ones, and of both.
    std::int64_t debitos() const { return debitos_; }
    std::int64_t creditos() const { return creditos_; }
    std::int64_t diferencia() const { return debitos_ + creditos_; }
    // The account's name, "No Registrada" when the code is not in the chart.
    QString nombre_cuenta(const QString& codigo) const;

    // Entries of the list from the top: the first dated on or after d, and
    // the first with that key; -1 when none.
    int fila_desde(QDate d) const;
    int fila_de(const QString& numero, QDate fecha) const;

    // The last worked entry, kept in m_asiento.mem in the program folder.
    core::hecho graba_memo() const;
    std::optional<std::pair<QString, QDate>> lee_memo() const;

private:
    core::entorno& e_;
    std::vector<periodo_lista> periodos_;
    std::vector<fila_asiento> asientos_;
    std::vector<linea_asiento> lineas_;
    int actual_ = -1;
    int linea_ = -1;
    bool original_ = false;
    std::int64_t debitos_ = 0;
    std::int64_t creditos_ = 0;
};

}  // namespace ledger
