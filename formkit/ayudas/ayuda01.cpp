#include "formkit/ayudas/ayuda01.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/rutinas/errores.h"
#include "formkit/ayudas/contacto.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"

namespace formkit {

ayuda01::ayuda01(core::entorno& e, servicios_ventanas& srv, const QString& formato, QWidget* padre)
    : ventana(QStringLiteral("ayuda01"), QStringLiteral("Instrucciones del Sistema"), QStringLiteral("sin-ayuda"),
              clase_barra::normal, padre),
      e_(e), srv_(srv), tabla_(e) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* capa = new QVBoxLayout(cuerpo());
    texto = new QPlainTextEdit(cuerpo());
    texto->setObjectName(QStringLiteral("texto"));
    texto->setPlainText(tabla_.lee(formato));
    const bool edita = QFileInfo::exists(e_.datos.carpeta_programa() + QStringLiteral("eayuda.txt"));
    texto->setReadOnly(!edita);
    if (edita) {
        QPalette p = texto->palette();
        p.setColor(QPalette::Highlight, color_seleccion());
        texto->setPalette(p);
    }
    capa->addWidget(texto, 1);

    auto* pie = new QHBoxLayout;
    capa->addLayout(pie);
    soporte = new QToolButton(cuerpo());
    soporte->setObjectName(QStringLiteral("soporte"));
    soporte->setIcon(icono(QStringLiteral("soporte")));
    soporte->setToolTip(QStringLiteral("Centro de Soporte"));
    pie->addWidget(soporte);
    pie->addStretch(1);
    aceptar = new QPushButton(icono(QStringLiteral("aceptar")), QStringLiteral("Aceptar"), cuerpo());
    aceptar->setObjectName(QStringLiteral("aceptar"));
    aceptar->setAutoDefault(false);
    pie->addWidget(aceptar);

    connect(aceptar, &QPushButton::clicked, this,
            [this] { core::guarda(e_, QStringLiteral("aceptar.click"), [this] { al_aceptar(); }); });
    connect(soporte, &QToolButton::clicked, this, [this] {
        core::guarda(e_, QStringLiteral("soporte.click"), [this] { hija([this] { abre_contacto(e_.inst, this); }); });
    });
    pon_resultado(0);
    resize(520, 400);
}

void ayuda01::al_aceptar() {
    // A lock the user gave up writes nothing and closes; a write that
    // failed keeps the window and what was typed.
    if (tabla_.graba(texto->toPlainText()) == ayuda_tabla::escritura::fallida) {
        hija([this] { srv_.aviso(e_.g.c_aviso1, QStringLiteral("No se pudo guardar el texto de ayuda..."), core::icono::exclamacion); });
        return;
    }
    pon_resultado(1);
    cierra();
}

bool abre_ayuda01(core::entorno& e, servicios_ventanas& srv, const QString& formato, QWidget* padre) {
    if (!hay_ayuda(e.g)) return false;
    ayuda01 v(e, srv, formato, padre);
    return v.exec() == 1;
}

}  // namespace formkit
