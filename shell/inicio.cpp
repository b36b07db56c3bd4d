#include "shell/inicio.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTime>

#include "core/ajustes.h"
#include "core/inicio.h"
#include "core/expr/utilidades.h"
#include "core/rutinas/derechos.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"
#include "shell/busca_imagen.h"
#include "shell/empresas.h"
#include "shell/fondo.h"
#include "shell/salida2.h"

namespace shell {

QString hora_12(const QTime& t) { return core::f_hora(t, false); }

QString linea_estado(const core::globales& g) {
    const QString equipo = g.c_estacion ? QStringLiteral("Estacion: %1 (%2)")
                                              .arg(g.c_nomesta)
                                              .arg(static_cast<int>(g.c_numesta), 3, 10, QLatin1Char('0'))
                                        : QStringLiteral("Equipo Principal");
    return QStringLiteral("{ ") + equipo + QStringLiteral(" } - { ") + QStringLiteral("Ubicación: ") + g.zudat +
           QStringLiteral(" } - { ") + g.c_usuario + QStringLiteral(" }");
}

namespace {

const char* const leyendas[] = {"  1. Contabilidad", "  2. Reportes", "  3. Integración", "  4. Opciones",
                                "  0. Salir"};
const char* const nombres[] = {"contabilidad", "reportes", "integracion", "opciones_gerencia", "salida2"};
// The rights test of each entry; none for the integration hub and the exit.
const char* const derechos[] = {"contabilidad", "reportes", nullptr, "opciones_gerencia", nullptr};

}  // namespace

inicio::inicio(contexto& ctx, QWidget* padre)
    : QDialog(padre, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), ctx_(ctx) {
    setObjectName(QStringLiteral("inicio"));
    core::globales& g = ctx.e.g;
    setWindowTitle(g.mi_programa + QStringLiteral(" ") + g.mi_version);
    setModal(true);
    setMinimumSize(1024, 620);
    g.swsalir = false;
    g.blanco = QStringLiteral(" ");
    g.cero = QStringLiteral("0");
    g.eltope = 0;
    core::datos_empresa(ctx.e, static_cast<int>(g.jnum_emp));
    ctx.e.datos.f_cerrar(QStringLiteral("xcontrol"));

    fondo = new QLabel(this);
    fondo->setObjectName(QStringLiteral("fondo"));
    fondo->setScaledContents(true);
    fondo->installEventFilter(this);
    tira = new formkit::titulo(this, &ctx.srv);
    tira->setObjectName(QStringLiteral("titulo"));
    tira->pon_web(ctx.e.inst.web);
    connect(tira, &formkit::titulo::cerrar_pedido, this, [this] { elige(salir); });
    connect(tira, &formkit::titulo::restaurado, this, [this] {
        showNormal();
        resize(1024, 620);
        if (screen()) move(screen()->availableGeometry().center() - rect().center());
    });
    banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setAutoFillBackground(true);
    formkit::pinta(banner, QColor(0, 64, 128), Qt::white);

    menu = new QFrame(this);
    menu->setObjectName(QStringLiteral("menu"));
    menu->setAutoFillBackground(true);
    formkit::pinta(menu, QColor(0, 32, 64), Qt::white);
    leyenda = new QLabel(QStringLiteral("Menú"), menu);
    leyenda->setObjectName(QStringLiteral("leyenda"));
    leyenda->setGeometry(8, 4, 200, 28);
    flecha = new QPushButton(QStringLiteral("\u25B2"), menu);
    flecha->setObjectName(QStringLiteral("flecha"));
    flecha->setFlat(true);
    flecha->setGeometry(260, 4, 32, 28);
    connect(flecha, &QPushButton::clicked, this, &inicio::pulsa_flecha);
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(leyendas[i]), menu);
        b->setObjectName(QStringLiteral("menu_") + QString::fromLatin1(nombres[i]));
        b->setIcon(formkit::icono(QString::fromLatin1(nombres[i])));
        b->setIconSize(QSize(24, 24));
        b->setFlat(true);
        b->setAutoFillBackground(true);
        b->setGeometry(0, 36, 300, 40);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { elige(static_cast<entrada>(i)); });
        entradas[static_cast<size_t>(i)] = b;
    }
    empresas = new QPushButton(menu);
    empresas->setObjectName(QStringLiteral("empresas"));
    empresas->setToolTip(QStringLiteral("Empresas"));
    formkit::pon_icono(empresas, QStringLiteral("empresas"));
    empresas->setIconSize(QSize(28, 28));
    empresas->installEventFilter(this);
    connect(empresas, &QPushButton::clicked, this, &inicio::abre_empresas);
    menualto = 36 + 5 * (entradas[0]->height() + 1) + 48;
    menu->resize(300, menualto);
    empresas->setGeometry(8, menualto - 44, 40, 40);

    hora = new QLabel(this);
    hora->setObjectName(QStringLiteral("hora"));
    hora->installEventFilter(this);
    fecha = new formkit::fechahora(this);
    fecha->setObjectName(QStringLiteral("fechahora"));
    fecha->setToolTip(QStringLiteral("Ctrl+F3=Calculadora, (ESC)=Salir"));
    tam_fecha_ = QSize(220, 90);
    fecha->resize(0, 0);
    fecha->hide();
    oculta_fecha = new QTimer(this);
    oculta_fecha->setSingleShot(true);
    oculta_fecha->setInterval(formkit::ms(200));
    connect(oculta_fecha, &QTimer::timeout, this, [this] {
        mueve_ = movimiento::saca_fecha;
        pasos->start();
    });
    pasos = new QTimer(this);
    pasos->setInterval(formkit::ms(5));
    connect(pasos, &QTimer::timeout, this, &inicio::paso);
    estado = new QLabel(this);
    estado->setObjectName(QStringLiteral("estado"));
    pie = new formkit::barra(this);
    pie->setObjectName(QStringLiteral("pie"));

    reloj = new QTimer(this);
    reloj->setInterval(1000);  // a wall clock: not scaled
    connect(reloj, &QTimer::timeout, this,
            [this] { hora->setText(hora_12(QTime::currentTime())); });
    reloj->start();

    tecla_ = new formkit::atajo_calculadora([this] { hija([this] { if (ctx_.hubs.calculadora) ctx_.hubs.calculadora(this); }); },
                                         this);
    qApp->installEventFilter(tecla_);
    const QSize pantalla = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
    resize(pantalla.expandedTo(minimumSize()));
    muestra_fondo();
    menu->hide();
}

