// Draws the program's own pictures at build time: the clock's digits and
// colons, the count-down strip, the progress ball, the yes/no switch, the
// title-bar background, the welcome and main-window backgrounds and the
// program icon. Only shapes and gradients, no fonts, so every build draws
// the same pictures.
//   hacer_dibujos <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

// Saves one picture and creates its folder first. The format follows from the file's extension,
// and a calidad of -1 leaves the quality to Qt. A failure is reported and returned, not fatal, so
// the caller can go on with the other pictures.
bool graba(const QImage& i, const QString& ruta, int calidad = -1) {
    // Everything before the last slash: "x/fondos/a.jpg" gives "x/fondos".
    QDir().mkpath(ruta.section(QLatin1Char('/'), 0, -2));
    if (i.save(ruta, nullptr, calidad)) return true;
    std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(ruta));
    return false;
}

QImage lienzo(int w, int h, bool transparente) {
    QImage i(w, h, transparente ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it has to be filled before anything is painted over
    // it.
    i.fill(transparente ? Qt::transparent : Qt::black);
    return i;
}

// A rectangle filled with a two-colour gradient from desde to hasta.
void rellena(QPainter& p, const QRect& r, QPointF desde, QPointF hasta, const QColor& a, const QColor& b) {
    // The two points set the direction: the same y gives a left-to-right run, the same x a
    // top-to-bottom one, and opposite corners a diagonal.
    QLinearGradient g(desde, hasta);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.fillRect(r, g);
}

// ---- clock digits: seven segments, lit and unlit ----

constexpr int ancho_cifra = 120, alto_cifra = 200;
const QColor fondo_reloj(16, 22, 28), encendido(70, 230, 130), apagado(28, 44, 36);

// A bar with pointed ends: x1 and x2 are the tips, y its centre line and t its thickness. With 26,
// 94, 23 and 18 the tips lie at x 26 and 94, the flat edges run from 35 to 85, and the bar covers
// y 14 to 32.
QPolygonF horizontal(double x1, double x2, double y, double t) {
    return QPolygonF({{x1, y}, {x1 + t / 2, y - t / 2}, {x2 - t / 2, y - t / 2}, {x2, y}, {x2 - t / 2, y + t / 2},
                      {x1 + t / 2, y + t / 2}});
}

// The same bar upright: x is the centre line, y1 and y2 the tips.
QPolygonF vertical(double x, double y1, double y2, double t) {
    return QPolygonF({{x, y1}, {x + t / 2, y1 + t / 2}, {x + t / 2, y2 - t / 2}, {x, y2}, {x - t / 2, y2 - t / 2},
                      {x - t / 2, y1 + t / 2}});
}

// d must be 0 to 9: it indexes the table of lit segments unchecked.
QImage cifra(int d) {
    // Segments a b c d e f g, as each digit lights them.
    static const char* const luces[] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg",
                                        "abcdfg"};
    QImage i = lienzo(ancho_cifra, alto_cifra, false);
    i.fill(fondo_reloj);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    const double m = 14, t = 18, hueco = 3;
    // Centre lines of the bars, half a thickness inside the margin: x 23 and 97, y 23, 100 and
    // 177. Bars that meet at a corner stop hueco short of it, which leaves a thin dark slit
    // between them.
    const double izq = m + t / 2, der = ancho_cifra - m - t / 2;
    const double arriba = m + t / 2, medio = alto_cifra / 2.0, abajo = alto_cifra - m - t / 2;
    const QPolygonF segmentos[] = {
        horizontal(izq + hueco, der - hueco, arriba, t),    // a
        vertical(der, arriba + hueco, medio - hueco, t),    // b
        vertical(der, medio + hueco, abajo - hueco, t),     // c
        horizontal(izq + hueco, der - hueco, abajo, t),     // d
        vertical(izq, medio + hueco, abajo - hueco, t),     // e
        vertical(izq, arriba + hueco, medio - hueco, t),    // f
        horizontal(izq + hueco, der - hueco, medio, t),     // g
    };
    const QString lit = QString::fromLatin1(luces[d]);
    p.setPen(Qt::NoPen);
    for (int s = 0; s < 7; ++s) {
        // The position in segmentos gives the letter, so that array must stay in the order a to g.
        // For 0, "abcdef" lacks g, and the middle bar is painted unlit.
        p.setBrush(lit.contains(QLatin1Char(static_cast<char>('a' + s))) ? encendido : apagado);
        p.drawPolygon(segmentos[s]);
    }
    return i;
}

