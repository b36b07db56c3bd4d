/*
 * Downloads one on-line manual page and shows it at a window's anchor. Showing the window starts a
 * connection test on a worker thread; its result comes back through the watcher to al_probar(),
 * which either calls navega() or shows an error message. navega() requests the page once and
 * al_cargar() hands it to the browser. Gaining the focus also calls navega(), which does nothing
 * until the test has passed.
 */
#include "formkit/ayudas/manual5.h"

#include <QNetworkReply>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "core/rutinas/errores.h"
#include "core/varios/internet.h"

namespace formkit {

QString titulo_manual(const QString& comentario) {
    QString t = QStringLiteral("Manual del Sistema");
    if (!comentario.isEmpty()) t += QStringLiteral(" - ") + comentario;
    return t;
}

// With the name "PDV1" the address gets "#pdv1" added; without a name the page opens at its top.
QString pagina_manual(const QString& web_manual, const QString& nombre) {
    if (nombre.isEmpty()) return web_manual;
    return web_manual + QLatin1Char('#') + nombre.toLower();
}

manual5::manual5(core::entorno& e, servicios_ventanas& srv, const QString& nombre, const QString& comentario,
                 QWidget* padre)
    : ventana(QStringLiteral("manual5"), titulo_manual(comentario), QStringLiteral("sin-ayuda"), clase_barra::normal,
              padre),
      e_(e), srv_(srv) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    pagina = pagina_manual(e_.inst.manual.trimmed(), nombre);
    auto* capa = new QVBoxLayout(cuerpo());
    capa->setContentsMargins(0, 0, 0, 0);
    web = new navegador(cuerpo());
    web->setObjectName(QStringLiteral("web"));
    capa->addWidget(web);
    connect(&prueba_, &QFutureWatcher<bool>::finished, this,
            [this] { core::guarda(e_, QStringLiteral("manual5.prueba"), [this] { al_probar(); }); });
    // Within the main window at its restored size.
    resize(900, 600);
}

manual5::~manual5() {
    // abort() emits finished, which runs al_cargar(); here in the destructor's body the members it
    // uses still exist.
    if (respuesta_) respuesta_->abort();
}

void manual5::showEvent(QShowEvent* ev) {
    ventana::showEvent(ev);
    // A window can be shown more than once, for example after being hidden, but the test is
    // started only the first time.
    if (probada_) return;
    probada_ = true;
    // The test may take seconds: the window stays live meanwhile. The thread
    // gets its own copy of the address, never the window.
    const QString direccion = pagina;
    prueba_.setFuture(QtConcurrent::run([direccion] { return core::f_checa_internet(direccion); }));
}

void manual5::al_probar() {
    if (prueba_.result()) {
        navega();
        return;
    }
    hija([this] {
        salida = srv_.mensaje(QStringLiteral("<MENSAJE Por favor verifique su conexión a Internet y reintente "
                                             "nuevamente...><TITULO Error de Conexión>"));
    });
}

void manual5::al_ganar_foco() {
    ventana::al_ganar_foco();
    if (salida) return;
    navega();
}

// Can be called at any moment, even before the test has begun. A watcher without a future reports
// itself as finished and canceled, so the canceled check keeps result() from being asked of an
// empty future.
void manual5::navega() {
    // Before the test has passed nothing is fetched.
    if (!prueba_.isFinished() || prueba_.isCanceled() || !prueba_.result()) return;
    const QUrl u(pagina);
    // The page is already loaded, so only the position is restored and no second download is made.
    if (cargada_ == pagina) {
        web->scrollToAnchor(u.fragment());
        return;
    }
    // A reply still pending means a download is under way; a second request would replace the
    // pointer to it.
    if (respuesta_ || !navegador::externa_permitida(u)) return;
    // The fragment only matters for scrolling, so it is left out of the request and taken from
    // pagina later.
    QNetworkRequest pedido(u.adjusted(QUrl::RemoveFragment));
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    pedido.setTransferTimeout(30000);
    respuesta_ = red_.get(pedido);
    // Going past 8 MiB (8,388,608 bytes) aborts the reply, which then finishes with an error and
    // is not shown.
    connect(respuesta_, &QNetworkReply::downloadProgress, this, [this](qint64 recibido, qint64) {
        if (recibido > tope_pagina && respuesta_) respuesta_->abort();
    });
    connect(respuesta_, &QNetworkReply::finished, this,
            [this] { core::guarda(e_, QStringLiteral("manual5.carga"), [this] { al_cargar(); }); });
}

void manual5::al_cargar() {
    QNetworkReply* r = respuesta_;
    // Cleared before any return, so that after a failed download the next call of navega() can try
    // again; cargada_ changes only on success.
    respuesta_ = nullptr;
    if (!r) return;
    // The reply is still emitting its signal, so it may only be deleted later, from the event
    // loop.
    r->deleteLater();
    if (r->error() != QNetworkReply::NoError) return;
    const QByteArray cuerpo_pagina = r->read(tope_pagina);
    cargada_ = pagina;
    web->pon_pagina(QString::fromUtf8(cuerpo_pagina), QUrl(pagina).fragment());
}

void abre_manual5(core::entorno& e, servicios_ventanas& srv, const QString& nombre, const QString& comentario,
                  QWidget* padre) {
    manual5 v(e, srv, nombre, comentario, padre);
    v.exec();
}

}  // namespace formkit
