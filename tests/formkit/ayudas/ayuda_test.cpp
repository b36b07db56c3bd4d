// The help and support windows: help texts kept in the installation's data
// folder, the support card, the manual page over a loopback server, and
// the browser's rule for outside addresses.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "core/datos/plantilla.h"
#include "formkit/ayudas/ayuda01.h"
#include "formkit/ayudas/contacto.h"
#include "formkit/ayudas/manual5.h"
#include "tests/formkit/ayudas/apoyo_ayudas.h"

namespace {

using prueba::muestra;
using prueba::programa;

// Builds `ayuda` in datos/ from the shipped template, as an installation
// that offers help does, with the given rows.
void instala_ayuda(programa& p, std::initializer_list<std::pair<const char*, const char*>> filas) {
    auto pl = core::leer_plantilla(p.ins.carpeta() + QStringLiteral("origen/ayuda.sql"), QStringLiteral("ayuda"));
    ASSERT_TRUE(pl.ok());
    core::conexion db;
    ASSERT_TRUE(db.abre(p.ins.carpeta() + QStringLiteral("datos/tablas.db")).ok());
    ASSERT_TRUE(pl.valor().construir(db, QStringLiteral("main"), QStringLiteral("ayuda")).ok());
    for (const auto& [formato, texto] : filas) {
        auto st = db.prepara(QStringLiteral("INSERT INTO ayuda (formato, ayuda) VALUES (?1, ?2)"));
        ASSERT_TRUE(st.ok());
        st.valor().liga(1, formato).liga(2, texto);
        ASSERT_TRUE(st.valor().ejecuta().ok());
    }
}

// The rows of datos/tablas.db's `ayuda`, "formato=ayuda".
QStringList filas_ayuda(programa& p) {
    core::conexion db;
    EXPECT_TRUE(db.abre(p.ins.carpeta() + QStringLiteral("datos/tablas.db")).ok());
    auto st = db.prepara(QStringLiteral("SELECT formato, ayuda FROM ayuda ORDER BY recno"));
    QStringList l;
    if (st)
        while (st.valor().paso()) l << st.valor().texto(0) + QLatin1Char('=') + st.valor().texto(1);
    return l;
}

const char* const texto_compro = "Registre aquí los asientos del período.";

TEST(ayuda01, muestra_el_texto_guardado_y_aceptar_lo_devuelve_igual) {
    programa p;
    instala_ayuda(p, {{"contab_cuentas", "Otra ventana"}, {"contab_compro", texto_compro}});
    ASSERT_TRUE(formkit::hay_ayuda(p.e->g));
    formkit::ayuda01 v(*p.e, p.srv, QStringLiteral("contab_compro"));
    muestra(v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Instrucciones del Sistema"));
    EXPECT_EQ(v.texto->toPlainText(), QString::fromUtf8(texto_compro));
    EXPECT_FALSE(v.editable());  // no eayuda.txt
    QTest::keyClicks(v.texto, QStringLiteral("XYZ"));
    QTest::mouseClick(v.aceptar, Qt::LeftButton);
    EXPECT_EQ(v.result(), 1);
    EXPECT_EQ(filas_ayuda(p), (QStringList{QStringLiteral("contab_cuentas=Otra ventana"),
                                           QStringLiteral("contab_compro=") + QString::fromUtf8(texto_compro)}));
    // Kept beside the companies, not in one of them.
    EXPECT_FALSE(p.e->datos.existe_tabla(QStringLiteral("emp"), QStringLiteral("ayuda")));
}

TEST(ayuda01, una_clave_sin_fila_recibe_una_sola_fila) {
    programa p;
    instala_ayuda(p, {});
    for (int vez = 0; vez < 2; ++vez) {
        formkit::ayuda01 v(*p.e, p.srv, QStringLiteral("  rep_mayor  "));
        muestra(v);
        EXPECT_TRUE(v.texto->toPlainText().isEmpty());
        QTest::keyClick(v.texto, Qt::Key_Escape);
        EXPECT_EQ(v.result(), 0);
    }
    EXPECT_EQ(filas_ayuda(p), QStringList{QStringLiteral("rep_mayor=")});
}

TEST(ayuda01, con_eayuda_se_edita_aceptar_graba_y_esc_no) {
    programa p;
    instala_ayuda(p, {{"contab_compro", "Viejo"}});
    p.ins.escribir(QStringLiteral("eayuda.txt"), "");
    struct caso {
        const char* nombre;
        bool acepta;
        const char* queda;
    };
    const caso casos[] = {{"Esc no escribe", false, "Viejo"}, {"Aceptar escribe", true, "Viejo nuevo"}};
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        formkit::ayuda01 v(*p.e, p.srv, QStringLiteral("contab_compro"));
        muestra(v);
        ASSERT_TRUE(v.editable());
        EXPECT_EQ(v.texto->palette().color(QPalette::Highlight), formkit::ayuda01::color_seleccion());
        v.texto->moveCursor(QTextCursor::End);
        QTest::keyClicks(v.texto, QStringLiteral(" nuevo"));
        if (c.acepta) QTest::mouseClick(v.aceptar, Qt::LeftButton);
        else QTest::keyClick(v.texto, Qt::Key_Escape);
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(v.result(), c.acepta ? 1 : 0);
        EXPECT_EQ(filas_ayuda(p), QStringList{QStringLiteral("contab_compro=") + QString::fromLatin1(c.queda)});
    }
    // The schema was let go with the windows.
    EXPECT_FALSE(p.e->datos.existe_tabla(formkit::ayuda_tabla::esquema, QStringLiteral("ayuda")));
}

TEST(ayuda01, sin_la_tabla_no_abre_ni_crea_nada) {
    programa p;
    EXPECT_FALSE(formkit::hay_ayuda(p.e->g));
    EXPECT_FALSE(formkit::abre_ayuda01(*p.e, p.srv, QStringLiteral("contab_compro")));
    EXPECT_EQ(prueba::abiertas(QStringLiteral("ayuda01")), 0);
    EXPECT_FALSE(QFileInfo::exists(p.ins.carpeta() + QStringLiteral("datos/tablas.db")));
}

TEST(ayuda01, el_boton_de_soporte_abre_la_tarjeta_y_la_ventana_sigue) {
    programa p;
    instala_ayuda(p, {});
    formkit::ayuda01 v(*p.e, p.srv, QStringLiteral("contab_compro"));
    muestra(v);
    bool vista = false;
    prueba::en_la_ventana(QStringLiteral("contacto"), [&](QWidget* w) {
        vista = true;
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QTest::mouseClick(v.soporte, Qt::LeftButton);
    EXPECT_TRUE(vista);
    EXPECT_TRUE(v.isVisible());
}

TEST(contacto, muestra_los_datos_de_soporte_de_la_instalacion) {
    core::instalacion inst;
    inst.soporte_telefono = QStringLiteral("0212-555-0101, 0414-555-0202");
    inst.soporte_mensajeria = QStringLiteral("@soporte");
    inst.web = QStringLiteral("https://tarvo.example");
    formkit::contacto c(inst);
    muestra(c);
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Centro de Soporte"));
    QStringList vistas;
    for (QLabel* l : c.renglones) vistas << l->text();
    EXPECT_EQ(vistas, (QStringList{
                          QStringLiteral("Teléfonos:0212-555-0101 // 0414-555-0202"),
                          QStringLiteral("Horario de atención: "),
                          QStringLiteral("Telegram: @soporte"),
                          QStringLiteral("Recuerde visitar: https://tarvo.example"),
                          QStringLiteral("Verifique las actualizaciones de sus sistemas"),
                          QStringLiteral("e-mail: "),
                          QStringLiteral(" // R.I.F.: "),
                      }));
    QTest::keyClick(&c, Qt::Key_Escape);
    EXPECT_FALSE(c.isVisible());
}

TEST(manual5, titulo_y_pagina) {
    struct caso {
        const char* nombre;
        const char* comentario;
        const char* titulo;
        const char* pagina;
    };
    const caso casos[] = {
        {"CONTAB_COMPRO", "", "Manual del Sistema", "https://m.example/manual#contab_compro"},
        {"CONTAB_COMPRO", "Asientos", "Manual del Sistema - Asientos", "https://m.example/manual#contab_compro"},
        {"", "", "Manual del Sistema", "https://m.example/manual"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SCOPED_TRACE(c.comentario);
        EXPECT_EQ(formkit::titulo_manual(QString::fromUtf8(c.comentario)), QString::fromUtf8(c.titulo));
        EXPECT_EQ(formkit::pagina_manual(QStringLiteral("https://m.example/manual"), QString::fromUtf8(c.nombre)),
                  QString::fromUtf8(c.pagina));
    }
}

// A loopback HTTP server that answers every request with one page.
class pagina_prueba : public QTcpServer {
public:
    explicit pagina_prueba(QByteArray html) : html_(std::move(html)) {
        EXPECT_TRUE(listen(QHostAddress::LocalHost));
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    pedido += s->readAll();
                    if (!pedido.contains("\r\n\r\n")) return;
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                             "Content-Length: " + QByteArray::number(html_.size()) + "\r\n\r\n" + html_);
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString direccion() const { return QStringLiteral("http://127.0.0.1:%1/manual").arg(serverPort()); }
    QByteArray pedido;

private:
    QByteArray html_;
};

TEST(manual5, con_conexion_muestra_la_pagina_de_la_ventana) {
    programa p;
    pagina_prueba servidor("<html><body><h1>Manual</h1><a name=\"contab_compro\"></a><p>Asientos contables</p></body></html>");
    p.e->inst.manual = servidor.direccion();
    formkit::manual5 v(*p.e, p.srv, QStringLiteral("CONTAB_COMPRO"), QStringLiteral("Asientos"));
    EXPECT_EQ(v.pagina, servidor.direccion() + QStringLiteral("#contab_compro"));
    muestra(v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Manual del Sistema - Asientos"));
    EXPECT_EQ(v.barra()->Label1->text(), QStringLiteral("Manual del Sistema - Asientos"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.web->toPlainText().contains(QStringLiteral("Asientos contables")); }));
    EXPECT_TRUE(servidor.pedido.startsWith("GET /manual HTTP/1.1"));
    EXPECT_TRUE(p.srv.textos.isEmpty());
    EXPECT_TRUE(v.isVisible());
}

TEST(manual5, sin_conexion_avisa_una_vez_y_se_cierra) {
    programa p;
    // A bound socket that never listens holds its port for the whole test, so
    // no test running beside this one can take it; connecting to it is refused.
    QTcpSocket reservado;
    ASSERT_TRUE(reservado.bind(QHostAddress::LocalHost, 0));
    const quint16 cerrado = reservado.localPort();
    p.e->inst.manual = QStringLiteral("http://127.0.0.1:%1/manual").arg(cerrado);
    formkit::manual5 v(*p.e, p.srv, QStringLiteral("CONTAB_COMPRO"));
    // Not muestra(): a refused probe may close the window before it is
    // reported exposed.
    v.show();
    // The probe runs on a worker thread; a loaded machine may take a while.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !v.isVisible(); }, 30000));
    EXPECT_EQ(p.srv.textos, QStringList{QStringLiteral("<MENSAJE Por favor verifique su conexión a Internet y reintente "
                                                       "nuevamente...><TITULO Error de Conexión>")});
}

TEST(navegador, solo_http_y_https_se_abren_fuera) {
    struct caso {
        const char* direccion;
        bool abre;
    };
    const caso casos[] = {
        {"https://tarvo.example/manual", true}, {"http://tarvo.example/a#b", true},
        {"file:///etc/passwd", false},          {"javascript:alert(1)", false},
        {"ftp://tarvo.example/x", false},       {"mailto:soporte@tarvo.example", false},
        {"#contab_compro", false},              {"", false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.direccion);
        EXPECT_EQ(formkit::navegador::externa_permitida(QUrl(QString::fromLatin1(c.direccion))), c.abre);
    }
}

TEST(navegador, no_lee_archivos_fuera_de_su_carpeta) {
    programa p;
    p.ins.escribir(QStringLiteral("manual/ayuda.html"), "<p>Local</p>");
    p.ins.escribir(QStringLiteral("secreto.txt"), "no");
    formkit::navegador n;
    n.pon_carpeta_local(p.ins.carpeta() + QStringLiteral("manual"));
    EXPECT_TRUE(n.loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(p.ins.carpeta() + QStringLiteral("manual/ayuda.html"))).isValid());
    EXPECT_FALSE(n.loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(p.ins.carpeta() + QStringLiteral("secreto.txt"))).isValid());
    EXPECT_FALSE(n.loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(p.ins.carpeta() + QStringLiteral("manual/../secreto.txt"))).isValid());
    EXPECT_FALSE(n.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://127.0.0.1:1/x.png"))).isValid());
}

}  // namespace
