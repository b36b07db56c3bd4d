/*
 * Shows a table's rows in a read-only grid fed by a temporary copy. The model's constructor makes
 * the copy and counts its rows, data asks pagina for the page that holds a row, and pagina reads
 * it from the copy or from its cache. The destructor drops the copy through the same connection,
 * so that connection must outlive the model. Column order is shared by campos_, the copy and the
 * grid, and the three must stay aligned.
 */
#include "admin/mostrar_tabla.h"

#include <QEvent>
#include <QHeaderView>
#include <QVBoxLayout>
#include <atomic>

#include "core/base/texto.h"
#include "core/datos/sqlite.h"

namespace admin {

namespace {

constexpr int filas_por_pagina = 256;

// Numbers are written with the field's own count of decimals, so 3.5 in a field of two decimals
// shows as 3.50. Other values lose their padding on the right.
QString muestra(const core::campo& c, const core::valor& crudo) {
    const core::valor v = core::valor_de_campo(c, crudo);
    if (v.es_numero()) return QString::number(v.numero(), 'f', c.decimales);
    return core::recorta_derecha(v.mostrar());
}

}  // namespace

QChar letra_de_tipo(core::tipo_campo t) {
    switch (t) {
    case core::tipo_campo::caracter:
    case core::tipo_campo::memo: return QLatin1Char('C');
    case core::tipo_campo::numerico:
    case core::tipo_campo::entero: return QLatin1Char('N');
    case core::tipo_campo::fecha: return QLatin1Char('D');
    case core::tipo_campo::logico: return QLatin1Char('L');
    }
    // Reached for a value outside the enumeration; it falls back to the character letter.
    return QLatin1Char('C');
}

modelo_vista::modelo_vista(core::conexion& db, const tabla_vista& t) : db_(db) {
    for (const core::campo& c : t.campos)
        if (c.nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) != 0) campos_.push_back(c);
    // The counter gives each model its own table name, t_mtt_1, then t_mtt_2, so two viewers on
    // one connection do not collide.
    static std::atomic<int> n{0};
    const QString copia = QStringLiteral("t_mtt_%1").arg(++n);
    QStringList columnas;
    // A secret field is copied as NULL: its contents stay out of the copy, while its column keeps
    // its place and column i still matches campos_[i].
    for (const core::campo& c : campos_) columnas << (c.secreto ? QStringLiteral("NULL") : core::ident(c.nombre));
    if (columnas.isEmpty()) return;
    // The copy's own row ids run 1..n in record order: a page is a range.
    if (!db_.ejecuta(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT %2 FROM %3 ORDER BY recno")
                         .arg(core::ident(copia), columnas.join(QStringLiteral(", ")), t.sql)))
        return;
    // Set after the CREATE has succeeded. An empty copia_ therefore means there is no table:
    // valido says false, the row count stays 0 and the destructor has nothing to drop.
    copia_ = copia;
    auto c = db_.escalar(QStringLiteral("SELECT COUNT(*) FROM temp.") + core::ident(copia_));
    filas_ = c ? static_cast<int>(c.valor().numero()) : 0;
}

modelo_vista::~modelo_vista() {
    if (!copia_.isEmpty()) (void)db_.ejecuta(QStringLiteral("DROP TABLE IF EXISTS temp.") + core::ident(copia_));
}

int modelo_vista::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : filas_; }
int modelo_vista::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : static_cast<int>(campos_.size()); }

// Row 300 falls in page 1, which covers row ids 257 to 512, and data then takes entry 44 of it.
// The reference points into the cache, so use it before the next call, which may clear or grow the
// hash.
const QList<QStringList>& modelo_vista::pagina(int fila) const {
    const int k = fila / filas_por_pagina;
    if (auto i = paginas_.constFind(k); i != paginas_.cend()) return *i;
    // A grid scrolled through a large table keeps a few pages only.
    if (paginas_.size() > 64) paginas_.clear();
    QList<QStringList> filas;
    auto st = db_.prepara_guardada(QStringLiteral("SELECT * FROM temp.%1 WHERE rowid > ?1 AND rowid <= ?2 ORDER BY rowid")
                                       .arg(core::ident(copia_)));
    if (st) {
        st.valor().liga(1, static_cast<std::int64_t>(k) * filas_por_pagina)
            .liga(2, static_cast<std::int64_t>(k + 1) * filas_por_pagina);
        while (st.valor().paso()) {
            QStringList f;
            for (size_t i = 0; i < campos_.size(); ++i) f << muestra(campos_[i], st.valor().columna(static_cast<int>(i)));
            filas << f;
        }
    }
    // A page that could not be read is cached as well, empty; data then returns no text for its
    // rows.
    return *paginas_.insert(k, filas);
}

QVariant modelo_vista::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || rol != Qt::DisplayRole) return {};
    const auto& p = pagina(i.row());
    const int r = i.row() % filas_por_pagina;
    if (r >= p.size()) return {};
    return p[r].value(i.column());
}

QVariant modelo_vista::headerData(int seccion, Qt::Orientation o, int rol) const {
    if (o != Qt::Horizontal || seccion < 0 || seccion >= static_cast<int>(campos_.size())) return {};
    const core::campo& c = campos_[static_cast<size_t>(seccion)];
    if (rol == Qt::DisplayRole) return QStringLiteral("%1(%2)").arg(c.nombre.toUpper()).arg(letra_de_tipo(c.tipo));
    if (rol == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (rol == Qt::FontRole) {
        QFont f;
        f.setBold(true);
        return f;
    }
    return {};
}

mostrar_tabla::mostrar_tabla(core::conexion& db, const tabla_vista& t, QWidget* padre)
    : ventana(QStringLiteral("mostrar_tabla"), QStringLiteral("Mostrando Tabla: ") + t.nombre, QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      modelo(db, t) {
    auto* capa = new QVBoxLayout(cuerpo());
    rejilla = new QTableView;
    rejilla->setObjectName(QStringLiteral("rejilla"));
    rejilla->setAccessibleName(windowTitle());
    rejilla->setModel(&modelo);
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    // Fixed stops the user from dragging the columns, while resizeColumnsToContents can still set
    // their widths.
    rejilla->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rejilla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rejilla->verticalHeader()->hide();
    // Fitting reads the rows on screen, not the whole copy.
    rejilla->horizontalHeader()->setResizeContentsPrecision(0);
    capa->addWidget(rejilla);
    resize(760, 460);
    elfoco = rejilla->objectName();
}

// Widths are fitted here and on activation, not in the constructor, because the fit measures
// visible rows and none are visible before the window shows.
void mostrar_tabla::al_ganar_foco() {
    ventana::al_ganar_foco();
    rejilla->resizeColumnsToContents();
}

void mostrar_tabla::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) rejilla->resizeColumnsToContents();
    ventana::changeEvent(e);
}

void abre_mostrar_tabla(core::conexion& db, const tabla_vista& t, QWidget* padre) {
    mostrar_tabla v(db, t, padre);
    v.exec();
}

}  // namespace admin
