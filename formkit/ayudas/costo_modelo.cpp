/*
 * Keeps one product's stages in memory between lee() and guarda(), with a position in etapas_
 * serving as the stage's identity for callers. Each change marks cambiado_ and ends in calcula(),
 * which renumbers the stages and has calcula_costo() derive their totals. Nothing reaches the
 * table until guarda() replaces the product's rows.
 */
#include "formkit/ayudas/costo_modelo.h"

#include <cmath>

namespace formkit {

namespace {

// Rounds instead of cutting: 0.29 * 100 falls just under 29 in binary, and a plain cast would give
// 28.
std::int64_t centimos(double v) { return std::llround(v * 100.0); }
double de_centimos(std::int64_t c) { return static_cast<double>(c) / 100.0; }

}  // namespace

costo_modelo::costo_modelo(core::entorno& e, const QString& codigo) : e_(e), codigo_(codigo.trimmed()) {
    abierto_ = e_.datos.abrir(tabla);
    if (abierto_) lee();
}

// Reads only what the user enters; viene, resultado and total are worked out again, not taken from
// the table. Both sides of the code comparison are trimmed, so padding does not matter.
void costo_modelo::lee() {
    etapas_.clear();
    auto st = e_.datos.db().prepara(
        QStringLiteral("SELECT orden, concepto, monto, porcentaje, origen FROM %1 WHERE TRIM(codigo) = ?1 ORDER BY orden, recno")
            .arg(e_.datos.nombre_sql(tabla)));
    if (st) {
        st.valor().liga(1, codigo_);
        while (st.valor().paso()) {
            etapa_costo s;
            s.orden = static_cast<int>(st.valor().entero(0));
            s.concepto = st.valor().texto(1).trimmed();
            s.monto = centimos(st.valor().numero(2));
            s.porcentaje = st.valor().logico(3);
            s.origen = st.valor().logico(4);
            etapas_.push_back(s);
        }
    }
    if (etapas_.empty()) {
        reinicia();
        // reinicia() marks a change, but a starting list offered for a product without rows is not
        // one the user made.
        cambiado_ = false;
        return;
    }
    calcula();
}

// Concepts arrive with amount 0 and both switches off, so the total is 0 until amounts are
// entered.
void costo_modelo::reinicia() {
    etapas_.clear();
    // The concept list is optional: without it the product starts from its cost alone.
    const core::ubicacion u = e_.datos.ubicar(conceptos);
    if (u.lugar != core::lugar_tabla::externa && e_.datos.existe_tabla(u.esquema, u.tabla)) {
        auto st = e_.datos.db().prepara(QStringLiteral("SELECT concepto FROM %1.%2 ORDER BY recno")
                                            .arg(core::ident(u.esquema), core::ident(u.tabla)));
        if (st)
            while (st.valor().paso()) {
                etapa_costo s;
                s.concepto = st.valor().texto(0).trimmed();
                etapas_.push_back(s);
            }
    }
    if (etapas_.empty()) {
        etapa_costo s;
        s.concepto = QStringLiteral("COSTO INICIAL");
        etapas_.push_back(s);
    }
    cambiado_ = true;
    calcula();
}

// Has to follow every change to etapas_. Because orden is made to rise with the position, the sort
// in calcula_costo() moves nothing; stored orders 10, 20, 30 become 1, 2, 3.
void costo_modelo::calcula() {
    // Positions are the order: moves and deletions renumber.
    for (std::size_t i = 0; i < etapas_.size(); ++i) etapas_[i].orden = static_cast<int>(i) + 1;
    total_ = calcula_costo(etapas_);
}

// The stage that lands in position 0 becomes the initial cost, so a swap there changes the base of
// the origen percentages too.
bool costo_modelo::sube(int i) {
    if (i <= 0 || i >= static_cast<int>(etapas_.size())) return false;
    std::swap(etapas_[static_cast<std::size_t>(i)], etapas_[static_cast<std::size_t>(i - 1)]);
    cambiado_ = true;
    calcula();
    return true;
}

// Moving a stage down is moving the next one up. For the last stage i + 1 equals the size, and for
// -1 it is 0; sube() refuses both.
bool costo_modelo::baja(int i) { return sube(i + 1); }

// The pointer to member picks which switch is flipped, so both share one range check and one
// recalculation.
bool costo_modelo::alterna(int i, bool etapa_costo::*interruptor) {
    if (i < 0 || i >= static_cast<int>(etapas_.size())) return false;
    auto& s = etapas_[static_cast<std::size_t>(i)];
    s.*interruptor = !(s.*interruptor);
    cambiado_ = true;
    calcula();
    return true;
}

bool costo_modelo::alterna_porcentaje(int i) { return alterna(i, &etapa_costo::porcentaje); }
bool costo_modelo::alterna_origen(int i) { return alterna(i, &etapa_costo::origen); }

bool costo_modelo::actualiza(int i, const QString& concepto, std::int64_t monto) {
    if (i < 0 || i >= static_cast<int>(etapas_.size())) return false;
    auto& s = etapas_[static_cast<std::size_t>(i)];
    s.concepto = concepto.trimmed();
    s.monto = monto;
    cambiado_ = true;
    calcula();
    return true;
}

// The list may end up empty, with total 0. Saving it then only deletes the product's rows, and the
// next opening starts from reinicia() again.
bool costo_modelo::elimina(int i) {
    if (i < 0 || i >= static_cast<int>(etapas_.size())) return false;
    etapas_.erase(etapas_.begin() + i);
    cambiado_ = true;
    calcula();
    return true;
}

// On an empty list the new stage takes position 0 and is therefore the initial cost.
void costo_modelo::agrega(const QString& concepto, std::int64_t monto) {
    etapa_costo s;
    s.concepto = concepto.trimmed();
    s.monto = monto;
    etapas_.push_back(s);
    cambiado_ = true;
    calcula();
}

// The deletion and the insertions share one transaction, confirmed after the last row. An early
// return leaves cambiado_ as it was, and the stages stay in memory for another try.
core::hecho costo_modelo::guarda() {
    if (!abierto_) return core::hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("Error al abrir los archivos..."));
    core::conexion& db = e_.datos.db();
    const QString t = e_.datos.nombre_sql(tabla);
    core::transaccion tr(db);
    if (!tr.valida()) return *tr.falla();
    {
        auto st = db.prepara(QStringLiteral("DELETE FROM %1 WHERE TRIM(codigo) = ?1").arg(t));
        if (!st) return st.error();
        st.valor().liga(1, codigo_);
        if (auto h = st.valor().ejecuta(); !h) return h;
    }
    auto st = db.prepara(QStringLiteral("INSERT INTO %1 (codigo, orden, concepto, monto, porcentaje, origen, viene, resultado, total) "
                                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
                             .arg(t));
    if (!st) return st.error();
    for (const etapa_costo& s : etapas_) {
        // One prepared statement serves all the rows, so it is reset before the next values are
        // bound.
        st.valor().reinicia();
        st.valor().liga(1, codigo_).liga(2, s.orden).liga(3, s.concepto).liga(4, de_centimos(s.monto));
        st.valor().liga(5, s.porcentaje).liga(6, s.origen).liga(7, de_centimos(s.viene));
        st.valor().liga(8, de_centimos(s.resultado)).liga(9, de_centimos(s.total));
        if (auto h = st.valor().ejecuta(); !h) return h;
    }
    if (auto h = tr.confirma(); !h) return h;
    cambiado_ = false;
    return {};
}

}  // namespace formkit
