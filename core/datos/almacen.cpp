/*
 * Opens tables by name over one SQLite connection, with the program folder's database as main and
 * the other folders' databases attached when first needed. An open request resolves the name to a
 * place, attaches that folder under a shared lock, builds a missing table from its template and
 * records an alias. Later work goes through that alias: its schema and table form the SQL name,
 * and it carries the order and the current row number. conectar must succeed before a table is
 * opened. Closing an alias undoes what opening it took, such as a temporary table or an exclusive
 * claim.
 */
#include "core/datos/almacen.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QThread>

#include "core/datos/cerrojo.h"
#include "core/datos/plantilla.h"
#include "core/base/globales.h"
#include "core/base/servicios.h"
#include "core/varios/etiquetas.h"

Q_LOGGING_CATEGORY(lc_datos, "tarvo.datos")

namespace core {

namespace {

// Accepts 1 to 60 lower-case letters, digits or underscores, so callers lower the name first:
// "clientes" passes, "Clientes" and "a.b" do not. Names that pass go on to become SQL identifiers
// and template file names.
bool nombre_valido(const QString& n) {
    static const QRegularExpression re(QStringLiteral("^[a-z0-9_]{1,60}$"));
    return re.match(n).hasMatch();
}

// An empty path stays empty: adding the slash would turn "no folder" into the root folder.
QString con_barra(QString r) {
    if (!r.isEmpty() && !r.endsWith(QLatin1Char('/'))) r += QLatin1Char('/');
    return r;
}

}  // namespace

// Later tests look for '/' alone, so backslashes are turned here first: " datos\emp1 " becomes
// "datos/emp1".
QString normaliza_ruta(const QString& ruta) {
    QString r = ruta.trimmed();
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return r;
}

almacen::almacen(globales& g, servicios& s) : g_(g), srv_(s) {}

// Aliases are forgotten before the connection closes; temporary tables vanish with it. The folder
// locks sit in adjuntas_, a member destroyed after this body, so they outlast the connection.
almacen::~almacen() {
    abiertos_.clear();
    db_.cierra();
}

hecho almacen::conectar() {
    const QString programa = carpeta_programa();
    if (!QDir().mkpath(programa))
        return hacer_fallo(clase_fallo::archivo,
                           QStringLiteral("No se pudo crear la carpeta del programa: %1").arg(programa));
    // SQLite creates the file if it is missing but does not read an existing one yet, which is why
    // a query follows.
    auto h = db_.abre(programa + QStringLiteral("tablas.db"));
    if (!h) return h;
    // A damaged file is refused here, before anything is written into it.
    auto r = db_.escalar(QStringLiteral("SELECT count(*) FROM main.sqlite_master"));
    if (!r) {
        // The error is copied out before the connection it came from is closed.
        fallo f = r.error();
        db_.cierra();
        return f;
    }
    return {};
}

// The folder methods work from the current settings on each call and store nothing, so a changed
// setting takes effect at the next open, where adjuntar compares the paths.
QString almacen::carpeta_programa() const { return con_barra(normaliza_ruta(g_.zubica)); }

QString almacen::carpeta_instalacion() const { return instalacion_en(g_.c_carpeta); }

// Empty means the program folder itself, an absolute path is kept, and a relative one hangs from
// the program folder: with "/opt/t/" as program folder, "sede2" gives "/opt/t/sede2/".
QString almacen::instalacion_en(const QString& carpeta) const {
    const QString c = normaliza_ruta(carpeta.trimmed());
    if (c.isEmpty()) return carpeta_programa();
    if (QDir::isAbsolutePath(c)) return con_barra(c);
    return con_barra(carpeta_programa() + c);
}

// Tests for the presence of the file; whether it is a readable database shows when adjuntar
// attaches it.
bool almacen::contiene_sistema(const QString& carpeta) const {
    return QFileInfo::exists(instalacion_en(carpeta) + QStringLiteral("sistema/tablas.db"));
}

QString almacen::carpeta_sistema() const { return carpeta_instalacion() + QStringLiteral("sistema/"); }
QString almacen::carpeta_origen() const { return carpeta_instalacion() + QStringLiteral("origen/"); }
QString almacen::carpeta_reportes() const { return carpeta_instalacion() + QStringLiteral("reportes/"); }

// A set zudat replaces the whole path and, if relative, starts at the program folder, not at the
// installation folder. Without it the company number picks the folder: "7" gives "datos/emp7/"
// under the installation folder.
QString almacen::carpeta_empresa() const {
    const QString d = normaliza_ruta(g_.zudat);
    if (d.isEmpty()) return carpeta_instalacion() + QStringLiteral("datos/emp") + g_.jreg_emp + QLatin1Char('/');
    if (QDir::isAbsolutePath(d)) return con_barra(d);
    return con_barra(carpeta_programa() + d);
}

QString almacen::esquema_de(lugar_tabla l) const {
    switch (l) {
    case lugar_tabla::programa: return QStringLiteral("main");
    case lugar_tabla::sistema: return QStringLiteral("sis");
    // Off a station the installation tables live in the program folder's own database, so there is
    // nothing to attach; a station reaches them as a separate schema.
    case lugar_tabla::instalacion: return g_.c_estacion ? QStringLiteral("ins") : QStringLiteral("main");
    case lugar_tabla::empresa: return QStringLiteral("emp");
    case lugar_tabla::externa: return QStringLiteral("temp");
    }
    return QStringLiteral("main");
}

QString almacen::carpeta_de(lugar_tabla l) const {
    switch (l) {
    case lugar_tabla::programa: return carpeta_programa();
    case lugar_tabla::sistema: return carpeta_sistema();
    case lugar_tabla::instalacion: return carpeta_instalacion();
    case lugar_tabla::empresa: return carpeta_empresa();
    case lugar_tabla::externa: return {};
    }
    return {};
}

// Decides what abrir_ubicado does with a missing table: true builds it from the template, false
// reports it as absent.
bool almacen::puede_instalar(lugar_tabla l) const {
    if (!g_.c_estacion) return true;
    // A station uses the server's system and company tables as they are.
    return l == lugar_tabla::instalacion || l == lugar_tabla::programa;
}

// Places a name by the first rule that fits: outside file, table already in main, then settings
// and first letter. With swsistema on, and no such file or table in main, "xmenu" goes to the
// system folder and "zpar" to the installation folder, but with solo_x "zpar" goes to the company
// folder. For a table inside a database `existe` is not filled in; abrir_ubicado checks that after
// attaching.
ubicacion almacen::ubicar(const QString& nombre, bool solo_x) {
    ubicacion u;
    const QString n = normaliza_ruta(nombre);
    const QString programa = carpeta_programa();

    // An outside dBase file: a path, a name with its extension, or a .dbf of
    // that name in the program folder.
    const bool con_ruta = n.contains(QLatin1Char('/'));
    const bool con_ext = n.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive);
    if (con_ruta || con_ext) {
        u.lugar = lugar_tabla::externa;
        u.esquema = QStringLiteral("temp");
        u.externa = QDir::isAbsolutePath(n) ? n : programa + n;
        u.existe = QFileInfo(u.externa).isFile();
        u.tabla = QFileInfo(u.externa).completeBaseName().toLower();
        return u;
    }
    // Both spellings are tried because file names may be case-sensitive. This comes before the
    // look in main, so an outside file wins over a table of the same name.
    for (const QString& ext : {QStringLiteral(".dbf"), QStringLiteral(".DBF")}) {
        const QString r = programa + n + ext;
        if (QFileInfo(r).isFile()) {
            u.lugar = lugar_tabla::externa;
            u.esquema = QStringLiteral("temp");
            u.externa = r;
            u.existe = true;
            u.tabla = n.toLower();
            return u;
        }
    }

