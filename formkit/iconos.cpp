/*
 * Turns picture keys into theme icons, with a text mark as the fallback. icono sets the theme up,
 * finds the key in the table through busca and caches a QIcon whose engine, motor_tema, picks by
 * size between the theme's drawing and the largest SVG that svg_mayor found. pon_icono and
 * cuadro_icono show that icon, or the mark when it is null. The caches are plain statics with no
 * lock, so these functions belong on the GUI thread.
 */
#include "formkit/iconos.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>

namespace formkit {

namespace {

// clang-format off
constexpr dibujo tabla[] = {
    // Title bars.
    {"cerrar",            "window-close",          "\u2715", false},
    {"maximizar",         "window-maximize",       "\u25A1", false},
    {"restaurar",         "window-restore",        "\u2750", false},
    {"minimizar",         "window-minimize",       "_",      false},
    {"web",               "globe",                 "www",    false},
    {"menu",              "application-menu",      "\u2261", false},
    {"ayuda",             "help-contextual",       "?",      false},
    // Composite buttons.
    {"guardar",           "document-save",         "",       false},
    {"calendario",        "view-calendar",         "\u2026", false},
    {"duda1",             "games-hint",            "?",      false},
    {"duda2",             "games-hint",            "?",      true},
    {"continuar",         "go-next",               "\u00BB", false},
    {"audio_play",        "media-playback-start",  "\u25B6", false},
    {"audio_stop",        "media-playback-stop",   "\u25A0", false},
    {"nuevo",             "document-new",          "+",      false},
    {"editar",            "document-edit",         "\u270E", false},
    {"borrar",            "edit-delete",           "\u2212", false},
    {"orden",             "view-sort",             "\u21C5", false},
    {"periodo",           "view-calendar-month",   "\u2026", false},
    {"limpiar",           "edit-clear",            "X",      false},
    {"buscar",            "edit-find",             "...",    false},
    // Commands of the journal hub's menu and of the chart of accounts.
    {"cuentas",           "view-list-tree",        "\u2630", false},
    {"recalcular",        "view-refresh",          "\u21BB", false},
    {"duplicar",          "edit-copy",             "\u29C9", false},
    {"imprimir",          "document-print",        "\u2399", false},
    {"crear",             "object-locked",         "\u2713", false},
    {"anular",            "edit-undo",             "\u21B6", false},
    {"renumerar",         "format-list-ordered",   "#",      false},
    {"importar",          "document-import",       "\u21E9", false},
    {"carpeta",           "document-open-folder",  "\u2026", false},
    {"movimiento",        "view-financial-list",   "\u2630", false},
    // Marks of the journal's entry list.
    {"compra",            "document-import",       "C",      false},
    {"venta",             "document-export",       "V",      false},
    {"en_cero",           "draw-circle",           "0",      false},
    {"descuadrado",       "dialog-warning",        "\u2260", false},
    {"diferido",          "chronometer-pause",     "D",      false},
    {"integrado",         "merge",                 "I",      false},
    // Main window's menu entries and the windows they open.
    {"contabilidad",      "view-pim-journal",      "",       false},
    {"reportes",          "document-preview",      "",       false},
    {"integracion",       "merge",                 "",       false},
    {"opciones_gerencia", "configure",             "",       false},
    {"salida2",           "application-exit",      "",       false},
    {"empresas",          "x-office-address-book", "\u2302", false},
    // Message, help and support windows.
    {"aceptar",           "dialog-ok",             "",       false},
    {"contacto",          "help-feedback",         "@",      false},
    {"soporte",           "help-feedback",         "",       false},
    {"historial",         "view-history",          "H",      false},
    {"papelera",          "edit-delete",           "\u2212", false},
    {"marca",             "checkmark",             "\u2713", false},
    {"correo",            "mail-message",          "",       false},
    {"mensajeria",        "im-user",               "",       false},
    {"ver",               "view-visible",          "\u25C9", false},
    {"campo_texto",       "draw-text",             "C",      false},
    {"campo_numero",      "format-number-percent", "N",      false},
    {"campo_fecha",       "view-calendar-day",     "D",      false},
    {"campo_logico",      "checkbox",              "L",      false},
    {"campo_memo",        "accessories-text-editor", "M",    false},
    {"campo_otro",        "preferences-other",     "?",      false},
};
// clang-format on

const dibujo* busca(const QString& clave) {
    // Built on the first call. The pointers stay valid because the table has static storage. If
    // two rows shared a key, the later one would win.
    static const QHash<QString, const dibujo*> indice = [] {
        QHash<QString, const dibujo*> h;
        for (const dibujo& d : tabla) h.insert(QString::fromLatin1(d.clave), &d);
        return h;
    }();
    return indice.value(clave, nullptr);
}

// The folders of a theme and the size each holds, from its index.theme.
struct carpeta_tema {
    QString ruta;
    // From the folder's Size key; 0 when that is missing or not a number, and svg_mayor then
    // passes the folder over.
    int lado;
};

const QList<carpeta_tema>& carpetas_de(const QString& raiz) {
    // One entry per theme root, so index.theme is parsed for its folders once. The returned
    // reference points into the hash, and a call for another root may move the entries: finish
    // with one list before asking for the next.
    static QHash<QString, QList<carpeta_tema>> hechas;
    if (const auto i = hechas.constFind(raiz); i != hechas.cend()) return *i;
    QList<carpeta_tema> v;
    const QSettings ini(raiz + QStringLiteral("/index.theme"), QSettings::IniFormat);
    // The ini groups are named after the folders: the size of "actions/22" is read from
    // "actions/22/Size".
    for (const QString& d : ini.value(QStringLiteral("Icon Theme/Directories")).toStringList())
        v.push_back({raiz + QLatin1Char('/') + d, ini.value(d + QStringLiteral("/Size")).toInt()});
    return *hechas.insert(raiz, v);
}

// The theme's SVG of the icon in its largest folder: the theme engine
// draws an icon of a fixed-size folder no larger than that folder, which
// would leave a 22-pixel picture in a 56-pixel toolbar button.
QString svg_mayor(const QString& nombre) {
    // The list grows while it is walked: a theme without the SVG appends its parents, so nearer
    // themes are tried first. The contains check below stops themes that inherit from each other
    // from looping, and at most 8 themes are tried.
    QStringList temas{QIcon::themeName()};
    for (int i = 0; i < temas.size() && i < 8; ++i)
        for (const QString& base : QIcon::themeSearchPaths()) {
            const QString raiz = base + QLatin1Char('/') + temas[i];
            if (!QFileInfo::exists(raiz + QStringLiteral("/index.theme"))) continue;
            int mejor = 0;
            QString ruta;
            for (const carpeta_tema& c : carpetas_de(raiz)) {
                const QString f = c.ruta + QLatin1Char('/') + nombre + QStringLiteral(".svg");
                // With the drawing in folders of 16, 22 and 32, the one in 32 is kept; between
                // equal sizes the first listed stays.
                if (c.lado > mejor && QFileInfo::exists(f)) {
                    mejor = c.lado;
                    ruta = f;
                }
            }
            // A nearer theme wins even where a parent holds a larger drawing.
            if (!ruta.isEmpty()) return ruta;
            const QSettings ini(raiz + QStringLiteral("/index.theme"), QSettings::IniFormat);
            for (const QString& t : ini.value(QStringLiteral("Icon Theme/Inherits")).toStringList())
                if (!temas.contains(t)) temas << t;
            // The first search path with an index.theme stands for this theme; the remaining paths
            // are not tried for it.
            break;
        }
    return {};
}

// Up to the theme's own sizes, the theme's drawing for that size; beyond
// them, its largest SVG rendered at the size asked, so it stays sharp.
class motor_tema : public QIconEngine {
public:
    motor_tema(QIcon tema, QIcon grande) : tema_(std::move(tema)), grande_(std::move(grande)) {
        // Stays 0 when the theme icon reports no sizes; de then gives grande_ for any non-empty
        // size, if there is one.
        for (const QSize& s : tema_.availableSizes()) mayor_ = std::max(mayor_, std::max(s.width(), s.height()));
    }
    void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override {
        de(r.size()).paint(p, r, Qt::AlignCenter, m, s);
    }
    QPixmap pixmap(const QSize& t, QIcon::Mode m, QIcon::State s) override { return de(t).pixmap(t, m, s); }
    QPixmap scaledPixmap(const QSize& t, QIcon::Mode m, QIcon::State s, qreal escala) override {
        return de(t).pixmap(t, escala, m, s);
    }
    // Must choose through de like paint does: QIcon asks for this size to align the picture before
    // painting it.
    QSize actualSize(const QSize& t, QIcon::Mode m, QIcon::State s) override {
        return de(t).actualSize(t, m, s);
    }
    QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override { return tema_.availableSizes(m, s); }
    QString iconName() override { return tema_.name(); }
    // QIcon clones its engine when a shared icon is about to be changed. Both members are
    // implicitly shared, so the copy is cheap, and the constructor works out mayor_ again.
    QIconEngine* clone() const override { return new motor_tema(tema_, grande_); }
    QString key() const override { return QStringLiteral("motor_tema"); }

private:
    // The longer side decides. With mayor_ at 32, a request for 22 or 32 gets the theme's icon and
    // one for 56 gets grande_; without an SVG the theme's icon serves all sizes.
    const QIcon& de(const QSize& t) const {
        return grande_.isNull() || std::max(t.width(), t.height()) <= mayor_ ? tema_ : grande_;
    }
    QIcon tema_, grande_;
    int mayor_ = 0;
};

}  // namespace

std::span<const dibujo> dibujos() { return tabla; }

void prepara_tema() {
    // The static's initialiser runs the lambda on the first call alone, so icono can call this
    // each time. The list replaces Qt's own search paths for the whole process, and svg_mayor
    // walks the same list.
    static const bool hecho = [] {
        QStringList rutas =
            QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                      QStandardPaths::LocateDirectory);
        // Where the XDG variables are unset or odd, the Debian folder still counts.
        if (!rutas.contains(QStringLiteral("/usr/share/icons"))) rutas << QStringLiteral("/usr/share/icons");
        QIcon::setThemeSearchPaths(rutas);
        QIcon::setThemeName(QString::fromLatin1(tema_iconos));
        QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
        return true;
    }();
    (void)hecho;
}

