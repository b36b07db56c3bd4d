/*
 * Draws the report page and turns the mouse, the arrow keys and drops into changes of the shared
 * modelo_diseno. The page is a column of strips, a caption and a body per band, which tiras()
 * works out afresh from the layout for painting, hit testing and sizing alike. A press picks a
 * modo, moves only store an offset that painting shows, and the release hands that offset to the
 * model. Layout positions are millimetres and widget positions pixels, with px_mm between them.
 * Refusals of the model leave through the signal fallo.
 */
#include "reports/diseno/lienzo.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace reports::diseno {

namespace {

constexpr double alto_cabecera = 16;
constexpr double asa = 7;      // the resize handle, px
constexpr double borde = 3;    // how near a band's foot a press drags it, px
// A point is 1/72 inch and an inch 25.4 mm, so 10 points make about 3.53 mm.
constexpr double mm_por_punto = 25.4 / 72;

const QColor color_margen(232, 232, 232);
const QColor color_cabecera(208, 220, 236);
const QColor color_elegido(30, 90, 200);

}  // namespace

// Sizes are in millimetres. A null column gives a field with the general size and an empty text as
// its expression.
inf::elemento elemento_nuevo(inf::tipo_elemento t, const core::campo* columna) {
    inf::elemento e;
    e.tipo = t;
    e.ancho = 30;
    e.alto = 5;
    switch (t) {
    case inf::tipo_elemento::etiqueta: e.texto = QStringLiteral("Etiqueta"); break;
    case inf::tipo_elemento::campo:
        e.expresion = QStringLiteral("\"\"");  // a field needs one: an empty text until it is given
        if (columna) {
            e.expresion = columna->nombre;
            const bool numero = columna->tipo == core::tipo_campo::numerico || columna->tipo == core::tipo_campo::entero;
            // Two millimetres per character, kept between 10 and 80: a text of 20 gets 40 mm, one
            // of 3 gets 10 and one of 60 gets 80. Numbers take a fixed 35 mm.
            e.ancho = numero ? 35 : std::clamp(columna->ancho * 2.0, 10.0, 80.0);
            if (numero) {
                e.alinea = inf::alineacion::derecha;
                // Only columns of exactly two decimals get this mask; other numbers keep the
                // element's default one.
                if (columna->decimales == 2) e.mascara = QStringLiteral("999,999,999,999.99");
            }
        }
        break;
    case inf::tipo_elemento::linea:
        e.ancho = 50;
        // A line runs from corner to corner of its box, so no height makes it horizontal.
        e.alto = 0;
        break;
    case inf::tipo_elemento::caja:
        e.ancho = 40;
        e.alto = 10;
        break;
    case inf::tipo_elemento::imagen: e.alto = 15; break;
    case inf::tipo_elemento::pagina: e.texto = QStringLiteral("Página "); break;
    case inf::tipo_elemento::paginas: e.texto = QStringLiteral(" de "); break;
    case inf::tipo_elemento::fecha: e.texto = QStringLiteral("Fecha: "); break;
    case inf::tipo_elemento::hora: e.texto = QStringLiteral("Hora: "); break;
    }
    return e;
}