    u.tabla = n.toLower();
    // Tables built by duplica live in main, so they are found here before the first letter is
    // considered.
    if (nombre_valido(u.tabla) && existe_tabla(QStringLiteral("main"), u.tabla)) {
        u.lugar = lugar_tabla::programa;
    } else if (!g_.swsistema) {
        u.lugar = lugar_tabla::empresa;
    } else if (u.tabla.startsWith(QLatin1Char('x'))) {
        u.lugar = lugar_tabla::sistema;
    } else if (u.tabla.startsWith(QLatin1Char('z')) && !solo_x) {
        u.lugar = lugar_tabla::instalacion;
    } else {
        u.lugar = lugar_tabla::empresa;
    }
    u.esquema = esquema_de(u.lugar);
    u.carpeta = carpeta_de(u.lugar);
    return u;
}

// A schema that is not attached answers false without running SQL, so adjuntar has to come first;
// otherwise an existing table would look missing.
bool almacen::existe_tabla(const QString& esquema, const QString& tabla) {
    if (esquema != QLatin1String("main") && esquema != QLatin1String("temp") &&
        adjuntas_.find(esquema) == adjuntas_.end())
        return false;
    // A schema name cannot be a bound parameter, so it goes into the text through ident, while the
    // table name is bound.
    auto st = db_.prepara(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE")
                              .arg(ident(esquema)));
    if (!st) return false;
    st.valor().liga(1, tabla);
    return st.valor().paso();
}

