/*
 * Brings the program up and takes it down. arrancar sets the folder paths, refuses a second
 * instance, connects the data store and installs its hooks, then hands over to inicio, which loads
 * the settings and the data of company 1. The steps share the entorno and its globals. An exit
 * asked for along the way travels as salida_pedida: salida_total sets it and returns, so inicio
 * and arrancar each test it and stop.
 */
#include "core/inicio.h"

#include <QDir>
#include <QFileInfo>

#include "core/ajustes.h"
#include "core/catalogo.h"
#include "core/datos/entorno.h"
#include "core/dbf/cargador.h"
#include "core/expr/funciones_sql.h"
#include "core/rutinas/tasas.h"

namespace core {

namespace {

// Upper case without blanks, so spellings that differ only there share one marker: "Tarvo" gives
// TARVO and the file _Testigo_TARVO.lck.
QString titulo_testigo(const QString& producto) {
    QString t = producto.toUpper();
    t.remove(QLatin1Char(' '));
    return t;
}

}  // namespace

bool ya_abierta(entorno& e, const QString& producto) {
    const QString titulo = titulo_testigo(producto);
    if (titulo.isEmpty()) return true;
    if (e.testigo) return true;  // this process already holds the marker
    // An OS lock dies with its process: a marker left by a killed run, empty
    // or not, is simply taken over.
    auto testigo = std::make_unique<cerrojo_carpeta>(e.datos.carpeta_programa() + QStringLiteral("_Testigo_") +
                                                     titulo + QStringLiteral(".lck"));
    if (testigo->abierto() && !testigo->exclusivo()) return true;
    // Ownership moves to e because the lock object must outlive this call; left local, it would be
    // destroyed on return.
    e.testigo = std::move(testigo);
    return false;
}

// A number loses its fraction, a text must parse whole, and a result outside 1 to 999 becomes
// company 1: 7 gives 007, the text " 12 " gives 012, while 1000 and "abc" give 001.
QString f_regempresa(const valor& n) {
    int v = 1;
    if (n.es_numero()) v = static_cast<int>(n.numero());
    else if (n.es_texto()) {
        bool ok = false;
        v = n.texto().trimmed().toInt(&ok);
        if (!ok) v = 1;
    }
    if (v < 1 || v > 999) v = 1;
    return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
}

bool la_empresa(entorno& e) {
    e.g.jreg_emp = f_regempresa(valor(e.g.jnum_emp));
    return true;
}

void inicio(entorno& e) {
    globales& g = e.g;
    g.c_lacoma = QStringLiteral(",");
    g.c_elpunto = QStringLiteral(".");
    e.datos.cerrar_todo();
    e.inst = instalacion::leer(e.datos.carpeta_programa());
    g.c_correo_usu = e.inst.correo_usuario;
    g.c_correo_from = e.inst.correo_remitente;
    g.c_correo_to = e.inst.correo_para;
    g.c_correo_cc = e.inst.correo_copia;
    g.c_ar_version = e.inst.ar_version;
    g.c_ar_calendario = e.inst.ar_calendario;

    reconstruir3(e);

    g.jnum_emp = 1;
    la_empresa(e);
    g.alias_usuario = QStringLiteral("usuario");
    g.swsalir = false;
    g.swayuda = false;
    g.c_multiempresa = false;

    // salida_total comes back to this point, so the test on the next line is what really stops the
    // start.
    if (!var_sistema(e)) salida_total(e);
    if (e.salida_pedida) return;
    datos_empresa(e, 1);
    leer_impresora(e);
    periodo_defecto(e);
    crear_fiscal(e);
    e.datos.cerrar_todo();
    // f_cambio opens the currency table itself, so it can follow cerrar_todo.
    g.c_cambiodeldia = f_cambio(e, e.hoy(), g.c_monedadia, g.c_monedalocal);
}

bool arrancar(entorno& e, const QString& carpeta) {
    globales& g = e.g;
    QString programa = QDir(carpeta).absolutePath();
    if (!programa.endsWith(QLatin1Char('/'))) programa += QLatin1Char('/');
    g.c_eldisco.clear();
    g.zubica = programa;
    g.c_carpeta = programa;
    g.zudat = programa + QStringLiteral("datos/");
    g.zuayu = programa + QStringLiteral("datos/");
    g.zuimg = programa + QStringLiteral("img/");

    // Comes before conectar so that a second instance leaves without opening the database.
    if (ya_abierta(e, QStringLiteral("Tarvo"))) return false;
    if (auto h = e.datos.conectar(); !h) {
        e.srv.aviso(g.c_aviso1,
                    QStringLiteral("Error abriendo el archivo: \n") + programa + QStringLiteral("tablas.db\n") +
                        h.error().mensaje,
                    icono::alto);
        return false;
    }
    // Start-up wires the parts the data store knows only as hooks: outside
    // .dbf tables open through our reader, report queries call program
    // routines per row.
    e.datos.pon_cargador_dbf(cargar_dbf_en_temporal);
    // A failure here is only reported; the start goes on.
    if (auto h = registrar_funciones_sql(e); !h)
        e.srv.aviso(g.c_aviso1, h.error().mensaje, icono::alto);
    g.swsistema = true;
    inicio(e);
    if (e.salida_pedida) return false;

    g.mi_version = QStringLiteral("v1.89 - 07.Nov.2023");
    g.mi_actualizado = QStringLiteral("07.Nov.2023 - 07:01 a.m.");
    g.mi_programa = QStringLiteral("Tarvo");
    ubica_archivo(e);
    la_empresa(e);
    g.miproyecto = QStringLiteral("Tarvo\r") + g.mi_version;
    g.mireporte = QStringLiteral("Tarvo ") + g.mi_version + QStringLiteral(" - ") + e.inst.web;
    return true;
}

// Does not end the process by itself. The flag is set before the hook, so al_salir_total already
// finds it.
void salida_total(entorno& e) {
    e.datos.cerrar_todo();
    e.salida_pedida = true;
    if (e.al_salir_total) e.al_salir_total();
}

bool salida_sistema(entorno& e) {
    if (!e.g.swsalida && e.srv.pregunta(QStringLiteral(" ** AVISO **"), QStringLiteral("DESEA SALIR DEL SISTEMA?"),
                                        botones::si_no, icono::pregunta, respuesta::no) != respuesta::si)
        return false;
    salida_total(e);
    return true;
}

}  // namespace core
