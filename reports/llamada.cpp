/*
 * Hands a report to the printing routine through the shared globals: title, layout and condition
 * first, then the parameters, then the selected cursor. Only the parameters are taken back
 * afterwards; imprime does not reset the rest.
 */
#include "reports/llamada.h"

#include "core/datos/entorno.h"
#include "core/informe/dispositivos.h"
#include "core/informe/imp_reporte.h"

namespace reports {

namespace {

// Declares the parameters for one call and drops them after it, whatever
// way the call ends.
class parametros_de_llamada {
public:
    parametros_de_llamada(core::globales& g, const std::vector<std::pair<QString, core::valor>>& p) : g_(g), p_(p) {
        for (const auto& [nombre, v] : p_) g_.escribir(nombre, v);
    }
    ~parametros_de_llamada() {
        for (const auto& par : p_) g_.olvidar(par.first);
    }
    parametros_de_llamada(const parametros_de_llamada&) = delete;
    parametros_de_llamada& operator=(const parametros_de_llamada&) = delete;

private:
    core::globales& g_;
    // Held by reference, so the list must outlive this object; imprime passes its caller's, which
    // lasts the whole call.
    const std::vector<std::pair<QString, core::valor>>& p_;
};

}  // namespace

void imprime(core::entorno& e, const llamada_reporte& l, core::informe::dispositivos* d) {
    core::globales& g = e.g;
    g.xtitulo1 = l.titulo;
    g.xformato1 = l.formato;
    g.xcondicion1 = QStringLiteral("verdad");
    if (l.selecciona_impresora) g.swseleimpre = true;
    // Must be a named object: a temporary would die at the semicolon and drop the parameters
    // before the layout reads them.
    const parametros_de_llamada vivos(g, l.parametros);
    if (!l.cursor.isEmpty()) e.datos.seleccionar(l.cursor);
    if (d)
        core::informe::imp_reporte(e, *d);
    else
        core::informe::imp_reporte(e);
}

}  // namespace reports