// Calling this again for the same folder does nothing. A schema name serves one folder at a time,
// so a changed path means closing its aliases, detaching and attaching anew.
hecho almacen::adjuntar(lugar_tabla l) {
    const QString esquema = esquema_de(l);
    if (esquema == QLatin1String("main") || esquema == QLatin1String("temp")) return {};
    const QString carpeta = carpeta_de(l);
    const QString ruta = carpeta + QStringLiteral("tablas.db");
    if (auto it = adjuntas_.find(esquema); it != adjuntas_.end()) {
        if (it->second.ruta == ruta) return {};
        // Another company or server: let go of the old one first.
        std::vector<QString> del;
        // Keys are gathered first because cierra_alias erases from abiertos_, which would break
        // the loop over it.
        for (const auto& [k, a] : abiertos_)
            if (a.esquema == esquema) del.push_back(k);
        for (const auto& k : del) cierra_alias(k);
        if (auto h = db_.ejecuta(QStringLiteral("DETACH DATABASE ") + ident(esquema)); !h) return h;
        // Erasing the entry destroys its lock too, so this waits until the DETACH has worked; if
        // DETACH fails, the entry still matches the connection.
        adjuntas_.erase(it);
    }
    if (!QFileInfo::exists(ruta)) {
        // The company folder is made on first use, on a station as well; the
        // server's other folders must already be there.
        if (g_.c_estacion && l != lugar_tabla::empresa)
            return hacer_fallo(clase_fallo::archivo, QStringLiteral("No se encuentra la base de datos: %1").arg(ruta), ruta);
        if (!QDir().mkpath(carpeta))
            return hacer_fallo(clase_fallo::archivo, QStringLiteral("No se pudo crear la carpeta: %1").arg(carpeta), carpeta);
    }
    // The shared lock is taken before ATTACH, so a folder another station holds exclusively is not
    // touched. It stays in a local until the end, so a failed return does not leave it in
    // adjuntas_.
    auto cerrojo = std::make_unique<cerrojo_carpeta>(carpeta + QStringLiteral("tablas.uso"));
    if (!cerrojo->compartido())
        return hacer_fallo(clase_fallo::bloqueo,
                           QStringLiteral("Los datos están en uso exclusivo por otra estación: %1").arg(ruta), ruta);
    auto st = db_.prepara(QStringLiteral("ATTACH DATABASE ?1 AS ") + ident(esquema));
    if (!st) return st.error();
    st.valor().liga(1, ruta);
    if (auto h = st.valor().ejecuta(); !h) return h;
    // Reading the schema refuses a file that is not a database.
    auto r = db_.escalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(ident(esquema)));
    if (!r) {
        // The schema is attached by now though unusable. Detaching it frees the name for a later
        // try, and the path is put in the error so the report names the file.
        fallo f = r.error();
        f.lugar = ruta;
        (void)db_.ejecuta(QStringLiteral("DETACH DATABASE ") + ident(esquema));
        return f;
    }
    // The company's journal is read whole by the lists and balance runs:
    // the same page cache as the program folder's database.
    (void)db_.ejecuta(QStringLiteral("PRAGMA %1.cache_size=-65536").arg(ident(esquema)));
    adjuntas_[esquema] = adjunta{ruta, std::move(cerrojo), 0};
    return {};
}

