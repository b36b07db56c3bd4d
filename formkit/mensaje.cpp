/*
 * Turns a message string into a window, shows it and waits for it to close. lee_mensaje splits the
 * tag pieces into a datos_mensaje, es_amplio picks the layout, and the shared base ventana_mensaje
 * builds the widgets from that struct. Gaining the focus starts the slide: desliza measures
 * through coloca_texto and reposo, then animates the pos of texto_ inside area_. One timer drives
 * what follows, either salida_reloj_ closing the window or repite_ replaying the slide.
 */
#include "formkit/mensaje.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "core/varios/etiquetas.h"
#include "formkit/kit.h"

namespace formkit {

namespace {
const QString clave_mensaje = QStringLiteral("<MENSAJE ");
const QString clave_titulo = QStringLiteral("<TITULO ");
const QString clave_audio = QStringLiteral("<AUDIO ");
const QString clave_letra = QStringLiteral("<TAMA_LETRA ");
constexpr int techo_letra = 72;  // a size beyond this would not fit any window

// Yields 0 for anything that is not a positive whole number, which the window reads as its default
// size: "12" gives 12, "200" is cut to 72, "-3" and "12pt" give 0.
int tamano_de(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok || n <= 0) return 0;
    return std::min(n, techo_letra);
}
}  // namespace

datos_mensaje lee_mensaje(const QString& m) {
    datos_mensaje d;
    d.conaudio = m.contains(clave_audio);
    d.conboton = m.contains(clave_titulo);
    if (d.conboton) d.titulo = core::f_saca(clave_titulo, m);
    if (d.conaudio) d.audio = core::f_saca(clave_audio, m);
    d.tama_letra = tamano_de(core::f_saca(clave_letra, m));
    // A string without the tag is itself the text, so callers can pass plain words.
    d.texto = m.contains(QStringLiteral("<MENSAJE")) ? core::f_saca(clave_mensaje, m) : m;
    d.izquierda = m.contains(QStringLiteral("<IZQUIERDA>"));
    return d;
}

bool es_amplio(const QString& m) { return m.contains(clave_mensaje) && core::f_saca(clave_mensaje, m).size() > 150; }

ventana_mensaje::ventana_mensaje(const QString& nombre, const datos_mensaje& d, double segundos, bool amplio,
                                 QWidget* padre)
    : ventana(nombre, d.titulo, QStringLiteral("sin-ayuda"), clase_barra::normal, padre), datos_(d), amplio_(amplio) {
    vigila_salida = false;
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Set before anything can close the window; nothing in this class lowers it later.
    pon_resultado(1);
    if (!d.conboton) barra()->pon_color(color(constantes().cc_azul), color(constantes().cc_blanco));

    // area_ gets no layout: one would put texto_ back at each pass and fight the animation, so
    // coloca_texto and desliza place it by hand.
    area_ = new QWidget(cuerpo());
    area_->setObjectName(QStringLiteral("area"));
    if (amplio) {
        auto* caja = new QPlainTextEdit(area_);
        caja->setReadOnly(true);
        caja->setPlainText(d.texto);
        caja->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        caja->setFrameShape(QFrame::NoFrame);
        if (d.izquierda) caja->document()->setDefaultTextOption(QTextOption(Qt::AlignLeft));
        else caja->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
        texto_ = caja;
    } else {
        auto* etiqueta = new QLabel(d.texto, area_);
        etiqueta->setWordWrap(true);
        etiqueta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        etiqueta->setTextFormat(Qt::PlainText);
        texto_ = etiqueta;
    }
    texto_->setObjectName(QStringLiteral("texto"));
    QFont f = texto_->font();
    f.setPointSize(d.tama_letra > 0 ? d.tama_letra : 12);
    texto_->setFont(f);

    continuar_ = new boton_continuar(cuerpo());
    continuar_->setVisible(d.conboton);
    audio_ = new boton_audio(cuerpo());
    audio_->pon_archivo(d.audio);
    audio_->setVisible(d.conaudio);

    auto* pie = new QHBoxLayout;
    pie->setContentsMargins(10, 0, 10, 10);
    pie->addWidget(audio_);
    pie->addStretch(1);
    pie->addWidget(continuar_);
    audio_->setFixedSize(48, 48);
    continuar_->setFixedSize(48, 48);
    auto* capa = new QVBoxLayout(cuerpo());
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(area_, 1);
    capa->addLayout(pie);

    entrada_ = new QPropertyAnimation(texto_, "pos", this);
    entrada_->setObjectName(QStringLiteral("entrada"));

    salida_reloj_ = new QTimer(this);
    salida_reloj_->setObjectName(QStringLiteral("salida"));
    salida_reloj_->setSingleShot(true);
    connect(salida_reloj_, &QTimer::timeout, this, [this] { cierra(); });
    repite_ = new QTimer(this);
    repite_->setObjectName(QStringLiteral("repite"));
    connect(repite_, &QTimer::timeout, this, [this] { desliza(20, true); });
    // A timed window closes once and does not replay: 2.5 s passes 2500 to ms(). Zero or less
    // leaves it open and replays the slide instead.
    if (segundos > 0) {
        salida_reloj_->start(ms(segundos * 1000));
    } else {
        repite_->start(ms(amplio ? 30000 : 20000));
    }
    resize(amplio ? 640 : 480, amplio ? 420 : 260);
}

