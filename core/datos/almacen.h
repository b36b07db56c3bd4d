#pragma once
// The data store: where each table lives, installing a missing one from its
// template, opening it under an alias, locks, and work tables.
//
// One SQLite connection: the program folder's database is "main"; the system
// folder's is attached as "sis", the company's as "emp" and, on a station, the
// server's installation folder as "ins". Table names carry their place in
// their first letter, so a plain name in SQL finds its table.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/base/resultado.h"
#include "core/datos/estructura.h"
#include "core/datos/sqlite.h"

namespace core {

struct globales;
class servicios;
class cerrojo_carpeta;

// The write lock of j_bloqueo. It holds a transaction of its own (a savepoint
// inside one the caller already opened): confirma() commits only that, and
// every other way out (an early return, an exception, a failed write) rolls
// it back, leaving an outer transaction open and untouched.
class bloqueo {
public:
    bloqueo() = default;
    explicit bloqueo(std::unique_ptr<transaccion> t) : tx_(std::move(t)) {}
    explicit operator bool() const { return tx_ != nullptr; }
    [[nodiscard]] hecho confirma();

private:
    std::unique_ptr<transaccion> tx_;
};

enum class lugar_tabla { programa, sistema, instalacion, empresa, externa };

struct ubicacion {
    lugar_tabla lugar = lugar_tabla::empresa;
    QString esquema;   // "main", "sis", "emp", "ins", or "temp" for an outside file
    QString tabla;     // lower-case table name
    QString carpeta;   // folder that holds it, ending in "/"
    QString externa;   // full path of an outside .dbf file
    bool existe = false;
};

struct alias_abierto {
    QString alias;
    QString esquema;
    QString tabla;
    bool exclusivo = false;
    std::int64_t recno = 0;  // current row, 0 when none
    QString orden;           // ORDER BY of the current tag, empty: record order
};

class almacen {
public:
    almacen(globales& g, servicios& s);
    ~almacen();
    almacen(const almacen&) = delete;
    almacen& operator=(const almacen&) = delete;

    // Opens the program folder's database.
    hecho conectar();
    conexion& db() { return db_; }

    // Folders, from the globals, each ending in "/".
    QString carpeta_programa() const;
    QString carpeta_instalacion() const;
    QString carpeta_sistema() const;
    QString carpeta_origen() const;
    QString carpeta_empresa() const;
    QString carpeta_reportes() const;
    // The installation folder a station's server folder names (empty: this
    // machine's own), and whether an installation is there: the station's
    // connection test, since the program file does not live in that folder.
    QString instalacion_en(const QString& carpeta) const;
    bool contiene_sistema(const QString& carpeta) const;

    // The location rule. solo_x: Abrir2's rule, where only X names leave the
    // company folder.
    ubicacion ubicar(const QString& nombre, bool solo_x = false);

    bool abrir(const QString& tabla, const QString& tag = {}, const QString& modo = {},
               const QString& alias = {});
    bool Abrir2(const QString& tabla, const QString& opciones = {});
    bool f_abrir(const QString& tabla, const QString& opciones = {}) { return Abrir2(tabla, opciones); }
    bool f_cerrar(const QString& lista);
    void cerrar_todo();
    bool f_selecciona(const QString& archivo, const QString& alias);

    // Whole-table write lock: SQLite's write lock, retried every 0.01 s, with
    // a question after each series of 100 failures. False when the user
    // gave up; the write is then not to be made.
    [[nodiscard]] bloqueo j_bloqueo(const QString& alias = {});

    // Work tables in the program folder from a source table.
    // opcion 1: adds `registro`; 2: one empty row, then every source row.
    bool duplica(const QString& fuente, const QString& nombres, int opcion = 0);
    bool f_reubica(const QString& tabla, std::int64_t registro);

    // The open-table model.
    const alias_abierto* alias(const QString& nombre) const;
    alias_abierto* alias(const QString& nombre);
    QString seleccionado() const { return seleccionado_; }
    bool seleccionar(const QString& nombre);
    std::vector<QString> aliases() const;
    // "esquema"."tabla" of an open alias, for SQL; empty when not open.
    QString nombre_sql(const QString& alias) const;

    // Whether a table exists in an attached database.
    bool existe_tabla(const QString& esquema, const QString& tabla);
    // Builds a missing table from its template.
    hecho instalar(const ubicacion& u);
    // A one-row table open under alias that has lost its row gets the
    // template's row back, so what is bound to it is written somewhere.
    hecho reponer_fila(const QString& alias);
    // Makes sure the database of a place is attached (company folder created).
    hecho adjuntar(lugar_tabla l);
    // Drops every attachment: after a change of company or station.
    void desadjuntar_todo();
    // Exclusive use of the database of a schema, against other processes.
    bool exclusivo(const QString& esquema);
    void suelta_exclusivo(const QString& esquema);

    // The loader of outside dBase files into a TEMP table under an alias.
    using cargador_dbf = std::function<hecho(conexion&, const QString& ruta, const QString& alias)>;
    void pon_cargador_dbf(cargador_dbf c) { cargador_ = std::move(c); }

    globales& g() { return g_; }
    servicios& srv() { return srv_; }

    // The two boxes of a failed open, and the log.
    void falla_apertura(const QString& ruta, const fallo& f, bool solo_primera = false);

private:
    struct adjunta {
        QString ruta;
        std::unique_ptr<cerrojo_carpeta> cerrojo;
        int exclusivos = 0;
    };

    QString esquema_de(lugar_tabla l) const;
    QString carpeta_de(lugar_tabla l) const;
    bool puede_instalar(lugar_tabla l) const;
    bool abrir_ubicado(const ubicacion& u, const QString& nombre, const QString& tag,
                       const QString& alias, bool exclusivo, bool solo_primera);
    QString orden_de(const QString& esquema, const QString& tabla, const QString& tag);
    void cierra_alias(const QString& clave);

    globales& g_;
    servicios& srv_;
    conexion db_;
    std::map<QString, alias_abierto> abiertos_;  // by lower-case alias
    std::map<QString, adjunta> adjuntas_;        // by schema
    QString seleccionado_;
    cargador_dbf cargador_;
};

// The alias a table opens under when the caller names none: the bare name,
// or the file's base name for a path.
QString alias_por_defecto(const QString& tabla);

// Paths kept in tables may use "\": read them with either separator.
QString normaliza_ruta(const QString& ruta);

}  // namespace core
