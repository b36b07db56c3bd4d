/*
 * Keeps one report layout and applies edits to it as undoable steps over whole copies. The editing
 * methods build a function that alters a layout and hand it to cambia or cambia_y_elige, which run
 * it on a copy, check that the copy reads back and push a paso. Pushing runs redo, which installs
 * the new layout through pon and then its selection through selecciona. References to bands and
 * elements are plain indices, so edits that add or remove elements work out the new selection
 * beforehand, against the layout still in place.
 */
#include "reports/diseno/modelo_diseno.h"

#include "core/informe/rutas.h"

#include <QDir>
#include <QUndoCommand>
#include <algorithm>
#include <cmath>

namespace reports::diseno {

// Group i's header comes i places after the column header and the footers mirror it: with two
// groups the middle reads header 0, header 1, detail, footer 1, footer 0. The other bands leave
// grupo at -1.
std::vector<ref_banda> bandas_en_orden(const inf::diseno& d) {
    std::vector<ref_banda> l{{clase_banda::titulo}, {clase_banda::encabezado_pagina}, {clase_banda::encabezado_columnas}};
    const int n = static_cast<int>(d.grupos.size());
    for (int i = 0; i < n; ++i) l.push_back({clase_banda::encabezado_grupo, i});
    l.push_back({clase_banda::detalle});
    for (int i = n - 1; i >= 0; --i) l.push_back({clase_banda::pie_grupo, i});
    l.push_back({clase_banda::pie_pagina});
    l.push_back({clase_banda::resumen});
    return l;
}

// The group index is used unchecked, so a reference of unsure origin has to pass existe first. The
// final return serves a clase outside the enumeration.
const inf::banda& banda_de(const inf::diseno& d, ref_banda b) {
    switch (b.clase) {
    case clase_banda::titulo: return d.titulo;
    case clase_banda::encabezado_pagina: return d.encabezado_pagina;
    case clase_banda::encabezado_columnas: return d.encabezado_columnas;
    case clase_banda::encabezado_grupo: return d.grupos[static_cast<size_t>(b.grupo)].encabezado;
    case clase_banda::detalle: return d.detalle;
    case clase_banda::pie_grupo: return d.grupos[static_cast<size_t>(b.grupo)].pie;
    case clase_banda::pie_pagina: return d.pie_pagina;
    case clase_banda::resumen: return d.resumen;
    }
    return d.detalle;
}

inf::banda& banda_de(inf::diseno& d, ref_banda b) {
    // Reuses the const lookup. The cast only takes off the const added on this line, since d came
    // in as modifiable.
    return const_cast<inf::banda&>(banda_de(static_cast<const inf::diseno&>(d), b));
}

QString nombre_banda(const inf::diseno& d, ref_banda b) {
    const auto grupo = [&] { return d.grupos[static_cast<size_t>(b.grupo)].nombre; };
    switch (b.clase) {
    case clase_banda::titulo: return QStringLiteral("Título");
    case clase_banda::encabezado_pagina: return QStringLiteral("Encabezado de página");
    case clase_banda::encabezado_columnas: return QStringLiteral("Encabezado de columnas");
    case clase_banda::encabezado_grupo: return QStringLiteral("Encabezado de grupo: ") + grupo();
    case clase_banda::detalle: return QStringLiteral("Detalle");
    case clase_banda::pie_grupo: return QStringLiteral("Pie de grupo: ") + grupo();
    case clase_banda::pie_pagina: return QStringLiteral("Pie de página");
    case clase_banda::resumen: return QStringLiteral("Resumen");
    }
    return {};
}

core::resultado<QString> imagen_en(const QString& carpeta_instalacion, const QString& ruta) {
    // For a file outside the folder relativeFilePath climbs with ".." or, on another Windows
    // drive, stays absolute; the confinement check therefore looks at this result and not at ruta
    // as given.
    const QString relativa = QDir(carpeta_instalacion).relativeFilePath(ruta);
    if (relativa.isEmpty() || !core::informe::ruta_confinada(carpeta_instalacion, relativa))
        return core::hacer_fallo(core::clase_fallo::formato,
                                 QStringLiteral("La imagen debe estar dentro de la carpeta del sistema"), ruta);
    return relativa;
}

// Rounds to the nearest step, halves away from zero: with a 1 mm grid 2.4 gives 2, 2.5 gives 3 and
// -2.5 gives -3.
double a_rejilla(double mm) { return std::round(mm / rejilla_mm) * rejilla_mm; }

namespace {

bool existe(const inf::diseno& d, ref_banda b) {
    const bool de_grupo = b.clase == clase_banda::encabezado_grupo || b.clase == clase_banda::pie_grupo;
    // The index matters for group headers and footers alone; for the other bands grupo is ignored.
    return !de_grupo || (b.grupo >= 0 && b.grupo < static_cast<int>(d.grupos.size()));
}

bool existe(const inf::diseno& d, ref_elemento r) {
    // The band is tested first because banda_de would index grupos with a bad number otherwise.
    return existe(d, r.banda) && r.indice >= 0 &&
           r.indice < static_cast<int>(banda_de(d, r.banda).elementos.size());
}

// Width left between the side margins: 210 mm of paper with margins of 10 and 15 leaves 185.
// Elements measure x from the left margin.
double ancho_util(const inf::diseno& d) {
    return inf::ancho_papel(d.pagina) - d.pagina.izquierdo - d.pagina.derecho;
}

// Lines may lie flat along a band's foot; anything else stays inside it.
void dentro(inf::elemento& e, const inf::banda& b, double ancho) {
    const bool linea = e.tipo == inf::tipo_elemento::linea;
    const double minimo = linea ? 0 : rejilla_mm;
    // Sizes are settled before places, as the limits for x and y depend on them. The inner max
    // keeps each upper limit from falling below the lower one, which std::clamp does not allow: in
    // a band 0 mm high a box 5 high becomes 1 high at y 0.
    e.ancho = std::clamp(e.ancho, minimo, std::max(minimo, ancho));
    e.alto = std::clamp(e.alto, minimo, std::max(minimo, b.alto));
    e.x = std::clamp(e.x, 0.0, std::max(0.0, ancho - e.ancho));
    e.y = std::clamp(e.y, 0.0, std::max(0.0, b.alto - e.alto));
}

// The lowest foot of a band's elements: the band cannot be shorter.
double fondo(const inf::banda& b) {
    // Starts at 0, so a band that is empty or holds just lines sets no minimum height.
    double f = 0;
    for (const auto& e : b.elementos)
        if (e.tipo != inf::tipo_elemento::linea) f = std::max(f, e.y + e.alto);
    return f;
}

}  // namespace

// One entry of the undo stack, holding the full layout and selection from both sides of the edit,
// so undo needs no inverse operation.
class paso : public QUndoCommand {
public:
    paso(modelo_diseno& m, const QString& texto, inf::diseno antes, inf::diseno despues,
         std::vector<ref_elemento> sel_antes, std::vector<ref_elemento> sel_despues)
        : QUndoCommand(texto), m_(m), antes_(std::move(antes)), despues_(std::move(despues)),
          sel_antes_(std::move(sel_antes)), sel_despues_(std::move(sel_despues)) {}