// Same height and background as the digits, so they join without a seam; the dots sit at y 66 and
// 134.
QImage dos_puntos() {
    QImage i = lienzo(40, alto_cifra, false);
    i.fill(fondo_reloj);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(encendido);
    p.drawEllipse(QPointF(20, alto_cifra * 0.33), 9, 9);
    p.drawEllipse(QPointF(20, alto_cifra * 0.67), 9, 9);
    return i;
}

// ---- bars ----

QImage tira() {
    QImage i = lienzo(600, 24, false);
    QPainter p(&i);
    rellena(p, i.rect(), {0, 0}, {600, 0}, QColor(24, 92, 170), QColor(60, 170, 230));
    // A gloss laid over the blue: light at the top, slightly dark at the bottom.
    QLinearGradient brillo(0, 0, 0, 24);
    brillo.setColorAt(0, QColor(255, 255, 255, 110));
    brillo.setColorAt(0.5, QColor(255, 255, 255, 20));
    brillo.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(i.rect(), brillo);
    return i;
}

QImage bola() {
    QImage i = lienzo(96, 48, true);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight is right of the middle and fades to nothing 40 pixels away, so the ball trails
    // off to the left at about x 20, well before the ellipse ends.
    QRadialGradient g(QPointF(60, 20), 40);
    g.setColorAt(0, QColor(255, 255, 255, 240));
    g.setColorAt(0.35, QColor(160, 220, 255, 200));
    g.setColorAt(1, QColor(40, 130, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 4, 92, 40));
    return i;
}

// ---- yes/no switch: the track for each value and the two knobs ----

QImage pista(const QColor& oscuro, const QColor& claro) {
    QImage i = lienzo(254, 100, true);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, oscuro);
    g.setColorAt(1, claro);
    p.setPen(QPen(oscuro.darker(130), 3));
    p.setBrush(g);
    // The outline is 3 pixels wide and centred on this edge; the inset of 2 keeps its outer half
    // inside the image.
    p.drawRoundedRect(QRectF(2, 2, 250, 96), 46, 46);
    return i;
}

QImage perilla(bool si) {
    QImage i = lienzo(100, 100, true);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(40, 35), 60);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(205, 205, 205));
    p.setPen(QPen(QColor(120, 120, 120), 3));
    p.setBrush(g);
    p.drawEllipse(QRectF(6, 6, 88, 88));
    p.setPen(Qt::NoPen);
    // Only this dot tells the two knobs apart: green for yes, grey for no.
    p.setBrush(si ? QColor(46, 157, 79) : QColor(150, 150, 150));
    p.drawEllipse(QPointF(50, 50), 12, 12);
    return i;
}

// ---- title bar and backgrounds ----

QImage barra_titulo() {
    QImage i = lienzo(1200, 60, false);
    QPainter p(&i);
    rellena(p, i.rect(), {0, 0}, {0, 60}, QColor(236, 241, 247), QColor(190, 205, 222));
    p.fillRect(QRect(0, 58, 1200, 2), QColor(150, 168, 190));
    return i;
}

// The common ground of all the backgrounds: a diagonal from a to b with a round glow at the upper
// right. The alpha of luz sets how strong the glow is at its centre.
QImage degradado(const QColor& a, const QColor& b, const QColor& luz) {
    QImage i = lienzo(1366, 768, false);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    rellena(p, i.rect(), {0, 0}, {1366, 768}, a, b);
    QRadialGradient r(QPointF(1000, 200), 700);
    r.setColorAt(0, luz);
    r.setColorAt(1, QColor(luz.red(), luz.green(), luz.blue(), 0));
    p.fillRect(i.rect(), r);
    return i;
}

QImage rombos() {
    QImage i = degradado(QColor(52, 70, 92), QColor(28, 38, 52), QColor(255, 255, 255, 30));
    // An image takes one painter at a time; the one in degradado has ended by now.
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 22), 2));
    // Each line moves 768 across while it goes 768 down, so the starts begin at -768 to cover the
    // left side as well. The two directions cross into diamonds 48 pixels wide.
    for (int x = -768; x < 1366 + 768; x += 48) {
        p.drawLine(x, 0, x + 768, 768);
        p.drawLine(x, 768, x + 768, 0);
    }
    return i;
}

QImage lineas() {
    QImage i = degradado(QColor(96, 72, 52), QColor(160, 128, 90), QColor(255, 240, 210, 50));
    QPainter p(&i);
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    for (int y = 0; y < 768; y += 6) p.drawLine(0, y, 1366, y);
    return i;
}

