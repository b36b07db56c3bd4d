/*
 * Lays a layout's bands over the rows of a cursor and yields pages of positioned strokes.
 * composicion forwards to compositor: empezar compiles everything and opens page one, avanzar
 * pulls rows through fila until enough pages have begun, and acabar closes the groups, places the
 * summary and fills in the page totals. Bands go through colocar; when a body band does not fit,
 * its caller finishes the page, opens another and places it again. The variables and the cursor's
 * view of the previous row are switched around those breaks so each page shows its own figures.
 */
#include "core/informe/motor.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "core/base/fecha.h"
#include "core/base/importe.h"
#include "core/expr/formato.h"
#include "core/informe/medida.h"
#include "core/informe/rutas.h"

namespace core::informe {

namespace {

// An element with its texts compiled. It points into the layout, and -1 marks an expression or
// picture it does not have.
struct elemento_c {
    const elemento* e = nullptr;
    int valor = -1;  // expression of a field
    int si = -1;     // print-when
    int estilo = 0;
    int imagen = -1;
};

struct banda_c {
    const banda* b = nullptr;
    int si = -1;
    std::vector<elemento_c> elementos;
};

struct variable_c {
    const variable* v = nullptr;
    int expr = -1;
    int handle = -1;
    int nivel = -1;  // group level it restarts with
    // Whole units keep long sums exact: adding 0.10 ten times gives 100 units, printed as 1, with
    // no binary remainder.
    std::int64_t suma = 0;  // minor units
    double cuenta = 0;
    valor actual;
    // What the current row added, so a row that moves to the next page can
    // be taken out of the page it left.
    std::int64_t aporte_suma = 0;
    valor previo;  // a value variable's figure before the current row
};

struct grupo_c {
    const grupo* g = nullptr;
    int clave = -1;
    banda_c encabezado, pie;
};

// Where a total page count must be written once it is known. trazo counts from the start of the
// band until colocar turns it into a position on the page.
struct pendiente_total {
    size_t pagina, trazo;
    QString prefijo;
};

}  // namespace

class compositor {
public:
    compositor(const diseno& d, cursor& c, evaluador& ev, const opciones_composicion& o)
        : d_(d), c_(c), ev_(ev), o_(o) {
        doc_.papel = d.pagina;
        alto_ = alto_papel(d.pagina);
        // The lowest point the body may reach. On paper 280 mm high with a 10 mm margin and a 15
        // mm footer it is 255, which is also where the footer starts.
        limite_ = alto_ - d.pagina.inferior - (d.pie_pagina.hay ? d.pie_pagina.alto : 0);
        // Taken once, so date and time are the same on every page however long the preview takes
        // to lay them out.
        ahora_ = o.ahora.isValid() ? o.ahora : QDateTime::currentDateTime();
    }

    hecho empezar();
    // Lays rows out until this many more pages have begun, or to the end.
    hecho avanzar(size_t paginas);
    bool terminado() const { return terminado_; }
    const documento& doc() const { return doc_; }
    documento& doc() { return doc_; }

private:
    hecho preparar();
    resultado<bool> fila();
    hecho acabar();
    hecho compilar(const QString& texto, int& h, const QString& donde);
    hecho preparar_banda(const banda& b, banda_c& bc, const QString& donde);
    int estilo_de(const elemento& e);

    resultado<valor> evaluar(int h, const QString& texto);
    resultado<bool> cierto(int h, const QString& texto);
    resultado<bool> colocar(const banda_c& b, bool furniture = false);
    resultado<bool> componer_banda(const banda_c& b, std::vector<trazo>& t, double& alto);
    resultado<QString> texto_de(const elemento_c& e);

    hecho nueva_pagina(bool repetir);
    hecho cerrar_pagina();
    hecho pie_de_pagina();
    hecho abrir_grupo(int nivel);
    hecho cerrar_grupo(int nivel);
    hecho acumular();
    // Takes the current row's share out of every variable, or puts it back.
    void aparta_fila(bool fuera);
    void publicar(variable_c& v);
    void reiniciar(variable_c& v);

