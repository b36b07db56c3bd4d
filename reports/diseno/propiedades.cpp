/*
 * Builds the four pages of a property panel and ties their boxes both ways to a shared layout
 * model. User edits go out as model steps, and avisa receives the outcome of each. The model's
 * signals come back to carga, which refills the boxes of all pages. Setting a box can fire the
 * same signal as a user edit, so carga holds cargando_ true while it works and the edit handlers
 * give up when they see it. banda_ remembers the band being edited and follows the selected
 * element when there is one.
 */
#include "reports/diseno/propiedades.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "reports/diseno/previa_diseno.h"

namespace reports::diseno {

namespace {

// The new widget has no parent yet. Adding it to a page's layout hands it to that page, and the
// tab widget then owns the page. The same goes for the other small makers below.
QLineEdit* linea(const char* nombre, const QString& accesible) {
    auto* l = new QLineEdit;
    l->setObjectName(QLatin1String(nombre));
    l->setAccessibleName(accesible);
    return l;
}

// setRange can move the value, for example from 0 to 1 when the minimum is 1. The pages connect
// valueChanged only after this returns, so building a box never posts a step.
QDoubleSpinBox* numero(const char* nombre, const QString& accesible, double minimo, double maximo) {
    auto* n = new QDoubleSpinBox;
    n->setObjectName(QLatin1String(nombre));
    n->setAccessibleName(accesible);
    n->setRange(minimo, maximo);
    n->setDecimals(1);
    // Without keyboard tracking valueChanged waits until the entry is finished, so typing 120
    // gives one step of the model instead of three, for 1, 12 and 120.
    n->setKeyboardTracking(false);
    return n;
}

QCheckBox* casilla(const char* nombre, const QString& texto) {
    auto* c = new QCheckBox(texto);
    c->setObjectName(QLatin1String(nombre));
    c->setAccessibleName(texto);
    return c;
}

QComboBox* lista(const char* nombre, const QString& accesible, const QStringList& opciones) {
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nombre));
    c->setAccessibleName(accesible);
    c->addItems(opciones);
    return c;
}

QLabel* falla(const char* nombre) {
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(nombre));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #b00000"));
    return l;
}

// Shows the interpreter's verdict on a text as it is typed.
void vigila(QLineEdit* l, QLabel* f) {
    // The label is the context object, so the connection ends with it. carga fills the line edits
    // with their signals blocked, which bypasses this, and therefore sets the fault labels itself.
    QObject::connect(l, &QLineEdit::textChanged, f, [f](const QString& t) { f->setText(falla_expresion(t)); });
}

QPushButton* boton(const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nombre));
    b->setAccessibleName(texto);
    return b;
}

// Both lists are indexed by the enum value: carga uses it to pick the table text, and the combo
// index is cast back to the enum. Their order must follow inf::calculo and inf::reinicio, and a
// new enum value needs an entry here.
const QStringList calculos{QStringLiteral("Suma"), QStringLiteral("Cuenta"), QStringLiteral("Valor")};
const QStringList reinicios{QStringLiteral("Reporte"), QStringLiteral("Página"), QStringLiteral("Grupo")};

}  // namespace

// All four pages must be built before the model's signals are connected and before carga runs,
// since carga touches boxes on every page. The element page must stay the first tab, because carga
// enables and disables it as widget(0).
propiedades::propiedades(modelo_diseno& m, QString carpeta_imagenes, QWidget* padre)
    : QTabWidget(padre), m_(m), carpeta_imagenes_(std::move(carpeta_imagenes)) {
    setObjectName(QStringLiteral("propiedades"));
    addTab(hoja_elemento(), QStringLiteral("Elemento"));
    addTab(hoja_banda(), QStringLiteral("Banda"));
    addTab(hoja_pagina(), QStringLiteral("Página"));
    addTab(hoja_variables(), QStringLiteral("Variables"));
    connect(&m_, &modelo_diseno::cambiado, this, &propiedades::carga);
    connect(&m_, &modelo_diseno::seleccion_cambiada, this, &propiedades::carga);
    carga();
}

// A success does nothing here, since the model's cambiado signal is what refreshes the boxes. A
// failure is passed on through fallo, and the rejected entry is then replaced by what the model
// still holds.
void propiedades::avisa(const core::hecho& h) {
    if (!h) {
        emit fallo(h.error());
        carga();  // the boxes show the layout as it stayed
    }
}

