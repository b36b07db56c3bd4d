/*
 * Asks one question and, on consent, runs the caller's actions before closing. Each gain of focus
 * starts entrada, whose timeout reveals the consent button; its click reaches al_consentir, which
 * runs elmacro_ through ejecuta_en_transaccion. The result starts at 0 and turns 1 only when the
 * consent went through. abre_opcion wraps the whole round and hands back that result.
 */
#include "formkit/opcion.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <exception>

#include "formkit/kit.h"
#include "formkit/mensaje.h"

namespace formkit {

opcion::opcion(const QString& texto, const QString& leyenda, acciones elmacro, core::conexion* db,
               core::servicios* srv, QWidget* padre)
    : ventana(QStringLiteral("opcion"), QStringLiteral("<ESC>=Cancela, indique si..."), QStringLiteral("sin-ayuda"),
              clase_barra::normal, padre),
      elmacro_(std::move(elmacro)), db_(db), srv_(srv) {
    vigila_salida = false;
    setWindowFlag(Qt::WindowStaysOnTopHint);
    pon_resultado(0);
    area_ = new QWidget(cuerpo());
    area_->setObjectName(QStringLiteral("area"));
    pregunta = new QLabel(texto, area_);
    pregunta->setObjectName(QStringLiteral("pregunta"));
    pregunta->setWordWrap(true);
    pregunta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pregunta->setTextFormat(Qt::PlainText);
    QFont f = pregunta->font();
    f.setPointSize(12);
    pregunta->setFont(f);
    consiente = new QPushButton(leyenda, cuerpo());
    consiente->setObjectName(QStringLiteral("consiente"));
    consiente->setAutoDefault(false);  // consent is a deliberate press, not a stray Enter
    consiente->hide();
    connect(consiente, &QPushButton::clicked, this, &opcion::al_consentir);
    // The user cannot consent sooner than 100 ms after the window appeared.
    entrada = new QTimer(this);
    entrada->setObjectName(QStringLiteral("entrada"));
    entrada->setSingleShot(true);
    connect(entrada, &QTimer::timeout, this, [this] {
        centra();
        consiente->show();
        consiente->setFocus();
    });
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(consiente);
    pie->addStretch(1);
    auto* capa = new QVBoxLayout(cuerpo());
    capa->addWidget(area_, 1);
    capa->addLayout(pie);
    resize(460, 220);
}

void opcion::resizeEvent(QResizeEvent* e) {
    ventana::resizeEvent(e);
    centra();
}

// Sizes the label by hand, with 10 px at each side: in an area 460 wide and 150 high, a text 40
// high gets width 440 and row 55. sizeHint() serves when the label reports no height for that
// width.
void opcion::centra() {
    const int ancho = std::max(10, area_->width() - 20);
    const int alto = pregunta->heightForWidth(ancho) > 0 ? pregunta->heightForWidth(ancho) : pregunta->sizeHint().height();
    pregunta->setGeometry(10, (area_->height() - alto) / 2, ancho, alto);
}

void opcion::al_ganar_foco() {
    ventana::al_ganar_foco();
    // Starting a running timer restarts the wait, so regaining the focus within it delays the
    // button again.
    entrada->start(ms(100));
}

core::hecho ejecuta_en_transaccion(const acciones& elmacro, core::conexion* db) {
    try {
        // Without db there is no transaction to undo: what elmacro did before failing stays.
        if (!db) return elmacro();
        core::transaccion t(*db);
        if (!t.valida()) return *t.falla();
        // Returning here skips confirma(), and t leaves scope unconfirmed; the all-or-nothing rule
        // hangs on that.
        if (auto h = elmacro(); !h) return h;
        return t.confirma();
    } catch (const std::exception& ex) {
        // An empty elmacro ends here when called, as std::bad_function_call; al_consentir never
        // passes one.
        return core::hacer_fallo(core::clase_fallo::interno, QStringLiteral("Error en el comando indicado..."),
                                 QStringLiteral("opcion"), QString::fromUtf8(ex.what()));
    }
}

void opcion::al_consentir() {
    if (!elmacro_) {
        pon_resultado(1);
        cierra();
        return;
    }
    if (ejecuta_en_transaccion(elmacro_, db_)) {
        pon_resultado(1);
    } else {
        pon_resultado(0);
        const QString texto = QStringLiteral("Error en el comando indicado...");
        if (srv_) {
            srv_->aviso(constantes().c_aviso1, texto, core::icono::exclamacion);
        } else {
            datos_mensaje d;
            d.texto = texto;
            d.conboton = true;
            d.titulo = constantes().c_aviso1;
            // Built as a child of this window and run before cierra(), while its parent is still
            // open.
            mensaje02 caja(d, 0, this);
            hija([&] { caja.exec(); });
        }
    }
    cierra();
}

int abre_opcion(const QString& texto, const QString& leyenda, acciones elmacro, core::conexion* db,
                core::servicios* srv, QWidget* padre) {
    opcion v(texto, leyenda, std::move(elmacro), db, srv, padre);
    return v.exec();
}

}  // namespace formkit