    // These four are references: the layout, cursor, evaluator and options must outlive the
    // compositor, and the layout must not change meanwhile.
    const diseno& d_;
    cursor& c_;
    evaluador& ev_;
    const opciones_composicion& o_;
    medida medida_;
    documento doc_;
    double alto_ = 0, limite_ = 0, y_ = 0;
    QDateTime ahora_;
    // True while the page holds nothing but headers. It stops needless page breaks and lets an
    // oversized band through.
    bool cuerpo_vacio_ = true;
    // How many groups are open, counted from the outermost; nueva_pagina repeats the headers of
    // just these.
    int abiertos_ = 0;
    int condicion_ = -1;
    int condicion_datos_ = -1;  // the layout's own, with a table of its own
    banda_c titulo_, enc_pagina_, enc_columnas_, detalle_, pie_pagina_, resumen_;
    std::vector<grupo_c> grupos_;
    std::vector<variable_c> variables_;
    std::vector<pendiente_total> totales_;
    // Keys of the last row that passed the conditions, one per group, against which the next row
    // is compared.
    std::vector<valor> claves_;
    bool primera_ = true;
    bool terminado_ = false;
    // The first fault met by avanzar. Later calls return it again instead of going on from a
    // half-placed row.
    std::unique_ptr<fallo> fallido_;
};

hecho compositor::compilar(const QString& texto, int& h, const QString& donde) {
    // An empty text leaves the handle at -1, which cierto reads as a condition that holds.
    if (texto.trimmed().isEmpty()) return {};
    auto r = ev_.compilar(texto);
    if (!r) {
        fallo f = r.error();
        f.mensaje = QStringLiteral("Expresión inválida en el reporte (%1): %2\n%3").arg(donde, texto, r.error().mensaje);
        f.lugar = donde + QLatin1Char(' ') + r.error().lugar;
        return f;
    }
    h = r.valor();
    return {};
}

int compositor::estilo_de(const elemento& e) {
    return medida_.estilo_de(doc_.estilos, estilo{d_.familia, e.puntos > 0 ? e.puntos : d_.puntos, e.negrita, e.alinea});
}

hecho compositor::preparar_banda(const banda& b, banda_c& bc, const QString& donde) {
    bc.b = &b;
    // An absent band is recorded but not compiled, so a wrong expression or a lost picture in it
    // does not stop the report.
    if (!b.hay) return {};
    if (hecho h = compilar(b.imprimir_si, bc.si, donde); !h) return h;
    for (size_t i = 0; i < b.elementos.size(); ++i) {
        const elemento& e = b.elementos[i];
        const QString aqui = QStringLiteral("%1, elemento %2").arg(donde).arg(i + 1);
        elemento_c ec;
        ec.e = &e;
        if (hecho h = compilar(e.expresion, ec.valor, aqui); !h) return h;
        if (hecho h = compilar(e.imprimir_si, ec.si, aqui); !h) return h;
        ec.estilo = estilo_de(e);
        // Pictures are read once here and shared by index across pages. One that cannot be read
        // stops the report before its first page.
        if (e.tipo == tipo_elemento::imagen) {
            auto ruta = ruta_confinada(o_.carpeta_imagenes, e.archivo);
            if (!ruta) return ruta.error();
            QImage img(ruta.valor());
            if (img.isNull())
                return hacer_fallo(clase_fallo::archivo,
                                   QStringLiteral("No se puede leer la imagen %1 del reporte").arg(e.archivo), aqui);
            doc_.imagenes.push_back(std::move(img));
            ec.imagen = static_cast<int>(doc_.imagenes.size() - 1);
        }
        bc.elementos.push_back(ec);
    }
    return {};
}

// Variables are all declared and given their starting values before the group and band texts are
// compiled, and the first page's headers are evaluated before any row has been added to them.
hecho compositor::preparar() {
    ev_.fila(c_);
    if (hecho h = compilar(o_.condicion, condicion_, QStringLiteral("condición de impresión")); !h) return h;
    if (hecho h = compilar(d_.datos.condicion, condicion_datos_, QStringLiteral("condición de los datos")); !h) return h;
    for (const auto& v : d_.variables) {
        variable_c vc;
        vc.v = &v;
        vc.handle = ev_.variable(v.nombre);
        if (hecho h = compilar(v.expresion, vc.expr, QStringLiteral("variable ") + v.nombre); !h) return h;
        // Finds the level the variable restarts with, ignoring case in the name. Without a match
        // nivel stays -1, below every level, so no group restarts it.
        for (size_t i = 0; i < d_.grupos.size(); ++i)
            if (v.reinicia == reinicio::grupo && d_.grupos[i].nombre.compare(v.grupo, Qt::CaseInsensitive) == 0)
                vc.nivel = static_cast<int>(i);
        variables_.push_back(vc);
    }
    for (auto& v : variables_) reiniciar(v);
    for (size_t i = 0; i < d_.grupos.size(); ++i) {
        const grupo& g = d_.grupos[i];
        grupo_c gc;
        gc.g = &g;
        const QString donde = QStringLiteral("grupo ") + g.nombre;
        if (hecho h = compilar(g.expresion, gc.clave, donde); !h) return h;
        if (hecho h = preparar_banda(g.encabezado, gc.encabezado, donde); !h) return h;
        if (hecho h = preparar_banda(g.pie, gc.pie, donde); !h) return h;
        grupos_.push_back(std::move(gc));
    }
    const std::pair<const banda*, banda_c*> bandas[] = {
        {&d_.titulo, &titulo_},           {&d_.encabezado_pagina, &enc_pagina_}, {&d_.encabezado_columnas, &enc_columnas_},
        {&d_.detalle, &detalle_},         {&d_.pie_pagina, &pie_pagina_},        {&d_.resumen, &resumen_}};
    const char* nombres[] = {"título", "encabezado de página", "encabezado de columnas", "detalle", "pie de página",
                             "resumen"};
    for (size_t i = 0; i < std::size(bandas); ++i)
        if (hecho h = preparar_banda(*bandas[i].first, *bandas[i].second, QString::fromUtf8(nombres[i])); !h) return h;
    // Reached with no styles when no present band has elements; the document still gets one, at
    // index 0.
    if (doc_.estilos.empty()) estilo_de(elemento());
    return {};
}

resultado<valor> compositor::evaluar(int h, const QString& texto) {
    auto r = ev_.evaluar(h);
    if (!r) {
        fallo f = r.error();
        f.mensaje = QStringLiteral("Error al evaluar en el reporte: %1\n%2").arg(texto, r.error().mensaje);
        return f;
    }
    return r;
}

resultado<bool> compositor::cierto(int h, const QString& texto) {
    if (h < 0) return true;
    auto r = evaluar(h, texto);
    if (!r) return r.error();
    // A result that is not logical counts as false, so the band, element or row is left out
    // instead of failing the report.
    return r.valor().es_logico() ? r.valor().logico() : false;
}

resultado<QString> compositor::texto_de(const elemento_c& ec) {
    const elemento& e = *ec.e;
    switch (e.tipo) {
    case tipo_elemento::etiqueta: return e.texto;
    // The page being filled is the last in the list, so its number is the size of the list.
    case tipo_elemento::pagina: return e.texto + QString::number(doc_.paginas.size());
    case tipo_elemento::fecha: return e.texto + fecha_dma(ahora_.date());
    case tipo_elemento::hora:
        return e.texto + QLocale::c().toString(ahora_.time(), QStringLiteral("hh:mm:ss AP"));
    case tipo_elemento::campo: {
        auto v = evaluar(ec.valor, e.expresion);
        if (!v) return v.error();
        QString t = expr::transformar(v.valor(), e.mascara, expr::separadores_impresos);
        // Numbers lose the padding on both sides; other values lose only trailing spaces, which
        // would push aligned text out of place, and keep the leading ones.
        if (v.valor().es_numero()) {
            t = t.trimmed();
            // Without a picture the language writes a plain decimal point.
            if (e.mascara.isEmpty()) t.replace(QLatin1Char('.'), expr::separadores_impresos.decimal);
            // Looks at the printed text, not the value: "0.00" has no digit from 1 to 9 and is
            // blanked, while "0.10" stays.
            if (e.blanco_si_cero && std::none_of(t.begin(), t.end(), [](QChar ch) {
                    return ch.isDigit() && ch != QLatin1Char('0');
                }))
                t.clear();
        } else {
            while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        }
        return t;
    }
    // The total page count also lands here: its text stays empty until acabar knows the figure.
    default: return QString();
    }
}

// Strokes come out with their height counted from the top of the band, and colocar moves them down
// the page. Nothing is added to the page here, so a band that turns out too tall can be dropped.
resultado<bool> compositor::componer_banda(const banda_c& b, std::vector<trazo>& t, double& alto) {
    alto = b.b->alto;
    for (const elemento_c& ec : b.elementos) {
        const elemento& e = *ec.e;
        auto si = cierto(ec.si, e.imprimir_si);
        if (!si) return si.error();
        if (!si.valor()) continue;
        trazo z;
        z.caja = QRectF(d_.pagina.izquierdo + e.x, e.y, e.ancho, e.alto);
        switch (e.tipo) {
        case tipo_elemento::linea: z.tipo = tipo_trazo::linea; break;
        case tipo_elemento::caja: z.tipo = tipo_trazo::caja; break;
        case tipo_elemento::imagen:
            z.tipo = tipo_trazo::imagen;
            z.imagen = ec.imagen;
            break;
        default: {
            auto texto = texto_de(ec);
            if (!texto) return texto.error();
            z.texto = std::move(texto).valor();
            z.estilo = static_cast<std::uint16_t>(ec.estilo);
            // Three lines of 4 mm need 12 mm: a 5 mm box placed 2 mm down grows to 12, and the
            // band becomes at least 14 mm high. A box never shrinks, and elements below it in the
            // band are not moved.
            if (e.crecer && !z.texto.isEmpty()) {
                z.texto = medida_.envolver(z.texto, ec.estilo, e.ancho);
                const double lineas = static_cast<double>(z.texto.count(QLatin1Char('\n')) + 1);
                const double h = lineas * medida_.interlineado(ec.estilo);
                if (h > z.caja.height()) z.caja.setHeight(h);
                alto = std::max(alto, e.y + z.caja.height());
            }
            // Must run before z is added below, while t.size() is still the index z is about to
            // get.
            if (e.tipo == tipo_elemento::paginas)
                totales_.push_back({doc_.paginas.size() - 1, t.size(), e.texto});
        }
        }
        z.grosor = static_cast<float>(e.grosor);
        t.push_back(std::move(z));
    }
    return true;
}

// Places a band at the current height; false when it does not fit there
// (nothing is placed, and the caller starts a page).
resultado<bool> compositor::colocar(const banda_c& b, bool mueble) {
    // A band that is absent or whose condition is false counts as placed; false is kept for lack
    // of room, which makes callers break the page.
    if (!b.b || !b.b->hay) return true;
    auto si = cierto(b.si, b.b->imprimir_si);
    if (!si) return si.error();
    if (!si.valor()) return true;
    std::vector<trazo> t;
    const size_t pendientes = totales_.size();
    double alto = 0;
    auto hecho_ = componer_banda(b, t, alto);
    if (!hecho_) return hecho_.error();
    // The footer starts at the limit itself, so the test for room would refuse it every time. The
    // small tolerance in that test lets a band ending exactly at the limit fit despite rounding.
    const bool es_pie = &b == &pie_pagina_;
    // On a page with nothing but its headers a band is placed even when it
    // overflows, or a band taller than a page would never end.
    if (!es_pie && y_ + alto > limite_ + 1e-6 && !(cuerpo_vacio_ && !mueble)) {
        // Drops the totals noted while composing this band. It will be composed again on the next
        // page, and the old entries would point to strokes that were never placed.
        totales_.resize(pendientes);
        return false;
    }
    pagina& p = doc_.paginas.back();
    // Must come before the strokes are moved in: with 12 on the page, the band's index 2 becomes
    // 14.
    for (size_t i = pendientes; i < totales_.size(); ++i) totales_[i].trazo += p.trazos.size();
    for (trazo& z : t) {
        z.caja.translate(0, y_);
        p.trazos.push_back(std::move(z));
    }
    y_ += alto;
    if (!mueble) cuerpo_vacio_ = false;
    return true;
}

hecho compositor::nueva_pagina(bool repetir) {
    doc_.paginas.emplace_back();
    y_ = d_.pagina.superior;
    // Page variables restart before the headers are placed, so a header shows them at their
    // starting value and the footer of the page before has already used the old ones.
    for (auto& v : variables_)
        if (v.v->reinicia == reinicio::pagina) reiniciar(v);
    const bool primera = doc_.paginas.size() == 1;
    for (const banda_c* b : {primera ? &titulo_ : nullptr, &enc_pagina_, &enc_columnas_}) {
        if (!b) continue;
        auto r = colocar(*b, true);
        if (!r) return r.error();
    }
    // Outermost group first. A group being opened is not yet counted in abiertos_, so its header
    // is not printed twice when it causes the page break.
    if (repetir)
        for (int i = 0; i < abiertos_; ++i)
            if (grupos_[static_cast<size_t>(i)].g->repetir_encabezado) {
                auto r = colocar(grupos_[static_cast<size_t>(i)].encabezado, true);
                if (!r) return r.error();
            }
    // Headers do not count as body, so the next body band is placed even if it overflows.
    cuerpo_vacio_ = true;
    return {};
}

hecho compositor::pie_de_pagina() {
    if (!pie_pagina_.b || !pie_pagina_.b->hay) return {};
    // Jumps to the bottom whatever height the body reached, so the footer sits at the same place
    // on a short page.
    y_ = limite_;
    auto r = colocar(pie_pagina_, true);
    if (!r) return r.error();
    return {};
}

// The page that is full gets its footer, with the last row printed on it.
hecho compositor::cerrar_pagina() {
    // The cursor already stands on the row that did not fit, while the footer belongs to the one
    // before. The result is held so the view is switched back on failure too.
    c_.ver_anterior(true);
    hecho h = pie_de_pagina();
    c_.ver_anterior(false);
    return h;
}

void compositor::publicar(variable_c& v) {
    switch (v.v->calc) {
    // Back from minor units: 12345 with 2 decimals is published as 123.45.
    case calculo::suma: v.actual = valor(static_cast<double>(v.suma) / std::pow(10.0, v.v->decimales)); break;
    case calculo::cuenta: v.actual = valor(v.cuenta); break;
    case calculo::valor: break;
    }
    ev_.pon(v.handle, v.actual);
}

void compositor::reiniciar(variable_c& v) {
    v.suma = 0;
    v.cuenta = 0;
    // A value variable restarts empty, the other kinds at zero. aporte_suma and previo are left
    // alone, because aparta_fila may still need them after the restart.
    v.actual = v.v->calc == calculo::valor ? valor() : valor(0.0);
    publicar(v);
}

hecho compositor::acumular() {
    // Each variable is published as soon as it is updated, so one declared later can use the new
    // figure of an earlier one in its expression.
    for (auto& v : variables_) {
        switch (v.v->calc) {
        case calculo::suma: {
            auto r = evaluar(v.expr, v.v->expresion);
            if (!r) return r.error();
            const double n = r.valor().numero();
            v.aporte_suma = a_unidades(n, v.v->decimales);
            v.suma += v.aporte_suma;
            break;
        }
        case calculo::cuenta: v.cuenta += 1; break;
        case calculo::valor: {
            auto r = evaluar(v.expr, v.v->expresion);
            if (!r) return r.error();
            // The old figure is kept so aparta_fila can show it again on the page the row leaves.
            v.previo = std::exchange(v.actual, std::move(r).valor());
            break;
        }
        }
        publicar(v);
    }
    return {};
}

// Used in pairs, out and then back in, with no new row accumulated in between; the swap of a value
// variable undoes itself on the second call.
void compositor::aparta_fila(bool fuera) {
    const std::int64_t signo = fuera ? -1 : 1;
    for (auto& v : variables_) {
        switch (v.v->calc) {
        case calculo::suma: v.suma += signo * v.aporte_suma; break;
        case calculo::cuenta: v.cuenta += static_cast<double>(signo); break;
        case calculo::valor: std::swap(v.actual, v.previo); break;
        }
        publicar(v);
    }
}

hecho compositor::abrir_grupo(int nivel) {
    grupo_c& g = grupos_[static_cast<size_t>(nivel)];
    // No break when the page has only headers, so the first group, or one opened right after
    // another break, does not leave a blank page.
    if (g.g->pagina_nueva && !cuerpo_vacio_) {
        if (hecho h = cerrar_pagina(); !h) return h;
        if (hecho h = nueva_pagina(true); !h) return h;
    }
    // Comes after the break above, so the footer of the old page still shows the closing group's
    // figures. Opening level 1 restarts the variables of levels 1, 2 and deeper, and leaves level
    // 0 running.
    for (auto& v : variables_)
        if (v.v->reinicia == reinicio::grupo && v.nivel >= nivel) reiniciar(v);
    auto r = colocar(g.encabezado);
    if (!r) return r.error();
    if (!r.valor()) {
        if (hecho h = cerrar_pagina(); !h) return h;
        if (hecho h = nueva_pagina(true); !h) return h;
        // Cannot be refused this time: the new page has an empty body, where a band is placed
        // whatever its height.
        r = colocar(g.encabezado);
        if (!r) return r.error();
    }
    // Set once the header is placed; from here on, page breaks repeat it if the group asks for
    // that.
    abiertos_ = nivel + 1;
    return {};
}

hecho compositor::cerrar_grupo(int nivel) {
    // The group still counts as open here, so if its footer moves to a new page, its repeated
    // header goes above it.
    auto r = colocar(grupos_[static_cast<size_t>(nivel)].pie);
    if (!r) return r.error();
    if (!r.valor()) {
        // The row before is the one being printed: it stays in view.
        if (hecho h = pie_de_pagina(); !h) return h;
        if (hecho h = nueva_pagina(true); !h) return h;
        r = colocar(grupos_[static_cast<size_t>(nivel)].pie);
        if (!r) return r.error();
    }
    abiertos_ = nivel;
    return {};
}

hecho compositor::empezar() {
    if (hecho h = preparar(); !h) return h;
    claves_.resize(grupos_.size());
    // The title and first headers are placed before fila asks for a row, so a report without rows
    // still has a page.
    return nueva_pagina(false);
}

// One row of the cursor; false when there are none left.
resultado<bool> compositor::fila() {
    auto paso = c_.siguiente();
    if (!paso) {
        fallo f = paso.error();
        f.mensaje = QStringLiteral("No se pudieron leer los datos del reporte");
        return f;
    }
    if (!paso.valor()) return false;
    auto si = cierto(condicion_, o_.condicion);
    if (!si) return si.error();
    // The layout's own condition is evaluated only for rows the caller's condition lets through.
    if (si.valor()) si = cierto(condicion_datos_, d_.datos.condicion);
    if (!si) return si.error();
    if (!si.valor()) {
        // A rejected row leaves the keys and variables untouched, so it can neither break a group
        // nor count in a total.
        c_.descartar();
        return true;
    }
    const int n = static_cast<int>(grupos_.size());
    // The outermost level that changed; n means none, and the first row opens all from 0. With
    // three groups and a change in level 1, levels 2 and 1 are closed, then 1 and 2 opened.
    int cambio = primera_ ? 0 : n;
    // Goes on after the change is found, because every key must be stored for the next comparison.
    for (int i = 0; i < n; ++i) {
        auto k = evaluar(grupos_[static_cast<size_t>(i)].clave, grupos_[static_cast<size_t>(i)].g->expresion);
        if (!k) return k.error();
        if (cambio == n && !(k.valor() == claves_[static_cast<size_t>(i)])) cambio = i;
        claves_[static_cast<size_t>(i)] = std::move(k).valor();
    }
    if (!primera_ && cambio < n) {
        // Group footers describe the rows just ended, so they read the previous row; the headers
        // opened afterwards read the new one.
        c_.ver_anterior(true);
        for (int i = n - 1; i >= cambio; --i)
            if (hecho h = cerrar_grupo(i); !h) {
                c_.ver_anterior(false);
                return h.error();
            }
        c_.ver_anterior(false);
    }
    for (int i = cambio; i < n; ++i)
        if (hecho h = abrir_grupo(i); !h) return h.error();
    primera_ = false;
    // After the groups, so the closing footers do not include this row and the restart on opening
    // does not wipe it out.
    if (hecho h = acumular(); !h) return h.error();
    // A hidden or absent detail ends here, with its row already added to the variables.
    if (!detalle_.b->hay || detalle_.b->oculta) return true;
    auto r = colocar(detalle_);
    if (!r) return r.error();
    if (r.valor()) return true;
    // The row moves on: the page it left, its footer and the next page's
    // header show every figure without it; it counts from the new page on.
    aparta_fila(true);
    // A page sum at 500 takes a row of 40 and reads 540. If the row does not fit, the footer
    // prints 500, the new page restarts at 0 for its header, and putting the row back leaves 40.
    if (hecho h = cerrar_pagina(); !h) return h.error();
    if (hecho h = nueva_pagina(true); !h) return h.error();
    aparta_fila(false);
    r = colocar(detalle_);
    if (!r) return r.error();
    return true;
}

hecho compositor::acabar() {
    // primera_ is still set when no row passed the conditions; no group was opened then, and only
    // the summary is placed.
    if (!primera_)
        for (int i = static_cast<int>(grupos_.size()) - 1; i >= 0; --i)
            if (hecho h = cerrar_grupo(i); !h) return h;
    auto r = colocar(resumen_);
    if (!r) return r.error();
    if (!r.valor()) {
        if (hecho h = pie_de_pagina(); !h) return h;
        if (hecho h = nueva_pagina(false); !h) return h;
        r = colocar(resumen_);
        if (!r) return r.error();
    }
    // Before the totals are filled in, because the footer may itself hold a total page count that
    // adds one more entry.
    if (hecho h = pie_de_pagina(); !h) return h;
    const QString total = QString::number(doc_.paginas.size());
    for (const auto& p : totales_) doc_.paginas[p.pagina].trazos[p.trazo].texto = p.prefijo + total;
    terminado_ = true;
    return {};
}

hecho compositor::avanzar(size_t paginas) {
    if (fallido_) return *fallido_;
    // With 3 pages begun and 2 asked for, rows are taken until 5 have begun. The check comes
    // between rows, so a row that breaks the page more than once can pass the mark.
    const size_t meta = doc_.paginas.size() + paginas;
    auto falla = [&](const fallo& f) {
        fallido_ = std::make_unique<fallo>(f);
        return hecho(f);
    };
    while (!terminado_ && doc_.paginas.size() < meta) {
        auto r = fila();
        if (!r) return falla(r.error());
        // No rows left: acabar sets terminado_, which ends the loop even if the pages asked for
        // were not reached.
        if (!r.valor())
            if (hecho h = acabar(); !h) return falla(h.error());
    }
    return {};
}

composicion::composicion(const diseno& d, cursor& c, evaluador& ev, const opciones_composicion& o)
    : k_(std::make_unique<compositor>(d, c, ev, o)) {}
composicion::~composicion() = default;

hecho composicion::empezar() { return k_->empezar(); }
hecho composicion::avanzar(size_t paginas) { return k_->avanzar(paginas); }
// Half the maximum, so adding the pages already begun in avanzar does not overflow and turn into a
// small goal.
hecho composicion::terminar() { return k_->avanzar(std::numeric_limits<size_t>::max() / 2); }
bool composicion::terminada() const { return k_->terminado(); }
const documento& composicion::doc() const { return k_->doc(); }
// Moves the pages out, so the composition has no document left to lay out or show; call it last.
documento composicion::soltar() { return std::move(k_->doc()); }

resultado<documento> componer(const diseno& d, cursor& c, evaluador& ev, const opciones_composicion& o) {
    composicion k(d, c, ev, o);
    if (hecho h = k.empezar(); !h) return h.error();
    if (hecho h = k.terminar(); !h) return h.error();
    return k.soltar();
}

}  // namespace core::informe
