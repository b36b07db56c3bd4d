// Stored passwords, the users table kept with company 1, the denied list
// and the companies of the installation.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/datos/sqlite.h"
#include "shell/clave.h"
#include "shell/empresas_modelo.h"
#include "shell/negadas.h"
#include "shell/usuarios.h"
#include "tests/shell/apoyo_shell.h"

namespace {

using prueba::banco;

QString texto_sql(core::conexion& db, const QString& sql) {
    auto r = db.escalar(sql);
    if (!r) return QStringLiteral("<fallo>");
    return r.valor().es_numero() ? QString::number(r.valor().numero()) : r.valor().texto();
}

std::int64_t inserta_plana(banco& b, const QString& nombre, const QString& clave) {
    const QString t = shell::tabla_usuarios(*b.e);
    auto st = b.db().prepara(QStringLiteral("INSERT INTO %1 (nombre, clave) VALUES (?1, ?2)").arg(t));
    EXPECT_TRUE(st.ok());
    EXPECT_TRUE(st.valor().liga(1, nombre).liga(2, clave).ejecuta().ok());
    return b.db().ultimo_id();
}

TEST(clave, forma_canonica) {
    struct caso {
        const char* nombre;
        const char* tecleada;
        const char* canonica;
    };
    const caso casos[] = {
        {"minusculas", "secreto", "SECRETO"},
        {"blancos alrededor", "  ab c  ", "AB C"},
        {"once caracteres", "abcdefghijk", "ABCDEFGHIJ"},
        {"blancos tras el decimo", "abcdefghi   x", "ABCDEFGHI"},
        {"eñe", "año", "AÑO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(shell::clave_canonica(QString::fromUtf8(c.tecleada)), QString::fromUtf8(c.canonica));
    }
}

TEST(clave, sal_nueva_y_hash_que_solo_abre_su_clave) {
    const auto a = shell::sella_clave(QStringLiteral("SECRETO"));
    const auto b = shell::sella_clave(QStringLiteral("SECRETO"));
    EXPECT_EQ(a.sal.size(), 32);
    EXPECT_NE(a.sal, b.sal);
    EXPECT_NE(a.hash, b.hash);
    EXPECT_TRUE(a.clave.isEmpty());
    EXPECT_FALSE(a.hash.contains(QStringLiteral("SECRETO")));
    EXPECT_TRUE(shell::coincide(QStringLiteral("SECRETO"), a));
    EXPECT_FALSE(shell::coincide(QStringLiteral("SECRETA"), a));
    EXPECT_FALSE(shell::coincide(QString(), a));
    // An older row holds its password itself, blank-padded.
    EXPECT_TRUE(shell::coincide(QStringLiteral("VIEJA"), {QStringLiteral("VIEJA     "), {}, {}}));
    EXPECT_FALSE(shell::coincide(QStringLiteral("VIEJ"), {QStringLiteral("VIEJA     "), {}, {}}));
    // A damaged salt matches nothing.
    EXPECT_FALSE(shell::coincide(QStringLiteral("SECRETO"), {{}, QStringLiteral("zz"), a.hash}));
}

TEST(usuarios, la_tabla_vacia_recibe_un_usuario_con_la_clave_de_la_instalacion) {
    banco b;
    ASSERT_FALSE(b.e->inst.clave_inicial.isEmpty());
    auto s = shell::siembra_inicial(*b.e);
    ASSERT_TRUE(s.ok());
    EXPECT_TRUE(s.valor());
    auto otra = shell::siembra_inicial(*b.e);
    ASSERT_TRUE(otra.ok());
    EXPECT_FALSE(otra.valor());
    auto filas = shell::leer_usuarios(*b.e);
    ASSERT_TRUE(filas.ok());
    ASSERT_EQ(filas.valor().size(), 1u);
    const auto& u = filas.valor()[0];
    EXPECT_EQ(u.nombre, QStringLiteral("USUARIO INICIAL"));
    EXPECT_TRUE(u.clave.clave.trimmed().isEmpty());
    EXPECT_FALSE(u.clave.hash.contains(b.e->inst.clave_inicial));
    auto r = shell::ingreso(*b.e, u.nombre, shell::clave_canonica(b.e->inst.clave_inicial));
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.valor().has_value());
}

TEST(usuarios, ingreso_por_nombre_y_clave) {
    banco b;
    ASSERT_TRUE(shell::guarda_usuario(*b.e, 0, QStringLiteral("ANA"), QStringLiteral("UNO"), {}).ok());
    const auto ana2 = shell::guarda_usuario(*b.e, 0, QStringLiteral("ANA"), QStringLiteral("DOS"), {}).valor();
    const auto luis = shell::guarda_usuario(*b.e, 0, QStringLiteral("LUIS"), QStringLiteral("ABCDEFGHIJ"), {}).valor();
    const auto vieja = inserta_plana(b, QStringLiteral("PEDRO"), QStringLiteral("PLANA"));
    struct caso {
        const char* nombre;
        const char* usuario;
        const char* tecleada;
        std::int64_t recno;  // 0: refused
    };
    const caso casos[] = {
        {"segunda ana por su clave", "ANA", "dos", ana2},
        {"clave de otro usuario", "ANA", "abcdefghij", 0},
        {"once caracteres cuentan diez", "LUIS", "abcdefghijK", luis},
        {"nueve no bastan", "LUIS", "abcdefghi", 0},
        {"fila antigua en claro", "PEDRO", "plana", vieja},
        {"errada", "PEDRO", "PLAN", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto r = shell::ingreso(*b.e, QString::fromUtf8(c.usuario), shell::clave_canonica(QString::fromUtf8(c.tecleada)));
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.valor() ? r.valor()->recno : 0, c.recno);
    }
    // The older row signed in and now holds a salt and a hash.
    const QString t = shell::tabla_usuarios(*b.e);
    EXPECT_EQ(texto_sql(b.db(), QStringLiteral("SELECT clave FROM %1 WHERE recno = %2").arg(t).arg(vieja)), QString());
    EXPECT_EQ(texto_sql(b.db(), QStringLiteral("SELECT length(clave_sal) FROM %1 WHERE recno = %2").arg(t).arg(vieja)),
              QStringLiteral("32"));
    auto otra_vez = shell::ingreso(*b.e, QStringLiteral("PEDRO"), QStringLiteral("PLANA"));
    ASSERT_TRUE(otra_vez.ok());
    EXPECT_TRUE(otra_vez.valor().has_value());
}

// Everything logged while it lives.
class registro_capturado {
public:
    registro_capturado() {
        texto().clear();
        previo_ = qInstallMessageHandler(&registro_capturado::guarda);
    }
    ~registro_capturado() { qInstallMessageHandler(previo_); }
    static QString& texto() {
        static QString t;
        return t;
    }

private:
    static void guarda(QtMsgType, const QMessageLogContext& c, const QString& m) {
        texto() += QString::fromUtf8(c.category) + QLatin1Char(' ') + m + QLatin1Char('\n');
    }
    QtMessageHandler previo_ = nullptr;
};

// The rewrite of an older plain row that fails is logged; the user still
// signs in with the row as it was.
TEST(usuarios, sellado_fallido_de_fila_antigua_queda_en_el_registro) {
    banco b;
    const auto vieja = inserta_plana(b, QStringLiteral("PEDRO"), QStringLiteral("PLANA"));
    const QString t = shell::tabla_usuarios(*b.e);
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("CREATE TEMP TRIGGER sin_sello BEFORE UPDATE ON %1 "
                                              "BEGIN SELECT RAISE(ABORT, 'rechazado'); END")
                                   .arg(t))
                    .ok());
    registro_capturado log;
    auto r = shell::ingreso(*b.e, QStringLiteral("PEDRO"), QStringLiteral("PLANA"));
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(r.valor().has_value());
    EXPECT_EQ(r.valor()->recno, vieja);
    EXPECT_TRUE(registro_capturado::texto().contains(QStringLiteral("tarvo.usuarios"))) << registro_capturado::texto().toStdString();
    EXPECT_TRUE(registro_capturado::texto().contains(QStringLiteral("rechazado"))) << registro_capturado::texto().toStdString();
    EXPECT_EQ(texto_sql(b.db(), QStringLiteral("SELECT clave FROM %1 WHERE recno = %2").arg(t).arg(vieja)),
              QStringLiteral("PLANA"));
}