lienzo::lienzo(modelo_diseno& m, QWidget* padre) : QWidget(padre), m_(m) {
    setObjectName(QStringLiteral("lienzo"));
    setAccessibleName(QStringLiteral("Página del reporte"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setMouseTracking(true);
    // A change may alter band heights or the paper, hence the new size as well as the repaint. A
    // change of selection moves nothing and only repaints.
    connect(&m_, &modelo_diseno::cambiado, this, [this] {
        updateGeometry();
        adjustSize();
        update();
    });
    connect(&m_, &modelo_diseno::seleccion_cambiada, this, qOverload<>(&QWidget::update));
}

double lienzo::izquierda() const { return regla + m_.d().pagina.izquierdo * px_mm; }

// The one source of the page's geometry. Each caption takes alto_cabecera pixels that the paper
// does not have, so a height on the widget cannot be converted straight to paper; it must be
// measured from the body of its band. With bands of 10 and 20 mm, the second body starts 16 + 10 *
// px_mm + 16 pixels below the top margin.
std::vector<lienzo::tira> lienzo::tiras() const {
    const auto& d = m_.d();
    const double ancho = (inf::ancho_papel(d.pagina) - d.pagina.izquierdo - d.pagina.derecho) * px_mm;
    double y = regla + d.pagina.superior * px_mm;
    std::vector<tira> l;
    for (const ref_banda& b : bandas_en_orden(d)) {
        // The caption spans the whole paper from the ruler on, while the body lies between the
        // side margins.
        tira t{b, QRectF(regla, y, inf::ancho_papel(d.pagina) * px_mm, alto_cabecera), {}};
        y += alto_cabecera;
        t.cuerpo = QRectF(izquierda(), y, ancho, banda_de(d, b).alto * px_mm);
        y += t.cuerpo.height();
        l.push_back(t);
    }
    return l;
}

// back() needs a layout with at least one band, and so does paintEvent. The extra pixel makes up
// for the fraction lost in the cast.
QSize lienzo::sizeHint() const {
    const auto t = tiras();
    const auto& p = m_.d().pagina;
    return QSize(static_cast<int>(regla + inf::ancho_papel(p) * px_mm) + 1,
                 static_cast<int>(t.back().cuerpo.bottom() + p.inferior * px_mm) + 1);
}

QRectF lienzo::cuerpo_de(ref_banda b) const {
    for (const auto& t : tiras())
        if (t.b == b) return t.cuerpo;
    return {};
}

// In widget pixels, from a position kept in millimetres within the band. A reference that no
// longer names an element gives an empty rectangle, which sits at the origin.
QRectF lienzo::rect_de(ref_elemento r) const {
    const inf::elemento* e = m_.elemento_de(r);
    if (!e) return {};
    const QRectF c = cuerpo_de(r.banda);
    return QRectF(c.left() + e->x * px_mm, c.top() + e->y * px_mm, e->ancho * px_mm, e->alto * px_mm);
}

// Gives the band under a point and the place within it in millimetres. Only the height decides, so
// a point left of the body still counts and is brought to x 0; nothing limits it on the right. The
// caption of a band that has height belongs to no band here.
std::optional<std::pair<ref_banda, QPointF>> lienzo::en_banda(QPointF p) const {
    for (const auto& t : tiras()) {
        // A band of no height still takes what falls on its caption.
        const QRectF zona = t.cuerpo.height() > 0 ? t.cuerpo : t.cabecera;
        if (p.y() >= zona.top() && p.y() < zona.bottom() + (t.cuerpo.height() > 0 ? 0 : 1))
            return std::pair{t.b, QPointF(std::max(0.0, (p.x() - t.cuerpo.left()) / px_mm),
                                          std::max(0.0, (p.y() - t.cuerpo.top()) / px_mm))};
    }
    return std::nullopt;
}

// Letting go outside the bands is no fault: nothing is added and nothing is told.
core::hecho lienzo::suelta(QPointF p, inf::elemento e) {
    const auto donde = en_banda(p);
    if (!donde) return {};
    e.x = donde->second.x();
    e.y = donde->second.y();
    banda_ = donde->first;
    return m_.agrega(donde->first, std::move(e));
}

// A column the canvas does not know still makes a field, with that name as its expression and the
// defaults of core::campo for the rest. suelto may live on this stack because elemento_nuevo
// copies what it needs.
std::optional<inf::elemento> lienzo::nuevo(inf::tipo_elemento t, const QString& campo) {
    if (t == inf::tipo_elemento::campo) {
        core::campo suelto;
        suelto.nombre = campo;
        const core::campo* col = columna(campo);
        return elemento_nuevo(t, col ? col : campo.isEmpty() ? nullptr : &suelto);
    }
    inf::elemento e = elemento_nuevo(t);
    if (t == inf::tipo_elemento::imagen) {
        // Without a chooser set, or when it gives nothing, no element is made.
        const auto archivo = elige_imagen ? elige_imagen() : std::nullopt;
        if (!archivo) return std::nullopt;
        e.archivo = *archivo;
    }
    return e;
}

// The pointer leads into columnas_ and holds only until that list changes. Names are compared with
// case.
const core::campo* lienzo::columna(const QString& nombre) const {
    for (const auto& c : columnas_)
        if (c.nombre == nombre) return &c;
    return nullptr;
}

void lienzo::avisa(const core::hecho& h) {
    if (!h) emit fallo(h.error());
}

QString lienzo::texto_de(const inf::elemento& e) const {
    switch (e.tipo) {
    case inf::tipo_elemento::etiqueta: return e.texto;
    case inf::tipo_elemento::campo: return QStringLiteral("[") + e.expresion + QStringLiteral("]");
    case inf::tipo_elemento::imagen: return QStringLiteral("Imagen: ") + e.archivo;
    case inf::tipo_elemento::pagina: return e.texto + QStringLiteral("#");
    case inf::tipo_elemento::paginas: return e.texto + QStringLiteral("##");
    case inf::tipo_elemento::fecha: return e.texto + QStringLiteral("dd/mm/aaaa");
    case inf::tipo_elemento::hora: return e.texto + QStringLiteral("hh:mm");
    default: return {};
    }
}

// What is painted later covers what came before: paper, rulers, bands, margins, elements, and last
// the frame of a selection in progress.
void lienzo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const auto& d = m_.d();
    const auto l = tiras();
    const double ancho_pag = inf::ancho_papel(d.pagina) * px_mm;
    const double alto_pag = l.back().cuerpo.bottom() + d.pagina.inferior * px_mm;
    p.fillRect(rect(), QColor(160, 160, 160));
    p.fillRect(QRectF(regla, regla, ancho_pag, alto_pag - regla), color_margen);

    // Rulers: a tick each millimetre, longer each five, numbered each ten.
    p.fillRect(QRectF(0, 0, width(), regla), Qt::white);
    p.fillRect(QRectF(0, 0, regla, height()), Qt::white);
    QFont chica = font();
    chica.setPixelSize(9);
    p.setFont(chica);
    p.setPen(Qt::black);
    for (int mm = 0; mm * px_mm <= ancho_pag; ++mm) {
        // Millimetres count from the paper's edge: the left margin inside izquierda() is taken off
        // again, so with a margin of 15 mm tick 15 falls where the bodies start.
        const double x = izquierda() + (mm - d.pagina.izquierdo) * px_mm;
        if (x < regla) continue;
        const double largo = mm % 10 == 0 ? 10 : mm % 5 == 0 ? 6 : 3;
        p.drawLine(QPointF(x, regla - largo), QPointF(x, regla));
        if (mm % 10 == 0) p.drawText(QPointF(x + 2, 10), QString::number(mm));
    }
    // The side ruler starts again at 0 in each band, as element positions do.
    for (const auto& t : l)
        for (int mm = 0; mm * px_mm <= t.cuerpo.height(); ++mm) {
            const double y = t.cuerpo.top() + mm * px_mm;
            const double largo = mm % 10 == 0 ? 10 : mm % 5 == 0 ? 6 : 3;
            p.drawLine(QPointF(regla - largo, y), QPointF(regla, y));
        }

    for (const auto& t : l) {
        p.fillRect(t.cabecera, banda_ && *banda_ == t.b ? color_cabecera.darker(115) : color_cabecera);
        p.setPen(Qt::black);
        p.setFont(chica);
        const auto& b = banda_de(d, t.b);
        p.drawText(t.cabecera.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   nombre_banda(d, t.b) + QStringLiteral("  (%1 mm)").arg(b.alto));
        p.fillRect(t.cuerpo, Qt::white);
    }
    // The margins as dashed lines over the whole page.
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    const double der = izquierda() + (inf::ancho_papel(d.pagina) - d.pagina.izquierdo - d.pagina.derecho) * px_mm;
    p.drawLine(QPointF(izquierda(), regla), QPointF(izquierda(), alto_pag));
    p.drawLine(QPointF(der, regla), QPointF(der, alto_pag));
    p.drawLine(QPointF(regla, regla + d.pagina.superior * px_mm), QPointF(regla + ancho_pag, regla + d.pagina.superior * px_mm));
    p.drawLine(QPointF(regla, l.back().cuerpo.bottom()), QPointF(regla + ancho_pag, l.back().cuerpo.bottom()));

    const auto& sel = m_.seleccion();
    for (const auto& t : l) {
        const auto& b = banda_de(d, t.b);
        for (int i = 0; i < static_cast<int>(b.elementos.size()); ++i) {
            const inf::elemento& e = b.elementos[static_cast<size_t>(i)];
            const bool elegido = std::find(sel.begin(), sel.end(), ref_elemento{t.b, i}) != sel.end();
            QRectF r(t.cuerpo.left() + e.x * px_mm, t.cuerpo.top() + e.y * px_mm, e.ancho * px_mm, e.alto * px_mm);
            // The drag is only shown here; the layout still holds the old place and size until the
            // release.
            if (elegido && modo_ == modo::mover) r.translate(dx_ * px_mm, dy_ * px_mm);
            if (elegido && modo_ == modo::tamano)
                r.setSize(QSizeF(std::max(0.0, r.width() + dx_ * px_mm), std::max(0.0, r.height() + dy_ * px_mm)));
            if (e.tipo == inf::tipo_elemento::linea) {
                p.setPen(QPen(Qt::black, std::max(1.0, e.grosor * px_mm)));
                p.drawLine(r.topLeft(), r.bottomRight());
            } else if (e.tipo == inf::tipo_elemento::caja) {
                p.setPen(QPen(Qt::black, std::max(1.0, e.grosor * px_mm)));
                p.drawRect(r);
            } else {
                QFont f(d.familia);
                // The element's own size counts when above 0, else the layout's. Points become
                // millimetres and then pixels, so text keeps its scale to the page, but never
                // below 6 pixels.
                f.setPixelSize(std::max(6, static_cast<int>((e.puntos > 0 ? e.puntos : d.puntos) * mm_por_punto * px_mm)));
                f.setBold(e.negrita);
                p.setFont(f);
                p.setPen(Qt::black);
                const Qt::Alignment a = e.alinea == inf::alineacion::derecha  ? Qt::AlignRight
                                        : e.alinea == inf::alineacion::centro ? Qt::AlignHCenter
                                                                              : Qt::AlignLeft;
                p.drawText(r, a | Qt::AlignVCenter | Qt::TextSingleLine, texto_de(e));
                p.setPen(QPen(QColor(170, 170, 170), 1, Qt::DotLine));
                p.drawRect(r);
            }
            if (elegido) {
                p.setPen(QPen(color_elegido, 1));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r.adjusted(-1, -1, 1, 1));
                // The handle is centred on the lower right corner, half of it outside the element.
                p.fillRect(QRectF(r.right() - asa / 2, r.bottom() - asa / 2, asa, asa), color_elegido);
            }
        }
    }
    if (modo_ == modo::marco) {
        p.setPen(QPen(color_elegido, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(inicio_, actual_).normalized());
    }
}

// The order of the tests settles what a press means where things overlap: a handle of the
// selection, then an element, then the foot of a band, and last the paper.
void lienzo::mousePressEvent(QMouseEvent* ev) {
    setFocus(Qt::MouseFocusReason);
    if (ev->button() != Qt::LeftButton) return;
    const QPointF p = ev->position();
    inicio_ = p;
    dx_ = dy_ = 0;
    const auto& d = m_.d();
    const auto l = tiras();
    // The handle of a selected element first, then the elements from the top.
    for (const auto& r : m_.seleccion()) {
        const QRectF x = rect_de(r);
        // The area that catches the press is 14 pixels wide around the corner, twice the handle
        // drawn.
        if (QRectF(x.right() - asa, x.bottom() - asa, 2 * asa, 2 * asa).contains(p)) {
            modo_ = modo::tamano;
            return;
        }
    }
    for (const auto& t : l) {
        const auto& b = banda_de(d, t.b);
        // Backwards, because paintEvent draws later elements over earlier ones and the press
        // should take the one seen on top.
        for (int i = static_cast<int>(b.elementos.size()) - 1; i >= 0; --i) {
            const ref_elemento r{t.b, i};
            // Two pixels of slack on each side let a line without height be caught.
            if (!rect_de(r).adjusted(-2, -2, 2, 2).contains(p)) continue;
            auto sel = m_.seleccion();
            const auto ya = std::find(sel.begin(), sel.end(), r);
            // With Ctrl or Shift the press adds the element or takes it out. Without them, an
            // element already selected leaves the selection alone, so that a whole group can be
            // dragged by one of its members.
            if (ev->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
                if (ya != sel.end())
                    sel.erase(ya);
                else
                    sel.push_back(r);
            } else if (ya == sel.end()) {
                sel = {r};
            }
            banda_ = t.b;
            emit banda_elegida(t.b);
            m_.selecciona(sel);
            modo_ = modo::mover;
            return;
        }
    }
    // Tried after the elements, so one lying on the foot of its band can still be picked.
    for (const auto& t : l) {
        if (std::abs(p.y() - t.cuerpo.bottom()) <= borde && p.x() >= t.cuerpo.left() && p.x() <= t.cuerpo.right()) {
            modo_ = modo::alto;
            arrastrada_ = t.b;
            banda_ = t.b;
            emit banda_elegida(t.b);
            return;
        }
    }
    suma_marco_ = ev->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (!suma_marco_) m_.selecciona({});
    for (const auto& t : l)
        if (t.cabecera.contains(p) || t.cuerpo.contains(p)) {
            banda_ = t.b;
            emit banda_elegida(t.b);
            update();
        }
    // On empty paper a drag frames the elements to choose.
    modo_ = modo::marco;
    actual_ = p;
}

void lienzo::mouseMoveEvent(QMouseEvent* ev) {
    const QPointF p = ev->position();
    // No button is held: only the cursor changes, to show where a band's foot can be dragged.
    // These moves arrive thanks to the mouse tracking set in the constructor.
    if (modo_ == modo::nada) {
        bool en_borde = false;
        for (const auto& t : tiras())
            en_borde = en_borde || (std::abs(p.y() - t.cuerpo.bottom()) <= borde && p.x() >= t.cuerpo.left() &&
                                    p.x() <= t.cuerpo.right());
        setCursor(en_borde ? Qt::SizeVerCursor : Qt::ArrowCursor);
        return;
    }
    actual_ = p;
    // Measured from the point of the press and not from the last move, so rounding does not add up
    // along the drag.
    dx_ = a_rejilla((p.x() - inicio_.x()) / px_mm);
    dy_ = a_rejilla((p.y() - inicio_.y()) / px_mm);
    update();
}

void lienzo::mouseReleaseEvent(QMouseEvent* ev) {
    if (ev->button() != Qt::LeftButton || modo_ == modo::nada) return;
    const modo era = modo_;
    // The mode and the offset are cleared before the model is touched; a repaint with them still
    // set would add the offset to elements already moved.
    modo_ = modo::nada;
    const double dx = dx_, dy = dy_;
    dx_ = dy_ = 0;
    update();
    if (era == modo::marco) {
        const QRectF marco = QRectF(inicio_, ev->position()).normalized();
        // Under 2 pixels both ways it was a click and not a frame; the press has already cleared
        // the selection if it had to.
        if (marco.width() < 2 && marco.height() < 2) return;
        auto sel = suma_marco_ ? m_.seleccion() : std::vector<ref_elemento>{};
        for (const auto& t : tiras())
            for (int i = 0; i < static_cast<int>(banda_de(m_.d(), t.b).elementos.size()); ++i) {
                const ref_elemento r{t.b, i};
                // The rectangle is widened by a pixel because QRectF finds no intersection with
                // one that has no height, as a flat line's.
                if (marco.intersects(rect_de(r).adjusted(-1, -1, 1, 1)) && std::find(sel.begin(), sel.end(), r) == sel.end())
                    sel.push_back(r);
            }
        m_.selecciona(std::move(sel));
        return;
    }
    // A press without a real move ends here, so picking an element makes no edit.
    if (dx == 0 && dy == 0) return;
    if (era == modo::mover) {
        // Let go over another band: the selection goes there.
        const auto donde = en_banda(ev->position());
        const auto& sel = m_.seleccion();
        // The pointer decides the target band, and the first selected element stands for the whole
        // selection's origin.
        if (donde && !sel.empty() && donde->first != sel.front().banda) {
            const inf::elemento* e = m_.elemento_de(sel.front());
            // The first element's new top, measured in millimetres from the target body: if the
            // drag leaves it 12 mm below that body's top, arriba is 12; above the top it is held
            // at 0.
            const double arriba = (rect_de(sel.front()).top() + dy * px_mm - cuerpo_de(donde->first).top()) / px_mm;
            if (e) avisa(m_.pasa(donde->first, dx, std::max(0.0, arriba)));
            banda_ = donde->first;
            emit banda_elegida(donde->first);
        } else {
            avisa(m_.mueve(dx, dy));
        }
    }
    if (era == modo::tamano) avisa(m_.redimensiona(dx, dy));
    // The drag is added to the present height: a band of 20 mm pulled up by 5 asks for 15. Whether
    // that is accepted is up to alto_banda.
    if (era == modo::alto) avisa(m_.alto_banda(arrastrada_, banda_de(m_.d(), arrastrada_).alto + dy));
}

void lienzo::keyPressEvent(QKeyEvent* ev) {
    double dx = 0, dy = 0;
    switch (ev->key()) {
    case Qt::Key_Left: dx = -rejilla_mm; break;
    case Qt::Key_Right: dx = rejilla_mm; break;
    case Qt::Key_Up: dy = -rejilla_mm; break;
    case Qt::Key_Down: dy = rejilla_mm; break;
    default: QWidget::keyPressEvent(ev); return;
    }
    // With nothing selected the arrows go to the base class like other keys, instead of being
    // swallowed.
    if (m_.seleccion().empty()) return QWidget::keyPressEvent(ev);
    // Each key press is one grid step: plain arrows move the selection, with Shift they change its
    // size from the lower right corner.
    avisa(ev->modifiers() & Qt::ShiftModifier ? m_.redimensiona(dx, dy) : m_.mueve(dx, dy));
}

void lienzo::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasFormat(mime_campo) || e->mimeData()->hasFormat(mime_elemento)) e->acceptProposedAction();
}

// Asked again at each move, so the cursor shows a refusal over the margins above and below the
// bands and over captions of bands with height.
void lienzo::dragMoveEvent(QDragMoveEvent* e) {
    if (en_banda(e->position())) e->acceptProposedAction();
    else e->ignore();
}

void lienzo::dropEvent(QDropEvent* ev) {
    const QMimeData* md = ev->mimeData();
    std::optional<inf::elemento> e;
    if (md->hasFormat(mime_campo)) {
        e = nuevo(inf::tipo_elemento::campo, QString::fromUtf8(md->data(mime_campo)));
    } else if (md->hasFormat(mime_elemento)) {
        const int t = md->data(mime_elemento).toInt();
        // The number arrives from outside as text, so its range is checked before the cast. The
        // bound takes hora as the highest value of the enum; a kind added after it would be turned
        // away here.
        if (t < 0 || t > static_cast<int>(inf::tipo_elemento::hora)) return;
        e = nuevo(static_cast<inf::tipo_elemento>(t));
    } else {
        return;
    }
    ev->acceptProposedAction();
    // No element here means that the choice of a picture was given up; the drop was accepted all
    // the same.
    if (e) avisa(suelta(ev->position(), std::move(*e)));
}

}  // namespace reports::diseno