void inicio::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    activa();
}

void inicio::hija(const std::function<void()>& abrir) {
    al_perder_foco();
    abrir();
    activa();
}

void inicio::activa() {
    core::globales& g = ctx_.e.g;
    if (g.swsalir) {
        termina();
        return;
    }
    hora->setText(hora_12(QTime::currentTime()));
    estado->setText(linea_estado(g));
    muestra_fondo();
    banner->setText(g.mi_empresa.trimmed());
    coloca();
    g.eltope = banner->geometry().bottom() + 1;
    ctx_.e.datos.cerrar_todo();
    rehace_menu();
}

void inicio::al_perder_foco() {
    ctx_.e.g.swsalir = false;
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = entradas[static_cast<size_t>(i)];
        if (evento != QString::fromLatin1(nombres[i])) continue;
        // The panel shrinks to a marker of the open hub under the banner.
        b->move(0, 36);
        b->raise();
        menu->resize(menu->width(), menubajo);
        menu->move(0, banner->geometry().bottom() + 1);
        formkit::pinta(b, Qt::white, Qt::black);
    }
}

void inicio::rehace_menu() {
    menu->hide();
    evento.clear();
    menu->resize(menu->width(), menualto);
    const int h = entradas[0]->height();
    for (int i = 0; i < 5; ++i) {
        entradas[static_cast<size_t>(i)]->move(0, 36 + h * i + i);
        formkit::pinta(entradas[static_cast<size_t>(i)], colormenu, Qt::black);
    }
    const bool varias = ctx_.e.g.c_multiempresa;
    empresas->setVisible(varias);
    empresas->setEnabled(varias);
    leyenda->setText(QStringLiteral("Menú"));
    coloca();
    menu->show();
    entradas[0]->setFocus();
}

void inicio::muestra_fondo() {
    elfondo = lee_fondo(ctx_.e.datos.carpeta_programa());
    // Without the default picture the window keeps its plain colour.
    fondo->setPixmap(QPixmap(elfondo));
}

void inicio::coloca() {
    const int w = width(), h = height();
    fondo->setGeometry(0, 0, w, h);
    tira->setGeometry(0, 0, w, tira->sizeHint().height() > 0 ? tira->sizeHint().height() : 30);
    banner->setGeometry(0, tira->geometry().bottom() + 1, w, 32);
    banner->setIndent(12);
    pie->setGeometry(0, h - 24, w, 24);
    estado->setGeometry(0, pie->y() - 20, w, 20);
    hora->setGeometry(0, estado->y() - 24, 80, 24);
    if (menu->height() == menualto) menu->move((w - menu->width()) / 2, (h - menu->height()) / 2);
    ctx_.e.g.c_altoventana = h;
    ctx_.e.g.c_anchoventana = w;
}

void inicio::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    coloca();
}