// Aliases close first, while their schemas are still attached; the locks go last, after the
// databases are detached.
void almacen::desadjuntar_todo() {
    cerrar_todo();
    for (const auto& [esquema, a] : adjuntas_) (void)db_.ejecuta(QStringLiteral("DETACH DATABASE ") + ident(esquema));
    adjuntas_.clear();
}

// Counts claims per schema so several aliases can share one exclusive lock. main and temp have no
// folder lock and succeed at once; another schema that is not attached is refused. Each successful
// claim on an attached schema needs one suelta_exclusivo.
bool almacen::exclusivo(const QString& esquema) {
    auto it = adjuntas_.find(esquema);
    if (it == adjuntas_.end()) return esquema == QLatin1String("main") || esquema == QLatin1String("temp");
    if (!it->second.cerrojo->exclusivo()) return false;
    ++it->second.exclusivos;
    return true;
}

void almacen::suelta_exclusivo(const QString& esquema) {
    auto it = adjuntas_.find(esquema);
    if (it == adjuntas_.end() || it->second.exclusivos == 0) return;
    // With two exclusive aliases on one schema the count is 2: closing the first leaves 1 and
    // keeps the lock, closing the second reaches 0 and gives it up.
    if (--it->second.exclusivos == 0) it->second.cerrojo->suelta_exclusivo();
}

hecho almacen::instalar(const ubicacion& u) {
    auto p = leer_plantilla(carpeta_origen() + u.tabla + QStringLiteral(".sql"), u.tabla);
    if (!p) return p.error();
    return p.valor().construir(db_, u.esquema, u.tabla);
}

// Puts the template's rows back into an open table that has become empty. If there is at least one
// row nothing is touched, so repeated calls do not add duplicates.
hecho almacen::reponer_fila(const QString& nombre) {
    const alias_abierto* a = alias(nombre);
    if (!a) return hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("La tabla no está abierta"), nombre);
    auto n = db_.escalar(QStringLiteral("SELECT count(*) FROM %1.%2").arg(ident(a->esquema), ident(a->tabla)));
    if (!n) return n.error();
    if (n.valor().numero() > 0) return {};
    auto p = leer_plantilla(carpeta_origen() + a->tabla + QStringLiteral(".sql"), a->tabla);
    if (!p) return p.error();
    qCWarning(lc_datos).noquote() << "fila repuesta" << a->esquema << a->tabla;
    return p.valor().poner_filas(db_, a->esquema, a->tabla);
}

// The log gets the cause and detail, the user just the path. abrir asks for both messages, Abrir2
// for the first one alone.
void almacen::falla_apertura(const QString& ruta, const fallo& f, bool solo_primera) {
    qCWarning(lc_datos).noquote() << "abrir" << ruta << f.mensaje << f.lugar << f.detalle;
    srv_.aviso(g_.c_aviso1, QStringLiteral("Error abriendo el archivo: \n") + ruta, icono::informacion);
    if (!solo_primera)
        srv_.aviso(g_.c_aviso1, QStringLiteral("Verifique sus Datos. Error abriendo el archivo: \n") + ruta,
                   icono::informacion);
}

// A path or .dbf name loses folder and extension: "datos/Clientes.DBF" and "Clientes" both give
// "clientes".
QString alias_por_defecto(const QString& tabla) {
    const QString n = normaliza_ruta(tabla);
    if (n.contains(QLatin1Char('/')) || n.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive))
        return QFileInfo(n).completeBaseName().toLower();
    return n.toLower();
}

// The third argument is not used. An alias that is already open is reused by its name alone,
// without comparing its table with the one asked for; Abrir2 does compare.
bool almacen::abrir(const QString& tabla, const QString& tag, const QString&, const QString& alias_pedido) {
    // Callers open freely before each use: an open alias costs a lookup only.
    QString a = alias_pedido.trimmed().toLower();
    if (a.isEmpty()) a = alias_por_defecto(tabla);
    if (auto* ab = alias(a)) {
        seleccionado_ = a;
        // A tag with no matching index leaves the earlier order in place.
        if (!tag.isEmpty())
            if (QString o = orden_de(ab->esquema, ab->tabla, tag); !o.isEmpty()) ab->orden = o;
        return true;
    }
    return abrir_ubicado(ubicar(tabla), tabla, tag, a, g_.swexclusivo, false);
}

