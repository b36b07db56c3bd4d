// Mail and downloads: a refused send reports failure, TLS is required
// before the login, only https is fetched, and what comes down is compared.
// Every server here listens on 127.0.0.1.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "core/soporte/actualizacion.h"
#include "core/soporte/correo.h"
#include "core/soporte/red.h"
#include "tests/apoyo/instalacion_prueba.h"
#include "tests/core/soporte/servidor_prueba.h"

namespace {

const QString clave = QStringLiteral("Clave-De-Prueba-8731");

// Stands in for the network: one answer, and what it was asked.
class red_fija : public core::red {
public:
    core::hecho enviar(const core::correo& c, const QString& k) override {
        enviado = c;
        clave_recibida = k;
        ++llamadas;
        if (falla) return *falla;
        return {};
    }
    core::resultado<QByteArray> descargar(const QString& d, qint64) override {
        direccion = d;
        ++llamadas;
        if (falla) return *falla;
        return contenido;
    }
    std::optional<core::fallo> falla;
    QByteArray contenido;
    core::correo enviado;
    QString clave_recibida;
    QString direccion;
    int llamadas = 0;
};

// Everything the program logs while it lives, to prove what it never logs.
class registro_capturado {
public:
    registro_capturado() { previo_ = qInstallMessageHandler(&registro_capturado::guarda); }
    ~registro_capturado() { qInstallMessageHandler(previo_); }
    static QString& texto() {
        static QString t;
        return t;
    }

private:
    static void guarda(QtMsgType, const QMessageLogContext&, const QString& m) { texto() += m + QLatin1Char('\n'); }
    QtMessageHandler previo_ = nullptr;
};

std::unique_ptr<core::entorno> con_correo(prueba::instalacion_prueba& ins, core::servicios_guion& srv,
                                          const QString& servidor) {
    auto e = ins.arrancar(srv);
    e->inst.correo_servidor = servidor;
    e->inst.correo_clave = clave;
    e->g.c_correo_usu = QStringLiteral("soporte@tarvo.example");
    e->g.c_correo_from = QStringLiteral("Empresa <empresa@tarvo.example>");
    e->g.c_correo_to = QStringLiteral("Soporte <soporte@tarvo.example>");
    return e;
}

TEST(correo, servidor_local_que_rechaza_informa_la_falla) {
    struct caso {
        const char* nombre;
        std::vector<std::string> guion;
    };
    const caso casos[] = {
        {"rechaza al saludar", {"554 5.3.2 Servicio no disponible\r\n"}},
        {"sin STARTTLS", {"220 prueba ESMTP\r\n", "250-prueba\r\n250 AUTH PLAIN LOGIN\r\n", "221 adios\r\n"}},
        {"STARTTLS sin TLS", {"220 prueba ESMTP\r\n", "250-prueba\r\n250 STARTTLS\r\n", "220 Adelante\r\n"}},
        {"cierra sin hablar", {}},
    };
    registro_capturado registro;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::servidor_prueba s(c.guion);
        ASSERT_NE(s.puerto(), 0);
        prueba::instalacion_prueba ins;
        core::servicios_guion srv;
        auto e = con_correo(ins, srv, QStringLiteral("smtp://127.0.0.1:%1").arg(s.puerto()));
        core::red_curl r;
        r.espera_total = 20;
        EXPECT_FALSE(core::envia_correo(*e, r, QStringLiteral("Prueba"), QStringLiteral("Hola")));
        const std::string visto = s.recibido();
        EXPECT_EQ(s.conexiones(), 1);
        ASSERT_EQ(srv.vistos().size(), 1u);
        EXPECT_EQ(srv.vistos()[0].titulo, QStringLiteral("Error"));
        EXPECT_TRUE(srv.vistos()[0].texto.startsWith(QStringLiteral("No se pudo enviar el mensaje\nError: ")));
        EXPECT_TRUE(srv.vistos()[0].texto.contains(QStringLiteral("\nMensaje: ")));
        // Nothing went out in the clear: no login, no message, no password.
        EXPECT_EQ(visto.find("AUTH"), std::string::npos);
        EXPECT_EQ(visto.find("MAIL FROM"), std::string::npos);
        EXPECT_EQ(visto.find(clave.toStdString()), std::string::npos);
        EXPECT_FALSE(srv.vio(clave));
    }
    EXPECT_TRUE(registro_capturado::texto().contains(QStringLiteral("127.0.0.1")));
    EXPECT_FALSE(registro_capturado::texto().contains(clave));
}