// Applies f to every selected element inside one step named texto, so a change to three elements
// is a single step. Does nothing while carga is filling the boxes or when nothing is selected.
void propiedades::al_elemento(const QString& texto, const std::function<void(inf::elemento&)>& f) {
    if (cargando_ || m_.seleccion().empty()) return;
    // A copy, so the loop in the step does not depend on the selection staying as it is while the
    // model changes.
    const auto sel = m_.seleccion();
    avisa(m_.cambia(texto, [&](inf::diseno& d) {
        // Elements are looked up again in d, the layout handed to the step, by band and index. A
        // pointer obtained earlier from the model must not be used in its place.
        for (const auto& r : sel) f(banda_de(d, r.banda).elementos[static_cast<size_t>(r.indice)]);
    }));
}

// Runs f on the chosen band as one step. The second argument is the band's group, or null when the
// band belongs to none, so f has to test it before use.
void propiedades::al_banda(const QString& texto, const std::function<void(inf::banda&, inf::grupo*)>& f) {
    if (cargando_ || !banda_) return;
    // A copy again: carga can assign or reset banda_ while the step is being made.
    const ref_banda b = *banda_;
    avisa(m_.cambia(texto, [&](inf::diseno& d) {
        inf::grupo* g = b.grupo >= 0 ? &d.grupos[static_cast<size_t>(b.grupo)] : nullptr;
        inf::banda& x = banda_de(d, b);
        // Editing any property through here also marks the band as present in the layout, even if
        // it was not before.
        x.hay = true;
        f(x, g);
    }));
}

