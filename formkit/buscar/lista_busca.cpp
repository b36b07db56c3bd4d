#include "formkit/buscar/lista_busca.h"

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/expr/formato.h"
#include "formkit/kit.h"

namespace formkit {

lista_busca::lista_busca(core::conexion& db, QObject* padre) : QAbstractTableModel(padre), db_(db) {}

core::hecho lista_busca::pon_copia(const QString& copia, int campos, std::vector<columna_busca> columnas) {
    beginResetModel();
    filas_.clear();
    completo_ = true;
    campos_ = campos;
    columnas_ = std::move(columnas);
    endResetModel();
    QString lista;
    for (int i = 1; i <= campos; ++i) lista += QStringLiteral(", c%1").arg(i);
    // Keyset paging on the list order: each page starts after the last row
    // read, so a later page costs no more than the first. The typed text is
    // a bound value; instr() finds '' in every text.
    auto st = db_.prepara(QStringLiteral("SELECT recno, registro%1 FROM %2 WHERE recno > ?1 AND instr(texto, ?2) > 0 "
                                         "ORDER BY recno LIMIT ?3")
                              .arg(lista, copia));
    if (!st) return st.error();
    st_ = std::move(st.valor());
    return {};
}

core::hecho lista_busca::consulta(const QString& texto) {
    ++consultas_;
    texto_ = texto;
    auto pagina_leida = lee_pagina(0);
    beginResetModel();
    filas_.clear();
    if (pagina_leida) filas_ = std::move(pagina_leida.valor());
    endResetModel();
    if (!pagina_leida) return pagina_leida.error();
    return {};
}

core::resultado<std::vector<lista_busca::fila>> lista_busca::lee_pagina(std::int64_t tras) {
    completo_ = true;
    std::vector<fila> filas;
    if (!st_.valida()) return filas;
    st_.reinicia();
    st_.liga(1, tras).liga(2, texto_).liga(3, pagina);
    while (st_.paso()) {
        fila f;
        f.orden = st_.entero(0);
        f.registro = st_.entero(1);
        f.celdas.reserve(static_cast<size_t>(campos_));
        for (int i = 0; i < campos_; ++i) f.celdas.push_back(st_.columna(2 + i));
        filas.push_back(std::move(f));
    }
    if (const core::fallo* f = st_.falla()) return *f;
    completo_ = static_cast<int>(filas.size()) < pagina;
    return filas;
}

void lista_busca::suelta() {
    beginResetModel();
    filas_.clear();
    completo_ = true;
    endResetModel();
    st_ = core::sentencia();
}

std::int64_t lista_busca::registro(int f) const {
    if (f < 0 || f >= static_cast<int>(filas_.size())) return 0;
    return filas_[static_cast<size_t>(f)].registro;
}

core::valor lista_busca::celda(int f, int columna) const {
    if (f < 0 || f >= static_cast<int>(filas_.size()) || columna < 0 || columna >= static_cast<int>(columnas_.size()))
        return {};
    const int c = columnas_[static_cast<size_t>(columna)].campo;
    if (c < 0) return {};
    return filas_[static_cast<size_t>(f)].celdas[static_cast<size_t>(c)];
}

QString lista_busca::muestra(const columna_busca& c, const core::valor& crudo) const {
    const core::valor v = core::valor_de_campo(c.def, crudo);
    switch (v.tipo()) {
    case core::tipo_valor::texto: return core::recorta_derecha(v.texto());
    case core::tipo_valor::numero:
        // The picture pads to its width; the column aligns the figures.
        if (c.monto) return core::expr::transformar(v, constantes().xpic1).trimmed();
        return QString::number(v.numero(), 'f', c.def.decimales);
    case core::tipo_valor::fecha: return core::fecha_dma(v.fecha());
    default: return v.mostrar();
    }
}

int lista_busca::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int lista_busca::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant lista_busca::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() >= static_cast<int>(filas_.size())) return {};
    const columna_busca& c = columnas_[static_cast<size_t>(i.column())];
    if (rol == Qt::TextAlignmentRole) {
        const bool numero = c.campo >= 0 && (c.def.tipo == core::tipo_campo::numerico || c.def.tipo == core::tipo_campo::entero);
        return QVariant::fromValue(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (rol != Qt::DisplayRole || c.campo < 0) return {};
    return muestra(c, filas_[static_cast<size_t>(i.row())].celdas[static_cast<size_t>(c.campo)]);
}

QVariant lista_busca::headerData(int seccion, Qt::Orientation o, int rol) const {
    if (rol != Qt::DisplayRole || o != Qt::Horizontal || seccion < 0 || seccion >= static_cast<int>(columnas_.size()))
        return {};
    return columnas_[static_cast<size_t>(seccion)].titulo;
}

Qt::ItemFlags lista_busca::flags(const QModelIndex& i) const {
    // Read-only rows; no cell can be edited.
    return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool lista_busca::canFetchMore(const QModelIndex& padre) const { return !padre.isValid() && !completo_; }

void lista_busca::fetchMore(const QModelIndex& padre) {
    if (padre.isValid() || completo_ || filas_.empty()) return;
    auto mas = lee_pagina(filas_.back().orden);
    // A page that fails to read ends the list where it stands.
    if (!mas || mas.valor().empty()) return;
    const int antes = static_cast<int>(filas_.size());
    beginInsertRows({}, antes, antes + static_cast<int>(mas.valor().size()) - 1);
    for (fila& f : mas.valor()) filas_.push_back(std::move(f));
    endInsertRows();
}

}  // namespace formkit