QIcon icono(const QString& clave) {
    prepara_tema();
    // Lists ask for their marks on every paint: each icon is looked up once.
    static QHash<QString, QIcon> hechos;
    // Null icons are cached too, so a missing picture is not searched for again. A theme changed
    // later does not alter icons already in here.
    if (const auto i = hechos.constFind(clave); i != hechos.cend()) return *i;
    const dibujo* d = busca(clave);
    QIcon i;
    if (d && QIcon::hasThemeIcon(QString::fromLatin1(d->icono))) {
        const QString nombre = QString::fromLatin1(d->icono);
        const QString svg = svg_mayor(nombre);
        // The QIcon takes ownership of the engine. The apagado flag plays no part here: duda1 and
        // duda2 get equal icons, and cuadro_icono greys the second when painting.
        i = QIcon(new motor_tema(QIcon::fromTheme(nombre), svg.isEmpty() ? QIcon() : QIcon(svg)));
    }
    hechos.insert(clave, i);
    return i;
}

QString marca(const QString& clave) {
    const dibujo* d = busca(clave);
    // Marks hold characters outside Latin-1, hence UTF-8; the keys and icon names are ASCII.
    return d ? QString::fromUtf8(d->marca) : QString();
}

void pon_icono(QAbstractButton* b, const QString& clave) {
    const QIcon i = icono(clave);
    b->setIcon(i);
    // A caption set before the call is kept, even when the icon is missing.
    if (i.isNull() && b->text().isEmpty()) b->setText(marca(clave));
}

cuadro_icono::cuadro_icono(QWidget* padre, const QString& nombre, const QString& clave) : QLabel(padre) {
    setObjectName(nombre);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    pon_dibujo(clave);
}

void cuadro_icono::pon_dibujo(const QString& clave) {
    clave_ = clave;
    icono_ = icono(clave);
    const dibujo* d = busca(clave);
    apagado_ = d && d->apagado;
    setText(icono_.isNull() ? marca(clave) : QString());
    // Going from one icon to another leaves the text empty both times, so setText may not repaint;
    // this asks for it.
    update();
}

void cuadro_icono::paintEvent(QPaintEvent* e) {
    // The mark set by pon_dibujo is drawn by QLabel itself. With an icon QLabel's painting is
    // bypassed, so a frame set on the label would not appear.
    if (icono_.isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    // The icon engine renders for the painter's device pixel ratio.
    const QIcon::Mode modo = isEnabled() && !apagado_ ? QIcon::Normal : QIcon::Disabled;
    icono_.paint(&p, contentsRect(), Qt::AlignCenter, modo);
}

}  // namespace formkit
