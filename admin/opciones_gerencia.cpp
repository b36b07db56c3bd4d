/*
 * Builds the administration menu and runs its seven options. Buttons are made from the option
 * list, and a click goes through elige, which tests the range, the enabled state and the rights
 * before abre opens the task. The option number minus one indexes the list, the pictures and the
 * buttons alike, so the three must keep the same order and length. When a child window gives the
 * focus back, the open data is closed and the exit switch is looked at; done looks at it again and
 * tells the main window to end.
 */
#include "admin/opciones_gerencia.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "admin/importar_datos.h"
#include "admin/opciones_gerencia_modelo.h"
#include "admin/para_fiscal.h"
#include "admin/retasas.h"
#include "admin/tabla_iva.h"
#include "admin/tabla_moneda.h"
#include "core/catalogo.h"
#include "core/rutinas/derechos.h"
#include "formkit/contacto_opciones.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"
#include "shell/usuario.h"

namespace admin {

namespace {

// Pictures of the options, from the kit's table.
const char* const dibujos_opciones[] = {"imprimir", "editar", "movimiento", "recalcular",
                                        "orden", "renumerar", "importar"};

const QColor resaltado(255, 255, 128);

// The box can't be typed in or focused. The cursor goes to the start so that a text longer than
// the box shows its beginning.
QLineEdit* dato(const QString& nombre, const QString& texto) {
    auto* c = new QLineEdit(texto);
    c->setObjectName(nombre);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setCursorPosition(0);
    return c;
}

}  // namespace

opciones_gerencia::opciones_gerencia(shell::contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("opciones_gerencia"), QStringLiteral("Opciones del Sistema"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx) {
    const core::globales& g = ctx.e.g;
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* capa = new QVBoxLayout(cuerpo());

    auto* datos = new QGroupBox(QStringLiteral("DATOS DE LA EMPRESA"));
    datos->setObjectName(QStringLiteral("datos_empresa"));
    auto* rejilla = new QGridLayout(datos);
    empresa = dato(QStringLiteral("empresa"), g.zempresa.trimmed());
    rif = dato(QStringLiteral("rif"), g.zrif.trimmed());
    // Built once: the profile keeps the values in force at the opening.
    perfil = dato(QStringLiteral("perfil"), linea_perfil(g));
    const QString etiquetas[] = {QStringLiteral("EMPRESA:"), QStringLiteral("R.I.F.:"),
                                 QStringLiteral("PERFIL DEL SISTEMA:")};
    QLineEdit* campos[] = {empresa, rif, perfil};
    for (int i = 0; i < 3; ++i) {
        rejilla->addWidget(new QLabel(etiquetas[i]), i, 0);
        rejilla->addWidget(campos[i], i, 1);
    }
    capa->addWidget(datos);

    auto* opciones = new QGridLayout;
    for (const opcion_gerencia& o : opciones_gerencia_lista()) {
        // Numbers start at 1 and indexes at 0: option 5 uses picture 4 and button 4. A new option
        // needs a picture too, and a larger botones array.
        const int i = o.numero - 1;
        auto* b = formkit::boton_texto(QString::fromUtf8(o.leyenda), QStringLiteral("opcion%1").arg(o.numero));
        // "&" marks the digit as the access key.
        b->setText(QStringLiteral("&") + QString::fromUtf8(o.leyenda));
        b->setAccessibleName(QString::fromUtf8(o.leyenda));
        formkit::pon_icono(b, QString::fromLatin1(dibujos_opciones[i]));
        b->setMinimumHeight(36);
        b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px;"));
        // On a station, options whose en_estacion is false stay visible but disabled, and elige
        // refuses them as well.
        b->setEnabled(o.en_estacion || !g.c_estacion);
        // The filter sees the mouse enter and leave the button; filling the background lets the
        // palette colour set there show.
        b->installEventFilter(this);
        b->setAutoFillBackground(true);
        // The number is copied into the handler because the loop's reference ends long before a
        // click.
        connect(b, &QPushButton::clicked, this, [this, n = o.numero] { elige(n); });
        botones[static_cast<size_t>(i)] = b;
        // Four options to a column: option 4 (i = 3) lands in row 3 of column 0, option 5 (i = 4)
        // in row 0 of column 1.
        opciones->addWidget(b, i % 4, i / 4);
    }
    capa->addLayout(opciones);

    // The appearance window, the customer balances of a sales program and
    // the invoice rate reassignment are reached from nowhere.
    apariencia = formkit::boton_texto(QStringLiteral("8. Apariencia"), QStringLiteral("opcion8"), cuerpo());
    recalcular_saldos = formkit::boton_texto(QStringLiteral("9. Recalcular Saldos"), QStringLiteral("opcion9"), cuerpo());
    retasas = formkit::boton_texto(QStringLiteral("REASIGNAR TASA DE CAMBIO A FACTURAS"), QStringLiteral("retasas"),
                                   cuerpo());
    retasas->setEnabled(false);
    connect(retasas, &QPushButton::clicked, this, [this] { hija([this] { abre_retasas(ctx_, this); }); });
    for (QPushButton* b : {apariencia, recalcular_saldos, retasas}) b->hide();

    auto* contacto = new formkit::contacto_opciones(ctx.e.inst);
    capa->addWidget(contacto);
    for (size_t i = 0; i + 1 < botones.size(); ++i) setTabOrder(botones[i], botones[i + 1]);
    resize(620, 560);
}

// Colours the button under the mouse and goes back to the default palette when it leaves. The
// event is passed on in both cases, so the button still handles it.
bool opciones_gerencia::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
        for (QPushButton* b : botones) {
            if (o != b) continue;
            if (e->type() == QEvent::Enter)
                formkit::pinta(b, resaltado, Qt::black);
            else
                b->setPalette(QPalette());
        }
    }
    return ventana::eventFilter(o, e);
}