TEST(usuarios, clave_repetida_lee_todas_las_filas) {
    banco b;
    const auto ana = shell::guarda_usuario(*b.e, 0, QStringLiteral("ANA"), QStringLiteral("UNO"), {}).valor();
    const auto vieja = inserta_plana(b, QStringLiteral("PEDRO"), QStringLiteral("PLANA"));
    EXPECT_TRUE(shell::clave_repetida(*b.e, QStringLiteral("UNO")).valor());
    EXPECT_TRUE(shell::clave_repetida(*b.e, QStringLiteral("PLANA")).valor());
    EXPECT_FALSE(shell::clave_repetida(*b.e, QStringLiteral("UNO"), ana).valor());
    EXPECT_FALSE(shell::clave_repetida(*b.e, QStringLiteral("PLANA"), vieja).valor());
    EXPECT_FALSE(shell::clave_repetida(*b.e, QStringLiteral("TRES")).valor());
}

TEST(usuarios, son_los_de_la_empresa_1_en_cualquier_empresa) {
    banco b;
    const auto ana = shell::guarda_usuario(*b.e, 0, QStringLiteral("ANA"), QStringLiteral("UNO"), {}).valor();
    auto dos = shell::graba_empresa(*b.e, 0, shell::empresa_nueva());
    ASSERT_TRUE(dos.ok());
    shell::cambia_empresa(*b.e, dos.valor());
    ASSERT_EQ(b.e->g.jreg_emp, QStringLiteral("002"));
    const auto luis = shell::guarda_usuario(*b.e, 0, QStringLiteral("LUIS"), QStringLiteral("DOS"), {}).valor();
    EXPECT_TRUE(shell::clave_repetida(*b.e, QStringLiteral("UNO")).valor());
    ASSERT_TRUE(shell::borra_usuario(*b.e, ana).ok());
    shell::cambia_empresa(*b.e, 1);
    auto filas = shell::leer_usuarios(*b.e);
    ASSERT_TRUE(filas.ok());
    ASSERT_EQ(filas.valor().size(), 1u);
    EXPECT_EQ(filas.valor()[0].recno, luis);
    EXPECT_TRUE(shell::ingreso(*b.e, QStringLiteral("LUIS"), QStringLiteral("DOS")).valor().has_value());
    // Company 2's folder holds no users of its own.
    core::conexion otra;
    ASSERT_TRUE(otra.abre(b.inst.carpeta() + QStringLiteral("datos/emp002/tablas.db")).ok());
    EXPECT_EQ(texto_sql(otra, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'usuario'")),
              QStringLiteral("0"));
}

TEST(negadas, filas_y_lista) {
    banco b;
    const QString dada = shell::pieza_negada(QStringLiteral("usuario")) + shell::pieza_negada(QStringLiteral("reportes")) +
                         shell::pieza_negada(QStringLiteral("no_existe")) + shell::pieza_negada(QStringLiteral("CONTABILIDAD"));
    auto filas = shell::filas_acceso(*b.e, dada);
    ASSERT_TRUE(filas.ok());
    auto& v = filas.valor();
    ASSERT_GE(v.size(), 5u);
    auto acceso = [&](const QString& clave) {
        for (const auto& f : v)
            if (f.ventana.trimmed() == clave) return f.acceso;
        return QStringLiteral("?");
    };
    EXPECT_EQ(acceso(QStringLiteral("reportes")), QStringLiteral("NO"));
    EXPECT_EQ(acceso(QStringLiteral("usuario")), QStringLiteral("NO"));
    EXPECT_EQ(acceso(QStringLiteral("contabilidad")), QStringLiteral("SI"));  // case counts
    // Table order, and the unknown key is gone.
    EXPECT_EQ(shell::lista_negadas(v),
              shell::pieza_negada(QStringLiteral("reportes")) + shell::pieza_negada(QStringLiteral("usuario")));
    EXPECT_EQ(shell::pieza_negada(QStringLiteral("reportes")), QStringLiteral("reportes            _"));
    EXPECT_EQ(shell::pieza_negada(QStringLiteral("reportes_editor_nombre")), QStringLiteral("reportes_editor_nomb_"));
}

TEST(empresas, lista_filtrada_y_cortada) {
    banco b;
    shell::ficha_empresa f = shell::empresa_nueva();
    f.nombre = QStringLiteral("Comercial ALFA de Oriente");
    ASSERT_TRUE(shell::graba_empresa(*b.e, 0, f).ok());
    f.nombre = QStringLiteral("ALFA ") + QString(50, QLatin1Char('X')) + QStringLiteral(" FIN");
    ASSERT_TRUE(shell::graba_empresa(*b.e, 0, f).ok());
    f.nombre = QStringLiteral("alfa minusculas");
    ASSERT_TRUE(shell::graba_empresa(*b.e, 0, f).ok());
    auto todas = shell::cargadatos(*b.e, {});
    ASSERT_TRUE(todas.ok());
    ASSERT_EQ(todas.valor().size(), 4u);
    EXPECT_EQ(todas.valor()[0].carpeta, QStringLiteral("EMP001"));
    EXPECT_EQ(todas.valor()[3].carpeta, QStringLiteral("EMP004"));
    EXPECT_EQ(todas.valor()[2].nombre.size(), 40);
    auto alfa = shell::cargadatos(*b.e, QStringLiteral(" ALFA "));
    ASSERT_EQ(alfa.valor().size(), 2u);
    EXPECT_EQ(alfa.valor()[0].registro, 2);
    EXPECT_EQ(alfa.valor()[1].registro, 3);
    EXPECT_EQ(shell::cargadatos(*b.e, QStringLiteral("FIN")).valor().size(), 1u);  // whole name tested
}

TEST(empresas, crear_editar_y_limite_de_999) {
    banco b;
    auto n = shell::graba_empresa(*b.e, 0, shell::empresa_nueva());
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(n.valor(), 2);
    auto f = shell::lee_empresa(*b.e, 2);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.valor().nombre, QStringLiteral("EMPRESA PRUEBA"));
    EXPECT_EQ(f.valor().direccion, QStringLiteral("DIRECCION PRUEBA"));
    EXPECT_TRUE(f.valor().rif.startsWith(QStringLiteral("J-")));
    f.valor().contribuye = true;
    f.valor().nombre.clear();
    ASSERT_TRUE(shell::graba_empresa(*b.e, 2, f.valor()).ok());
    EXPECT_TRUE(shell::lee_empresa(*b.e, 2).valor().contribuye);
    EXPECT_EQ(shell::lee_empresa(*b.e, 2).valor().nombre, QString());
    EXPECT_EQ(shell::lee_empresa(*b.e, 1).valor().nombre, QStringLiteral("EMPRESA DE DEMOSTRACION"));

    // Fill up to 999 in one go, then one more is refused and nothing lands.
    ASSERT_TRUE(b.db()
                    .ejecuta(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
                                            "INSERT INTO xcontrol (recno, nombre) SELECT i, 'E' || i FROM n"))
                    .ok());
    auto mas = shell::graba_empresa(*b.e, 0, shell::empresa_nueva());
    ASSERT_FALSE(mas.ok());
    EXPECT_TRUE(mas.error().mensaje.contains(QStringLiteral("999")));
    EXPECT_EQ(texto_sql(b.db(), QStringLiteral("SELECT count(*) FROM xcontrol")), QStringLiteral("999"));
}

