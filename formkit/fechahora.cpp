/*
 * Draws a digital clock from digit pictures over a date line. A timer calls tic, which formats the
 * time into the hidden horario label and compares its digits with the Tag property of the digit
 * labels to find those to redraw. Positions are set by hand: resizeEvent calls the virtual coloca,
 * which works out the heights and passes them to coloca_reloj. fechahora overrides coloca to make
 * room for its extra row.
 */
#include "formkit/fechahora.h"

#include "core/expr/rutinas_programa.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"

namespace formkit {

solohora::solohora(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("solohora"));
    setFrameShape(QFrame::Box);
    setLineWidth(3);
    lafecha = new QLabel(this);
    lafecha->setObjectName(QStringLiteral("lafecha"));
    lafecha->setWordWrap(true);
    lafecha->setAlignment(Qt::AlignCenter);
    ampm = new QLabel(this);
    ampm->setObjectName(QStringLiteral("ampm"));
    for (int i = 0; i < 6; ++i) {
        h[static_cast<size_t>(i)] = cuadro_imagen(this, QStringLiteral("h%1").arg(i + 1), QString());
        // No digit equals "X", so the first tic fills all six labels.
        h[static_cast<size_t>(i)]->setProperty("Tag", QStringLiteral("X"));
        h[static_cast<size_t>(i)]->setAlignment(Qt::AlignCenter);
    }
    dospuntos1 = cuadro_imagen(this, QStringLiteral("dospuntos1"), QStringLiteral("numeros/dospuntos.bmp"));
    dospuntos2 = cuadro_imagen(this, QStringLiteral("dospuntos2"), QStringLiteral("numeros/dospuntos.bmp"));
    horario = new QLabel(this);
    horario->setObjectName(QStringLiteral("horario"));
    horario->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &solohora::tic);
    Timer1->start(ms(500));
    resize(240, 90);
}

void solohora::showEvent(QShowEvent* e) {
    QFrame::showEvent(e);
    // Draws the time at first showing instead of waiting for the timer; if a tick came earlier,
    // primera_ is already false.
    if (primera_) tic();
}

void solohora::tic() {
    const QDateTime t = ahora();
    // 12-hour clock; the marker below follows the seconds, not the text.
    horario->setText(t.time().toString(QStringLiteral("hh:mm:ss AP")).toLower());
    // At 15:04:09 the label holds "03:04:09 pm", which gives "030409". text() returns a copy, so
    // the label keeps its colons.
    const QString cifras = horario->text().remove(QLatin1Char(':')).left(6);
    for (int i = 5; i >= 0; --i) {
        QLabel* l = h[static_cast<size_t>(i)];
        const QString d = cifras.mid(i, 1);
        if (l->property("Tag").toString() == d) continue;
        // The numbers folder, in lower case: file names here are case-sensitive.
        const QPixmap p = imagen(QStringLiteral("numeros/nro-") + d + QStringLiteral("a.bmp"));
        l->setPixmap(p);
        if (p.isNull()) l->setText(d);  // no picture: the digit itself
        l->setProperty("Tag", d);
        ++cargas_;
    }
    const int segundos = t.time().msecsSinceStartOfDay() / 1000;
    ampm->setText(segundos > 12 * 3600 ? QStringLiteral(" pm ") : QStringLiteral(" am "));
    if (primera_ || segundos % 900 == 0) lafecha->setText(core::f_fecha(t.date()));
    primera_ = false;
}

void solohora::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    coloca();
}

int solohora::alto_fecha(int ancho) const {
    // Word-wrapped, the date line may need two lines: its height is the text's.
    return std::max(lafecha->fontMetrics().height(), lafecha->heightForWidth(ancho));
}

QSize solohora::sizeHint() const { return {240, 6 + 40 + 2 + alto_fecha(232) + 6}; }

QSize solohora::minimumSizeHint() const { return {150, 6 + 20 + 2 + alto_fecha(142) + 6}; }

void solohora::coloca() {
    // The date line takes what its text needs; the digits take the rest.
    const int fecha = alto_fecha(width() - 8);
    // At 90 high with a 16-pixel date line, the digits get 90 - 6 - 2 - 16 - 6 = 60.
    coloca_reloj(std::max(12, height() - 6 - 2 - fecha - 6), fecha);
}

void solohora::coloca_reloj(int alto, int alto_fecha) {
    // The 60 covers the left margin (6), two colons (16), the gap and am/pm label (2 + 34) and 2
    // at the right. At 240 wide a digit gets 30: the last one ends at 202 and the am/pm label runs
    // from 204 to 238.
    const int ancho = std::max(10, (width() - 60) / 6);
    int x = 6;
    for (int i = 0; i < 6; ++i) {
        h[static_cast<size_t>(i)]->setGeometry(x, 6, ancho, alto);
        x += ancho;
        if (i == 1 || i == 3) {
            (i == 1 ? dospuntos1 : dospuntos2)->setGeometry(x, 6, 8, alto);
            x += 8;
        }
    }
    ampm->setGeometry(x + 2, 6, 34, alto);
    lafecha->setGeometry(4, 8 + alto, width() - 8, alto_fecha);
}

fechahora::fechahora(QWidget* padre) : solohora(padre) {
    setObjectName(QStringLiteral("fechahora"));
    setProperty("etiqueta", QStringLiteral("arriba-derecha"));
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setLineWidth(3);
    Label1 = new QLabel(QStringLiteral("Ctrl+F3=Calculadora, (ESC)=Salir"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Image3 = new cuadro_icono(this, QStringLiteral("Image3"), QStringLiteral("soporte"));
    resize(260, 130);
}

void fechahora::coloca() {
    // Digits and date line share the height equally after 40 pixels for margins, rule and bottom
    // row: at 130 high, 45 each, with the rule at 100 and the row at 104.
    const int alto = std::max(20, (height() - 40) / 2);
    coloca_reloj(alto, alto);
    Line1->setGeometry(4, 10 + 2 * alto, width() - 8, 3);
    Label1->setGeometry(4, 14 + 2 * alto, width() - 40, 22);
    Image3->setGeometry(width() - 32, 14 + 2 * alto, 24, 22);
}

}  // namespace formkit