// Callable from code as well as from a click, so it repeats the tests a button would make: a
// number outside 1 to 7 or a disabled option does nothing.
void opciones_gerencia::elige(int numero) {
    if (numero < 1 || numero > static_cast<int>(botones.size())) return;
    if (!botones[static_cast<size_t>(numero - 1)]->isEnabled()) return;
    const opcion_gerencia& o = opciones_gerencia_lista()[static_cast<size_t>(numero - 1)];
    // An option without a key, such as 5, skips the rights test.
    if (o.clave && core::f_negada(ctx_.e, QString::fromLatin1(o.clave))) {
        hija([this] {
            ctx_.srv.aviso(ctx_.e.g.c_aviso1, QStringLiteral("No autorizado..."), core::icono::informacion);
        });
        return;
    }
    hija([this, numero] { abre(numero); });
}

// Runs an option that elige has already cleared; it makes no rights test of its own. Options 1 and
// 6 ask first and stop when the answer is no.
void opciones_gerencia::abre(int numero) {
    switch (numero) {
    case 1:
        if (!ctx_.srv.aviso_sistema(aviso_parametros())) return;
        abre_para_fiscal(ctx_, this);
        return;
    case 2: shell::abre_usuarios(ctx_, this); return;
    case 3: abre_tabla_iva(ctx_, this); return;
    case 4: abre_tabla_moneda(ctx_, this); return;
    case 5: core::indices(ctx_.e); return;
    case 6:
        if (!formkit::f_ooo(ctx_.srv, QStringLiteral("Desea RECONSTRUIR los Archivos del Sistema?"), {},
                            QStringLiteral("Si, RECONSTRUIR")))
            return;
        pendiente(QStringLiteral("Reconstrucción de Archivos"));
        return;
    case 7: abre_importar_datos(ctx_, QStringLiteral("<OPCIONES CTAS. CONTAB.><ARCHIVOS cuenta>"), this); return;
    default: return;
    }
}

// A window of this menu that the program does not have yet says so.
void opciones_gerencia::pendiente(const QString& leyenda) {
    formkit::f_mmm(ctx_.srv, leyenda + QStringLiteral("\nNo disponible en esta versión del Sistema"));
}

void opciones_gerencia::al_ganar_foco() {
    // Child windows open what they need; the hub keeps nothing open.
    ctx_.e.datos.cerrar_todo();
    // A settings window may have raised swsalida while it was open; this is where the menu learns
    // of it.
    if (ctx_.e.g.swsalida) salida = true;
    ventana::al_ganar_foco();
}

// cerrada_ makes the closing work run once even if done is called again. The base call comes last,
// so the restart notice is shown while exec has not yet returned.
void opciones_gerencia::done(int r) {
    if (!cerrada_) {
        cerrada_ = true;
        ctx_.e.datos.cerrar_todo();
        if (ctx_.e.g.swsalida) {
            // The main window ends the program when it finds swsalir.
            ctx_.e.g.swsalir = true;
            hide();
            ctx_.srv.aviso_sistema(aviso_reinicio());
        }
    }
    ventana::done(r);
}

void abre_opciones_gerencia(shell::contexto& ctx, QWidget* padre) {
    opciones_gerencia v(ctx, padre);
    v.exec();
}

}  // namespace admin