void inicio::elige(entrada cual) {
    const auto i = static_cast<size_t>(cual);
    if (derechos[i] && core::f_negada(ctx_.e, QString::fromLatin1(derechos[i]))) {
        hija([this] {
            ctx_.srv.aviso(ctx_.e.g.c_aviso1, QStringLiteral("No autorizado..."), core::icono::informacion);
        });
        return;
    }
    if (cual != salir) ctx_.e.g.swsalir = false;
    evento = QString::fromLatin1(nombres[i]);
    std::function<void(QWidget*)>* hub = nullptr;
    switch (cual) {
    case contabilidad: hub = &ctx_.hubs.contabilidad; break;
    case reportes: hub = &ctx_.hubs.reportes; break;
    case integracion: hub = &ctx_.hubs.integracion; break;
    case opciones: hub = &ctx_.hubs.opciones_gerencia; break;
    case salir: break;
    }
    hija([this, hub] {
        if (hub) {
            if (*hub) (*hub)(this);
            return;
        }
        abre_salida(ctx_, this);
    });
}

void inicio::abre_empresas() {
    if (!ctx_.e.g.c_multiempresa) return;
    hija([this] {
        shell::empresas v(ctx_, this);
        v.exec();
    });
}

void inicio::doble_clic_fondo() {
    if (cambiofondo) {
        hija([this] {
            busca_imagen v(ctx_, ctx_.e.g.c_fondos + QStringLiteral("fondo_*.jpg"), this);
            v.exec();
        });
    }
    cambiofondo = !cambiofondo;
}

void inicio::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_1: elige(contabilidad); return;
    case Qt::Key_2: elige(reportes); return;
    case Qt::Key_3: elige(integracion); return;
    case Qt::Key_4: elige(opciones); return;
    case Qt::Key_0:
    case Qt::Key_Escape: elige(salir); return;
    default: QDialog::keyPressEvent(e);
    }
}

bool inicio::eventFilter(QObject* o, QEvent* e) {
    if (o == fondo && e->type() == QEvent::MouseButtonDblClick) {
        doble_clic_fondo();
        return true;
    }
    if (o == hora && e->type() == QEvent::Enter) {
        oculta_fecha->stop();
        if (mueve_ == movimiento::saca_fecha) pasos->stop();
        fecha->resize(tam_fecha_);
        fecha->move(width() - tam_fecha_.width(), height() - tam_fecha_.height());
        fecha->show();
        fecha->raise();
    }
    if (o == hora && e->type() == QEvent::Leave) oculta_fecha->start();
    if (o == empresas && (e->type() == QEvent::Enter || e->type() == QEvent::Leave))
        leyenda->setText(e->type() == QEvent::Enter ? QStringLiteral("Empresas") : QStringLiteral("Menú"));
    for (QPushButton* b : entradas) {
        if (o != b || !menu->isVisible() || menu->height() != menualto) continue;
        if (e->type() == QEvent::Enter) formkit::pinta(b, Qt::white, Qt::black);
        if (e->type() == QEvent::Leave) formkit::pinta(b, colormenu, Qt::black);
    }
    return QDialog::eventFilter(o, e);
}

void inicio::pulsa_flecha() {
    if (pasos->isActive() && mueve_ != movimiento::saca_fecha) return;
    mueve_ = menu->height() < menualto ? movimiento::abre_menu : movimiento::cierra_menu;
    if (!formkit::config().animar) {
        while (mueve_ == movimiento::abre_menu || mueve_ == movimiento::cierra_menu) paso();
        return;
    }
    pasos->start();
}

void inicio::paso() {
    constexpr int cabeza = 36;  // the caption "Menú" alone
    switch (mueve_) {
    case movimiento::abre_menu:
        menu->resize(menu->width(), std::min(menualto, menu->height() + 5));
        if (menu->height() < menualto) return;
        flecha->setText(QStringLiteral("\u25B2"));
        break;
    case movimiento::cierra_menu:
        menu->resize(menu->width(), std::max(cabeza, menu->height() - 5));
        if (menu->height() > cabeza) return;
        flecha->setText(QStringLiteral("\u25BC"));
        menu->move(menu->x(), banner->geometry().bottom() + 1);
        break;
    case movimiento::saca_fecha:
        fecha->move(fecha->x() + 55, fecha->y());
        if (fecha->x() < width()) return;
        fecha->hide();
        break;
    case movimiento::ninguno: break;
    }
    const bool era_menu = mueve_ == movimiento::abre_menu;
    mueve_ = movimiento::ninguno;
    pasos->stop();
    if (era_menu) coloca();
}

void inicio::termina() {
    if (terminada_) return;
    terminada_ = true;
    delete tecla_;
    tecla_ = nullptr;
    reloj->stop();
    ctx_.e.datos.cerrar_todo();
    accept();
    core::salida_total(ctx_.e);
}

}  // namespace shell