// Makes the boxes first, then lays them out, and connects them last. The handlers compare or show
// values of the first selected element but write to the whole selection, so one edit makes all
// selected elements equal in that property.
QWidget* propiedades::hoja_elemento() {
    auto* w = new QWidget;
    auto* f = new QFormLayout(w);
    e_texto = linea("e_texto", QStringLiteral("Texto"));
    e_expresion = linea("e_expresion", QStringLiteral("Expresión"));
    e_falla_expresion = falla("e_falla_expresion");
    e_mascara = linea("e_mascara", QStringLiteral("Máscara"));
    e_mascara->setPlaceholderText(QStringLiteral("999,999,999,999.99"));
    e_puntos = numero("e_puntos", QStringLiteral("Puntos"), 0, 200);
    // The special text replaces the number at the box's minimum, so an element with 0 points reads
    // "Del reporte" instead of 0.0.
    e_puntos->setSpecialValueText(QStringLiteral("Del reporte"));
    e_negrita = casilla("e_negrita", QStringLiteral("Negrita"));
    // The index is cast straight to inf::alineacion when written and back when loaded, so the
    // entries must keep the order of that enum.
    e_alinea = lista("e_alinea", QStringLiteral("Alineación"),
                     {QStringLiteral("Izquierda"), QStringLiteral("Centro"), QStringLiteral("Derecha")});
    e_crecer = casilla("e_crecer", QStringLiteral("Puede crecer"));
    e_blanco = casilla("e_blanco", QStringLiteral("En blanco si es cero"));
    e_imprimir_si = linea("e_imprimir_si", QStringLiteral("Imprimir si"));
    e_falla_imprimir = falla("e_falla_imprimir");
    e_archivo = linea("e_archivo", QStringLiteral("Imagen"));
    e_grosor = numero("e_grosor", QStringLiteral("Grosor"), 0, 20);
    e_x = numero("e_x", QStringLiteral("X"), 0, 1500);
    e_y = numero("e_y", QStringLiteral("Y"), 0, 1500);
    e_ancho = numero("e_ancho", QStringLiteral("Ancho"), 0, 1500);
    e_alto = numero("e_alto", QStringLiteral("Alto"), 0, 1500);
    f->addRow(QStringLiteral("Texto"), e_texto);
    f->addRow(QStringLiteral("Expresión"), e_expresion);
    f->addRow(e_falla_expresion);
    f->addRow(QStringLiteral("Máscara"), e_mascara);
    f->addRow(QStringLiteral("Puntos"), e_puntos);
    f->addRow(e_negrita);
    f->addRow(QStringLiteral("Alineación"), e_alinea);
    f->addRow(e_crecer);
    f->addRow(e_blanco);
    f->addRow(QStringLiteral("Imprimir si"), e_imprimir_si);
    f->addRow(e_falla_imprimir);
    f->addRow(QStringLiteral("Imagen"), e_archivo);
    f->addRow(QStringLiteral("Grosor (mm)"), e_grosor);
    f->addRow(QStringLiteral("X (mm)"), e_x);
    f->addRow(QStringLiteral("Y (mm)"), e_y);
    f->addRow(QStringLiteral("Ancho (mm)"), e_ancho);
    f->addRow(QStringLiteral("Alto (mm)"), e_alto);
    vigila(e_expresion, e_falla_expresion);
    vigila(e_imprimir_si, e_falla_imprimir);

    // Connects a line edit to the text member campo points to. The inner lambda outlives this
    // function, so it takes the box, the step name and the member pointer by value.
    auto texto = [this](QLineEdit* l, const QString& paso, QString inf::elemento::*campo) {
        connect(l, &QLineEdit::editingFinished, this, [this, l, paso, campo] {
            // editingFinished also fires when the focus merely leaves the box. Comparing with the
            // first selected element keeps tabbing through the page from adding steps that change
            // nothing.
            if (const auto* e = m_.seleccion().empty() ? nullptr : m_.elemento_de(m_.seleccion().front());
                e && (*e).*campo != l->text())
                al_elemento(paso, [&](inf::elemento& x) { x.*campo = l->text(); });
        });
    };
    texto(e_texto, QStringLiteral("Texto"), &inf::elemento::texto);
    texto(e_expresion, QStringLiteral("Expresión"), &inf::elemento::expresion);
    texto(e_mascara, QStringLiteral("Máscara"), &inf::elemento::mascara);
    texto(e_imprimir_si, QStringLiteral("Imprimir si"), &inf::elemento::imprimir_si);
    connect(e_archivo, &QLineEdit::editingFinished, this, [this] {
        const QString t = e_archivo->text().trimmed();
        const auto* e = m_.seleccion().empty() ? nullptr : m_.elemento_de(m_.seleccion().front());
        if (!e || e->archivo == t) return;
        // The path is checked against the pictures folder before any step is made. On failure
        // avisa reports it and reloads, which puts the former path back in the box. What gets
        // stored is the value imagen_en returns, not the typed text.
        auto r = imagen_en(carpeta_imagenes_, t);
        if (!r) return avisa(r.error());
        al_elemento(QStringLiteral("Imagen"), [&](inf::elemento& x) { x.archivo = r.valor(); });
    });
    auto cifra = [this](QDoubleSpinBox* n, const QString& paso, double inf::elemento::*campo) {
        // Multiplying by ten before a_rejilla and dividing after gives steps ten times finer than
        // the grid used for places and sizes below.
        connect(n, &QDoubleSpinBox::valueChanged, this,
                [this, paso, campo](double v) { al_elemento(paso, [&](inf::elemento& x) { x.*campo = a_rejilla(v * 10) / 10; }); });
    };
    cifra(e_puntos, QStringLiteral("Puntos"), &inf::elemento::puntos);
    cifra(e_grosor, QStringLiteral("Grosor"), &inf::elemento::grosor);
    // Places and sizes fall on the grid, as with the mouse.
    auto lugar = [this](QDoubleSpinBox* n, const QString& paso, double inf::elemento::*campo) {
        connect(n, &QDoubleSpinBox::valueChanged, this,
                [this, paso, campo](double v) { al_elemento(paso, [&](inf::elemento& x) { x.*campo = a_rejilla(v); }); });
    };
    lugar(e_x, QStringLiteral("Mover"), &inf::elemento::x);
    lugar(e_y, QStringLiteral("Mover"), &inf::elemento::y);
    lugar(e_ancho, QStringLiteral("Cambiar tamaño"), &inf::elemento::ancho);
    lugar(e_alto, QStringLiteral("Cambiar tamaño"), &inf::elemento::alto);
    auto marca = [this](QCheckBox* c, const QString& paso, bool inf::elemento::*campo) {
        // toggled also fires on setChecked, so these boxes rely on the cargando_ test in
        // al_elemento to stay quiet during a load.
        connect(c, &QCheckBox::toggled, this,
                [this, paso, campo](bool v) { al_elemento(paso, [&](inf::elemento& x) { x.*campo = v; }); });
    };
    marca(e_negrita, QStringLiteral("Negrita"), &inf::elemento::negrita);
    marca(e_crecer, QStringLiteral("Puede crecer"), &inf::elemento::crecer);
    marca(e_blanco, QStringLiteral("En blanco si es cero"), &inf::elemento::blanco_si_cero);
    connect(e_alinea, &QComboBox::currentIndexChanged, this, [this](int i) {
        al_elemento(QStringLiteral("Alineación"), [&](inf::elemento& x) { x.alinea = static_cast<inf::alineacion>(i); });
    });
    return w;
}

