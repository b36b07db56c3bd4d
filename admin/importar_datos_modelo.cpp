/*
 * Parses the wizard's parameter and mapping lines, and manages the source as TEMP tables.
 * carga_dbf or toma_tabla sets the source table, its count and its fields; selecciona then copies
 * the rows that meet a condition into a second table, which an import reads. Both names are kept
 * as members, and an empty name means no table, which lets suelta and cierra run repeatedly.
 */
#include "admin/importar_datos_modelo.h"

#include <QFileInfo>
#include <atomic>

#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/dbf/cargador.h"
#include "core/expr/ambito.h"
#include "core/expr/fuentes.h"
#include "core/varios/etiquetas.h"

namespace admin {

namespace {

bool es_recno(const core::campo& c) { return c.nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0; }

// TEMP tables live per connection, so a counter keeps their names apart.
QString nombre_temporal(const char* base) {
    // The counter is shared by both bases: a first source is origen1_1 and the selection after it
    // origen2_2.
    static std::atomic<int> n{0};
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(++n);
}

}  // namespace

std::vector<entrada_importacion> entradas_importacion(const QString& parametro) {
    const QStringList nombres = core::f_saca(QStringLiteral("<OPCIONES "), parametro).split(QLatin1Char(','));
    const QStringList tablas = core::f_saca(QStringLiteral("<ARCHIVOS "), parametro).split(QLatin1Char(','));
    std::vector<entrada_importacion> v;
    // The shorter list sets the limit, and a blank table name drops its entry: names "A,B" with
    // tables "cuenta," give just A with cuenta.
    for (qsizetype i = 0; i < nombres.size() && i < tablas.size(); ++i)
        if (!tablas[i].trimmed().isEmpty()) v.push_back({nombres[i].trimmed(), tablas[i].trimmed().toLower()});
    return v;
}

bool es_hoja_calculo(const QString& ruta) {
    // The last four characters are sought in one string: "a.xlsx" gives "XLSX" and "b.xls" gives
    // ".XLS". The length check is needed because shorter endings, even an empty one, could also be
    // found there.
    return ruta.size() >= 4 && QStringLiteral("XLSX..XLS").contains(ruta.right(4).toUpper());
}

par_importacion parte_linea(const QString& linea) {
    const QStringList partes = linea.trimmed().split(QLatin1Char(';'));
    // value gives an empty string for a missing part, so a line without a semicolon yields an
    // empty expression.
    return {partes.value(0).trimmed(), partes.value(1).trimmed()};
}

QString une_linea(const QString& campo, const QString& expresion) { return campo + QLatin1Char(';') + expresion; }

std::vector<core::campo> campos_de_lista(const std::vector<core::campo>& campos) {
    std::vector<core::campo> v;
    for (const core::campo& c : campos)
        if (!es_recno(c)) v.push_back(c);
    return v;
}

QString pregunta_operacion(std::int64_t registros) {
    return QStringLiteral("Registros a Importar/Actualizar: %1\nContinuar con la operación=").arg(registros);
}

origen_importacion::~origen_importacion() { cierra(); }

void origen_importacion::suelta(QString& tabla) {
    if (tabla.isEmpty()) return;
    (void)db_.ejecuta(QStringLiteral("DROP TABLE IF EXISTS temp.") + core::ident(tabla));
    tabla.clear();
}

void origen_importacion::cierra() {
    suelta(seleccion_);
    suelta(tabla_);
    registros_ = 0;
    campos_.clear();
}

core::hecho origen_importacion::lee_campos() {
    auto c = core::estructura(db_, QStringLiteral("temp"), tabla_);
    if (!c) return c.error();
    campos_ = std::move(c.valor());
    return {};
}

core::hecho origen_importacion::carga_dbf(const QString& ruta) {
    cierra();
    auto n = core::registros_dbf(ruta);
    if (!n) return n.error();
    const QString tabla = nombre_temporal("origen1");
    if (auto h = core::cargar_dbf_en_temporal(db_, ruta, tabla); !h) return h;
    // The name is kept once the load has succeeded; from then on cierra can drop the table if
    // reading its fields fails.
    tabla_ = tabla;
    registros_ = n.valor();
    if (auto h = lee_campos(); !h) {
        cierra();
        return h;
    }
    return {};
}

core::hecho origen_importacion::toma_tabla(const QString& tabla) {
    cierra();
    // Ownership is taken before anything can fail, so the error path below drops the table too.
    tabla_ = tabla;
    auto n = db_.escalar(QStringLiteral("SELECT COUNT(*) FROM temp.") + core::ident(tabla));
    if (auto h = n ? lee_campos() : core::hecho(n.error()); !h) {
        cierra();
        return h;
    }
    registros_ = static_cast<std::int64_t>(n.valor().numero());
    return {};
}

core::resultado<std::int64_t> origen_importacion::selecciona(core::entorno& e, const QString& condicion) {
    suelta(seleccion_);
    const QString texto = condicion.trimmed();
    core::expr::expresion x;
    if (!texto.isEmpty()) {
        // Compiling comes before any table is made, so a malformed condition ends here; the
        // previous selection is already gone.
        auto c = core::expr::expresion::compilar(texto);
        if (!c) return c.error();
        x = c.valor();
    }
    QStringList definiciones, columnas, marcas;
    for (const core::campo& c : campos_) {
        // INTEGER PRIMARY KEY makes recno SQLite's own row id, and the copied rows keep their
        // record numbers.
        definiciones << core::ident(c.nombre) + QLatin1Char(' ') + (es_recno(c) ? QStringLiteral("INTEGER PRIMARY KEY") : c.declarado);
        columnas << core::ident(c.nombre);
        marcas << QStringLiteral("?");
    }
    const QString nombre = nombre_temporal("origen2");
    core::transaccion tr(db_);
    if (!tr.valida()) return *tr.falla();
    if (auto h = db_.ejecuta(QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(core::ident(nombre), definiciones.join(QStringLiteral(", "))));
        !h)
        return h.error();
    auto lee = db_.prepara(QStringLiteral("SELECT %1 FROM temp.%2 ORDER BY recno").arg(columnas.join(QStringLiteral(", ")), core::ident(tabla_)));
    if (!lee) return lee.error();
    auto pon = db_.prepara(QStringLiteral("INSERT INTO temp.%1 (%2) VALUES (%3)")
                               .arg(core::ident(nombre), columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    if (!pon) return pon.error();
    core::expr::fila_en_memoria fila(campos_);
    core::expr::ambito amb(e);
    // The selection is a query's: texts compare as far as the shorter reaches.
    amb.modo = core::expr::modo_texto::hasta_el_menor;
    amb.fuente(QString::fromLatin1(alias_origen), fila);
    std::int64_t n = 0;
    while (lee.valor().paso()) {
        // Without a condition x was never compiled, and every row is copied.
        if (x.valida()) {
            fila.desde(lee.valor());
            auto r = amb.evaluar(x);
            if (!r) return r.error();
            if (!r.valor().es_logico())
                return core::hacer_fallo(core::clase_fallo::expresion,
                                         QStringLiteral("La condición de selección no da un valor lógico: %1").arg(texto));
            if (!r.valor().logico()) continue;
        }
        // One prepared insert serves all rows, so it is reset before new values are bound.
        // Parameters count from 1 and columns from 0.
        pon.valor().reinicia();
        for (int i = 0; i < static_cast<int>(campos_.size()); ++i) pon.valor().liga_valor(i + 1, lee.valor().columna(i));
        if (auto h = pon.valor().ejecuta(); !h) return h.error();
        ++n;
    }
    // paso ends the loop on an error as well as after the last row, so the two are told apart
    // here.
    if (lee.valor().falla()) return *lee.valor().falla();
    if (auto h = tr.confirma(); !h) return h.error();
    // Set after the commit, so a failed run leaves no selection name behind.
    seleccion_ = nombre;
    return n;
}

}  // namespace admin