// Reads alias and index from tags in the options text and looks for EXCLUSIVO in any letter case.
// If the alias holds another table it is closed and opened afresh.
bool almacen::Abrir2(const QString& tabla, const QString& opciones) {
    const QString a_pedido = f_saca(QStringLiteral("<ALIAS "), opciones).trimmed().toLower();
    const QString tag = f_saca(QStringLiteral("<INDICE "), opciones).trimmed();
    const bool excl = opciones.contains(QLatin1String("EXCLUSIVO"), Qt::CaseInsensitive) || g_.swexclusivo;
    const ubicacion u = ubicar(tabla, true);
    const QString a = a_pedido.isEmpty() ? alias_por_defecto(tabla) : a_pedido;
    if (auto* ab = alias(a)) {
        if (ab->esquema != u.esquema || ab->tabla != u.tabla) cierra_alias(a);
        else {
            seleccionado_ = a;
            if (!tag.isEmpty())
                if (QString o = orden_de(ab->esquema, ab->tabla, tag); !o.isEmpty()) ab->orden = o;
            return true;
        }
    }
    return abrir_ubicado(u, tabla, tag, a, excl, true);
}

// The steps depend on their order: names are checked before they reach SQL, the schema is attached
// before the table is looked for, and the table is installed before it is claimed. The exclusive
// claim comes last, so earlier failures have no count to give back.
bool almacen::abrir_ubicado(const ubicacion& u, const QString& nombre, const QString& tag, const QString& a,
                            bool excl, bool solo_primera) {
    if (u.lugar == lugar_tabla::externa) {
        if (!u.existe) {
            falla_apertura(u.externa, hacer_fallo(clase_fallo::archivo, QStringLiteral("No existe el archivo")), solo_primera);
            return false;
        }
        // The alias becomes the name of the temporary table, so it must pass the same name check;
        // without a loader outside files are refused.
        if (!cargador_ || !nombre_valido(a)) {
            falla_apertura(u.externa, hacer_fallo(clase_fallo::formato, QStringLiteral("Tabla externa no admitida")),
                           solo_primera);
            return false;
        }
        if (auto h = cargador_(db_, u.externa, a); !h) {
            falla_apertura(u.externa, h.error(), solo_primera);
            return false;
        }
        // The alias doubles as table name in temp, which is what cierra_alias later drops.
        abiertos_[a] = alias_abierto{a, QStringLiteral("temp"), a, false, 0, {}};
        seleccionado_ = a;
        return true;
    }

    const QString ruta = u.carpeta + u.tabla;
    if (!nombre_valido(u.tabla) || !nombre_valido(a)) {
        falla_apertura(nombre, hacer_fallo(clase_fallo::formato, QStringLiteral("Nombre de tabla no válido")), solo_primera);
        return false;
    }
    if (auto h = adjuntar(u.lugar); !h) {
        // The folder's database file itself failed: the user restores that file.
        falla_apertura(u.carpeta + QStringLiteral("tablas.db"), h.error(), solo_primera);
        return false;
    }
    if (!existe_tabla(u.esquema, u.tabla)) {
        if (!puede_instalar(u.lugar)) {
            falla_apertura(ruta, hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("Tabla ausente en la estación")),
                           solo_primera);
            return false;
        }
        if (auto h = instalar(u); !h) {
            falla_apertura(nombre, h.error(), solo_primera);
            return false;
        }
    }
    const bool en_exclusivo = excl && u.esquema != QLatin1String("main");
    if (en_exclusivo && !exclusivo(u.esquema)) {
        falla_apertura(ruta, hacer_fallo(clase_fallo::bloqueo, QStringLiteral("En uso por otra estación")), solo_primera);
        return false;
    }
    alias_abierto ab{a, u.esquema, u.tabla, en_exclusivo, 0, {}};
    if (!tag.isEmpty()) ab.orden = orden_de(u.esquema, u.tabla, tag);
    abiertos_[a] = ab;
    seleccionado_ = a;
    return true;
}