// One page serves both the band and its group. The group boxes work on the group that banda_
// points to and are disabled by carga when the band has none.
QWidget* propiedades::hoja_banda() {
    auto* w = new QWidget;
    auto* f = new QFormLayout(w);
    b_nombre = new QLabel;
    b_nombre->setObjectName(QStringLiteral("b_nombre"));
    b_alto = numero("b_alto", QStringLiteral("Alto de la banda"), 0, 1500);
    // Band heights are entered in whole millimetres, which overrides the one decimal set by
    // numero.
    b_alto->setDecimals(0);
    b_imprimir_si = linea("b_imprimir_si", QStringLiteral("Imprimir la banda si"));
    b_falla = falla("b_falla");
    b_oculta = casilla("b_oculta", QStringLiteral("Oculta (sólo suma)"));
    g_nombre = linea("g_nombre", QStringLiteral("Grupo"));
    g_expresion = linea("g_expresion", QStringLiteral("Clave del grupo"));
    g_falla = falla("g_falla");
    g_pagina_nueva = casilla("g_pagina_nueva", QStringLiteral("Página nueva"));
    g_repetir = casilla("g_repetir", QStringLiteral("Repetir encabezado"));
    g_agrega = boton("g_agrega", QStringLiteral("Agregar grupo"));
    g_quita = boton("g_quita", QStringLiteral("Quitar grupo"));
    f->addRow(b_nombre);
    f->addRow(QStringLiteral("Alto (mm)"), b_alto);
    f->addRow(QStringLiteral("Imprimir si"), b_imprimir_si);
    f->addRow(b_falla);
    f->addRow(b_oculta);
    f->addRow(QStringLiteral("Grupo"), g_nombre);
    f->addRow(QStringLiteral("Clave"), g_expresion);
    f->addRow(g_falla);
    f->addRow(g_pagina_nueva);
    f->addRow(g_repetir);
    auto* botones = new QHBoxLayout;
    botones->addWidget(g_agrega);
    botones->addWidget(g_quita);
    f->addRow(botones);
    vigila(b_imprimir_si, b_falla);
    vigila(g_expresion, g_falla);

    // The height has its own model call, alto_banda, and does not pass through al_banda, so the
    // tests for loading and for a chosen band are repeated here.
    connect(b_alto, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (!cargando_ && banda_) avisa(m_.alto_banda(*banda_, v));
    });
    connect(b_imprimir_si, &QLineEdit::editingFinished, this, [this] {
        // The test against the stored text avoids an empty step on mere loss of focus. al_banda
        // repeats the check of banda_, but banda_de needs it here already.
        if (banda_ && banda_de(m_.d(), *banda_).imprimir_si != b_imprimir_si->text())
            al_banda(QStringLiteral("Imprimir si"), [&](inf::banda& b, inf::grupo*) { b.imprimir_si = b_imprimir_si->text(); });
    });
    connect(b_oculta, &QCheckBox::toggled, this,
            [this](bool v) { al_banda(QStringLiteral("Oculta"), [&](inf::banda& b, inf::grupo*) { b.oculta = v; }); });
    // Narrows al_banda to the group. The handlers below capture this lambda by value, because it
    // is gone once hoja_banda returns while they live as long as the panel.
    auto de_grupo = [this](const QString& paso, const std::function<void(inf::grupo&)>& f) {
        al_banda(paso, [&](inf::banda&, inf::grupo* g) {
            if (g) f(*g);
        });
    };
    connect(g_nombre, &QLineEdit::editingFinished, this, [this, de_grupo] {
        // A grupo below 0 means the band is not part of a group, so it must be ruled out before it
        // is used as an index.
        if (banda_ && banda_->grupo >= 0 && m_.d().grupos[static_cast<size_t>(banda_->grupo)].nombre != g_nombre->text())
            de_grupo(QStringLiteral("Nombre del grupo"), [&](inf::grupo& g) { g.nombre = g_nombre->text().trimmed(); });
    });
    connect(g_expresion, &QLineEdit::editingFinished, this, [this, de_grupo] {
        if (banda_ && banda_->grupo >= 0 && m_.d().grupos[static_cast<size_t>(banda_->grupo)].expresion != g_expresion->text())
            de_grupo(QStringLiteral("Clave del grupo"), [&](inf::grupo& g) { g.expresion = g_expresion->text(); });
    });
    connect(g_pagina_nueva, &QCheckBox::toggled, this,
            [de_grupo](bool v) { de_grupo(QStringLiteral("Página nueva"), [&](inf::grupo& g) { g.pagina_nueva = v; }); });
    connect(g_repetir, &QCheckBox::toggled, this, [de_grupo](bool v) {
        de_grupo(QStringLiteral("Repetir encabezado"), [&](inf::grupo& g) { g.repetir_encabezado = v; });
    });
    // With two groups in the layout the new one is named "grupo3". It gets a header and a footer 6
    // high.
    connect(g_agrega, &QPushButton::clicked, this, [this] {
        inf::grupo g;
        g.nombre = QStringLiteral("grupo%1").arg(m_.d().grupos.size() + 1);
        // A key the user replaces: the first declared column, else a constant.
        g.expresion = m_.d().columnas.empty() ? QStringLiteral("1") : m_.d().columnas.front().nombre;
        g.encabezado.alto = g.pie.alto = 6;
        avisa(m_.agrega_grupo(g));
        // The count is read again after the addition, so count minus one is the index of the last
        // group: with three groups, index 2. Its header becomes the chosen band.
        pon_banda(ref_banda{clase_banda::encabezado_grupo, static_cast<int>(m_.d().grupos.size()) - 1});
    });
    connect(g_quita, &QPushButton::clicked, this, [this] {
        if (!banda_ || banda_->grupo < 0) return;
        avisa(m_.quita_grupo(banda_->grupo));
        // The removed group's index now names either nothing or the group that followed it, so the
        // panel moves to the detail band, which belongs to no group.
        pon_banda(ref_banda{clase_banda::detalle});
    });
    return w;
}