TEST(empresas, el_cambio_lleva_las_tablas_a_su_carpeta) {
    banco b;
    auto n = shell::graba_empresa(*b.e, 0, shell::empresa_nueva());
    ASSERT_TRUE(n.ok());
    const QString carpeta2 = b.inst.carpeta() + QStringLiteral("datos/emp002/");
    EXPECT_FALSE(QFileInfo::exists(carpeta2));
    shell::cambia_empresa(*b.e, n.valor());
    EXPECT_EQ(b.e->g.mi_empresa, QStringLiteral("EMPRESA PRUEBA"));
    EXPECT_TRUE(b.e->g.zudat.endsWith(QStringLiteral("datos/emp002/")));
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("ventanas")));
    EXPECT_TRUE(QFileInfo::exists(carpeta2 + QStringLiteral("tablas.db")));
    core::conexion otra;
    ASSERT_TRUE(otra.abre(carpeta2 + QStringLiteral("tablas.db")).ok());
    EXPECT_EQ(texto_sql(otra, QStringLiteral("SELECT count(*) > 0 FROM ventanas")), QStringLiteral("1"));
    shell::cambia_empresa(*b.e, 1);
    EXPECT_EQ(b.e->g.mi_empresa, QStringLiteral("EMPRESA DE DEMOSTRACION"));
    EXPECT_EQ(b.e->g.jreg_emp, QStringLiteral("001"));
}

}  // namespace