TEST(correo, direcciones_que_no_se_usan) {
    prueba::servidor_prueba s({"220 prueba ESMTP\r\n"});
    for (const QString& servidor :
         {QString(), QStringLiteral("http://127.0.0.1:%1").arg(s.puerto()),
          QStringLiteral("smtp://usuario:secreto@127.0.0.1:%1").arg(s.puerto())}) {
        SCOPED_TRACE(servidor.toStdString());
        prueba::instalacion_prueba ins;
        core::servicios_guion srv;
        auto e = con_correo(ins, srv, servidor);
        core::red_curl r;
        EXPECT_FALSE(core::envia_correo(*e, r));
        EXPECT_TRUE(srv.vio(QStringLiteral("No se pudo enviar el mensaje")));
    }
    s.recibido();
    EXPECT_EQ(s.conexiones(), 0);
}

TEST(correo, mensaje_y_clave) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = con_correo(ins, srv, QStringLiteral("smtps://correo.tarvo.example"));
    e->g.mi_empresa = QStringLiteral("EMPRESA DE DEMOSTRACION");
    red_fija r;
    EXPECT_TRUE(core::envia_correo(*e, r));
    EXPECT_EQ(r.clave_recibida, clave);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^EMPRESA DE DEMOSTRACION Soporte 15/06/2026 \\d\\d:\\d\\d:\\d\\d [AP]M$"))
                    .match(r.enviado.asunto)
                    .hasMatch())
        << r.enviado.asunto.toStdString();
    EXPECT_EQ(r.enviado.texto, QStringLiteral("Mensaje vacio..."));
    EXPECT_TRUE(r.enviado.adjunto.isEmpty());
    EXPECT_EQ(r.enviado.de, e->g.c_correo_from);
    EXPECT_EQ(r.enviado.para, e->g.c_correo_to);
    EXPECT_TRUE(srv.vistos().empty());

    r.falla = core::hacer_fallo(core::clase_fallo::archivo, QStringLiteral("No se pudo conectar con el servidor"),
                                QStringLiteral("7"));
    EXPECT_FALSE(core::envia_correo(*e, r, QStringLiteral("Asunto"), QStringLiteral("Texto"), QStringLiteral("/x")));
    EXPECT_EQ(r.enviado.adjunto, QStringLiteral("/x"));
    EXPECT_EQ(srv.textos(),
              QStringList{QStringLiteral("No se pudo enviar el mensaje\nError: 7\nMensaje: No se pudo conectar con el servidor")});
}

TEST(correo, adjunto_que_no_existe) {
    prueba::servidor_prueba s({"220 prueba ESMTP\r\n"});
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = con_correo(ins, srv, QStringLiteral("smtp://127.0.0.1:%1").arg(s.puerto()));
    core::red_curl r;
    EXPECT_FALSE(core::envia_correo(*e, r, {}, {}, ins.carpeta() + QStringLiteral("no_existe.txt")));
    EXPECT_TRUE(srv.vio(QStringLiteral("No existe el archivo adjunto")));
    s.recibido();
    EXPECT_EQ(s.conexiones(), 0);
}