// Turns a tag into a column list for ordering. Indexes are named table_tag, so table "clientes"
// with tag "Codigo" looks for "clientes_codigo". The columns come back in index order, joined by
// commas; no such index gives an empty string.
QString almacen::orden_de(const QString& esquema, const QString& tabla, const QString& tag) {
    auto st = db_.prepara(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'index' AND tbl_name = ?1 COLLATE NOCASE AND name = ?2 COLLATE NOCASE")
                              .arg(ident(esquema)));
    if (!st) return {};
    st.valor().liga(1, tabla).liga(2, tabla + QLatin1Char('_') + tag.trimmed().toLower());
    if (!st.valor().paso()) return {};
    const QString indice = st.valor().texto(0);
    auto info = db_.prepara(QStringLiteral("PRAGMA %1.index_info(%2)").arg(ident(esquema), ident(indice)));
    if (!info) return {};
    QStringList columnas;
    while (info.valor().paso()) columnas << ident(info.valor().texto(2));
    return columnas.join(QStringLiteral(", "));
}

// Expects the key already trimmed and in lower case; an unknown key is ignored.
void almacen::cierra_alias(const QString& clave) {
    auto it = abiertos_.find(clave);
    if (it == abiertos_.end()) return;
    // Copied because erasing the entry invalidates the iterator, and the schema, table and
    // exclusive flag are still needed below.
    const alias_abierto a = it->second;
    abiertos_.erase(it);
    if (a.esquema == QLatin1String("temp")) (void)db_.ejecuta(QStringLiteral("DROP TABLE IF EXISTS temp.") + ident(a.tabla));
    if (a.exclusivo) suelta_exclusivo(a.esquema);
    if (seleccionado_ == clave) seleccionado_.clear();
}

// A star makes the text a prefix: "tmp*" closes tmp1 and tmp2, and "*" alone leaves an empty
// prefix that matches every alias. Without a star it is a comma list. Names that are not open are
// no error.
bool almacen::f_cerrar(const QString& lista) {
    if (lista.contains(QLatin1Char('*'))) {
        QString prefijo = lista;
        prefijo.remove(QLatin1Char('*'));
        prefijo = prefijo.trimmed().toLower();
        std::vector<QString> del;
        for (const auto& [k, a] : abiertos_)
            if (k.startsWith(prefijo)) del.push_back(k);
        for (const auto& k : del) cierra_alias(k);
        return true;
    }
    for (const QString& p : lista.split(QLatin1Char(','))) cierra_alias(p.trimmed().toLower());
    return true;
}

void almacen::cerrar_todo() {
    std::vector<QString> del;
    for (const auto& [k, a] : abiertos_) del.push_back(k);
    for (const auto& k : del) cierra_alias(k);
    seleccionado_.clear();
}

// Closing the alias first keeps abrir from taking its shortcut for open aliases, so the requested
// table is really opened under it.
bool almacen::f_selecciona(const QString& archivo, const QString& a) {
    f_cerrar(a);
    return abrir(archivo, {}, {}, a);
}

// The pointer leads into abiertos_ and dies when that alias is closed; copy the entry if aliases
// may close meanwhile.
const alias_abierto* almacen::alias(const QString& nombre) const {
    auto it = abiertos_.find(nombre.trimmed().toLower());
    return it == abiertos_.end() ? nullptr : &it->second;
}

alias_abierto* almacen::alias(const QString& nombre) {
    auto it = abiertos_.find(nombre.trimmed().toLower());
    return it == abiertos_.end() ? nullptr : &it->second;
}

bool almacen::seleccionar(const QString& nombre) {
    const QString k = nombre.trimmed().toLower();
    if (abiertos_.find(k) == abiertos_.end()) return false;
    seleccionado_ = k;
    return true;
}

std::vector<QString> almacen::aliases() const {
    std::vector<QString> v;
    for (const auto& [k, a] : abiertos_) v.push_back(k);
    return v;
}

// Gives an empty string when the alias is not open, so check it before building SQL.
QString almacen::nombre_sql(const QString& a) const {
    const alias_abierto* ab = alias(a);
    if (!ab) return {};
    return ident(ab->esquema) + QLatin1Char('.') + ident(ab->tabla);
}

