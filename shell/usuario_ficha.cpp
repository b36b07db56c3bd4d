/*
 * Creates or edits one user. An edit card loads the name and the denied list, while the password
 * box starts empty and has to be typed again, even to change just the name. revisa_clave() runs
 * when the focus leaves that box and again in guardar(), which stores the row through
 * guarda_usuario() and returns its recno as the dialog's result. The user list uses that number to
 * select the row.
 */
#include "shell/usuario_ficha.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QTimer>

#include "core/rutinas/derechos.h"
#include "core/varios/etiquetas.h"
#include "formkit/buscar/mayusculas.h"
#include "shell/clave.h"
#include "shell/usuario_ventanas.h"
#include "shell/usuarios.h"

namespace shell {

usuario_ficha::usuario_ficha(contexto& ctx, const QString& opciones, std::int64_t recno, QWidget* padre)
    : ventana(QStringLiteral("usuario_ficha"), QStringLiteral("FICHA USUARIO"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      swnuevo(core::tiene_bandera(opciones, QStringLiteral("NUEVO"))),
      ctx_(ctx),
      recno_(swnuevo ? 0 : recno) {
    auto* capa = new QFormLayout(cuerpo());
    clave = new QLineEdit;
    clave->setObjectName(QStringLiteral("clave"));
    clave->setMaxLength(10);
    clave->setEchoMode(QLineEdit::Password);
    formkit::pon_mayusculas(clave);
    formkit::pon_seleccion_al_entrar(clave);
    // Without this filter eventFilter() would not see the box lose the focus.
    clave->installEventFilter(this);
    capa->addRow(QStringLiteral("CLAVE:"), clave);
    nombre = new QLineEdit;
    nombre->setObjectName(QStringLiteral("nombre"));
    nombre->setMaxLength(30);
    formkit::pon_mayusculas(nombre);
    formkit::pon_seleccion_al_entrar(nombre);
    capa->addRow(QStringLiteral("NOMBRE:"), nombre);
    seguridad = new QPushButton(QStringLiteral("SEGURIDAD"));
    seguridad->setObjectName(QStringLiteral("seguridad"));
    // Hidden and disabled: the denied list is saved as it was loaded.
    seguridad->hide();
    seguridad->setEnabled(false);
    connect(seguridad, &QPushButton::clicked, this, [this] {
        if (core::f_negada(ctx_.e, QStringLiteral("usuario_ventanas"))) {
            hija([this] { mensaje = ctx_.srv.mensaje(QStringLiteral("No autorizado...")); });
            return;
        }
        hija([this] {
            // The editor works on a copy; retorno equals the list passed in unless "Guardar" was
            // pressed, so assigning it back is harmless after a cancel.
            usuario_ventanas editor(ctx_, negadas, this);
            editor.exec();
            negadas = editor.retorno;
        });
    });
    capa->addRow(seguridad);
    graba = new formkit::boton_guardar;
    graba->setMinimumSize(100, 40);
    capa->addRow(graba);
    // A new card has nothing to load. An edit looks its recno up among the users; if the row is
    // gone, name and list stay empty.
    if (!swnuevo) {
        if (auto filas = leer_usuarios(ctx.e))
            for (const auto& u : filas.valor())
                if (u.recno == recno_) {
                    nombre->setText(u.nombre);
                    negadas = u.negadas;
                }
    }
    resize(420, 200);
}

void usuario_ficha::al_ganar_foco() {
    // When mensaje still holds the answer of a message box, the focus target is left as it is.
    if (!mensaje) elfoco = QStringLiteral("clave");
    ventana::al_ganar_foco();
}

void usuario_ficha::muestra(const QString& linea1) {
    hija([&] { mensaje = ctx_.srv.mensaje(linea1 + QStringLiteral("\nVERIFIQUE LA INFORMACION...")); });
}

bool usuario_ficha::revisa_clave() {
    const QString canonica = clave_canonica(clave->text());
    if (canonica.isEmpty()) {
        muestra(QStringLiteral("LA CLAVE NO PUEDE ESTAR EN BLANCO"));
        return false;
    }
    // recno_ is left out of the comparison, so a user may keep his password: editing recno 4 with
    // its present password passes, while the same password on recno 2 is refused. A new card
    // passes 0, which excludes none of the stored users.
    auto repetida = clave_repetida(ctx_.e, canonica, recno_);
    // A failed read must not count as "not repeated", so it blocks the save too.
    if (!repetida) {
        hija([this] { mensaje = ctx_.srv.mensaje(QStringLiteral("Problema para gusrdar la información")); });
        return false;
    }
    if (repetida.valor()) {
        muestra(swnuevo ? QStringLiteral("LA CLAVE INDICADA, YA EXISTE") : QStringLiteral("LA CLAVE INDICADA YA EXISTE"));
        return false;
    }
    return true;
}

bool usuario_ficha::eventFilter(QObject* o, QEvent* e) {
    // Leaving by Tab or the mouse runs the checks; Esc and the windows
    // that open over the card do not.
    if (o == clave && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason) {
            // The focus is still moving while FocusOut is handled, so it is sent back from the
            // event loop. Using clave as the timer's context cancels the call if the box is
            // destroyed first.
            if (!revisa_clave()) QTimer::singleShot(0, clave, [this] { clave->setFocus(); });
        }
    }
    // The event goes on in either case; the check does not swallow the focus change.
    return ventana::eventFilter(o, e);
}

void usuario_ficha::guardar() {
    // Tested apart to give the save its own text for an empty password; the same test in
    // revisa_clave() words it differently.
    if (clave_canonica(clave->text()).isEmpty()) {
        hija([this] { mensaje = ctx_.srv.mensaje(QStringLiteral("LA CLAVE NO PUEDE ESTAR VACIA...")); });
        return;
    }
    // The checks run again here: the box may never have lost the focus.
    if (!revisa_clave()) {
        clave->setFocus();
        return;
    }
    auto r = guarda_usuario(ctx_.e, recno_, nombre->text(), clave_canonica(clave->text()), negadas);
    swnuevo = false;
    // A value of 0 is no error object but still means that nothing was written: guarda_usuario()
    // returns it when it does not get the lock.
    if (!r || r.valor() == 0) {
        hija([this] { mensaje = ctx_.srv.mensaje(QStringLiteral("Problema para gusrdar la información")); });
        pon_resultado(0);
        cierra();
        return;
    }
    // When the signed-in user edits his own row, the session takes the new list at once instead of
    // at the next login.
    if (r.valor() == ctx_.registro_usuario) ctx_.e.g.c_negadas = negadas;
    pon_resultado(static_cast<int>(r.valor()));
    cierra();
}

void usuario_ficha::pide_cierre() {
    hija([this] {
        // The answer 1 is the consent; with any other, salida is false.
        salida = ctx_.srv.opcion(QStringLiteral("Desea abandonar los cambios?"), QStringLiteral("Si, Abandonar")) == 1;
    });
}

}  // namespace shell
