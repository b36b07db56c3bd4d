/*
 * Goes through a shown window and puts into words what a user could not see, read or reach in it.
 * faltas gathers the controls once with controles, checks place and caption one by one, then the
 * labels, and then walks the same list with Tab. revisa shows and activates the window before
 * that, because the walk starts from the widget that has the focus, and turns each line into a
 * test failure. revisa_en_tamano sets the main window's size in the globals before the window is
 * built and puts the old values back at the end.
 */
#include "tests/apoyo/revisa_ventana.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "core/base/globales.h"
#include "formkit/boton_cmd_img.h"
#include "formkit/kit.h"

namespace prueba {

namespace {

// Decides what gets checked and also, through dentro_de_control, what is left out as an inner
// part: a type added here takes the widgets inside it out of the check.
bool es_control(const QWidget* w) {
    if (qobject_cast<const QScrollBar*>(w)) return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}

// The name that fault lines use: the object name, else the class and the text, as in QPushButton
// "Salir". Null is allowed, since childAt gives null where no child lies under a point.
QString nombre_de(const QWidget* w) {
    if (!w) return QStringLiteral("(nada)");
    if (!w->objectName().isEmpty()) return w->objectName();
    QString texto;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) texto = b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) texto = l->text();
    return QString::fromLatin1(w->metaObject()->className()) +
           (texto.isEmpty() ? QString() : QStringLiteral(" \"") + texto + QLatin1Char('"'));
}

// Hidden on purpose (the widget or one of its parents), as against shown
// but out of sight.
bool oculta_a_proposito(const QWidget* w, const QWidget* ventana) {
    // isHidden speaks of a widget's own state, so each parent is asked too. The window is not:
    // when it is not shown, its controls stay listed and faltas_de_lugar reports them.
    for (const QWidget* p = w; p && p != ventana; p = p->parentWidget())
        if (p->isHidden()) return true;
    return false;
}

// Part of another control (a combo's box, a spin box's editor, a grid's
// header button): checked with that control.
bool dentro_de_control(const QWidget* w, const QWidget* ventana) {
    for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
        if (es_control(p)) return true;
    return false;
}

// A name in omitir leaves out the widget and what lies inside it, even within dentro. The widget
// named by dentro is not checked itself, just what it holds.
bool omitido(const QWidget* w, const QWidget* ventana, const revision& r) {
    bool dentro = r.dentro.isEmpty();
    for (const QWidget* p = w; p && p != ventana; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && r.omitir.contains(p->objectName())) return true;
        if (p != w && p->objectName() == r.dentro) dentro = true;
    }
    return !dentro;
}

std::vector<QWidget*> controles(QWidget& ventana, const revision& r) {
    std::vector<QWidget*> v;
    for (QWidget* w : ventana.findChildren<QWidget*>()) {
        if (!es_control(w) || oculta_a_proposito(w, &ventana) || dentro_de_control(w, &ventana) ||
            omitido(w, &ventana, r))
            continue;
        v.push_back(w);
    }
    return v;
}

