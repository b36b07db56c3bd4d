/*
 * Builds a small window with two date boxes and a start button, and hands the dates with a fixed
 * list of templates to procesa_integracion. The templates are settled in the constructor and the
 * dates are read at the click. inicia refuses an empty date and keeps the window open; once a run
 * has been tried, the window closes whether it ended, failed or was interrupted.
 */
#include "integration/integra_procesar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "formkit/kit.h"
#include "formkit/servicios_ventanas.h"
#include "integration/integra_proceso.h"

namespace integration {

// lista comes by value and is narrowed at once by plantillas_a_procesar, so a mark changed in the
// caller later does not alter what this window will run.
integra_procesar::integra_procesar(shell::contexto& ctx, std::vector<plantilla_integra> lista, int actual,
                                   const QString& desde, const QString& hasta, QWidget* padre)
    : ventana(QStringLiteral("integra_procesar"), QStringLiteral("Rango de Fechas a Procesar"), QString(),
              formkit::clase_barra::normal, padre),
      ctx_(ctx),
      plantillas_(plantillas_a_procesar(lista, actual, desde, hasta)) {
    auto* capa = new QVBoxLayout(cuerpo());
    auto* marco = new QGroupBox(QStringLiteral("Intervalo de fechas a Integrar"));
    marco->setObjectName(QStringLiteral("intervalo"));
    auto* rejilla = new QGridLayout(marco);
    // Builds one row, returns its date box and hands the button back through the reference. Box
    // and button get the same nombre.
    auto fila = [&](int i, const QString& rotulo, const QString& nombre, formkit::boton_fecha*& boton) {
        rejilla->addWidget(new QLabel(rotulo), i, 0);
        auto* c = new formkit::caja_fecha(ctx.srv, nombre);
        // The label without its final colon: "Desde:" becomes "Desde".
        c->setAccessibleName(rotulo.chopped(1));
        c->pon_fecha(QDate::currentDate());
        rejilla->addWidget(c, i, 1);
        boton = new formkit::boton_fecha(nullptr, nombre);
        boton->setFixedSize(28, 24);
        rejilla->addWidget(boton, i, 2);
        return c;
    };
    fecha_desde = fila(0, QStringLiteral("Desde:"), QStringLiteral("desde"), calendario_desde);
    fecha_hasta = fila(1, QStringLiteral("Hasta:"), QStringLiteral("hasta"), calendario_hasta);
    capa->addWidget(marco);
    iniciar = formkit::boton_texto(QStringLiteral("Iniciar Integración"), QStringLiteral("iniciar"));
    iniciar->setMinimumHeight(36);
    capa->addWidget(iniciar);
    capa->addStretch(1);
    connect(iniciar, &QPushButton::clicked, this, &integra_procesar::inicia);
    elfoco = QStringLiteral("desde");
    fecha_desde->setFocus();
    resize(380, 200);
}

void integra_procesar::avisa(const QString& texto) {
    hija([&] { mensaje = formkit::f_mmm(ctx_.srv, texto); });
}

void integra_procesar::inicia() {
    // An empty date (the calendar left with Esc) gives no range to run.
    if (fecha_desde->fecha().isNull() || fecha_hasta->fecha().isNull()) {
        avisa(QStringLiteral("Indique las dos fechas a procesar..."));
        (fecha_desde->fecha().isNull() ? fecha_desde : fecha_hasta)->setFocus();
        return;
    }
    resultado_proceso hecho;
    hija([&] {
        // The dates may come in either order: procesa_integracion swaps them when the second is
        // earlier.
        auto r = procesa_integracion(ctx_.e, ctx_.srv, plantillas_, fecha_desde->fecha(), fecha_hasta->fecha());
        if (!r) {
            // What was written before the failure is whole and stays.
            mensaje = formkit::f_mmm(ctx_.srv, r.error().mensaje);
            // This leaves only the lambda, so cierra() below still runs after a failure.
            return;
        }
        hecho = r.valor();
        // An interrupted run ends without a count, even when some entries were already written.
        if (!hecho.interrumpido)
            mensaje = formkit::f_mmm(ctx_.srv, QStringLiteral("Registros procesados: %1").arg(hecho.lineas));
    });
    cierra();
}

}  // namespace integration