// These settings belong to the whole layout, so the handlers need no selection or band and only
// have to stay quiet while carga runs.
QWidget* propiedades::hoja_pagina() {
    auto* w = new QWidget;
    auto* f = new QFormLayout(w);
    // The index is cast to inf::papel, so the entries must follow the order of that enum.
    p_papel = lista("p_papel", QStringLiteral("Papel"), {QStringLiteral("Carta"), QStringLiteral("Oficio"), QStringLiteral("A4")});
    p_orientacion = lista("p_orientacion", QStringLiteral("Orientación"),
                          {QStringLiteral("Vertical"), QStringLiteral("Horizontal")});
    p_izquierdo = numero("p_izquierdo", QStringLiteral("Margen izquierdo"), 0, 100);
    p_derecho = numero("p_derecho", QStringLiteral("Margen derecho"), 0, 100);
    p_superior = numero("p_superior", QStringLiteral("Margen superior"), 0, 100);
    p_inferior = numero("p_inferior", QStringLiteral("Margen inferior"), 0, 100);
    // The minimum is 1 here, unlike the element's points, where 0 stands for this report-wide
    // size.
    p_puntos = numero("p_puntos", QStringLiteral("Puntos de la letra"), 1, 200);
    p_familia = new QFontComboBox;
    p_familia->setObjectName(QStringLiteral("p_familia"));
    p_familia->setAccessibleName(QStringLiteral("Letra"));
    p_familia->setEditable(false);
    f->addRow(QStringLiteral("Papel"), p_papel);
    f->addRow(QStringLiteral("Orientación"), p_orientacion);
    f->addRow(QStringLiteral("Margen izquierdo (mm)"), p_izquierdo);
    f->addRow(QStringLiteral("Margen derecho (mm)"), p_derecho);
    f->addRow(QStringLiteral("Margen superior (mm)"), p_superior);
    f->addRow(QStringLiteral("Margen inferior (mm)"), p_inferior);
    f->addRow(QStringLiteral("Letra"), p_familia);
    f->addRow(QStringLiteral("Letra (puntos)"), p_puntos);
    // The page's counterpart of al_elemento. It is captured by value in the handlers below, since
    // they outlive this function.
    auto pagina = [this](const QString& paso, const std::function<void(inf::diseno&)>& f) {
        if (!cargando_) avisa(m_.cambia(paso, f));
    };
    connect(p_papel, &QComboBox::currentIndexChanged, this, [pagina](int i) {
        pagina(QStringLiteral("Papel"), [&](inf::diseno& d) { d.pagina.tamano = static_cast<inf::papel>(i); });
    });
    connect(p_orientacion, &QComboBox::currentIndexChanged, this, [pagina](int i) {
        // Index 1 is "Horizontal"; any other index, including -1 for no choice, counts as
        // vertical.
        pagina(QStringLiteral("Orientación"), [&](inf::diseno& d) { d.pagina.horizontal = i == 1; });
    });
    auto margen = [this, pagina](QDoubleSpinBox* n, double inf::pagina_diseno::*campo) {
        connect(n, &QDoubleSpinBox::valueChanged, this, [pagina, campo](double v) {
            pagina(QStringLiteral("Márgenes"), [&](inf::diseno& d) { d.pagina.*campo = v; });
        });
    };
    margen(p_izquierdo, &inf::pagina_diseno::izquierdo);
    margen(p_derecho, &inf::pagina_diseno::derecho);
    margen(p_superior, &inf::pagina_diseno::superior);
    margen(p_inferior, &inf::pagina_diseno::inferior);
    connect(p_familia, &QFontComboBox::currentFontChanged, this, [pagina](const QFont& f) {
        pagina(QStringLiteral("Letra"), [&](inf::diseno& d) { d.familia = f.family(); });
    });
    connect(p_puntos, &QDoubleSpinBox::valueChanged, this,
            [pagina](double v) { pagina(QStringLiteral("Letra"), [&](inf::diseno& d) { d.puntos = v; }); });
    return w;
}