// The part of w that its parents let through, in the window's coordinates.
QRect visible_de(const QWidget* w, const QWidget* ventana) {
    // Starts from the whole rectangle and cuts it with each parent's in turn: a control 100 wide
    // at x 950 in a window 1024 wide keeps 74.
    QRect vista(w->mapTo(ventana, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect suyo = p == ventana ? p->rect() : QRect(p->mapTo(ventana, QPoint(0, 0)), p->size());
        vista &= suyo;
        if (p == ventana) break;
    }
    return vista;
}

// Brings w into view inside every scrolling frame that holds it and shows
// its scroll bars, as a user scrolls to reach it; a frame without them
// does not move.
void trae_a_la_vista(QWidget* w, QWidget* ventana) {
    // Goes from the innermost frame outwards: each scroll moves w, and the next frame must start
    // from its new position.
    for (QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(p);
        if (!area) continue;
        if (area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
            area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            continue;
        area->ensureWidgetVisible(w, 0, 0);
    }
}

// The text a control shows as its caption, and the room it has for it.
struct leyenda {
    QString texto;
    QRect sitio;
};

// Two ampersands stand for one that shows, and a single one marks the shortcut key. The pairs are
// set aside first, or the removal would take them too: "A&&B &C" gives "A&B C".
QString sin_atajos(QString t) {
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// An empty leyenda means there is no caption to measure, and outside a picture button
// falta_de_leyenda then finds no fault. Grids and multi-line text boxes end that way.
leyenda leyenda_de(QWidget* w) {
    QStyle* s = w->style();
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        QRect sitio = s->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        // The picture takes its width and 4 pixels off the left: with one 16 wide, the text has 20
        // fewer.
        if (!b->icon().isNull()) sitio.setLeft(sitio.left() + b->iconSize().width() + 4);
        return {sin_atajos(b->text()), sitio};
    }
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton o;
        o.initFrom(c);
        o.text = c->text();
        return {sin_atajos(c->text()), s->subElementRect(QStyle::SE_CheckBoxContents, &o, c)};
    }
    if (auto* t = qobject_cast<QToolButton*>(w)) {
        if (t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull()) return {};
        return {sin_atajos(t->text()), t->rect().adjusted(3, 3, -3, -3)};
    }
    if (auto* l = qobject_cast<QLineEdit*>(w)) {
        if (l->echoMode() != QLineEdit::Normal) return {};
        const QMargins m = l->textMargins();
        // Measures what the field holds now, so a value too long for its box is a fault even
        // though the user could scroll it. With no margins a field 100 wide offers 92.
        return {l->displayText(), l->rect().adjusted(4 + m.left(), 2, -4 - m.right(), -2)};
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        return {c->currentText(), s->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c)};
    }
    return {};
}

QString falta_de_leyenda(const QWidget* w, const leyenda& l) {
    // A picture button draws its description under the pointer, word-wrapped
    // in the largest letter that fits: it says whether one does.
    if (auto* b = qobject_cast<const formkit::boton_cmd_img*>(w->parentWidget()); b && w == b->Command1) {
        if (b->Command1->text().isEmpty() || b->descripcion_cabe()) return {};
        return QStringLiteral("%1: su descripción \"%2\" no cabe en %3x%4")
            .arg(nombre_de(w), b->Command1->text())
            .arg(w->width())
            .arg(w->height());
    }
    if (l.texto.trimmed().isEmpty()) return {};
    // size counts line breaks, so a caption of two lines asks for the height of both. Two pixels
    // of extra height are let pass: 17 in a room of 15 is accepted, 18 is not.
    const QSize texto = w->fontMetrics().size(0, l.texto);
    if (texto.width() <= l.sitio.width() && texto.height() <= l.sitio.height() + 2) return {};
    return QStringLiteral("%1: su texto \"%2\" pide %3x%4 y tiene %5x%6")
        .arg(nombre_de(w), l.texto)
        .arg(texto.width())
        .arg(texto.height())
        .arg(l.sitio.width())
        .arg(l.sitio.height());
}

QString falta_de_etiqueta(QLabel* l) {
    if (l->text().trimmed().isEmpty() || l->textFormat() == Qt::RichText) return {};
    if (l->text().contains(QLatin1Char('\r'))) return nombre_de(l) + QStringLiteral(": un salto \\r se ve como un blanco");
    const QRect sitio = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    QSize pide;
    // A wrapped label is asked how high it must be at its present width, and the fault line then
    // gives 0 as the width it needs. One without wrapping is measured in both directions.
    if (l->wordWrap())
        pide = QSize(0, l->heightForWidth(l->width()));
    else
        pide = l->fontMetrics().size(0, l->text());
    if (l->wordWrap() && pide.height() <= l->height()) return {};
    if (!l->wordWrap() && pide.width() <= sitio.width() && pide.height() <= sitio.height() + 2) return {};
    return QStringLiteral("%1: su texto pide %2x%3 y tiene %4x%5")
        .arg(nombre_de(l))
        .arg(pide.width())
        .arg(pide.height())
        .arg(l->width())
        .arg(l->height());
}

// The headers of a grid's columns show whole.
QStringList faltas_de_titulos(QAbstractItemView* v) {
    QStringList f;
    auto* t = v->findChild<QHeaderView*>();
    auto* m = v->model();
    if (!t || !m || t->orientation() != Qt::Horizontal || t->isHidden()) return f;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (t->isSectionHidden(c) || t->sectionSize(c) == 0) continue;
        const QString texto = m->headerData(c, Qt::Horizontal).toString();
        if (texto.trimmed().isEmpty()) continue;
        // Eight pixels are added to the text: a title 60 wide asks for 68, so a column of 65 is a
        // fault.
        const int pide = t->fontMetrics().horizontalAdvance(texto) + 8;
        if (pide > t->sectionSize(c))
            f << QStringLiteral("%1: el título \"%2\" pide %3 y su columna tiene %4")
                     .arg(nombre_de(v), texto)
                     .arg(pide)
                     .arg(t->sectionSize(c));
    }
    return f;
}