// Works once: the transaction is dropped whether or not the commit succeeds, so a second call
// reports that no lock is held. The same error comes back when j_bloqueo gave up.
hecho bloqueo::confirma() {
    if (!tx_) return hacer_fallo(clase_fallo::interno, QStringLiteral("Bloqueo no tomado."));
    hecho h = tx_->confirma();
    tx_.reset();
    return h;
}

// Takes the write lock by starting a transaction, and may return an empty bloqueo if the user
// stops the retries. The alias selected before is restored when one was named.
bloqueo almacen::j_bloqueo(const QString& a) {
    const QString previo = seleccionado_;
    if (!a.isEmpty()) seleccionar(a);
    auto intenta = [&] {
        auto t = std::make_unique<transaccion>(db_);
        if (!t->valida()) t.reset();
        return t;
    };
    // Inside an open transaction the lock is already held: a savepoint.
    std::unique_ptr<transaccion> t;
    // No waiting inside SQLite: the loop below does its own pausing, so it can count failures and
    // ask the user.
    db_.espera_ocupado(0);
    int fallidos = 0;
    while (!(t = intenta())) {
        QThread::msleep(10);
        // The question comes at the 101st failure, after about one second of 10 ms pauses. A yes
        // starts the count again.
        if (++fallidos > 100) {
            const respuesta r = srv_.pregunta(
                g_.c_aviso1, QStringLiteral("Tengo problemas para bloquear el registro, continuo los intentos?"),
                botones::si_no, icono::exclamacion, respuesta::si);
            if (r != respuesta::si) break;
            fallidos = 0;
        }
    }
    // One last try after a no, since the other station may have finished while the question was on
    // screen.
    if (!t) t = intenta();
    db_.espera_ocupado(2000);
    if (!a.isEmpty()) seleccionado_ = previo;
    return bloqueo(std::move(t));
}