// The table only shows the variables, one row for each in the order of d.variables, so a row
// number is also an index into that vector. Editing happens in the boxes below, which always refer
// to the current row.
QWidget* propiedades::hoja_variables() {
    auto* w = new QWidget;
    auto* capa = new QVBoxLayout(w);
    v_tabla = new QTableWidget(0, 3);
    v_tabla->setObjectName(QStringLiteral("v_tabla"));
    v_tabla->setAccessibleName(QStringLiteral("Variables"));
    v_tabla->setHorizontalHeaderLabels({QStringLiteral("Nombre"), QStringLiteral("Cálculo"), QStringLiteral("Reinicio")});
    v_tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    v_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    v_tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    v_tabla->setTabKeyNavigation(false);  // Tab leaves the grid for the boxes
    capa->addWidget(v_tabla, 1);
    auto* f = new QFormLayout;
    v_nombre = linea("v_nombre", QStringLiteral("Nombre de la variable"));
    v_calculo = lista("v_calculo", QStringLiteral("Cálculo"), calculos);
    v_expresion = linea("v_expresion", QStringLiteral("Expresión de la variable"));
    v_falla = falla("v_falla");
    v_reinicio = lista("v_reinicio", QStringLiteral("Reinicio"), reinicios);
    // Starts empty; carga fills it with the names of the layout's groups on each load.
    v_grupo = lista("v_grupo", QStringLiteral("Grupo de la variable"), {});
    f->addRow(QStringLiteral("Nombre"), v_nombre);
    f->addRow(QStringLiteral("Cálculo"), v_calculo);
    f->addRow(QStringLiteral("Expresión"), v_expresion);
    f->addRow(v_falla);
    f->addRow(QStringLiteral("Reinicio"), v_reinicio);
    f->addRow(QStringLiteral("Grupo"), v_grupo);
    capa->addLayout(f);
    v_agrega = boton("v_agrega", QStringLiteral("Agregar variable"));
    v_quita = boton("v_quita", QStringLiteral("Quitar variable"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(v_agrega);
    botones->addWidget(v_quita);
    capa->addLayout(botones);
    vigila(v_expresion, v_falla);

    connect(v_tabla, &QTableWidget::currentCellChanged, this, [this] {
        // Moving to another row reloads the boxes for that variable. carga may itself move the
        // current cell, and the test keeps that from starting a second load inside the first.
        if (!cargando_) carga();
    });
    connect(v_nombre, &QLineEdit::editingFinished, this, &propiedades::al_variable);
    connect(v_expresion, &QLineEdit::editingFinished, this, &propiedades::al_variable);
    // These boxes share one handler that reads the whole form, so it does not matter which of them
    // changed.
    for (QComboBox* c : {v_calculo, v_reinicio, v_grupo})
        connect(c, &QComboBox::currentIndexChanged, this, &propiedades::al_variable);
    connect(v_agrega, &QPushButton::clicked, this, [this] {
        avisa(m_.cambia(QStringLiteral("Agregar variable"), [](inf::diseno& d) {
            inf::variable v;
            // With two variables present the new one is called "var3". It starts as a count, with
            // no expression set.
            v.nombre = QStringLiteral("var%1").arg(d.variables.size() + 1);
            v.calc = inf::calculo::cuenta;
            d.variables.push_back(v);
        }));
        // This relies on cambiado having already run carga, so that the table has the new row.
        // Making it current loads the new variable into the boxes.
        v_tabla->setCurrentCell(v_tabla->rowCount() - 1, 0);
    });
    connect(v_quita, &QPushButton::clicked, this, [this] {
        const int f = v_tabla->currentRow();
        // The current row is -1 when the table has none, and erasing with such an index would be
        // undefined, so the range is tested against the model first.
        if (f < 0 || f >= static_cast<int>(m_.d().variables.size())) return;
        avisa(m_.cambia(QStringLiteral("Quitar variable"), [f](inf::diseno& d) { d.variables.erase(d.variables.begin() + f); }));
    });
    return w;
}

// Builds a complete variable from the boxes and replaces the one at the current row in a single
// step. It starts from a copy, so a member without a box here keeps its value.
void propiedades::al_variable() {
    const int fila = v_tabla->currentRow();
    if (cargando_ || fila < 0 || fila >= static_cast<int>(m_.d().variables.size())) return;
    inf::variable v = m_.d().variables[static_cast<size_t>(fila)];
    v.nombre = v_nombre->text().trimmed();
    v.calc = static_cast<inf::calculo>(v_calculo->currentIndex());
    v.expresion = v_expresion->text();
    v.reinicia = static_cast<inf::reinicio>(v_reinicio->currentIndex());
    // The group name is kept only while the variable restarts by group; choosing another restart
    // clears it, so no stale name stays in the layout.
    v.grupo = v.reinicia == inf::reinicio::grupo ? v_grupo->currentText() : QString();
    // This reference points into the live layout and is only for the comparison. Once cambia runs
    // it may no longer be valid.
    const inf::variable& antes = m_.d().variables[static_cast<size_t>(fila)];
    // The boxes also signal on loss of focus, so an unchanged form must end here or it would add
    // an empty step. A member edited by a new box has to be added to this test, or its changes
    // would be dropped.
    if (v.nombre == antes.nombre && v.calc == antes.calc && v.expresion == antes.expresion &&
        v.reinicia == antes.reinicia && v.grupo == antes.grupo)
        return;
    avisa(m_.cambia(QStringLiteral("Variable"), [&](inf::diseno& d) { d.variables[static_cast<size_t>(fila)] = v; }));
}

// The given band lasts only while no element is selected: carga replaces it with the band of the
// first selected element. An empty optional leaves no band chosen.
void propiedades::pon_banda(std::optional<ref_banda> b) {
    banda_ = b;
    carga();
}

// Refills every page from the model, and is used for the first load, after each change and after a
// refused one. cargando_ is cleared only on the last line, so an early return added in between
// would leave the panel deaf to edits.
void propiedades::carga() {
    cargando_ = true;
    const auto& d = m_.d();
    const inf::elemento* e = m_.seleccion().empty() ? nullptr : m_.elemento_de(m_.seleccion().front());
    if (e) banda_ = m_.seleccion().front().banda;
    widget(0)->setEnabled(e != nullptr);
    // With no selection the disabled page shows the values of a default element instead of those
    // of the last one chosen.
    const inf::elemento vacio;
    const inf::elemento& x = e ? *e : vacio;
    // Setting the text only when it differs keeps the cursor where it is, since setText moves it
    // to the end. The blocker also silences vigila, hence the explicit fault labels after each
    // expression.
    auto pon_texto = [](QLineEdit* l, const QString& t) {
        const QSignalBlocker b(l);
        if (l->text() != t) l->setText(t);
    };
    pon_texto(e_texto, x.texto);
    pon_texto(e_expresion, x.expresion);
    e_falla_expresion->setText(falla_expresion(x.expresion));
    pon_texto(e_mascara, x.mascara);
    pon_texto(e_imprimir_si, x.imprimir_si);
    e_falla_imprimir->setText(falla_expresion(x.imprimir_si));
    pon_texto(e_archivo, x.archivo);
    // setValue clamps to the box's range and rounds to its decimals, but with cargando_ set
    // nothing is written back: a stored 12.34 shows as 12.3 and stays 12.34 until the user changes
    // it.
    e_puntos->setValue(x.puntos);
    e_grosor->setValue(x.grosor);
    e_x->setValue(x.x);
    e_y->setValue(x.y);
    e_ancho->setValue(x.ancho);
    e_alto->setValue(x.alto);
    e_negrita->setChecked(x.negrita);
    e_crecer->setChecked(x.crecer);
    e_blanco->setChecked(x.blanco_si_cero);
    e_alinea->setCurrentIndex(static_cast<int>(x.alinea));
    e_expresion->setEnabled(x.tipo == inf::tipo_elemento::campo);
    e_archivo->setEnabled(x.tipo == inf::tipo_elemento::imagen);

    // Removing groups can leave banda_ pointing past the end. With one group left, an index of 1
    // fails the test 1 < 1 and the choice is dropped. Bands outside a group have a negative index
    // and pass.
    const bool hay_banda = banda_ && (banda_->grupo < static_cast<int>(d.grupos.size()));
    if (!hay_banda) banda_.reset();
    const inf::grupo* g = banda_ && banda_->grupo >= 0 ? &d.grupos[static_cast<size_t>(banda_->grupo)] : nullptr;
    for (QWidget* w : {static_cast<QWidget*>(b_alto), static_cast<QWidget*>(b_imprimir_si)}) w->setEnabled(banda_.has_value());
    b_nombre->setText(banda_ ? nombre_banda(d, *banda_) : QStringLiteral("Elija una banda en la página"));
    b_alto->setValue(banda_ ? banda_de(d, *banda_).alto : 0);
    pon_texto(b_imprimir_si, banda_ ? banda_de(d, *banda_).imprimir_si : QString());
    b_falla->setText(falla_expresion(b_imprimir_si->text()));
    // Only the detail band can be hidden from here. The box shows the detail's state whichever
    // band is chosen, but can be changed only when that band is the detail, so al_banda writes to
    // the right one.
    b_oculta->setEnabled(banda_ && banda_->clase == clase_banda::detalle);
    b_oculta->setChecked(d.detalle.oculta);
    for (QWidget* w : std::initializer_list<QWidget*>{g_nombre, g_expresion, g_pagina_nueva, g_repetir, g_quita})
        w->setEnabled(g != nullptr);
    pon_texto(g_nombre, g ? g->nombre : QString());
    pon_texto(g_expresion, g ? g->expresion : QString());
    g_falla->setText(g ? falla_expresion(g->expresion) : QString());
    g_pagina_nueva->setChecked(g && g->pagina_nueva);
    g_repetir->setChecked(g && g->repetir_encabezado);
    g_agrega->setEnabled(d.grupos.size() < static_cast<size_t>(inf::maximo_grupos));

    p_papel->setCurrentIndex(static_cast<int>(d.pagina.tamano));
    p_orientacion->setCurrentIndex(d.pagina.horizontal ? 1 : 0);
    p_izquierdo->setValue(d.pagina.izquierdo);
    p_derecho->setValue(d.pagina.derecho);
    p_superior->setValue(d.pagina.superior);
    p_inferior->setValue(d.pagina.inferior);
    p_puntos->setValue(d.puntos);
    {
        // A family this machine lacks is kept as the layout names it.
        const QSignalBlocker b(p_familia);
        p_familia->setCurrentFont(QFont(d.familia));
    }

    // Read before setRowCount, which can remove the current row and so lose the position.
    const int actual = v_tabla->currentRow();
    v_tabla->setRowCount(static_cast<int>(d.variables.size()));
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const auto& v = d.variables[static_cast<size_t>(i)];
        const QString textos[] = {v.nombre, calculos[static_cast<int>(v.calc)], reinicios[static_cast<int>(v.reinicia)]};
        for (int c = 0; c < 3; ++c) {
            // Cells are created once and reused on later loads; only their text is replaced.
            if (!v_tabla->item(i, c)) v_tabla->setItem(i, c, new QTableWidgetItem);
            v_tabla->item(i, c)->setText(textos[c]);
        }
    }
    // Keeps the row if it still exists, else takes the last one. With row 3 current and three
    // variables left, min(3, 2) gives 2. Without variables min(0, -1) gives -1, which disables the
    // boxes and loads a default variable.
    const int fila = std::min(actual < 0 ? 0 : actual, static_cast<int>(d.variables.size()) - 1);
    if (fila >= 0 && v_tabla->currentRow() != fila) v_tabla->setCurrentCell(fila, 0);
    const inf::variable nada;
    const inf::variable& v = fila >= 0 ? d.variables[static_cast<size_t>(fila)] : nada;
    for (QWidget* w : std::initializer_list<QWidget*>{v_nombre, v_calculo, v_expresion, v_reinicio, v_quita})
        w->setEnabled(fila >= 0);
    pon_texto(v_nombre, v.nombre);
    pon_texto(v_expresion, v.expresion);
    v_falla->setText(falla_expresion(v.expresion));
    v_calculo->setCurrentIndex(static_cast<int>(v.calc));
    v_reinicio->setCurrentIndex(static_cast<int>(v.reinicia));
    // Clearing and refilling changes the index and would call al_variable with a half-loaded form;
    // cargando_ is what stops it.
    v_grupo->clear();
    for (const auto& g : d.grupos) v_grupo->addItem(g.nombre);
    // The box is not editable, so a name that matches no entry leaves the first group showing.
    // That is also the group al_variable takes when the user switches the restart to "Grupo".
    v_grupo->setCurrentText(v.grupo);
    v_grupo->setEnabled(fila >= 0 && v.reinicia == inf::reinicio::grupo);
    cargando_ = false;
}

}  // namespace reports::diseno
