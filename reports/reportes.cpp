/*
 * Builds the hub window from two tables, the menu buttons and the entries, and runs the report
 * windows it leads to. The constructor fills the map of openers by window key, then makes the
 * buttons, the panels and their tab order from the same tables. Hovering or focusing a menu button
 * goes through the event filter to muestramenu, and a timer then unrolls the panel step by step. A
 * click goes to elige, which tests the rights for the key and runs its opener as a child. Losing
 * and regaining the focus shrinks and restores the window, using the height and top noted when it
 * was first shown.
 */
#include "reports/reportes.h"

#include <QCursor>
#include <QEvent>
#include <QVBoxLayout>

#include "core/datos/entorno.h"
#include "core/rutinas/derechos.h"
#include "formkit/kit.h"
#include "reports/marco_reporte.h"
#include "reports/rep_balance.h"
#include "reports/rep_cuentas.h"
#include "reports/rep_libro_diario.h"
#include "reports/rep_iva.h"
#include "reports/rep_edo_resu.h"
#include "reports/rep_edo_si_fi.h"
#include "reports/rep_mayor.h"
#include "reports/reportes_editor.h"

namespace reports {

namespace {

// Sizes in pixels. The menu bar and the panels are 3 * 210 = 630 wide, with the 3 written out
// where it is used, so a fourth menu button would need those places changed too.
constexpr int ancho_boton = 210;
constexpr int alto_boton = 36;
constexpr int alto_entrada = 30;
constexpr int margen = 12;

const QString resto = QStringLiteral("background: #d8dde6; color: black; border: 1px solid #9aa3b0;");
const QString blanco = QStringLiteral("background: white; color: black; border: 1px solid #9aa3b0;");

// The nombre is the key that ties a button to its panel: it must equal the panel field of the
// entries and is also the button's object name, which the event filter looks up.
struct boton_menu {
    const char* nombre;
    const char* leyenda;
};
constexpr boton_menu menu_hub[] = {
    {"contables", "Reportes Contables"}, {"admon", "Reportes Administrativos"}, {"misreportes", "Mis Reportes"}};

QString titulo_panel(const QString& panel) {
    if (panel == QLatin1String("contables")) return QStringLiteral("Reportes Contables");
    if (panel == QLatin1String("admon")) return QStringLiteral("Reportes Administrativos");
    return QStringLiteral("Reportes Personalizados");
}

// A window of a later stage: its caption over the frame, until it is built.
std::function<void(QWidget*)> pendiente(shell::contexto& ctx, const QString& clave, const QString& leyenda) {
    // The key and caption are copied because the opener runs long after this call returns; ctx is
    // held by reference and must outlive the hub.
    return [&ctx, clave, leyenda](QWidget* padre) {
        reporte_pendiente v(ctx, clave, leyenda, padre);
        v.exec();
    };
}

// A report window, modal over the hub until it closes.
template <class V>
std::function<void(QWidget*)> abre_modal(shell::contexto& ctx) {
    return [&ctx](QWidget* padre) {
        V v(ctx, padre);
        v.exec();
    };
}

}  // namespace

// The order here is the order on screen and in the tab chain. A panel value that matches no menu
// button would leave its entry without a button, and each key must be unique because openers and
// entry buttons are kept in maps by key. Captions have accents and are read as UTF-8.
const std::vector<entrada_hub>& entradas_hub() {
    static const std::vector<entrada_hub> e = {
        {"contables", "Plan de Cuentas", "rep_cuentas"},
        {"contables", "Libro Diario", "rep_libro_diario"},
        {"contables", "Balance de Comprobación", "rep_balance"},
        {"contables", "Mayor Analítico", "rep_mayor"},
        {"contables", "Estado de Situación Financiera (Balance Gral.)", "rep_edo_si_fi"},
        {"contables", "Estado de Resultados", "rep_edo_resu"},
        {"admon", "Libro de Compras", "rep_libro_compras"},
        {"admon", "Libro de Ventas", "rep_libro_ventas"},
        {"admon", "Retenciones I.V.A.", "rep_retencion"},
        {"admon", "Resumen I.V.A.", "rep_resu_iva"},
        {"misreportes", "Editar Reportes Personalizados", "misreportes_editor"},
        {"misreportes", "Editar Reportes del Sistema", "reportes_editor"},
    };
    return e;
}

reportes::reportes(shell::contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("reportes"), QStringLiteral("Reportes del Sistema"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx) {
    pon_aspecto(formkit::aspecto::solo_cerrar);
    // Every report asks for a printer when none is set, then previews.
    ctx_.e.g.swseleimpre = true;
    // Each key first gets the placeholder window, and the assignments below replace it where a
    // real window exists. With the present table only misreportes_editor keeps the placeholder,
    // besides the misreportes key added next, which belongs to a menu button and not to an entry.
    for (const entrada_hub& x : entradas_hub()) abre[QString::fromLatin1(x.clave)] = pendiente(ctx_, QString::fromLatin1(x.clave), QString::fromUtf8(x.leyenda));
    abre[QStringLiteral("misreportes")] = pendiente(ctx_, QStringLiteral("misreportes"), QStringLiteral("Mis Reportes"));
    abre[QStringLiteral("rep_balance")] = [this](QWidget* p) {
        rep_balance v(ctx_, p);
        v.exec();
    };
    // One window class serves three keys and the book type tells them apart. The type is captured
    // by value, since the loop variable is gone by the time the entry is clicked.
    for (const auto& [clave, libro] : {std::pair{"rep_libro_compras", libro_iva::compras},
                                       std::pair{"rep_libro_ventas", libro_iva::ventas},
                                       std::pair{"rep_resu_iva", libro_iva::resumen}})
        abre[QString::fromLatin1(clave)] = [this, libro](QWidget* p) {
            rep_libro_iva v(ctx_, libro, p);
            v.exec();
        };
    abre[QStringLiteral("rep_retencion")] = [this](QWidget* p) {
        rep_retencion v(ctx_, p);
        v.exec();
    };
    abre[QStringLiteral("reportes_editor")] = [this](QWidget* p) { abre_reportes_editor(ctx_, p); };
    abre[QStringLiteral("rep_mayor")] = abre_modal<rep_mayor>(ctx_);
    abre[QStringLiteral("rep_cuentas")] = abre_modal<rep_cuentas>(ctx_);
    abre[QStringLiteral("rep_libro_diario")] = abre_modal<rep_libro_diario>(ctx_);
    abre[QStringLiteral("rep_edo_si_fi")] = abre_modal<rep_edo_si_fi>(ctx_);
    abre[QStringLiteral("rep_edo_resu")] = abre_modal<rep_edo_resu>(ctx_);

    QWidget* c = cuerpo();
    menu = new QFrame(c);
    menu->setObjectName(QStringLiteral("menu"));
    menu->setGeometry(margen, margen, 3 * ancho_boton, alto_boton);
    int x = 0;
    for (const boton_menu& b : menu_hub) {
        auto* boton = new QPushButton(QString::fromUtf8(b.leyenda), menu);
        boton->setObjectName(QString::fromLatin1(b.nombre));
        boton->setAccessibleName(boton->text());
        boton->setAutoDefault(false);
        boton->setCursor(Qt::PointingHandCursor);
        boton->setStyleSheet(resto);
        boton->setGeometry(x, 0, ancho_boton, alto_boton);
        // The hub sees the button's Enter and FocusIn events through this filter, which finds the
        // button by its object name; changing that name alone would stop its panel from opening.
        boton->installEventFilter(this);
        botones[boton->objectName()] = boton;
        x += ancho_boton;
    }
    // This is the one menu button that also acts on a click. It goes through elige like an entry,
    // so its rights are tested under the key misreportes.
    connect(botones[QStringLiteral("misreportes")], &QPushButton::clicked, this, [this] { elige(QStringLiteral("misreportes")); });

    // Every panel unrolls to the designed height of "contables", the longest.
    int mas_entradas = 0;
    // Counts the entries of each panel and keeps the largest count. With six in contables the
    // height is 40 + 6 * 34 + 8 = 252: 40 for the title, 34 for each entry with its gap, and 8
    // below.
    std::map<QString, int> cuantas;
    for (const entrada_hub& e : entradas_hub()) mas_entradas = std::max(mas_entradas, ++cuantas[QString::fromLatin1(e.panel)]);
    xaltoventana = 40 + mas_entradas * (alto_entrada + 4) + 8;
    const int arriba = margen + alto_boton + 6;
    for (const boton_menu& b : menu_hub) {
        const QString nombre = QString::fromLatin1(b.nombre);
        auto* panel = new QFrame(c);
        panel->setObjectName(QStringLiteral("panel_") + nombre);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setGeometry(margen, arriba, 3 * ancho_boton, xaltoventana);
        auto* titulo = new QLabel(titulo_panel(nombre), panel);
        titulo->setObjectName(QStringLiteral("titulo_") + nombre);
        QFont f = titulo->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        titulo->setFont(f);
        titulo->setGeometry(16, 8, 3 * ancho_boton - 32, 26);
        int y = 40;
        for (const entrada_hub& e : entradas_hub()) {
            if (nombre != QLatin1String(e.panel)) continue;
            auto* entrada = new QPushButton(QString::fromUtf8(e.leyenda), panel);
            const QString clave = QString::fromLatin1(e.clave);
            entrada->setObjectName(clave);
            entrada->setAccessibleName(entrada->text());
            entrada->setAutoDefault(false);
            entrada->setFlat(true);
            entrada->setCursor(Qt::PointingHandCursor);
            entrada->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 12px; border: none; }"
                                                  "QPushButton:hover, QPushButton:focus { background: white; }"));
            entrada->setGeometry(24, y, 3 * ancho_boton - 48, alto_entrada);
            connect(entrada, &QPushButton::clicked, this, [this, clave] { elige(clave); });
            entradas[clave] = entrada;
            // This step has to match the one in the height formula above, or the last entries
            // would fall outside the panel.
            y += alto_entrada + 4;
        }
        panel->hide();
        paneles[nombre] = panel;
    }
    // Tab goes from a menu button through its panel's entries to the next button.
    QWidget* previo = nullptr;
    // A second pass, because setTabOrder needs both widgets to exist. Each call links the previous
    // widget to the next, so the chain runs contables, its six entries, admon, its four,
    // misreportes, its two.
    for (const boton_menu& b : menu_hub) {
        const QString nombre = QString::fromLatin1(b.nombre);
        if (previo) setTabOrder(previo, botones[nombre]);
        previo = botones[nombre];
        for (const entrada_hub& e : entradas_hub())
            if (nombre == QLatin1String(e.panel)) {
                setTabOrder(previo, entradas[QString::fromLatin1(e.clave)]);
                previo = entradas[QString::fromLatin1(e.clave)];
            }
    }
    // The strip three pixels high that rides on the lower edge of a panel while it unrolls.
    barra_panel = new QFrame(c);
    barra_panel->setObjectName(QStringLiteral("barra_panel"));
    barra_panel->setStyleSheet(QStringLiteral("background: #4a6fa5;"));
    barra_panel->hide();

    muestraletoca.setInterval(formkit::ms(20));
    connect(&muestraletoca, &QTimer::timeout, this, &reportes::paso_panel);
    c->setMinimumSize(3 * ancho_boton + 2 * margen, arriba + xaltoventana + margen);
    resize(3 * ancho_boton + 2 * margen, barra()->height() + arriba + xaltoventana + margen);
}