// Whether what lies under a point of w is w itself.
bool encima(QWidget* w, QWidget* ventana, QPoint en_ventana) {
    // childAt gives the innermost widget at the point, so the inner parts of w, such as a spin
    // box's editor, count as w. Null, where no child lies, counts as covered.
    QWidget* arriba = ventana->childAt(en_ventana);
    return arriba && (arriba == w || w->isAncestorOf(arriba));
}

QStringList faltas_de_lugar(QWidget* w, QWidget* ventana) {
    QStringList f;
    if (!w->isVisible()) return {nombre_de(w) + QStringLiteral(": no se ve")};
    if (w->width() <= 0 || w->height() <= 0)
        return {QStringLiteral("%1: no tiene tamaño (%2x%3)").arg(nombre_de(w)).arg(w->width()).arg(w->height())};
    // Scrolling comes before both rectangles are taken, since it moves w.
    trae_a_la_vista(w, ventana);
    const QRect todo(w->mapTo(ventana, QPoint(0, 0)), w->size());
    const QRect vista = visible_de(w, ventana);
    if (vista != todo) {
        f << QStringLiteral("%1: se ve %2x%3 en (%4,%5) de sus %6x%7 en (%8,%9)")
                 .arg(nombre_de(w))
                 .arg(vista.width())
                 .arg(vista.height())
                 .arg(vista.x())
                 .arg(vista.y())
                 .arg(todo.width())
                 .arg(todo.height())
                 .arg(todo.x())
                 .arg(todo.y());
        // With nothing in sight there are no points to try; a control cut in part goes on to them.
        if (vista.isEmpty()) return f;
    }
    // The centre and points near the corners of what shows.
    const int dx = std::min(3, vista.width() / 4), dy = std::min(3, vista.height() / 4);
    // The corner points lie 3 pixels in, or a quarter of the size when that is less: a control 8
    // wide gives 8 / 4 = 2, so they stay inside vista.
    const QPoint puntos[] = {vista.center(), vista.topLeft() + QPoint(dx, dy), vista.topRight() + QPoint(-dx, dy),
                             vista.bottomLeft() + QPoint(dx, -dy), vista.bottomRight() + QPoint(-dx, -dy)};
    for (const QPoint& p : puntos) {
        if (encima(w, ventana, p)) continue;
        f << QStringLiteral("%1: lo tapa %2 en (%3,%4)")
                 .arg(nombre_de(w), nombre_de(ventana->childAt(p)))
                 .arg(p.x())
                 .arg(p.y());
        break;
    }
    return f;
}

// The control a focused widget belongs to (a combo's box, a spin box's editor).
QWidget* control_de(QWidget* w, const std::vector<QWidget*>& todos) {
    // Looks for the nearest listed control from w upwards. A widget outside the list, such as one
    // left out by omitir, stands for itself, so the walk still records it.
    for (QWidget* p = w; p; p = p->parentWidget())
        if (std::find(todos.begin(), todos.end(), p) != todos.end()) return p;
    return w;
}

// Closes a window that a key opened over the one being checked, so the
// walk goes on; the caller reports it.
QString cierra_encima(QWidget* ventana) {
    QWidget* arriba = QApplication::activeModalWidget();
    if (!arriba || arriba == ventana) return {};
    const QString nombre = nombre_de(arriba);
    if (auto* d = qobject_cast<QDialog*>(arriba))
        d->reject();
    else
        arriba->close();
    return nombre;
}