// Makes work tables in main with the columns of fuente, plus a table est_ and the source name that
// describes those columns. Option 1 adds a registro column, option 2 copies the rows, and other
// values leave the tables empty.
bool almacen::duplica(const QString& fuente, const QString& nombres, int opcion) {
    if (!abrir(fuente)) return false;
    const alias_abierto* src = alias(fuente);
    if (!src) return false;
    // A copy, because closing the target names below may close the source alias and leave the
    // pointer dangling.
    const alias_abierto origen = *src;
    auto campos = estructura(db_, origen.esquema, origen.tabla);
    if (!campos) {
        falla_apertura(fuente, campos.error());
        return false;
    }
    QStringList columnas, definiciones;
    for (const campo& c : campos.valor()) {
        // Each new table defines its own recno key, so the source's must not be repeated.
        if (c.nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) continue;
        columnas << ident(c.nombre);
        QString d = ident(c.nombre) + QLatin1Char(' ') + c.declarado;
        if (!c.defecto.isEmpty()) d += QStringLiteral(" NOT NULL DEFAULT ") + c.defecto;
        definiciones << d;
    }
    QStringList destinos;
    for (const QString& n : nombres.split(QLatin1Char(','))) {
        const QString t = n.trimmed().toLower();
        if (!t.isEmpty()) destinos << t;
    }
    // All names are checked before one is closed or dropped, so a bad name in the list changes no
    // table.
    for (const QString& t : destinos)
        if (!nombre_valido(t)) {
            falla_apertura(t, hacer_fallo(clase_fallo::formato, QStringLiteral("Nombre de tabla de trabajo no válido")));
            return false;
        }
    // Old aliases under these names must go before their tables are replaced, or they would
    // describe tables that no longer exist.
    f_cerrar(destinos.join(QLatin1Char(',')));

    auto falla = [&](const fallo& f) {
        falla_apertura(carpeta_programa() + fuente, f);
        return false;
    };
    // Dropping and creating tables is transactional in SQLite, so the description table and the
    // work tables are committed together.
    transaccion tr(db_);
    if (!tr.valida()) return falla(*tr.falla());
    const QString est = QStringLiteral("est_") + origen.tabla;
    if (auto h = db_.ejecuta(QStringLiteral("DROP TABLE IF EXISTS main.%1; CREATE TABLE main.%1 ("
                                            "recno INTEGER PRIMARY KEY AUTOINCREMENT, "
                                            "campo CHAR(20) NOT NULL DEFAULT '', tipo CHAR(1) NOT NULL DEFAULT '', "
                                            "ancho NUMERIC(4,0) NOT NULL DEFAULT 0, decimales NUMERIC(2,0) NOT NULL DEFAULT 0)")
                                 .arg(ident(est)));
        !h)
        return falla(h.error());
    {
        auto st = db_.prepara(QStringLiteral("INSERT INTO main.%1 (campo, tipo, ancho, decimales) VALUES (?1, ?2, ?3, ?4)").arg(ident(est)));
        if (!st) return falla(st.error());
        for (const campo& c : campos.valor()) {
            if (c.nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) continue;
            // SQLite refuses new bindings on a statement that has run until it is reset.
            st.valor().reinicia();
            st.valor().liga(1, c.nombre).liga(2, QString(QChar(static_cast<char>(c.tipo)))).liga(3, c.ancho).liga(4, c.decimales);
            if (auto h = st.valor().ejecuta(); !h) return falla(h.error());
        }
    }
    for (const QString& t : destinos) {
        QStringList defs = definiciones;
        if (opcion == 1) defs << QStringLiteral("registro NUMERIC(10,0) NOT NULL DEFAULT 0");
        const QString sql = QStringLiteral("DROP TABLE IF EXISTS main.%1; CREATE TABLE main.%1 (recno INTEGER PRIMARY KEY AUTOINCREMENT, %2)")
                                .arg(ident(t), defs.join(QStringLiteral(", ")));
        if (auto h = db_.ejecuta(sql); !h) return falla(h.error());
        if (opcion == 2) {
            // Option 2 starts with a row of defaults, so a source of 3 rows gives 4: recno 1 holds
            // the defaults and the copies take 2 to 4 in source order.
            if (auto h = db_.ejecuta(QStringLiteral("INSERT INTO main.%1 DEFAULT VALUES").arg(ident(t))); !h) return falla(h.error());
            if (!columnas.isEmpty()) {
                const QString cols = columnas.join(QStringLiteral(", "));
                if (auto h = db_.ejecuta(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%4 ORDER BY recno")
                                             .arg(ident(t), cols, ident(origen.esquema), ident(origen.tabla)));
                    !h)
                    return falla(h.error());
            }
        }
    }
    if (auto h = tr.confirma(); !h) return falla(h.error());
    for (const QString& t : destinos) {
        // Aliases are recorded after the commit, so none points at a table that was not kept. The
        // exclusive flag takes no claim here: main is not in adjuntas_, so suelta_exclusivo
        // ignores it at closing. The last name ends up selected.
        abiertos_[t] = alias_abierto{t, QStringLiteral("main"), t, true, 0, {}};
        seleccionado_ = t;
    }
    return true;
}

// Moves the alias to the lowest recno whose registro matches. With rows recno 4 and 9 both holding
// registro 10, asking for 10 gives 4 and true; asking for 77 falls back to the first row and
// returns false. Zero asks for the first row and counts as success.
bool almacen::f_reubica(const QString& tabla, std::int64_t registro) {
    if (!abrir(tabla)) return false;
    alias_abierto* a = alias(tabla);
    if (!a) return false;
    const QString t = ident(a->esquema) + QLatin1Char('.') + ident(a->tabla);
    auto primero = [&] {
        auto r = db_.escalar(QStringLiteral("SELECT recno FROM %1 ORDER BY recno LIMIT 1").arg(t));
        // A failed read sets 0, which stands for no current row.
        a->recno = r ? static_cast<std::int64_t>(r.valor().numero()) : 0;
    };
    if (registro == 0) {
        primero();
        return true;
    }
    auto st = db_.prepara(QStringLiteral("SELECT recno FROM %1 WHERE registro = ?1 ORDER BY recno LIMIT 1").arg(t));
    // A table without a registro column fails to prepare and falls through to the first row, like
    // a value not found.
    if (st) {
        st.valor().liga(1, registro);
        if (st.valor().paso() && st.valor().entero(0) != 0) {
            a->recno = st.valor().entero(0);
            return true;
        }
    }
    primero();
    return false;
}

}  // namespace core
