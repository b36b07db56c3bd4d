/*
 * Loads the settings tables into the globals of the entorno, which the rest of the program reads.
 * Each reader opens a table, takes one row as a map from column name to value, and converts the
 * columns it needs, so a column that is absent reads as empty, zero or false. The station is
 * settled before the system settings, because its folder is what the connection test checks. The
 * company code in jreg_emp has to be set beforehand, since it becomes part of the data path. Some
 * settings are read by more than one function, and the last one called wins.
 */
#include "core/ajustes.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringList>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"

Q_LOGGING_CATEGORY(lc_ajustes, "tarvo.ajustes")

namespace core {

namespace {

// With recno above 0 it fetches exactly that record; otherwise it takes the one with the lowest
// recno. A statement that cannot be prepared and a table without a matching row both give nullopt,
// so callers cannot tell them apart. The table name goes through ident because SQL parameters can
// stand for values only.
std::optional<fila> primera_fila(entorno& e, const QString& tabla, std::int64_t recno = 0) {
    const QString sql = recno > 0 ? QStringLiteral("SELECT * FROM %1 WHERE recno = ?1").arg(ident(tabla))
                                  : QStringLiteral("SELECT * FROM %1 ORDER BY recno LIMIT 1").arg(ident(tabla));
    auto st = e.datos.db().prepara(sql);
    if (!st) return std::nullopt;
    if (recno > 0) st.valor().liga(1, recno);
    if (!st.valor().paso()) return std::nullopt;
    return fila_actual(st.valor());
}

// A numeric column is turned into text, so a printer model stored as the number 2 reads "2", which
// is the form nombre_impresora compares with.
QString txt(const fila& f, const char* campo) {
    auto it = f.find(QString::fromLatin1(campo));
    if (it == f.end()) return {};
    return it->second.es_numero() ? QString::number(it->second.numero()) : it->second.texto();
}

// Text is parsed as a number, and text that is not one counts as 0, the same as an absent column.
double num(const fila& f, const char* campo) {
    auto it = f.find(QString::fromLatin1(campo));
    if (it == f.end()) return 0;
    return it->second.es_texto() ? it->second.texto().toDouble() : it->second.numero();
}

// True for any number other than zero. Text is parsed first, so "1" is true while a word is false.
bool log(const fila& f, const char* campo) { return num(f, campo) != 0; }

// An empty path stays empty: adding the slash would turn "no folder" into the root folder.
QString con_barra(QString r) {
    if (!r.isEmpty() && !r.endsWith(QLatin1Char('/'))) r += QLatin1Char('/');
    return r;
}

// The station part of var_sistema; false when the table could not be read.
void leer_estacion(entorno& e) {
    globales& g = e.g;
    almacen& d = e.datos;
    // Leaving here changes no global, so the station values from before the call stay in force.
    if (!d.abrir(QStringLiteral("zestacion"))) return;
    // The values of an ordinary machine go in first. A second pass after the station was switched
    // off therefore keeps nothing of the earlier station.
    g.c_estacion = false;
    g.c_eldisco.clear();
    // The folder is joined without a separator, so it must already end in a slash: "C:/sis/" with
    // company "01" gives "C:/sis/datos/emp01/".
    g.zudat = d.carpeta_programa() + QStringLiteral("datos/emp") + g.jreg_emp + QLatin1Char('/');
    g.c_numesta = 0;
    g.c_nomesta.clear();
    g.c_carpeta.clear();
    auto f = primera_fila(e, QStringLiteral("zestacion"));
    if (!f) return;  // no row: an ordinary machine
    g.c_estacion = log(*f, "tipo");
    if (g.c_estacion) {
        g.c_carpeta = con_barra(normaliza_ruta(txt(*f, "carpeta").trimmed()));
        // The first two characters are the drive: "Z:/sis/" gives "Z:".
        g.c_eldisco = g.c_carpeta.left(2);
        g.zudat = g.c_carpeta + QStringLiteral("datos/emp") + g.jreg_emp + QLatin1Char('/');
        const double n = num(*f, "numero");
        // A station without a number becomes station 1, so 0 is left to mean an ordinary machine.
        g.c_numesta = n == 0 ? 1 : n;
        g.c_nomesta = txt(*f, "nombre").trimmed();
    }
}

}  // namespace

// The comparison is exact, so the model must come trimmed. Any other value, the empty one
// included, falls to the last name.
QString nombre_impresora(const QString& modelo) {
    if (modelo == QLatin1String("1")) return QStringLiteral("PNP");
    if (modelo == QLatin1String("2")) return QStringLiteral("THE FACTORY");
    return QStringLiteral("NETSOFT");
}

bool var_sistema(entorno& e) {
    globales& g = e.g;
    almacen& d = e.datos;
    // The Yes answer makes this an ordinary machine and tries again, once.
    for (int intento = 0; intento < 2; ++intento) {
        leer_estacion(e);
        if (d.contiene_sistema(g.c_carpeta)) break;
        const respuesta r = e.srv.pregunta(
            g.c_aviso1,
            QStringLiteral("Ha ocurrido un error con la Conexión al Sistema\nVerifique su Instalación por favor..\n"
                           "Desea intentar recuperar la Configuración de la Estación Original?"),
            botones::si_no_cancelar, icono::pregunta, respuesta::si);
        if (r != respuesta::si) break;
        g.c_carpeta.clear();
        g.c_estacion = false;
        // The row itself has to change, not just the globals cleared above, because the next pass
        // reads zestacion again and would bring the station back.
        if (d.abrir(QStringLiteral("zestacion")) &&
            d.db().ejecuta(QStringLiteral("UPDATE zestacion SET tipo = 0")).ok()) {
            d.f_cerrar(QStringLiteral("zestacion"));
            continue;
        }
        // Reached when zestacion cannot be opened or updated. The function then ends before any
        // system setting or colour is read.
        e.srv.aviso(g.c_aviso1,
                    QStringLiteral("Error de Conexión con el Sistema\nVerifique su Instalación e intente nuevamente"),
                    icono::informacion);
        return false;
    }

    // If the table does not open, the settings keep their earlier values without a notice; the
    // notice below is for a table that opens but has no row.
    if (d.abrir(QStringLiteral("xsistema"))) {
        if (auto f = primera_fila(e, QStringLiteral("xsistema"))) {
            g.c_monedalocal = txt(*f, "moneda").trimmed();
            g.c_monedadia = recorta_derecha(txt(*f, "monedadia"));
            g.c_formulaprecio = txt(*f, "f_precio").trimmed();
            g.c_impresora = txt(*f, "impresora").trimmed();
            g.c_fondos = normaliza_ruta(txt(*f, "fondos").trimmed());
            if (g.c_fondos.isEmpty()) g.c_fondos = QStringLiteral("fondos/");
            g.c_colai = num(*f, "colaimpre");
            g.c_dir_reportes = normaliza_ruta(txt(*f, "reportes").trimmed());
            if (g.c_dir_reportes.isEmpty()) g.c_dir_reportes = d.carpeta_programa() + QStringLiteral("reportes/");
            // The font is stored as name, size and style, as in "Arial,10,N". Unless there are
            // exactly three parts the whole value is dropped for Courier 8 N, so "Arial,10" does
            // not keep its name.
            const QStringList fuente = txt(*f, "fuente").split(QLatin1Char(','));
            if (fuente.size() == 3) {
                g.c_fuente = fuente[0].trimmed();
                g.c_tamano = fuente[1].trimmed().toDouble();
                g.c_estilo = fuente[2].trimmed();
            } else {
                g.c_fuente = QStringLiteral("Courier");
                g.c_tamano = 8;
                g.c_estilo = QStringLiteral("N");
            }
            g.c_fpago = txt(*f, "fpago").trimmed();
            g.c_sombra = num(*f, "sombra");
            g.c_iva1 = num(*f, "iva1");
            g.c_iva2 = num(*f, "iva2");
            g.c_iva3 = num(*f, "iva3");
            g.c_tiempo = num(*f, "tiempo");
            g.c_archifis = txt(*f, "archifis").trimmed();
            g.c_tiquera = txt(*f, "tiquera").trimmed();
            g.c_ancho = num(*f, "ancho");
            g.c_an_01 = num(*f, "an_01");
            g.c_an_02 = num(*f, "an_02");
            g.c_an_03 = num(*f, "an_03");
            g.c_an_04 = num(*f, "an_04");
            g.c_an_05 = num(*f, "an_05");
            g.c_avance = num(*f, "avance");
            g.c_tf_lm = num(*f, "tf_lm");
            g.c_tf_lc = num(*f, "tf_lc");
            g.c_agenda = txt(*f, "agenda");
            g.c_fpcredi = txt(*f, "fpcredi");
            g.c_fpdivisa = txt(*f, "fpdivisa").trimmed();
            g.c_ancho_agenda = num(*f, "anchoagen");
            g.c_salida = txt(*f, "salida");
        } else {
            e.srv.aviso(g.c_aviso1, QStringLiteral("Verifique la configuración de su Sistema"), icono::informacion);
        }
    }

    if (d.abrir(QStringLiteral("xcolores"))) {
        if (auto f = primera_fila(e, QStringLiteral("xcolores"))) {
            // The order of the pointers ties each global to its column: position 0 takes color01
            // and position 9 takes color10. The column number is padded to two digits, so the
            // array and the loop limit must change together.
            double* colores[] = {&g.c_color_01, &g.c_color_02, &g.c_color_03, &g.c_color_04, &g.c_color_05,
                                 &g.c_color_06, &g.c_color_07, &g.c_color_08, &g.c_color_09, &g.c_color_10};
            for (int i = 0; i < 10; ++i)
                *colores[i] = num(*f, QStringLiteral("color%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1().constData());
        }
    }
    return true;
}

// Here n is the recno of the company's row; 0 or less would select the first row. Problems are
// reported to the user through notices, and the result is true on every path.
bool datos_empresa(entorno& e, int n) {
    globales& g = e.g;
    almacen& d = e.datos;
    if (d.abrir(QStringLiteral("xcontrol"))) {
        if (auto f = primera_fila(e, QStringLiteral("xcontrol"), n)) {
            g.zempresa = g.mi_empresa = txt(*f, "nombre").trimmed();
            g.zrif = g.mi_rif = txt(*f, "rif");
            QString digitos = g.zrif;
            // Dashes are removed from a copy, so zrif keeps them, and the last nine characters
            // remain: "J-12345678-9" becomes "J123456789" and then "123456789".
            g.c_num_rif = digitos.remove(QLatin1Char('-')).trimmed().right(9);
            g.zdireccion = g.mi_direccion = recorta_derecha(txt(*f, "direccion"));
            g.mi_alicuota = num(*f, "alicuota1");
            g.mi_porcen = num(*f, "porcen1");
            g.c_contribuye = log(*f, "contribuye");
        } else {
            e.srv.aviso(g.c_aviso1, QStringLiteral("Verifique la configuración del Control del Sistema"), icono::informacion);
        }
    } else {
        e.srv.aviso(g.c_aviso1, QStringLiteral("Error en la integridad del Sistema ") + QStringLiteral("%1").arg(751, 5),
                    icono::informacion);
    }

    if (d.abrir(QStringLiteral("xsistema"))) {
        // The lock lives only as long as this block, so it is gone before the row is read below.
        // If it is not obtained, the updates are skipped and the row is read as it stands.
        if (auto cerrojo = d.j_bloqueo()) {
            // A failed step leaves the row as it was: the guard rolls back.
            hecho h = d.db().ejecuta(QStringLiteral("UPDATE xsistema SET estaciones = 1 WHERE estaciones = 0"));
            if (h) h = d.db().ejecuta(QStringLiteral("UPDATE xsistema SET colaimpre = 1 WHERE colaimpre = 0"));
            if (h) h = d.db().ejecuta(QStringLiteral("UPDATE xsistema SET tipo = 1 WHERE tipo = 0"));
            // Confirmed only when all three updates succeeded, since each step runs only if the
            // one before it did.
            if (h) h = cerrojo.confirma();
            if (!h) qCWarning(lc_ajustes).noquote() << "xsistema" << h.error().mensaje << h.error().detalle;
        }
        if (auto f = primera_fila(e, QStringLiteral("xsistema"))) {
            g.c_nestacion = num(*f, "estaciones");
            // Only type 2 means several companies; a type of 0 has just been raised to 1 and so
            // counts as a single one.
            g.c_multiempresa = num(*f, "tipo") == 2;
            g.c_colai = num(*f, "colaimpre");
        } else {
            e.srv.aviso(g.c_aviso1, QStringLiteral("Verifique la configuración del Archivo Sistema"), icono::informacion);
        }
    } else {
        e.srv.aviso(g.c_aviso1,
                    QStringLiteral("Error en la integridad y Parámetros del Sistema ") + QStringLiteral("%1").arg(769, 5),
                    icono::informacion);
    }
    return true;
}

void leer_impresora(entorno& e) {
    globales& g = e.g;
    almacen& d = e.datos;
    if (d.abrir(QStringLiteral("ximpresora"))) {
        if (auto f = primera_fila(e, QStringLiteral("ximpresora"))) {
            g.c_tipo = txt(*f, "tipo").trimmed();
            g.c_modelo = txt(*f, "modelo").trimmed();
            g.c_puerto = txt(*f, "puerto").trimmed();
            g.c_pie1 = txt(*f, "pie1").trimmed();
            g.c_pie2 = txt(*f, "pie2").trimmed();
            g.c_pie3 = txt(*f, "pie3").trimmed();
            g.c_maquina = txt(*f, "maquina").trimmed();
            g.c_ip = txt(*f, "ip").trimmed();
            g.c_puerta = txt(*f, "puerta").trimmed();
            g.c_bits32 = log(*f, "bits32");
        }
        // Done even when the table has no row: the name then follows from the model the globals
        // already held.
        g.c_nomimpre = nombre_impresora(g.c_modelo);
        d.f_cerrar(QStringLiteral("ximpresora"));
    } else {
        e.srv.aviso(g.c_aviso1, QStringLiteral("Error para abrir parámetros de la impresora"), icono::informacion);
    }
    // Reads the tax rates again and adds iva4, which var_sistema does not load.
    if (d.abrir(QStringLiteral("xsistema"))) {
        if (auto f = primera_fila(e, QStringLiteral("xsistema"))) {
            g.c_iva1 = num(*f, "iva1");
            g.c_iva2 = num(*f, "iva2");
            g.c_iva3 = num(*f, "iva3");
            g.c_iva4 = num(*f, "iva4");
            g.c_tiempo = num(*f, "tiempo");
            g.c_archifis = txt(*f, "archifis").trimmed();
        }
        d.f_cerrar(QStringLiteral("xsistema"));
    }
}

bool recargar_impresora(entorno& e) {
    globales& g = e.g;
    almacen& d = e.datos;
    if (!d.abrir(QStringLiteral("ximpresora"))) return false;
    auto f = primera_fila(e, QStringLiteral("ximpresora"));
    if (!f) return false;
    g.c_tipo = txt(*f, "tipo");
    g.c_puerto = txt(*f, "puerto").trimmed();
    g.c_pie1 = txt(*f, "pie1").trimmed();
    g.c_pie2 = txt(*f, "pie2").trimmed();
    g.c_pie3 = txt(*f, "pie3").trimmed();
    g.c_maquina = txt(*f, "maquina").trimmed();
    const QString modelo = txt(*f, "modelo").trimmed();
    const bool bits32 = log(*f, "bits32");
    // Compared before the globals are overwritten, as afterwards no difference could show. The
    // model is trimmed as in leer_impresora, so stray spaces do not count as a change. That
    // function must have run first for the old values to mean anything.
    const bool cambio = modelo != g.c_modelo || bits32 != g.c_bits32;
    g.c_modelo = modelo;
    g.c_bits32 = bits32;
    return cambio;
}

void periodo_defecto(entorno& e) {
    globales& g = e.g;
    almacen& d = e.datos;
    if (!d.abrir(QStringLiteral("periodo"))) return;
    auto f = primera_fila(e, QStringLiteral("periodo"));
    // An empty table gets the current calendar year as an open period: on any day of 2026 the row
    // runs from 2026-01-01 to 2026-12-31. It is then read back, because the database assigns its
    // recno.
    if (!f) {
        const int anio = e.hoy().year();
        auto st = d.db().prepara(QStringLiteral("INSERT INTO periodo (desde, hasta, cerrado) VALUES (?1, ?2, 0)"));
        if (!st) return;
        st.valor().liga(1, fecha_iso(QDate(anio, 1, 1))).liga(2, fecha_iso(QDate(anio, 12, 31)));
        if (!st.valor().ejecuta()) return;
        f = primera_fila(e, QStringLiteral("periodo"));
        if (!f) return;
    }
    g.c_periodo_inicio = desde_iso(txt(*f, "desde"));
    g.c_periodo_final = desde_iso(txt(*f, "hasta"));
    g.c_periodo_cerrado = log(*f, "cerrado");
    // Puts the open alias on the same record, so that code working through the alias and code
    // using the globals see one period.
    if (auto* a = d.alias(QStringLiteral("periodo"))) a->recno = static_cast<std::int64_t>(num(*f, "recno"));
}

// Dropping the table first discards lines left from earlier use and starts recno at 1 again.
void crear_fiscal(entorno& e) {
    (void)e.datos.db().ejecuta(QStringLiteral(
        "DROP TABLE IF EXISTS main.fiscal; CREATE TABLE main.fiscal (recno INTEGER PRIMARY KEY AUTOINCREMENT, "
        "linea CHAR(200) NOT NULL DEFAULT '')"));
}

}  // namespace core