// Presses Tab from where the focus is until it comes back, and returns the
// controls visited, the first one being where the focus started.
std::vector<QWidget*> recorre_tab(QWidget* ventana, const std::vector<QWidget*>& todos, QStringList& f) {
    std::vector<QWidget*> visitados;
    QWidget* inicio = QApplication::focusWidget();
    if (!inicio || inicio->window() != ventana) {
        f << QStringLiteral("ningún control tiene el foco al abrir");
        return visitados;
    }
    visitados.push_back(control_de(inicio, todos));
    // An upper bound for a walk that never returns to its start, such as one caught between two
    // later controls: 10 controls allow 60 presses.
    const int limite = static_cast<int>(todos.size()) * 5 + 10;
    int quieto = 0;
    for (int i = 0; i < limite; ++i) {
        QWidget* foco = QApplication::focusWidget();
        if (!foco) break;
        // A grid's Tab walks its cells first: from its last cell it leaves.
        if (auto* g = qobject_cast<QAbstractItemView*>(foco); g && g->tabKeyNavigation() && g->model()) {
            // Jumps to the last cell so that the next Tab can leave the grid; walking a long one
            // cell by cell could use up the limit. An empty grid has no cell to go to.
            const int filas = g->model()->rowCount(g->rootIndex()), cols = g->model()->columnCount(g->rootIndex());
            if (filas > 0 && cols > 0) g->setCurrentIndex(g->model()->index(filas - 1, cols - 1, g->rootIndex()));
        }
        QPointer<QWidget> vigila(ventana);
        QString abierta;
        // A modal window opened by the key runs its own event loop inside keyClick, which would
        // not return until that window closes. The timer still fires in that loop, every 50 ms,
        // and closes it.
        QTimer guardia;
        guardia.setInterval(50);
        QObject::connect(&guardia, &QTimer::timeout, [&] {
            const QString n = cierra_encima(ventana);
            if (!n.isEmpty()) abierta = n;
        });
        guardia.start();
        QTest::keyClick(foco, Qt::Key_Tab);
        QApplication::processEvents();
        guardia.stop();
        if (!abierta.isEmpty()) f << QStringLiteral("Tab desde %1 abrió %2").arg(nombre_de(foco), abierta);
        if (!vigila || !ventana->isVisible()) {
            f << QStringLiteral("Tab desde %1 cerró la ventana").arg(nombre_de(foco));
            break;
        }
        QWidget* ahora = QApplication::focusWidget();
        if (!ahora || ahora->window() != ventana) {
            f << QStringLiteral("Tab desde %1 sacó el foco de la ventana").arg(nombre_de(foco));
            break;
        }
        QWidget* c = control_de(ahora, todos);
        // Back at the start ends the walk, but not while it has yet to leave it: a first control
        // with inner stops is both front and back of the list.
        if (c == visitados.front() && c != visitados.back()) break;
        // A date box's Tab walks its day, month and year first; a control
        // Tab never leaves shows as the controls it never reaches.
        if (c == visitados.back()) {
            // Three presses in a row that stay on the same control are borne, and the fourth ends
            // the walk. Reaching another control sets the count back to 0.
            if (++quieto < 4) continue;
            break;
        }
        quieto = 0;
        visitados.push_back(c);
    }
    return visitados;
}

QStringList faltas_de_tab(QWidget* ventana, const std::vector<QWidget*>& todos, const revision& r) {
    QStringList f;
    const std::vector<QWidget*> visitados = recorre_tab(ventana, todos, f);
    auto lugar = [&](const QString& nombre) {
        for (size_t i = 0; i < visitados.size(); ++i)
            if (visitados[i]->objectName() == nombre) return static_cast<int>(i);
        return -1;
    };
    for (QWidget* w : todos) {
        if (!w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || r.sin_tab.contains(w->objectName())) continue;
        if (std::find(visitados.begin(), visitados.end(), w) == visitados.end())
            f << nombre_de(w) + QStringLiteral(": Tab no llega");
    }
    if (!r.orden.isEmpty() && !visitados.empty() && visitados.front()->objectName() != r.orden.front())
        f << QStringLiteral("el foco empieza en %1 y no en %2").arg(nombre_de(visitados.front()), r.orden.front());
    // antes holds the furthest position met so far, and a missing name leaves it alone. With orden
    // a, b, c and a walk of a, c, b the positions are 0, 2 and 1: c comes at 1, before 2, and is
    // reported against b.
    int antes = -1;
    for (const QString& n : r.orden) {
        const int i = lugar(n);
        if (i < 0) {
            f << QStringLiteral("Tab no llega a %1").arg(n);
            continue;
        }
        if (i < antes) f << QStringLiteral("Tab llega a %1 antes que a %2").arg(n, visitados[antes]->objectName());
        antes = std::max(antes, i);
    }
    // The route is added just next to other faults, so an empty result still means that all is
    // well.
    if (!f.isEmpty()) {
        QStringList ruta;
        for (QWidget* w : visitados)
            ruta << nombre_de(w) + QLatin1Char('(') + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
        f << QStringLiteral("Tab recorre: ") + ruta.join(QStringLiteral(", "));
    }
    return f;
}

