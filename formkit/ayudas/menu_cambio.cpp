/*
 * Offers the program's modules in a menu and carries out the switch as the menu closes. The
 * constructor reads the list of open windows from the globals, marks those entries and disables
 * the origin window. al_elegir() only records the choice and closes. done() then re-enables the
 * origin and lets destino_de() decide between returning to it, activating a window or opening one
 * through the caller's hooks.
 */
#include "formkit/ayudas/menu_cambio.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/rutinas/derechos.h"
#include "core/rutinas/errores.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"

namespace formkit {

// Compares whole entries, ignoring case and outer spaces: in "PDV1,ALMACEN" the name "pdv1 " is
// found and "PDV" is not. The early return for an empty name matters because splitting an empty
// list still yields one empty entry, which would match.
bool en_ventanas(const QString& c_ventanas, const QString& nombre) {
    const QString n = nombre.trimmed().toUpper();
    if (n.isEmpty()) return false;
    for (const QString& v : c_ventanas.split(QLatin1Char(',')))
        if (v.trimmed().toUpper() == n) return true;
    return false;
}

// Being listed is not enough to activate a window: a name in the list whose window no longer
// exists is opened anew.
destino_cambio destino_de(const QString& elegido, const QString& c_ventanas, bool existe) {
    if (elegido.isEmpty()) return destino_cambio::origen;
    if (en_ventanas(c_ventanas, elegido) && existe) return destino_cambio::activar;
    return destino_cambio::abrir;
}

// The order is also the order on screen, and modules have to come first, because the "Tablas"
// heading is inserted once, before the first named entry that is not a module.
const std::vector<menu_cambio::entrada>& menu_cambio::entradas() {
    static const std::vector<entrada> e = {
        {"1. Ventas", "PDV1", true},          {"2. Almacén", "ALMACEN", true},
        {"3. Compras", "COMPRA", true},       {"4. Retenciones", "RETENCION", true},
        {"5. Bancos", "BANCOS", true},        {"A. Cambio Moneda", "TABLA_MONEDA", false},
        {"0. Cerrar Todo", "", false},
    };
    return e;
}

namespace {
const QString nombre_ventanas = QStringLiteral("c_ventanas");
const QString nombre_cerrar_todo = QStringLiteral("sw_cerrar_todo");
}  // namespace

menu_cambio::menu_cambio(core::entorno& e, servicios_ventanas& srv, QWidget* origen, enlaces_cambio enlaces,
                         QWidget* padre)
    : ventana(QStringLiteral("menu_cambio"), QStringLiteral("Cambiar a:"), QStringLiteral("sin-ayuda"),
              clase_barra::normal, padre),
      e_(e), srv_(srv), origen_(origen), enlaces_(std::move(enlaces)) {
    // A global that was never written reads as an empty list, so no entry is marked.
    c_ventanas_ = e_.g.leer(nombre_ventanas).value_or(core::valor(QString())).texto();
    // Reset at every opening, so a "true" left by an earlier menu is not taken for this one's
    // answer.
    e_.g.escribir(nombre_cerrar_todo, core::valor(false));
    pinta(cuerpo(), Qt::black, Qt::white);
    cuerpo()->setStyleSheet(QStringLiteral("QPushButton { text-align: left; background: transparent; color: white; }"
                                           "QPushButton:hover { background: white; color: black; }"));
    auto* capa = new QVBoxLayout(cuerpo());
    auto encabezado = [&](const QString& t) {
        auto* l = new QLabel(t, cuerpo());
        // The first five letters name the label: "Tablas" gives "titulo_tabla".
        l->setObjectName(QStringLiteral("titulo_") + t.left(5).toLower());
        capa->addWidget(l);
    };
    bool tablas = false;
    encabezado(QStringLiteral("Módulos"));
    for (const entrada& en : entradas()) {
        const QString nombre = QString::fromLatin1(en.ventana);
        if (!en.modulo && !tablas && !nombre.isEmpty()) {
            encabezado(QStringLiteral("Tablas"));
            tablas = true;
        }
        auto* b = new QPushButton(QString::fromUtf8(en.leyenda), cuerpo());
        b->setObjectName(nombre.isEmpty() ? QStringLiteral("cerrar_todo") : nombre.toLower());
        b->setAutoDefault(false);
        // An open window shows the mark instead of its own picture.
        b->setIcon(icono(en_ventanas(c_ventanas_, nombre) ? QStringLiteral("marca") : nombre.toLower()));
        b->setProperty("abierta", en_ventanas(c_ventanas_, nombre));
        capa->addWidget(b);
        // The name is captured by value, since the loop variable is gone by the time of a click.
        connect(b, &QPushButton::clicked, this, [this, nombre] {
            core::guarda(e_, QStringLiteral("menu_cambio.click"), [&] { al_elegir(nombre); });
        });
    }
    abiertas = new QLineEdit(c_ventanas_, cuerpo());
    abiertas->setObjectName(QStringLiteral("abiertas"));
    abiertas->setReadOnly(true);
    capa->addWidget(abiertas);
    // Disabled while the menu is up; done() is the counterpart that enables it again.
    if (origen_) origen_->setEnabled(false);
    resize(260, 360);
}

bool menu_cambio::sw_cerrar_todo() const {
    return e_.g.leer(nombre_cerrar_todo).value_or(core::valor(false)).logico();
}

// Follows the object names given in the constructor, so "PDV1" finds "pdv1" and an empty name
// finds the close-all button; an unknown name gives null.
QPushButton* menu_cambio::boton(const QString& ventana) const {
    return findChild<QPushButton*>(ventana.isEmpty() ? QStringLiteral("cerrar_todo") : ventana.toLower());
}

// Close-all sets the global and leaves elegido_ empty, so done() goes back to the origin and the
// caller has to read sw_cerrar_todo(). A denied module shows a notice and keeps the menu open for
// another choice.
void menu_cambio::al_elegir(const QString& nombre) {
    if (nombre.isEmpty()) {
        e_.g.escribir(nombre_cerrar_todo, core::valor(true));
        cierra();
        return;
    }
    if (core::f_negada(e_, nombre.toLower())) {
        hija([this] { srv_.aviso(e_.g.c_aviso1, QStringLiteral("No autorizado..."), core::icono::informacion); });
        return;
    }
    elegido_ = nombre;
    cierra();
}

// The base class ends the dialog first, and the origin is enabled before anything else is
// activated, whatever the choice was. Leaving without a choice takes the origin branch.
void menu_cambio::done(int r) {
    ventana::done(r);
    if (origen_) origen_->setEnabled(true);
    // Calling an empty std::function throws, so each hook is tested first. Without the existe hook
    // a listed window counts as missing and goes to abrir.
    const bool existe = enlaces_.existe && enlaces_.existe(elegido_);
    switch (destino_de(elegido_, c_ventanas_, existe)) {
    case destino_cambio::origen:
        // The pointer turns null by itself if the origin was destroyed while the menu was open.
        if (origen_) {
            origen_->show();
            origen_->activateWindow();
        }
        break;
    case destino_cambio::activar:
        if (enlaces_.activar) enlaces_.activar(elegido_);
        break;
    case destino_cambio::abrir:
        if (enlaces_.abrir) enlaces_.abrir(elegido_);
        break;
    }
}

}  // namespace formkit