// Paints one button white and the others grey. Calling the parameter blanco, as the header does,
// would hide the style constant of that name here.
void reportes::pinta_botones(const QString& blanco_en) {
    for (auto& [nombre, b] : botones) b->setStyleSheet(nombre == blanco_en ? blanco : resto);
}

// Starts the unrolling of a panel from height zero with its children hidden, so that paso_panel
// can reveal them one at a time. Setting letoca also redirects a timer still running for another
// panel, since each tick reads it afresh. An unknown name changes nothing.
void reportes::muestramenu(const QString& panel) {
    if (!paneles.count(panel)) return;
    pinta_botones(panel);
    for (auto& [nombre, p] : paneles) p->hide();
    letoca = panel;
    QFrame* p = paneles[panel];
    p->resize(p->width(), 0);
    p->show();
    p->raise();
    for (QWidget* w : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->hide();
    // Without animation the panel takes its full height at once; the timer is stopped in case an
    // earlier unrolling was still under way.
    if (!formkit::config().animar) {
        p->resize(p->width(), xaltoventana);
        for (QWidget* w : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->show();
        barra_panel->hide();
        muestraletoca.stop();
        return;
    }
    barra_panel->setGeometry(p->x(), p->y(), p->width(), 3);
    barra_panel->show();
    barra_panel->raise();
    muestraletoca.start();
}

// One tick of the animation. At a height of 252 each tick adds 252 / 30 = 8 pixels, and the panel
// jumps to full size once it passes 226, which happens on the 29th tick at 232. The minimum of one
// pixel keeps a very low panel growing.
void reportes::paso_panel() {
    QFrame* p = paneles.count(letoca) ? paneles[letoca] : nullptr;
    if (!p) return muestraletoca.stop();
    int alto = p->height() + std::max(1, xaltoventana / 30);
    const bool lleno = alto > xaltoventana * 9 / 10;
    if (lleno) alto = xaltoventana;
    p->resize(p->width(), alto);
    // The entries appear one by one as the panel passes them.
    for (QWidget* w : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->geometry().bottom() < alto + 3) w->show();
    barra_panel->setGeometry(p->x(), p->y() + alto, p->width(), 3);
    if (lleno) {
        muestraletoca.stop();
        barra_panel->hide();
    }
}

// The rights test comes before the lookup, so a denied key gets the message whether or not it has
// an opener. Both the message and the window run inside hija.
void reportes::elige(const QString& clave) {
    if (core::f_negada(ctx_.e, clave)) {
        hija([this] { mensaje = formkit::f_mmm(ctx_.srv, QStringLiteral("No autorizado...")); });
        return;
    }
    auto it = abre.find(clave);
    // An opener can be missing or empty because the map is public and may be changed; calling an
    // empty function would throw.
    if (it == abre.end() || !it->second) return;
    // The iterator is captured by reference, so the opener has to run before elige returns.
    hija([this, &it] { it->second(this); });
}

bool reportes::eventFilter(QObject* o, QEvent* e) {
    // Coming back onto the button whose panel is open leaves it as it is.
    if ((e->type() == QEvent::Enter || e->type() == QEvent::FocusIn) && botones.count(o->objectName()) &&
        botones[o->objectName()] == o && o->objectName() != letoca)
        muestramenu(o->objectName());
    return ventana::eventFilter(o, e);
}

void reportes::showEvent(QShowEvent* e) {
    // A height of zero marks the first showing. Later ones must not note the size again:
    // disena_reporte hides and shows the windows while the hub may be shrunk to its title bar, and
    // that height would replace the full one.
    const bool primera = altoventana_ == 0;
    ventana::showEvent(e);
    if (!primera) return;
    altoventana_ = height();
    mitope_ = y();
    // The pointer goes onto "Reportes Contables" once, when the hub opens.
    QTimer::singleShot(formkit::ms(20), this, [this] {
        // Skipped if a child took the focus or the hub was hidden during the delay. Moving the
        // pointer onto the button produces the Enter event that unrolls the first panel.
        if (!simover_ || !isVisible()) return;
        QPushButton* b = botones[QStringLiteral("contables")];
        QCursor::setPos(b->mapToGlobal(b->rect().center()));
    });
}

void reportes::al_perder_foco() {
    ventana::al_perder_foco();
    simover_ = false;
    // Before the first showing there is no noted height to come back to, so the window keeps its
    // size.
    if (altoventana_ == 0) return;
    // Only the title bar stays, at the top, over the window that took the focus.
    desplazable()->hide();
    setFixedHeight(barra()->height());
    move(x(), static_cast<int>(ctx_.e.g.eltope));
}

void reportes::al_ganar_foco() {
    ventana::al_ganar_foco();
    if (altoventana_ != 0) {
        // Back whole after every child, a denial's message too.
        desplazable()->show();
        // Shrinking fixed both the minimum and the maximum height; unless both are released, the
        // resize below would be held to the height of the title bar.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        resize(width(), altoventana_);
        move(x(), mitope_);
    }
    // Outside the test above, so it runs on each gain of focus. Reports may leave tables open, as
    // genera_mayor does with rep_mayor1, and this closes them before the next window starts.
    ctx_.e.datos.cerrar_todo();
}

void reportes::done(int r) {
    ctx_.e.datos.cerrar_todo();
    ventana::done(r);
}

void abre_reportes(shell::contexto& ctx, QWidget* padre) {
    reportes v(ctx, padre);
    v.exec();
}

}  // namespace reports
