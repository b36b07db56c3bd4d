/*
 * Runs the login dialog and leaves its outcome in the shared globals. The constructor seeds the
 * first user if the table is empty, fills the user list and starts the countdown. A good password,
 * the third bad one, the end of the countdown and a close request each set swsalida and call
 * cierra(). done() then turns swsalida into la_etapa: 5 to leave, 4 to go on.
 */
#include "shell/seguridad.h"

#include <QFile>
#include <QGridLayout>

#include "core/base/texto.h"
#include "formkit/boton_duda.h"
#include "formkit/kit.h"
#include "shell/clave.h"
#include "formkit/buscar/mayusculas.h"
#include "shell/usuarios.h"

namespace shell {

namespace {
constexpr int pasos_cuenta = 500;  // 100 ms each: 50 seconds
constexpr int intentos = 3;
}  // namespace

// Reads just the first line of the marker; upper case matches the way guarda_usuario stores names.
QString usuario_automatico(const QString& carpeta_programa) {
    QFile f(carpeta_programa + QStringLiteral("kwauto.kwk"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return core::a_mayusculas(QString::fromUtf8(f.readLine()).trimmed());
}

seguridad::seguridad(contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("seguridad"), QStringLiteral("Seguridad - ") + ctx.e.g.mi_programa,
              QStringLiteral("sin-ayuda"), formkit::clase_barra::normal, padre),
      ctx_(ctx) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    core::globales& g = ctx_.e.g;
    // Stays 0 while the login is open; done() replaces it.
    g.la_etapa = 0;
    g.swsalir = true;  // an exit confirmation opened meanwhile closes at once
    g.swsalida = false;

    auto* capa = new QGridLayout(cuerpo());
    capa->addWidget(new QLabel(QStringLiteral("Usuario:")), 0, 0);
    usuario = new QComboBox;
    usuario->setObjectName(QStringLiteral("usuario"));
    usuario->setEditable(false);
    capa->addWidget(usuario, 0, 1);
    capa->addWidget(new QLabel(QStringLiteral("Contraseña:")), 1, 0);
    clave = new QLineEdit;
    clave->setObjectName(QStringLiteral("clave"));
    clave->setMaxLength(30);
    clave->setEchoMode(QLineEdit::Password);
    formkit::pon_mayusculas(clave);
    capa->addWidget(clave, 1, 1);
    confirmar = new QPushButton(QStringLiteral("Confirmar"));
    confirmar->setObjectName(QStringLiteral("confirmar"));
    confirmar->setDefault(true);
    capa->addWidget(confirmar, 2, 1);
    auto* duda = new formkit::boton_duda;
    duda->titulo = QStringLiteral("Información");
    duda->mensaje = QStringLiteral("Al usar el Sistema por primera vez, la contraseña es la clave inicial de la "
                                   "instalación. Los usuarios se cambian y agregan en el menú \"Opciones\".");
    duda->mostrar = [this](const QString& m) { return ctx_.srv.mensaje(m); };
    capa->addWidget(duda, 2, 0);
    hora = new formkit::solohora;
    hora->setMinimumSize(120, 40);
    hora->setObjectName(QStringLiteral("hora"));
    capa->addWidget(hora, 3, 0);
    auto* version = new QLabel(QStringLiteral("Ver.: ") + g.mi_version);
    version->setObjectName(QStringLiteral("version"));
    version->setWordWrap(true);
    capa->addWidget(version, 3, 1);
    cuenta = new formkit::backtime;
    cuenta->setObjectName(QStringLiteral("cuenta"));
    cuenta->setMinimumHeight(8);
    capa->addWidget(cuenta, 4, 0, 1, 2);
    resize(420, 240);

    connect(confirmar, &QPushButton::clicked, this, &seguridad::confirma);
    reloj = new QTimer(this);
    reloj->setInterval(formkit::ms(100));
    connect(reloj, &QTimer::timeout, this, &seguridad::tic);

    // Loaded before the clock starts, so the time spent preparing the table is not taken from the
    // user.
    carga_lista();
    reloj->start();
}

void seguridad::carga_lista() {
    auto sembrada = siembra_inicial(ctx_.e);
    // This tests whether the seeding failed, not the bool it carries: false inside a good result
    // means that users already existed, and the names are still read.
    auto nombres = sembrada ? nombres_usuarios(ctx_.e) : core::resultado<QStringList>(sembrada.error());
    if (!nombres) {
        // A nonzero salida makes al_ganar_foco raise swsalida, so the closing reports stage 5.
        salida = ctx_.srv.mensaje(QStringLiteral("Reinstale el Sistema por favor..."));
        return;
    }
    usuario->addItems(nombres.valor());
    usuario->setCurrentIndex(0);
}

void seguridad::al_ganar_foco() {
    core::globales& g = ctx_.e.g;
    // Whoever was signed in before loses the session as soon as the login takes the focus, before
    // a new password is tried.
    cierra_sesion(ctx_.e);
    if (salida) g.swsalida = true;
    // The login is worked from the keyboard: the focus mark shows from the
    // start, not only after the first Tab (showing a window clears it).
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (!salida && g.c_automatico) {
        const QString quien = usuario_automatico(ctx_.e.datos.carpeta_programa());
        // -1 stands both for no marker and for a name that is not in the list; the current choice
        // is then kept.
        const int i = quien.isEmpty() ? -1 : usuario->findText(quien);
        if (i >= 0) {
            usuario->setCurrentIndex(i);
            elfoco = QStringLiteral("clave");
        }
    }
    ventana::al_ganar_foco();
}

void seguridad::confirma() {
    // After done() has run, a late click must not open a session.
    if (cerrada_) return;
    core::globales& g = ctx_.e.g;
    const QString canonica = clave_canonica(clave->text());
    // A blank password returns here, before the counter, so it does not use up an attempt.
    if (canonica.isEmpty()) {
        hija([&] { ctx_.srv.aviso(g.c_aviso1, QStringLiteral("LA CLAVE NO PUEDE ESTAR EN BLANCO"), core::icono::alto); });
        clave->setFocus();
        return;
    }
    // Three outcomes: a failure to read the users, a good result holding the user, or a good
    // result holding nothing when name and password match no row.
    auto r = ingreso(ctx_.e, usuario->currentText(), canonica);
    if (!r) {
        hija([&] { salida = ctx_.srv.mensaje(QStringLiteral("Reinstale el Sistema por favor...")); });
        return;
    }
    if (const auto& u = r.valor()) {
        // The user card compares this number with the row it saves, to refresh the session's own
        // denied list.
        ctx_.registro_usuario = u->recno;
        abre_sesion(ctx_.e, *u);
        g.swsalida = false;
        cierra();
        return;
    }
    // Counted before the message, so the first failure reads "Intento 1 de 3"; at the third, 3 >=
    // 3 closes the login once the message is dismissed.
    ++xcuenta_;
    clave->clear();
    hija([&] {
        ctx_.srv.aviso(g.c_aviso1, QStringLiteral("CLAVE INVALIDA, Intento %1 de 3").arg(xcuenta_),
                       core::icono::exclamacion);
    });
    if (xcuenta_ >= intentos) {
        g.swsalida = true;
        cierra();
        return;
    }
    clave->setFocus();
}

void seguridad::tic() {
    ++pasos_;
    // lapso() is the percentage used up: 0.20 per tick gives 50 at tick 250 and 100 at tick 500,
    // the last one.
    cuenta->pon_eltiempo(lapso());
    if (pasos_ < pasos_cuenta) return;
    reloj->stop();
    ctx_.e.g.swsalida = true;
    cierra();
}

void seguridad::pide_cierre() {
    ctx_.e.g.swsalida = true;
    cierra();
}

void seguridad::done(int r) {
    // cerrada_ lets the cleanup run once, however often done() is called.
    if (!cerrada_) {
        cerrada_ = true;
        reloj->stop();
        clave->clear();  // the typed password stays nowhere
        core::globales& g = ctx_.e.g;
        ctx_.e.datos.cerrar_todo();
        // Lowers the flag the constructor raised; left up, the next exit confirmation would close
        // without asking.
        g.swsalir = false;
        g.la_etapa = g.swsalida ? 5 : 4;
    }
    ventana::done(r);
}

}  // namespace shell