void ventana_mensaje::resizeEvent(QResizeEvent* e) {
    ventana::resizeEvent(e);
    coloca_texto();
}

void ventana_mensaje::coloca_texto() {
    const int ancho = std::max(10, area_->width() - 20);
    if (amplio_) {
        texto_->resize(ancho, std::max(10, area_->height() - 30));
    } else {
        // Valid because the constructor stores a QLabel in texto_ exactly when amplio_ is false.
        auto* etiqueta = static_cast<QLabel*>(texto_);
        texto_->resize(ancho, etiqueta->heightForWidth(ancho) > 0 ? etiqueta->heightForWidth(ancho)
                                                                  : etiqueta->sizeHint().height());
    }
    // While a slide runs the animation owns the position; moving the text here would make it jump.
    if (entrada_->state() != QAbstractAnimation::Running) texto_->move(10, texto_->y());
}

int ventana_mensaje::reposo() const { return amplio_ ? 25 : (area_->height() - texto_->height()) / 2; }

void ventana_mensaje::desliza(int intervalo, bool desde_abajo) {
    // Stopped first, or coloca_texto would refuse to move the text; the layout is then activated
    // so that the heights read below are current.
    entrada_->stop();
    layout()->activate();
    coloca_texto();
    // A replay starts at the window's height, below the visible area.
    const int desde = amplio_ || desde_abajo ? height() : std::max(area_->height(), reposo() + 1);
    const int meta = reposo();
    // The text climbs by fixed steps, one per tick: a sixth of the resting
    // distance (at least 2 px) for mensaje02, 25/6 px for the wide window,
    // which stops at the first step at or above its place.
    const double paso = amplio_ ? 25.0 / 6.0 : std::max(2.0, meta / 6.0);
    // With height() at 420 the wide text has 395 px to climb: 94.8 steps round up to 95 and end at
    // 24, just above 25. In mensaje02 an area of 196 and a label of 40 rest at 78, so a step is 13
    // px and the 118 px from the area's foot take 10 steps.
    const int pasos = std::max(0, static_cast<int>(std::ceil((desde - meta) / paso)));
    const int hasta = amplio_ ? static_cast<int>(std::floor(desde - pasos * paso)) : meta;
    if (!config().animar || pasos == 0) {
        texto_->move(10, hasta);
        return;
    }
    texto_->move(10, desde);
    entrada_->setStartValue(QPoint(10, desde));
    entrada_->setEndValue(QPoint(10, hasta));
    // The tick length sets the speed: 95 steps last 950 ms at 10 on focus and 1900 ms at 20 on a
    // replay, before ms().
    entrada_->setDuration(ms(pasos * intervalo));
    entrada_->start();
}

void ventana_mensaje::al_ganar_foco() {
    ventana::al_ganar_foco();
    desliza(10, false);
}

mensaje02::mensaje02(const QString& m, double segundos, QWidget* padre)
    : mensaje02(lee_mensaje(m), segundos, padre) {}

mensaje02::mensaje02(const datos_mensaje& d, double segundos, QWidget* padre)
    : ventana_mensaje(QStringLiteral("mensaje02"), d, segundos, false, padre) {}

mensaje_amplio::mensaje_amplio(const QString& m, double segundos, QWidget* padre)
    : ventana_mensaje(QStringLiteral("mensaje_amplio"), lee_mensaje(m), segundos, true, padre) {}

bool abre_mensaje(const QString& m, double segundos, QWidget* padre) {
    if (es_amplio(m)) {
        mensaje_amplio v(m, segundos, padre);
        v.exec();
    } else {
        mensaje02 v(m, segundos, padre);
        v.exec();
    }
    return true;
}

}  // namespace formkit
