#include "formkit/ayudas/calculadora.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/rutinas/errores.h"
#include "formkit/ayudas/his_calculo.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"

namespace formkit {

namespace {

struct tecla {
    const char* nombre;
    const char* leyenda;
    int fila, columna;
    const char* consejo;
};

// The pad as it sits on screen.
constexpr tecla teclas[] = {
    {"mmas", "M+", 0, 0, "Suma el resultado a la memoria"},
    {"mmenos", "M-", 0, 1, "Resta el resultado de la memoria"},
    {"mresulta", "MR", 0, 2, "Muestra la memoria"},
    {"mborrar", "MC", 0, 3, "Borra la memoria"},
    {"cancelar", "C", 1, 0, "Borra el cálculo"},
    {"borrar", "B", 1, 1, "Borra el último carácter"},
    {"entre", "/", 1, 2, nullptr},
    {"por", "*", 1, 3, nullptr},
    {"siete", "7", 2, 0, nullptr},
    {"ocho", "8", 2, 1, nullptr},
    {"nueve", "9", 2, 2, nullptr},
    {"menos", "-", 2, 3, nullptr},
    {"cuatro", "4", 3, 0, nullptr},
    {"cinco", "5", 3, 1, nullptr},
    {"seis", "6", 3, 2, nullptr},
    {"mas", "+", 3, 3, nullptr},
    {"uno", "1", 4, 0, nullptr},
    {"dos", "2", 4, 1, nullptr},
    {"tres", "3", 4, 2, nullptr},
    {"cero", "0", 5, 0, nullptr},
    {"doble0", "00", 5, 1, nullptr},
    {"coma", ".", 5, 2, nullptr},
};

constexpr int ancho_tecla = 56;
constexpr int alto_tecla = 30;

QLineEdit* pantalla(QWidget* padre, const QString& nombre) {
    auto* l = new QLineEdit(padre);
    l->setObjectName(nombre);
    l->setReadOnly(true);
    l->setAlignment(Qt::AlignRight);
    l->setFocusPolicy(Qt::NoFocus);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-999,999,999,999.99")) + 16);
    return l;
}

}  // namespace

calculadora::calculadora(core::entorno& e, servicios_ventanas& srv, QWidget* padre)
    : ventana(QStringLiteral("calculadora"), QStringLiteral("CALCULADORA"), QStringLiteral("sin-ayuda"),
              clase_barra::normal, padre),
      e_(e), srv_(srv), modelo_(e) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    auto* capa = new QVBoxLayout(cuerpo());
    calculando = pantalla(cuerpo(), QStringLiteral("calculando"));
    resultado = pantalla(cuerpo(), QStringLiteral("resultado"));
    retorno = new QLineEdit(cuerpo());
    retorno->setObjectName(QStringLiteral("retorno"));
    retorno->hide();
    capa->addWidget(calculando);
    capa->addWidget(resultado);

    auto* rejilla = new QGridLayout;
    capa->addLayout(rejilla);
    for (const tecla& t : teclas) {
        auto* b = new QPushButton(QString::fromUtf8(t.leyenda), cuerpo());
        const QString nombre = QString::fromLatin1(t.nombre);
        b->setObjectName(nombre);
        b->setAutoDefault(false);
        // Narrower than the style's text buttons, so four columns fit.
        b->setMinimumSize(ancho_tecla, alto_tecla);
        if (t.consejo) b->setToolTip(QString::fromUtf8(t.consejo));
        rejilla->addWidget(b, t.fila, t.columna);
        botones_[nombre] = b;
        connect(b, &QPushButton::clicked, this, [this, nombre] { pulsa(nombre); });
    }
    igual = new QPushButton(QStringLiteral("="), cuerpo());
    igual->setObjectName(QStringLiteral("igual"));
    igual->setDefault(true);
    igual->setMinimumSize(ancho_tecla, alto_tecla);
    rejilla->addWidget(igual, 4, 3, 2, 1);
    botones_[igual->objectName()] = igual;
    connect(igual, &QPushButton::clicked, this, [this] { pulsa(QStringLiteral("igual")); });
    mresulta = botones_.at(QStringLiteral("mresulta"));

    copiar = new QPushButton(QStringLiteral("Copiar &Total"), cuerpo());
    copiar->setObjectName(QStringLiteral("copiar"));
    copiar->setAutoDefault(false);
    copiar->setToolTip(QStringLiteral("Copia el total y cierra la calculadora"));
    rejilla->addWidget(copiar, 6, 0, 1, 3);
    connect(copiar, &QPushButton::clicked, this, [this] { core::guarda(e_, QStringLiteral("copiar.click"), [this] { al_copiar(); }); });

    historial = new QToolButton(cuerpo());
    historial->setObjectName(QStringLiteral("historial"));
    pon_icono(historial, QStringLiteral("historial"));
    historial->setToolTip(QStringLiteral("Ver Historial de Calculos"));
    rejilla->addWidget(historial, 6, 3);
    connect(historial, &QToolButton::clicked, this,
            [this] { core::guarda(e_, QStringLiteral("historial.click"), [this] { al_historial(); }); });

    elfoco = QStringLiteral("igual");
    muestra();
    // Never smaller than what it holds: every key and the widest amount show.
    resize(QSize(300, 360).expandedTo(cuerpo()->minimumSizeHint() + QSize(0, barra()->sizeHint().height())));
}

QPushButton* calculadora::boton(const QString& nombre) const {
    auto it = botones_.find(nombre);
    return it == botones_.end() ? nullptr : it->second;
}

void calculadora::pulsa(const QString& nombre) {
    core::guarda(e_, nombre + QStringLiteral(".click"), [&] {
        modelo_.pulsa(nombre);
        muestra();
    });
}

void calculadora::muestra() {
    calculando->setText(modelo_.calculando());
    resultado->setText(modelo_.resultado());
    pinta(mresulta, modelo_.memoria_ocupada() ? color_memoria_ocupada() : color_memoria_vacia(), Qt::black);
    igual->setFocus(Qt::OtherFocusReason);
}

void calculadora::al_copiar() {
    // As shown: separators and leading blanks go to the clipboard too.
    QGuiApplication::clipboard()->setText(modelo_.resultado());
    cierra();
}

void calculadora::al_historial() {
    QString elegido;
    hija([&] {
        his_calculo h(e_, modelo_, srv_, this);
        h.exec();
        elegido = h.retorno();
    });
    retorno->setText(elegido);
    modelo_.retorno(elegido);
    muestra();
}

void calculadora::keyPressEvent(QKeyEvent* ev) {
    const bool simple = (ev->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    if (simple && ev->key() == Qt::Key_Backspace) {
        botones_.at(QStringLiteral("borrar"))->click();
        return;
    }
    if (simple && ev->text().size() == 1) {
        const QString nombre = calculadora_modelo::boton_de_tecla(ev->text().at(0));
        if (nombre == QLatin1String("copiar")) {
            copiar->click();
            return;
        }
        if (QPushButton* b = boton(nombre)) {
            b->click();
            return;
        }
    }
    ventana::keyPressEvent(ev);
}

void calculadora::done(int r) {
    // The history table is closed and the table selected before comes back.
    modelo_.cerrar();
    ventana::done(r);
}

}  // namespace formkit