QImage cuadricula() {
    QImage i = degradado(QColor(230, 234, 238), QColor(198, 206, 214), QColor(255, 255, 255, 80));
    QPainter p(&i);
    p.setPen(QPen(QColor(120, 140, 160, 40), 1));
    for (int x = 0; x < 1366; x += 32) p.drawLine(x, 0, x, 768);
    for (int y = 0; y < 768; y += 32) p.drawLine(0, y, 1366, y);
    return i;
}

// ---- program icon: a ledger page on a blue tile ----

QImage icono_programa(int lado) {
    QImage i = lienzo(lado, lado, true);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 64 by 64 grid and scaled, so one drawing serves all sizes.
    // At 16 pixels the factor is 0.25 and a 3-unit bar is under one pixel high, which antialiasing
    // renders as a faint line.
    const double s = lado / 64.0;
    p.scale(s, s);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, QColor(42, 110, 180));
    g.setColorAt(1, QColor(16, 52, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.setBrush(QColor(250, 250, 246));
    p.drawRoundedRect(QRectF(14, 10, 36, 44), 3, 3);
    p.setBrush(QColor(42, 110, 180));
    // Four rows at y 17, 25, 33 and 41; the last ends at 44, clear of the band that starts at 48.
    for (int k = 0; k < 4; ++k) p.drawRect(QRectF(19, 17 + 8 * k, 16, 3));
    p.setBrush(QColor(46, 157, 79));
    for (int k = 0; k < 4; ++k) p.drawRect(QRectF(38, 17 + 8 * k, 7, 3));
    p.setBrush(QColor(230, 170, 40));
    // Drawn last, it covers the rounded lower corners of the page.
    p.drawRect(QRectF(14, 48, 36, 6));
    return i;
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the application object, which loads the platform plugin; with "offscreen"
    // no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after QGuiApplication has removed the options it knows from argc.
    if (argc != 2) {
        std::fprintf(stderr, "uso: hacer_dibujos <carpeta>\n");
        return 2;
    }
    const QString sale = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const QString rec = sale + QStringLiteral("recursos/");
    const QString fon = sale + QStringLiteral("fondos/");
    bool ok = true;
    // &= still calls graba after an earlier failure, so one bad file does not keep the rest from
    // being written. The names run from nro-0a.bmp to nro-9a.bmp.
    for (int d = 0; d < 10; ++d) ok &= graba(cifra(d), rec + QStringLiteral("numeros/nro-%1a.bmp").arg(d));
    ok &= graba(dos_puntos(), rec + QStringLiteral("numeros/dospuntos.bmp"));
    ok &= graba(tira(), rec + QStringLiteral("backtime.png"));
    ok &= graba(bola(), rec + QStringLiteral("bola.png"));
    ok &= graba(pista(QColor(40, 140, 70), QColor(90, 200, 115)), rec + QStringLiteral("si_no_verde.png"));
    ok &= graba(pista(QColor(140, 140, 140), QColor(200, 200, 200)), rec + QStringLiteral("si_no_gris.png"));
    ok &= graba(perilla(false), rec + QStringLiteral("si_no_no.png"));
    ok &= graba(perilla(true), rec + QStringLiteral("si_no_si.png"));
    ok &= graba(barra_titulo(), rec + QStringLiteral("titulo_fondo.png"));
    ok &= graba(degradado(QColor(20, 60, 110), QColor(10, 24, 48), QColor(120, 180, 255, 70)),
                rec + QStringLiteral("fondo_entra_degra.jpg"), 90);
    ok &= graba(degradado(QColor(28, 84, 120), QColor(12, 30, 58), QColor(140, 200, 255, 60)),
                fon + QStringLiteral("fondo_sistema.jpg"), 90);
    ok &= graba(degradado(QColor(30, 110, 80), QColor(10, 46, 40), QColor(180, 255, 200, 50)),
                fon + QStringLiteral("fondo_verde.jpg"), 90);
    ok &= graba(rombos(), fon + QStringLiteral("fondo_rombos.jpg"), 90);
    ok &= graba(lineas(), fon + QStringLiteral("fondo_lineas.jpg"), 90);
    ok &= graba(cuadricula(), fon + QStringLiteral("fondo_cuadricula.jpg"), 90);
    ok &= graba(icono_programa(256), rec + QStringLiteral("tarvo.png"));
    // Both %1 take the same number: 48 goes to iconos/hicolor/48x48/apps/tarvo.png.
    for (int lado : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= graba(icono_programa(lado),
                    sale + QStringLiteral("iconos/hicolor/%1x%1/apps/tarvo.png").arg(lado));
    // 1 means that at least one picture was not written; 2, above, a wrong call.
    return ok ? 0 : 1;
}