    // The layout goes in before the selection because selecciona drops references that the current
    // layout lacks. QUndoStack::push also calls this, so the first application and a later redo
    // take the same path.
    void redo() override {
        m_.pon(despues_);
        m_.selecciona(sel_despues_);
    }
    void undo() override {
        m_.pon(antes_);
        m_.selecciona(sel_antes_);
    }

private:
    modelo_diseno& m_;
    inf::diseno antes_, despues_;
    std::vector<ref_elemento> sel_antes_, sel_despues_;
};

modelo_diseno::modelo_diseno(inf::diseno d, QObject* padre) : QObject(padre), d_(std::move(d)) {}

// cambiado goes out while sel_ still belongs to the previous layout; a listener that looks up the
// selection has to expect null from elemento_de.
void modelo_diseno::pon(const inf::diseno& d) {
    d_ = d;
    emit cambiado();
}

void modelo_diseno::selecciona(std::vector<ref_elemento> s) {
    // Filtering comes before the comparison, so a request that differs from sel_ just by missing
    // elements emits nothing.
    std::erase_if(s, [&](const ref_elemento& r) { return !existe(d_, r); });
    if (s == sel_) return;
    sel_ = std::move(s);
    emit seleccion_cambiada();
}

// The pointer leads into d_ and holds until the layout is next replaced; a reference that no
// longer exists gives null.
const inf::elemento* modelo_diseno::elemento_de(ref_elemento r) const {
    if (!existe(d_, r)) return nullptr;
    return &banda_de(d_, r.banda).elementos[static_cast<size_t>(r.indice)];
}

core::hecho modelo_diseno::cambia(const QString& texto, const std::function<void(inf::diseno&)>& f) {
    // The selection is carried over as it is, so f must leave the selected elements at their
    // indices; edits that insert, remove or reorder go through cambia_y_elige.
    return cambia_y_elige(texto, f, sel_);
}

core::hecho modelo_diseno::cambia_y_elige(const QString& texto, const std::function<void(inf::diseno&)>& f,
                                          std::vector<ref_elemento> sel) {
    inf::diseno nuevo = d_;
    f(nuevo);
    // What cannot be read back is never taken: the reader's message says why.
    auto leido = inf::leer_diseno(inf::escribir_diseno(nuevo));
    if (!leido) return leido.error();
    // The read-back copy serves as a check and is dropped; nuevo itself is stored. d_ changes
    // inside this push, and the stack owns the command from here on.
    pila_.push(new paso(*this, texto, d_, std::move(nuevo), sel_, std::move(sel)));
    return {};
}

core::hecho modelo_diseno::agrega(ref_banda b, inf::elemento e) {
    if (!existe(d_, b)) return core::hacer_fallo(core::clase_fallo::formato, QStringLiteral("No existe esa banda"));
    // The size before the insertion is the index the new element will have, ready for the
    // selection.
    const int indice = static_cast<int>(banda_de(d_, b).elementos.size());
    return cambia_y_elige(
        QStringLiteral("Agregar elemento"),
        [&](inf::diseno& d) {
            inf::banda& destino = banda_de(d, b);
            destino.hay = true;
            // The order counts: snap, grow the band, then confine. A box 6 high dropped at y 8 in
            // a band of 10 raises the band to 14; confining it first would have pulled it up to y
            // 4.
            e.x = a_rejilla(e.x);
            e.y = a_rejilla(e.y);
            // A band grows to take what is dropped below its foot.
            if (e.tipo != inf::tipo_elemento::linea) destino.alto = std::max(destino.alto, a_rejilla(e.y + e.alto));
            dentro(e, destino, ancho_util(d));
            destino.elementos.push_back(e);
        },
        {{b, indice}});
}

core::hecho modelo_diseno::mueve(double dx, double dy) {
    if (sel_.empty()) return {};
    return cambia(
        QStringLiteral("Mover"),
        [&](inf::diseno& d) {
            // f runs before the push, so sel_ still matches the copy being edited. Each element is
            // confined by itself, so one stopped at an edge can lose its distance to the others.
            for (const auto& r : sel_) {
                inf::banda& b = banda_de(d, r.banda);
                inf::elemento& e = b.elementos[static_cast<size_t>(r.indice)];
                e.x = a_rejilla(e.x + dx);
                e.y = a_rejilla(e.y + dy);
                dentro(e, b, ancho_util(d));
            }
        });
}

core::hecho modelo_diseno::pasa(ref_banda destino, double dx, double y) {
    if (sel_.empty() || !existe(d_, destino)) return {};
    const inf::elemento* primero = elemento_de(sel_.front());
    if (!primero) return {};
    // The shift is taken from the first selected element: with y at 12.3 and that element at 5, dy
    // is 12 - 5 = 7, and another at 9 lands on 16.
    const double dy = a_rejilla(y) - primero->y;
    std::vector<inf::elemento> llevados;
    // Copies are taken because the originals are erased before being added to the destination.
    for (const auto& r : sel_) llevados.push_back(*elemento_de(r));
    const int desde = static_cast<int>(banda_de(d_, destino).elementos.size());
    std::vector<ref_elemento> nuevos;
    for (size_t i = 0; i < llevados.size(); ++i) nuevos.push_back({destino, desde + static_cast<int>(i)});
    auto quitados = sel_;
    // Taken out of their bands last index first, so the others keep theirs.
    std::sort(quitados.begin(), quitados.end(), [](const ref_elemento& a, const ref_elemento& b) { return a.indice > b.indice; });
    // Indices into the destination shift when elements leave it too.
    int salen = 0;
    // If the destination has five elements and two of the selected ones are its own, the new
    // indices 5 and 6 become 3 and 4.
    for (const auto& r : quitados) salen += r.banda == destino ? 1 : 0;
    for (auto& n : nuevos) n.indice -= salen;
    return cambia_y_elige(
        QStringLiteral("Mover"),
        [&](inf::diseno& d) {
            for (const auto& r : quitados) {
                auto& l = banda_de(d, r.banda).elementos;
                l.erase(l.begin() + r.indice);
            }
            inf::banda& b = banda_de(d, destino);
            b.hay = true;
            for (inf::elemento e : llevados) {
                e.x = a_rejilla(e.x + dx);
                e.y = a_rejilla(e.y + dy);
                // The destination keeps its height here, unlike in agrega, so a box taller than
                // the band is cut down to it.
                dentro(e, b, ancho_util(d));
                b.elementos.push_back(e);
            }
        },
        std::move(nuevos));
}

core::hecho modelo_diseno::redimensiona(double dancho, double dalto) {
    if (sel_.empty()) return {};
    return cambia(
        QStringLiteral("Cambiar tamaño"),
        [&](inf::diseno& d) {
            for (const auto& r : sel_) {
                inf::banda& b = banda_de(d, r.banda);
                inf::elemento& e = b.elementos[static_cast<size_t>(r.indice)];
                e.ancho = a_rejilla(e.ancho + dancho);
                e.alto = a_rejilla(e.alto + dalto);
                // A size at the band's edge keeps its place: the size gives way.
                e.ancho = std::min(e.ancho, ancho_util(d) - e.x);
                // Without these limits dentro would slide the element back to fit. At x 170 in a
                // width of 190, growing from 15 to 25 stops at 20 and x stays put.
                e.alto = std::min(e.alto, b.alto - e.y);
                dentro(e, b, ancho_util(d));
            }
        });
}

core::hecho modelo_diseno::borra() {
    if (sel_.empty()) return {};
    return cambia_y_elige(
        QStringLiteral("Borrar"),
        [&](inf::diseno& d) {
            auto orden = sel_;
            // Sorting by index alone is enough across bands, since an erase shifts positions in
            // its own band only. Removing 3 before 1 leaves 1 pointing at the right element.
            std::sort(orden.begin(), orden.end(), [](const ref_elemento& a, const ref_elemento& b) { return a.indice > b.indice; });
            for (const auto& r : orden) {
                auto& l = banda_de(d, r.banda).elementos;
                l.erase(l.begin() + r.indice);
            }
        },
        {});
}

core::hecho modelo_diseno::alto_banda(ref_banda b, double alto) {
    if (!existe(d_, b)) return {};
    return cambia(
        QStringLiteral("Alto de banda"),
        [&](inf::diseno& d) {
            inf::banda& x = banda_de(d, b);
            x.hay = true;
            // A drag above the band's top counts as 0, then the contents set the floor: 4.6 snaps
            // to 5, but a box whose foot is at 18 holds the band at 18.
            x.alto = std::max(a_rejilla(std::max(0.0, alto)), fondo(x));
        });
}

core::hecho modelo_diseno::agrega_grupo(inf::grupo g) {
    if (d_.grupos.size() >= static_cast<size_t>(inf::maximo_grupos))
        return core::hacer_fallo(core::clase_fallo::formato,
                                 QStringLiteral("Un reporte tiene a lo más %1 grupos").arg(inf::maximo_grupos));
    return cambia_y_elige(
        QStringLiteral("Agregar grupo"),
        [&](inf::diseno& d) {
            g.encabezado.hay = g.pie.hay = true;
            // Appended last, the group becomes the innermost one and the indices of the existing
            // groups stand.
            d.grupos.push_back(std::move(g));
        },
        {});
}

core::hecho modelo_diseno::quita_grupo(int i) {
    if (i < 0 || i >= static_cast<int>(d_.grupos.size())) return {};
    // Groups after i move down one index, so the selection is cleared rather than left naming
    // bands of another group.
    return cambia_y_elige(QStringLiteral("Quitar grupo"), [&](inf::diseno& d) { d.grupos.erase(d.grupos.begin() + i); },
                          {});
}

void modelo_diseno::copia() {
    // Values are kept, not references, so they outlive the deletion in corta. With nothing
    // selected this empties the earlier copies.
    copiados_.clear();
    for (const auto& r : sel_)
        if (const auto* e = elemento_de(r)) copiados_.push_back(*e);
}

core::hecho modelo_diseno::corta() {
    // The copy must come first, as borra leaves the selection empty.
    copia();
    return borra();
}

core::hecho modelo_diseno::pega() {
    if (copiados_.empty()) return {};
    // Into the band of the selection, or the detail.
    const ref_banda b = sel_.empty() ? ref_banda{clase_banda::detalle} : sel_.front().banda;
    // Pasted elements go at the end: in a band of four, two copies become 4 and 5 and are
    // selected.
    const int primero = static_cast<int>(banda_de(d_, b).elementos.size());
    std::vector<ref_elemento> nuevos;
    for (size_t i = 0; i < copiados_.size(); ++i) nuevos.push_back({b, primero + static_cast<int>(i)});
    return cambia_y_elige(
        QStringLiteral("Pegar"),
        [&](inf::diseno& d) {
            inf::banda& destino = banda_de(d, b);
            destino.hay = true;
            for (inf::elemento e : copiados_) {
                // Copies keep their x and y unless the band is too small for them, so pasting into
                // the source band puts them over the originals. copiados_ is left untouched, so
                // the same set can be pasted again.
                dentro(e, destino, ancho_util(d));
                destino.elementos.push_back(e);
            }
        },
        std::move(nuevos));
}

}  // namespace reports::diseno
