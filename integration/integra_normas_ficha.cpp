/*
 * Edits one integration rule: its account, the files and fields it draws on, and three free
 * expressions that can be composed from operator and field buttons. An event filter on the boxes
 * follows the focus: it checks the number and the account on leaving them, and remembers which
 * expression was entered last, the one the operator buttons write to. The account check shows or
 * hides the save button, and guardar reads that visibility back as its verdict. Saving gathers the
 * boxes with toma and leaves the write to graba_norma; a refusal keeps the card open.
 */
#include "integration/integra_normas_ficha.h"

#include <QFileDialog>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include "core/base/texto.h"
#include "formkit/buscar/buscar3.h"
#include "formkit/buscar/mayusculas.h"
#include "formkit/kit.h"
#include "integration/ficha_integra.h"
#include "integration/visor_campos.h"
#include "ledger/diario/asientos_ventanas.h"
#include "ledger/plan_cuentas.h"

namespace integration {

namespace {

// The typed search text is looked for in each account's code and name.
QString elige_en_buscar3(core::entorno& e, QWidget* padre) {
    // A table that cannot be opened gives an empty string, which the caller treats like a
    // cancelled search.
    if (!e.datos.abrir(QStringLiteral("cuenta"))) return {};
    const QString etiqueta =
        QStringLiteral("<ALIAS cuenta><CAMPOS codigo,nombre,saldo><TITULOS Código,Nombre de la Cuenta,Saldo>"
                       "<BUSCANDO UPPER(codigo+nombre)><RETORNO codigo><VENTANA Cuentas de Detalle><FILTRO verdad>"
                       "<ORDENADO codigo><TITULO BUSCAR Nombre de la Cuenta>");
    // Only a text value counts as a choice; a result of another type becomes an empty code.
    const core::valor v = formkit::abre_buscar3(e, etiqueta, padre);
    return v.tipo() == core::tipo_valor::texto ? v.texto().trimmed() : QString();
}

// Accepts one existing file and returns its path, or an empty string when the dialog is cancelled.
QString elige_dbf(QWidget* padre) {
    QFileDialog d(padre, QStringLiteral("Seleccione DBF"));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilter(QStringLiteral("Tablas dBase (*.dbf *.DBF)"));
    d.setLabelText(QFileDialog::FileName, QStringLiteral("Seleccionar"));
    d.setLabelText(QFileDialog::Accept, QStringLiteral("Seleccionar"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

// The object name is more than a label: marca stores it and opera finds the box by it, so it must
// differ between expressions.
QPlainTextEdit* caja_expresion(const QString& nombre, const QString& texto, const QString& leyenda) {
    auto* c = new QPlainTextEdit;
    c->setObjectName(nombre);
    c->setAccessibleName(leyenda);
    c->setPlainText(texto);
    // Tab moves on to the next control, as in the one-line boxes, instead of typing a tab into the
    // expression.
    c->setTabChangesFocus(true);
    c->setFixedHeight(56);
    return c;
}

}  // namespace

// The position is the contract: button i inserts text i, so the order here is also the order on
// the panel. The spaces around each text are inserted too, to keep it apart from its neighbours,
// and are trimmed only for the button's caption.
const std::vector<QString>& textos_paleta() {
    static const std::vector<QString> t = {
        QStringLiteral(" = "),
        QStringLiteral(" > "),
        QStringLiteral(" < "),
        QStringLiteral(" >= "),
        QStringLiteral(" <= "),
        QStringLiteral(" + "),
        QStringLiteral(" - "),
        QStringLiteral(" * "),
        QStringLiteral(" / "),
        QStringLiteral(" AND "),
        QStringLiteral(" OR "),
        QStringLiteral(" IIF(X=Y,1,2) "),
        QStringLiteral(" \"X\" "),
        QStringLiteral(" (X) "),
        QStringLiteral(" SUBSTR(X,1,2) "),
        QStringLiteral(" LEFT(X,1) "),
        QStringLiteral(" RIGHT(X,1) "),
        QStringLiteral(" FALSO "),
        QStringLiteral(" VERDAD "),
        QStringLiteral(" != "),
        QStringLiteral(" (X=Y) "),
        QStringLiteral(" F_OBTENER([AR1],[CAMPO],VALOR,[RETORNO],[DEFECTO]) "),
    };
    return t;
}

integra_normas_ficha::integra_normas_ficha(shell::contexto& ctx, const QString& modo, const norma& actual,
                                           QWidget* padre)
    : ventana(QStringLiteral("integra_normas_ficha"), QStringLiteral("Ficha Norma de Integración"),
              QStringLiteral("sin-ayuda"), formkit::clase_barra::normal, padre),
      swnuevo(modo.contains(QStringLiteral("NUEVO"))),
      ctx_(ctx),
      registro_(swnuevo ? 0 : actual.registro) {
    // The three choosers are replaceable functions. An empty one behaves as if the user had
    // cancelled.
    elige_cuenta = [this](QWidget* p) { return elige_en_buscar3(ctx_.e, p); };
    elige_archivo = elige_dbf;
    elige_campo = [](QWidget* p, const QStringList& l) { return abre_visor_campos(l, p); };

    norma n = swnuevo ? norma{} : actual;
    if (swnuevo) {
        // Without a proposal the number box starts empty, and the user fills it in.
        auto p = proximo_numero_norma(ctx_.e);
        n.numero = p ? p.valor() : QString();
    }

    auto* capa = new QHBoxLayout(cuerpo());
    auto* izquierda = new QVBoxLayout;
    auto* campos = new QFormLayout;
    campos->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The filter goes on each one-line box, not just on number and code, because entering any of
    // them must also take the mark off the expressions.
    auto caja = [&](const QString& nombre, int largo, const QString& texto, const QString& leyenda) {
        QLineEdit* c = caja_ficha(nombre, largo, texto, leyenda);
        c->installEventFilter(this);
        return c;
    };
    // Aligned to the top, the button stays level with the first line of the taller expression
    // boxes.
    auto con_boton = [&](const QString& leyenda, QWidget* c, QPushButton* b) {
        auto* f = new QHBoxLayout;
        f->addWidget(c, 1);
        f->addWidget(b, 0, Qt::AlignTop);
        campos->addRow(leyenda, f);
    };
    numero = caja(QStringLiteral("numero"), ancho_numero_norma, n.numero, QStringLiteral("NUMERO NORMA"));
    numero->setMaximumWidth(80);
    campos->addRow(QStringLiteral("NUMERO NORMA:"), numero);
    nombre = caja(QStringLiteral("nombre"), ancho_nombre_norma, n.nombre, QStringLiteral("NOMBRE NORMA"));
    formkit::pon_mayusculas(nombre);
    formkit::pon_seleccion_al_entrar(nombre);
    campos->addRow(QStringLiteral("NOMBRE NORMA:"), nombre);
    codigo = caja(QStringLiteral("codigo"), ancho_codigo_norma, n.codigo, QStringLiteral("CODIGO CONTABLE"));
    lupa = formkit::boton_texto(QStringLiteral("..."), QStringLiteral("lupa"));
    lupa->setToolTip(QStringLiteral("Buscar Cuenta"));
    lupa->setAccessibleName(lupa->toolTip());
    con_boton(QStringLiteral("CODIGO CONTABLE:"), codigo, lupa);
    nombre_cuenta = new QLabel;
    nombre_cuenta->setObjectName(QStringLiteral("nombre_cuenta"));
    nombre_cuenta->setAutoFillBackground(true);
    campos->addRow(QStringLiteral("Nombre de la Cuenta:"), nombre_cuenta);
    // Fills the member pointers through references, so the origin and both annexes get the same
    // box and button. The button's object name derives from the box: "origen" gives
    // "boton_origen".
    auto ruta = [&](QLineEdit*& c, QPushButton*& b, const QString& nombre_caja, const QString& texto,
                    const QString& leyenda) {
        c = caja(nombre_caja, ancho_ruta_norma, texto, leyenda);
        formkit::pon_seleccion_al_entrar(c);
        b = formkit::boton_texto(QStringLiteral("Origen"), QStringLiteral("boton_") + nombre_caja);
        con_boton(leyenda + QLatin1Char(':'), c, b);
    };
    ruta(origen, boton_origen, QStringLiteral("origen"), n.origen, QStringLiteral("ARCHIVO ORIGEN (ORI)"));
    fecha = caja(QStringLiteral("fecha"), 0, n.fecha, QStringLiteral("CAMPO DE FECHA"));
    // The 0 passed as length is replaced here by 32767, the limit a QLineEdit has by default, so
    // no column width restricts what is typed. The amount field below does the same.
    fecha->setMaxLength(32767);
    elige_fecha = formkit::boton_texto(QStringLiteral("Selecciona"), QStringLiteral("elige_fecha"));
    con_boton(QStringLiteral("CAMPO DE FECHA:"), fecha, elige_fecha);
    campo = caja(QStringLiteral("campo"), 0, n.campo, QStringLiteral("CAMPO DEL CALCULO"));
    campo->setMaxLength(32767);
    elige_monto = formkit::boton_texto(QStringLiteral("Selecciona"), QStringLiteral("elige_monto"));
    con_boton(QStringLiteral("CAMPO DEL CALCULO:"), campo, elige_monto);
    // Besides building the box, this enters it in expresiones_, the list that marca and opera
    // walk. An expression box missing from it could be neither marked nor written to by the
    // operator buttons.
    auto expresion = [&](QPlainTextEdit*& c, QPushButton*& b, const QString& nombre_caja, const QString& texto,
                         const QString& leyenda) {
        c = caja_expresion(nombre_caja, texto, leyenda);
        c->installEventFilter(this);
        expresiones_.push_back(c);
        b = formkit::boton_texto(QStringLiteral("Campos"), QStringLiteral("campos_") + nombre_caja);
        con_boton(leyenda + QLatin1Char(':'), c, b);
    };
    expresion(condicion, campos_condicion, QStringLiteral("condicion"), n.condicion, QStringLiteral("CONDICION"));
    expresion(referencia, campos_referencia, QStringLiteral("referencia"), n.referencia, QStringLiteral("REFERENCIA"));
    expresion(concepto, campos_concepto, QStringLiteral("concepto"), n.concepto, QStringLiteral("CONCEPTO"));
    ruta(anexo1, boton_anexo1, QStringLiteral("anexo1"), n.anexo1, QStringLiteral("ARCHIVO ANEXO 1 (AR1)"));
    ruta(anexo2, boton_anexo2, QStringLiteral("anexo2"), n.anexo2, QStringLiteral("ARCHIVO ANEXO 2 (AR2)"));
    izquierda->addLayout(campos);
    graba = new formkit::boton_guardar;
    graba->setMinimumSize(100, 40);
    izquierda->addWidget(graba, 0, Qt::AlignHCenter);
    izquierda->addStretch(1);
    capa->addLayout(izquierda, 1);

    auto* panel = new QGroupBox(QStringLiteral("Operadores"));
    panel->setObjectName(QStringLiteral("operadores"));
    auto* rejilla = new QGridLayout(panel);
    const auto& textos = textos_paleta();
    // Two buttons to a row. With the 22 texts, index 20 sits in row 10 and the last, index 21,
    // goes to row 21 / 2 + 1 = 11 across both columns.
    for (int i = 0; i < static_cast<int>(textos.size()); ++i) {
        auto* b = formkit::boton_texto(textos[static_cast<size_t>(i)].trimmed(), QStringLiteral("operador_%1").arg(i + 1));
        paleta.push_back(b);
        // The last template is long: it takes the whole row.
        if (i + 1 == static_cast<int>(textos.size())) rejilla->addWidget(b, i / 2 + 1, 0, 1, 2);
        else rejilla->addWidget(b, i / 2, i % 2);
        connect(b, &QPushButton::clicked, this, [this, i] { opera(i); });
    }
    // An empty stretching row below the last button (22 / 2 + 2 = 13) takes the spare height, so
    // the buttons stay together at the top.
    rejilla->setRowStretch(static_cast<int>(textos.size()) / 2 + 2, 1);
    capa->addWidget(panel, 0);

    connect(lupa, &QPushButton::clicked, this, [this] {
        QString elegido;
        hija([&] { elegido = elige_cuenta ? elige_cuenta(this) : QString(); });
        // Cancelling also clears the code. Setting the text does not count as leaving the box, so
        // the account check has to be called by hand.
        codigo->setText(elegido);
        valida_cuenta();
    });
    connect(boton_origen, &QPushButton::clicked, this, [this] { carpeta(origen); });
    connect(boton_anexo1, &QPushButton::clicked, this, [this] { carpeta(anexo1); });
    connect(boton_anexo2, &QPushButton::clicked, this, [this] { carpeta(anexo2); });
    connect(elige_fecha, &QPushButton::clicked, this, [this] { elige(destino_campos::fecha, fecha); });
    connect(elige_monto, &QPushButton::clicked, this, [this] { elige(destino_campos::campo, campo); });
    connect(campos_condicion, &QPushButton::clicked, this, [this] { elige(destino_campos::expresion, condicion); });
    connect(campos_referencia, &QPushButton::clicked, this, [this] { elige(destino_campos::expresion, referencia); });
    connect(campos_concepto, &QPushButton::clicked, this, [this] { elige(destino_campos::expresion, concepto); });

    // Runs once the code box, the name label and the save button all exist, as it touches the
    // three. It gives the card its first state, for new and edited rules alike.
    valida_cuenta();
    elfoco = QStringLiteral("numero");
    numero->setFocus();
    resize(980, 600);
}

void integra_normas_ficha::avisa(const QString& texto) {
    hija([&] { mensaje = formkit::f_mmm(ctx_.srv, texto); });
}

// The rule's own record is passed along with the number, 0 when the rule is new.
bool integra_normas_ficha::revisa_numero() {
    return acepta_numero(*this, ctx_, numero, revisa_numero_norma(ctx_.e, numero->text(), registro_));
}

// The one place that decides whether the account is acceptable. The verdict is kept as the
// visibility of the save button, and the label shows the account's name in blue on white or the
// refusal in white on red. It does not hold the focus, so the user may go on to other boxes with a
// wrong code.
void integra_normas_ficha::valida_cuenta() {
    const auto n = ledger::nombre_cuenta_detalle(ctx_.e, codigo->text());
    graba->setVisible(n.has_value());
    formkit::pinta(nombre_cuenta, n ? QColor(Qt::white) : QColor(Qt::red), n ? QColor(Qt::blue) : QColor(Qt::white));
    nombre_cuenta->setText(n.value_or(QStringLiteral("Código de Cuenta No válido...")));
}

// Makes caja the target of the operator buttons if it is an expression, and otherwise leaves them
// without one. The border and edita_ change together, so the box outlined is the one that will be
// written to.
void integra_normas_ficha::marca(QWidget* caja) {
    const auto* expr = qobject_cast<QPlainTextEdit*>(caja);
    edita_ = expr ? caja->objectName() : QString();
    for (QPlainTextEdit* c : expresiones_)
        c->setStyleSheet(c == expr ? QStringLiteral("QPlainTextEdit { border: 2px solid #1E50C8; }") : QString());
}

bool integra_normas_ficha::eventFilter(QObject* o, QEvent* e) {
    // Only text boxes move the mark. Buttons do not carry this filter, so clicking an operator
    // takes the focus but leaves the target as it was.
    if (e->type() == QEvent::FocusIn && (qobject_cast<QLineEdit*>(o) || qobject_cast<QPlainTextEdit*>(o)))
        marca(static_cast<QWidget*>(o));
    if (ledger::sale_del_campo(e)) {
        if (o == numero) revisa_numero();
        if (o == codigo) valida_cuenta();
    }
    return ventana::eventFilter(o, e);
}

// Does nothing until an expression has been entered, or after a one-line box has been. The focus
// returns to the expression because the click took it away, and the text goes in at the cursor,
// replacing a selection: with i = 3, "SALDO" and the cursor at its end become "SALDO >= ".
void integra_normas_ficha::opera(int i) {
    if (edita_.isEmpty() || i < 0 || i >= static_cast<int>(textos_paleta().size())) return;
    for (QPlainTextEdit* c : expresiones_) {
        if (c->objectName() != edita_) continue;
        c->setFocus();
        c->insertPlainText(textos_paleta()[static_cast<size_t>(i)]);
        return;
    }
}

void integra_normas_ficha::carpeta(QLineEdit* caja) {
    QString ruta;
    hija([&] { ruta = elige_archivo ? elige_archivo(this) : QString(); });
    // Cancelling leaves the box empty.
    caja->setText(ruta);
}

// The mark is set by hand as well, because setFocus sends no focus event when the box already has
// the focus or the window is not active.
void integra_normas_ficha::elige(destino_campos d, QWidget* caja) {
    caja->setFocus();
    marca(caja);
    // The paths are taken from the boxes as they stand now, so fields can be chosen before the
    // rule is saved.
    const oferta_campos o = campos_para(d, origen->text(), anexo1->text(), anexo2->text());
    // A file that fails is reported but does not stop the choice: the fields found in the others
    // are still offered, and only an empty list ends here.
    for (const falla_campos& f : o.fallas) {
        hija([&] {
            ctx_.e.datos.falla_apertura(f.ruta, f.f, true);
            ctx_.srv.aviso(ctx_.e.g.c_aviso, QStringLiteral("Hay un error con el archivo ") + f.prefijo,
                           core::icono::informacion);
        });
    }
    if (o.entradas.isEmpty()) {
        hija([&] { ctx_.srv.aviso(ctx_.e.g.c_aviso, QStringLiteral("Sin carga de Campos..."), core::icono::informacion); });
        return;
    }
    QString elegido;
    hija([&] { elegido = elige_campo ? elige_campo(this, o.entradas) : QString(); });
    // The kind of box decides how the choice lands: a one-line box is replaced whole, so
    // cancelling clears it, while an expression receives the field at its cursor and is left
    // unchanged by a cancel.
    if (auto* l = qobject_cast<QLineEdit*>(caja)) {
        // The date and amount boxes take the choice, or nothing.
        l->setText(elegido);
        return;
    }
    // The cast relies on the callers: each button passes either a one-line box, already handled
    // above, or one of the three expressions.
    auto* expr = static_cast<QPlainTextEdit*>(caja);
    expr->setFocus();
    if (!elegido.isEmpty()) expr->insertPlainText(elegido);
}

// The values are matched to the fields of norma by position. They follow that type's order, not
// the card's: reference comes before condition here, though the card shows condition first. Nearly
// all are text, so two swapped entries would compile and be saved in each other's place.
norma integra_normas_ficha::toma() const {
    return {registro_,
            numero->text(),
            nombre->text(),
            codigo->text(),
            origen->text(),
            fecha->text(),
            campo->text(),
            referencia->toPlainText(),
            condicion->toPlainText(),
            concepto->toPlainText(),
            anexo1->text(),
            anexo2->text()};
}

void integra_normas_ficha::guardar() {
    // A click can skip the boxes' own checks: run them again.
    if (!revisa_numero()) return;
    // The code may have changed since its last check, so the visibility read next has to be
    // refreshed first.
    valida_cuenta();
    // A hidden button means the account was refused; its label already says so, and the focus goes
    // to the code. isVisible is also false while the window itself is not shown, so a save needs
    // the card on screen.
    if (!graba->isVisible()) {
        codigo->setFocus();
        return;
    }
    auto r = graba_norma(ctx_.e, toma());
    if (!r) {
        // The card stays filled: the user corrects and saves again.
        avisa(r.error().mensaje);
        return;
    }
    // The list stores this result in accion: 1 makes it stand on its first row, 2 on the rule just
    // edited.
    pon_resultado(swnuevo ? 1 : 2);
    cierra();
}

void integra_normas_ficha::pide_cierre() { pregunta_abandono(*this, ctx_, numero); }

}  // namespace integration