void muestra_activa(QWidget& w) {
    if (!w.isVisible()) w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    // The walk reads QApplication::focusWidget, which has nothing to give while no window is
    // active. The waits fail the case but do not stop it, so the rest is still checked.
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    // Slide-ins and deferred layouts settle (the tests run the kit's clock fast).
    QTest::qWait(50);
}

}  // namespace

QStringList faltas(QWidget& ventana, const revision& r) {
    QStringList f;
    const std::vector<QWidget*> todos = controles(ventana, r);
    for (QWidget* w : todos) {
        f << faltas_de_lugar(w, &ventana);
        if (const QString l = falta_de_leyenda(w, leyenda_de(w)); !l.isEmpty()) f << l;
        if (auto* v = qobject_cast<QAbstractItemView*>(w)) f << faltas_de_titulos(v);
    }
    for (QLabel* l : ventana.findChildren<QLabel*>()) {
        if (oculta_a_proposito(l, &ventana) || omitido(l, &ventana, r) || dentro_de_control(l, &ventana))
            continue;
        if (const QString t = falta_de_etiqueta(l); !t.isEmpty()) f << t;
    }
    // A window with nothing for Tab to reach may open without focus, which recorre_tab would
    // report. An orden given by the caller asks for the walk all the same.
    const bool con_tab = std::any_of(todos.begin(), todos.end(), [](QWidget* w) {
        return w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    });
    if (con_tab || !r.orden.isEmpty()) f << faltas_de_tab(&ventana, todos, r);
    return f;
}

void revisa(QWidget& ventana, const revision& r, const QString& sufijo) {
    muestra_activa(ventana);
    // Taken before faltas scrolls frames and moves the focus, so the picture shows the window as
    // it opened. Without sufijo in the name, a second size would overwrite the first.
    ventana.grab().save(QStringLiteral("/tmp/revision-") + ventana.objectName() + sufijo + QStringLiteral(".png"));
    for (const QString& f : faltas(ventana, r)) ADD_FAILURE() << ventana.objectName().toStdString() << sufijo.toStdString() << ": " << f.toStdString();
}

void revisa_en_tamano(core::globales& g, const std::function<std::unique_ptr<QWidget>()>& abre, const revision& r,
                      const tamano_principal& t) {
    SCOPED_TRACE(t.sufijo);
    core::globales* antes = formkit::config().g;
    const double ancho = g.c_anchoventana, alto = g.c_altoventana;
    formkit::config().g = &g;
    // Set before abre, so that the window is built with these sizes in place.
    g.c_anchoventana = t.principal.width();
    g.c_altoventana = t.principal.height();
    // w lives until the end of the if, else included, so the window is gone before the globals are
    // put back. A null from abre is a fault too.
    if (std::unique_ptr<QWidget> w = abre()) {
        revisa(*w, r, QString::fromLatin1(t.sufijo));
        // A maximised window fills the screen, as the main window does.
        if (!(w->windowState() & Qt::WindowMaximized) &&
            (w->width() > t.principal.width() || w->height() > t.principal.height()))
            ADD_FAILURE() << w->objectName().toStdString() << t.sufijo << ": mide " << w->width() << "x"
                          << w->height() << " sobre una ventana principal de " << t.principal.width() << "x"
                          << t.principal.height();
    } else {
        ADD_FAILURE() << "no se abrió la ventana";
    }
    g.c_anchoventana = ancho;
    g.c_altoventana = alto;
    formkit::config().g = antes;
}

// Every size works on the same g, so what a window changes in it beyond the two sizes is met by
// the next one; revisa_tabla starts a fresh program for each instead.
void revisa_en_tamanos(core::globales& g, const std::function<std::unique_ptr<QWidget>()>& abre, const revision& r) {
    for (const tamano_principal& t : tamanos_principal) revisa_en_tamano(g, abre, r, t);
}

}  // namespace prueba
