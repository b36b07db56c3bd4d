#include "formkit/ayudas/ayuda_tabla.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lc_ayuda, "tarvo.ayuda")

namespace formkit {

namespace {

bool tiene_tabla(core::conexion& db, const QString& esquema) {
    auto st = db.prepara(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = 'ayuda'")
                             .arg(core::ident(esquema)));
    return st && st.valor().paso();
}

// What SQLite's busy wait is outside a lock attempt (the data store's value).
constexpr int espera_normal_ms = 2000;

}  // namespace

QString base_ayuda(const core::globales& g) {
    QString c = core::normaliza_ruta(g.zuayu);
    if (!c.isEmpty() && !c.endsWith(QLatin1Char('/'))) c += QLatin1Char('/');
    return c + QStringLiteral("tablas.db");
}

bool hay_ayuda(const core::globales& g) {
    const QString ruta = base_ayuda(g);
    // Opening a missing file would create it.
    if (core::normaliza_ruta(g.zuayu).isEmpty() || !QFileInfo(ruta).isFile()) return false;
    core::conexion db;
    if (!db.abre(ruta)) return false;
    return tiene_tabla(db, QStringLiteral("main"));
}

ayuda_tabla::ayuda_tabla(core::entorno& e) : e_(e) {
    if (!hay_ayuda(e_.g)) return;
    // Another help window under this one has it attached already.
    if (tiene_tabla(e_.datos.db(), esquema)) {
        abierta_ = true;
        return;
    }
    auto st = e_.datos.db().prepara(QStringLiteral("ATTACH DATABASE ?1 AS ") + core::ident(esquema));
    if (!st) return;
    st.valor().liga(1, base_ayuda(e_.g));
    if (auto h = st.valor().ejecuta(); !h) {
        qCWarning(lc_ayuda).noquote() << h.error().detalle;
        return;
    }
    adjunto_ = true;
    abierta_ = tiene_tabla(e_.datos.db(), esquema);
}

ayuda_tabla::~ayuda_tabla() {
    if (adjunto_) (void)e_.datos.db().ejecuta(QStringLiteral("DETACH DATABASE ") + core::ident(esquema));
}

std::int64_t ayuda_tabla::busca(const QString& clave) {
    auto st = e_.datos.db().prepara(
        QStringLiteral("SELECT recno FROM ayu.ayuda WHERE TRIM(formato) = ?1 ORDER BY recno LIMIT 1"));
    if (!st) return 0;
    st.valor().liga(1, clave);
    return st.valor().paso() ? st.valor().entero(0) : 0;
}

QString ayuda_tabla::lee(const QString& formato) {
    registro_ = 0;
    if (!abierta_) return {};
    // Stored cut to the field's width: the key is looked for as stored.
    const QString clave = formato.trimmed().left(ancho_formato).trimmed();
    clave_ = clave;
    registro_ = busca(clave);
    if (registro_ == 0) {
        core::conexion& db = e_.datos.db();
        // One try at the lock, no wait; the NOT EXISTS keeps one row per key
        // when another station added it meanwhile.
        db.espera_ocupado(0);
        auto st = db.prepara(QStringLiteral("INSERT INTO ayu.ayuda (formato, ayuda) SELECT ?1, '' "
                                            "WHERE NOT EXISTS (SELECT 1 FROM ayu.ayuda WHERE TRIM(formato) = ?1)"));
        if (st) {
            st.valor().liga(1, clave);
            if (auto h = st.valor().ejecuta(); !h) qCInfo(lc_ayuda).noquote() << h.error().detalle;
        }
        db.espera_ocupado(espera_normal_ms);
        registro_ = busca(clave);
        return {};
    }
    auto st = e_.datos.db().prepara(QStringLiteral("SELECT ayuda FROM ayu.ayuda WHERE recno = ?1"));
    if (!st) return {};
    st.valor().liga(1, registro_);
    return st.valor().paso() ? st.valor().texto(0) : QString();
}

ayuda_tabla::escritura ayuda_tabla::graba(const QString& texto) {
    if (!abierta_) return escritura::fallida;
    core::conexion& db = e_.datos.db();
    auto cerrojo = e_.datos.j_bloqueo();
    if (!cerrojo) return escritura::sin_bloqueo;
    auto falla = [&](const core::fallo& f) {
        qCWarning(lc_ayuda).noquote() << f.detalle;
        return escritura::fallida;
    };
    if (registro_ == 0) registro_ = busca(clave_);
    auto st = registro_ != 0
                  ? db.prepara(QStringLiteral("UPDATE ayu.ayuda SET ayuda = ?1 WHERE recno = ?2"))
                  : db.prepara(QStringLiteral("INSERT INTO ayu.ayuda (ayuda, formato) VALUES (?1, ?2)"));
    if (!st) return falla(st.error());
    st.valor().liga(1, texto);
    if (registro_ != 0) st.valor().liga(2, registro_);
    else st.valor().liga(2, clave_);
    if (auto h = st.valor().ejecuta(); !h) return falla(h.error());
    const std::int64_t nuevo = registro_ == 0 ? db.ultimo_id() : registro_;
    if (auto h = cerrojo.confirma(); !h) return falla(h.error());
    registro_ = nuevo;
    return escritura::hecha;
}

}  // namespace formkit