TEST(correo, ValidarCuentaEmail) {
    struct caso {
        const char* direccion;
        bool valida;
    };
    const caso casos[] = {
        {"soporte@tarvo.com", true},
        {"Juan.Perez-2@Mail.Empresa.com.ve", false},
        {"juan_perez@mail.empresa.ve", true},
        {"a@bc.ve", true},
        {"a@b.ve", false},
        {"juan@uno.dos.tres.com", false},
        {"juan@empresa.c", false},
        {"juan..perez@empresa.com", false},
        {".juan@empresa.com", false},
        {"juan.@empresa.com", false},
        {"juan@-empresa.com", false},
        {"juan@empresa\xc2\xad.com", true},
        {"juan@empresa.com ", false},
        {"juanempresa.com", false},
        {"", false},
    };
    for (const auto& c : casos) EXPECT_EQ(core::ValidarCuentaEmail(QString::fromUtf8(c.direccion)), c.valida) << c.direccion;
}

TEST(descarga, solo_https_y_la_falla_se_informa) {
    // A plain TCP server: the TLS handshake cannot succeed.
    prueba::servidor_prueba s({"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc"});
    core::red_curl r;
    r.espera_total = 20;
    const QString local = QStringLiteral("127.0.0.1:%1/version.txt").arg(s.puerto());
    for (const QString& d : {QStringLiteral("http://") + local, QStringLiteral("ftp://") + local,
                             QStringLiteral("file:///etc/hostname"), QString()})
        EXPECT_FALSE(r.descargar(d, 1024).ok()) << d.toStdString();
    EXPECT_EQ(s.conexiones(), 0);

    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    e->g.c_ar_version = QStringLiteral("https://") + local;
    e->g.mi_actualizado = QStringLiteral("abc");
    EXPECT_EQ(core::verifica_actual(*e, r), core::texto_sin_conexion);
    s.recibido();
    EXPECT_EQ(s.conexiones(), 1);
    EXPECT_FALSE(QFile::exists(ins.carpeta() + QStringLiteral("actual.txt")));
}

TEST(descarga, verifica_actual) {
    struct caso {
        const char* nombre;
        QByteArray bajado;
        bool falla;
        QString esperado;
    };
    const caso casos[] = {
        {"igual", "07.Nov.2023 - 07:01 a.m.", false, core::texto_actualizado},
        {"igual con fin de linea", "07.Nov.2023 - 07:01 a.m.  \r\n", false, core::texto_actualizado},
        {"otra version", "01.Dic.2026 - 10:00 a.m.", false, core::texto_nueva_version},
        {"vacio", "", false, core::texto_nueva_version},
        {"sin conexion", "", true, core::texto_sin_conexion},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::instalacion_prueba ins;
        core::servicios_guion srv;
        auto e = ins.arrancar(srv);
        e->g.c_ar_version = QStringLiteral("https://tarvo.example/version.txt");
        e->g.mi_actualizado = QStringLiteral("07.Nov.2023 - 07:01 a.m.");
        red_fija r;
        r.contenido = c.bajado;
        if (c.falla) r.falla = core::hacer_fallo(core::clase_fallo::archivo, QStringLiteral("sin red"));
        EXPECT_EQ(core::verifica_actual(*e, r), c.esperado);
        EXPECT_EQ(r.direccion, e->g.c_ar_version);
        QFile f(ins.carpeta() + QStringLiteral("actual.txt"));
        EXPECT_EQ(f.exists(), !c.falla);
        if (!c.falla && f.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(f.readAll(), c.bajado);
        }
    }
}

TEST(descarga, verifica_calendario) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    e->g.c_ar_calendario = QStringLiteral("https://tarvo.example/calendario.txt");
    const QString ruta = ins.carpeta() + QStringLiteral("cal_pago.txt");
    red_fija r;
    r.contenido = "ENERO 15\n";
    EXPECT_EQ(core::verifica_calendario(*e, r), QString());
    EXPECT_EQ(srv.textos(), QStringList{QStringLiteral("descarga ok")});
    EXPECT_TRUE(QFile::exists(ruta));

    // A failed download leaves no old calendar behind to be taken as new.
    srv.limpiar();
    r.falla = core::hacer_fallo(core::clase_fallo::archivo, QStringLiteral("sin red"));
    EXPECT_EQ(core::verifica_calendario(*e, r), core::texto_sin_conexion);
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_TRUE(srv.vistos().empty());
}

}  // namespace
