/*
 * Builds the editor for one template line around a working copy, linea_, and lets the rule number
 * decide whether it can be saved. valida_norma looks the number up and shows or hides the save
 * button with the answer. guardar overlays the boxes on a copy of linea_, passes it to
 * graba_renglon and closes the window only when that succeeds.
 */
#include "integration/integra_renglon.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/base/texto.h"
#include "formkit/buscar/busca.h"
#include "formkit/buscar/mayusculas.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"
#include "integration/ficha_integra.h"
#include "ledger/diario/asientos_ventanas.h"

namespace integration {

namespace {

// Empty stands for two outcomes alike: the normas table could not be opened, or the search came
// back without a text value.
QString elige_en_busca(core::entorno& e, QWidget* padre) {
    if (!e.datos.abrir(QStringLiteral("normas"))) return {};
    const core::valor v = formkit::abre_busca(
        e,
        QStringLiteral("<VENTANA Normas de Integración><ALIAS normas><CAMPOS numero,nombre>"
                       "<TITULOS Número,Nombre de la Norma><BUSCANDO UPPER(numero)+nombre><RETORNO numero>"
                       "<FILTRO verdad><ORDENADO numero><TITULO BUSCAR Número/Nombre de la Norma>"),
        padre);
    return v.tipo() == core::tipo_valor::texto ? v.texto().trimmed() : QString();
}

}  // namespace

// linea_ is initialised from swnuevo, so swnuevo has to stay declared before it in the class. A
// new line ignores actual entirely and starts from a default renglon_integra.
integra_renglon::integra_renglon(shell::contexto& ctx, const QString& modo, const QString& plantilla,
                                 const renglon_integra& actual, QWidget* padre)
    : ventana(QStringLiteral("integra_renglon"), QStringLiteral("Renglón de Asiento"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      swnuevo(modo.contains(QStringLiteral("NUEVO"))),
      ctx_(ctx),
      linea_(swnuevo ? renglon_integra{} : actual) {
    // Set for edited lines too: the template number comes from the caller, whatever actual
    // carried.
    linea_.numero = plantilla;
    elige_norma = [this](QWidget* p) { return elige_en_busca(ctx_.e, p); };
    auto* capa = new QVBoxLayout(cuerpo());
    auto* campos = new QFormLayout;
    campos->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    nnorma = caja_ficha(QStringLiteral("nnorma"), ancho_nnorma, linea_.nnorma, QStringLiteral("CODIGO NORMA"));
    nnorma->setMaximumWidth(80);
    // Without the filter on this box, eventFilter would not see the focus leave it and the name
    // shown would go stale.
    nnorma->installEventFilter(this);
    lupa = new QPushButton;
    lupa->setObjectName(QStringLiteral("lupa"));
    formkit::pon_icono(lupa, QStringLiteral("buscar"));
    lupa->setToolTip(QStringLiteral("Buscar Norma"));
    lupa->setAccessibleName(lupa->toolTip());
    // In a dialog, an auto-default button can be pressed by Enter from another field, which here
    // would open the search.
    lupa->setAutoDefault(false);
    // A click leaves the focus in the number, so the two Tabs after a pick
    // pass the button and land on the reference.
    lupa->setFocusPolicy(Qt::TabFocus);
    auto* fila = new QHBoxLayout;
    fila->addWidget(nnorma);
    fila->addWidget(lupa);
    fila->addStretch(1);
    campos->addRow(QStringLiteral("CODIGO NORMA:"), fila);
    descripcion = new QLabel;
    descripcion->setObjectName(QStringLiteral("descripcion"));
    descripcion->setAutoFillBackground(true);
    campos->addRow(QStringLiteral("DESCRIPCION:"), descripcion);
    referencia = caja_ficha(QStringLiteral("referencia"), ancho_referencia_renglon, linea_.referencia,
                      QStringLiteral("REFERENCIA"));
    referencia->setMaximumWidth(140);
    campos->addRow(QStringLiteral("REFERENCIA:"), referencia);
    concepto = caja_ficha(QStringLiteral("concepto"), ancho_concepto_renglon, linea_.concepto, QStringLiteral("CONCEPTO"));
    formkit::pon_seleccion_al_entrar(concepto);
    campos->addRow(QStringLiteral("CONCEPTO:"), concepto);
    signo = caja_ficha(QStringLiteral("signo"), 1, linea_.signo, QStringLiteral("SIGNO"));
    signo->setMaximumWidth(40);
    campos->addRow(QStringLiteral("SIGNO:"), signo);
    capa->addLayout(campos);
    // Has to exist before the first valida_norma below, which changes its visibility.
    graba = guardar_al_pie(capa);

    connect(lupa, &QPushButton::clicked, this, [this] {
        QString elegido;
        hija([&] { elegido = elige_norma ? elige_norma(this) : QString(); });
        // Closed without a choice, the search empties the number.
        nnorma->setText(elegido);
        // Setting the text from code moves no focus, so the leave-the-field check does not fire
        // for it and is run by hand.
        valida_norma();
        nnorma->setFocus();
        if (!elegido.isEmpty()) formkit::teclea_tab(this, 2);
    });

    valida_norma();
    // In place before the user can close the window; guardar replaces it after a successful save.
    pon_resultado(2);
    elfoco = QStringLiteral("nnorma");
    nnorma->setFocus();
    resize(520, 240);
}

// One lookup drives the button, the colours and the text, so the three cannot disagree. guardar
// later reads the button's visibility as the verdict.
void integra_renglon::valida_norma() {
    const auto n = nombre_norma(ctx_.e, nnorma->text());
    graba->setVisible(n.has_value());
    formkit::pinta(descripcion, n ? QColor(Qt::white) : QColor(Qt::red), n ? QColor(Qt::blue) : QColor(Qt::white));
    descripcion->setText(n.value_or(QStringLiteral("Código de Norma No válido...")));
}

// The event is only observed: it goes on to the base class whether or not the check ran.
bool integra_renglon::eventFilter(QObject* o, QEvent* e) {
    if (o == nnorma && ledger::sale_del_campo(e)) valida_norma();
    return ventana::eventFilter(o, e);
}

void integra_renglon::guardar() {
    // A click can skip the box's own check: run it again.
    valida_norma();
    if (!graba->isVisible()) {
        nnorma->setFocus();
        return;
    }
    // Starting from linea_ keeps what has no box, such as registro and the template number. linea_
    // itself stays as it was, so a failed save can be tried again from the same base.
    renglon_integra r = linea_;
    r.nnorma = nnorma->text();
    r.referencia = referencia->text();
    r.concepto = concepto->text();
    r.signo = signo->text();
    auto g = graba_renglon(ctx_.e, r);
    if (!g) {
        // The window stays open with the typed text, and the result is still the 2 set at
        // construction.
        hija([&] { mensaje = formkit::f_mmm(ctx_.srv, g.error().mensaje); });
        return;
    }
    pon_resultado(swnuevo ? 1 : 2);
    cierra();
}

void integra_renglon::pide_cierre() { pregunta_abandono(*this, ctx_, nnorma); }

}  // namespace integration
