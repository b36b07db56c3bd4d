#pragma once
// A started program with a small chart of accounts open under "cuenta",
// and the moves a user makes in a pick window.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <QTest>
#include <memory>

#include "core/datos/entorno.h"
#include "formkit/buscar/busca.h"
#include "tests/apoyo/instalacion_prueba.h"
#include "tests/formkit/apoyo_kit.h"

namespace prueba {

struct cuenta_prueba {
    const char* codigo;
    const char* nombre;
    double saldo;
};

// Out of code order on purpose: the list must sort them.
inline constexpr cuenta_prueba plan[] = {
    {"1.1.02", "Banco Caroní", 2500.75},
    {"1.", "ACTIVO", 0},
    {"1.1.01", "Caja Chica", 1234.5},
    {"1.1.", "ACTIVO CIRCULANTE", 0},
    {"2.1.01", "Proveedores caja", -300},
    {"1.1.03", "CAJA PRINCIPAL", 99},
};

struct libro_prueba {
    libro_prueba() {
        e = ins.arrancar(guion);
        EXPECT_TRUE(e);
        EXPECT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
        for (const auto& c : plan) agrega(c.codigo, c.nombre, c.saldo);
    }
    std::int64_t agrega(const QString& codigo, const QString& nombre, double saldo = 0) {
        auto st = e->datos.db().prepara(QStringLiteral("INSERT INTO cuenta (codigo, nombre, saldo) VALUES (?1, ?2, ?3)"));
        EXPECT_TRUE(st.ok());
        st.valor().liga(1, codigo).liga(2, nombre).liga(3, saldo);
        EXPECT_TRUE(st.valor().ejecuta().ok());
        return e->datos.db().ultimo_id();
    }
    double cuenta(const QString& sql) {
        auto r = e->datos.db().escalar(sql);
        EXPECT_TRUE(r.ok());
        return r ? r.valor().numero() : -1;
    }
    instalacion_prueba ins;
    core::servicios_guion guion;
    std::unique_ptr<core::entorno> e;
};

// The account picker of the entry line card.
inline const QString etiqueta_cuentas = QStringLiteral(
    "<ALIAS cuenta><CAMPOS codigo,nombre><TITULOS Código,Nombre de la Cuenta><BUSCANDO UPPER(codigo+nombre)>"
    "<RETORNO codigo><VENTANA Cuentas de Detalle><FILTRO verdad><ORDENADO codigo><TITULO BUSCAR Nombre de la Cuenta>");

// The codes the grid shows, top to bottom.
inline QStringList codigos(formkit::busca& v) {
    QStringList l;
    auto* m = v.lista->model();
    for (int i = 0; i < m->rowCount(); ++i) l << m->index(i, 0).data().toString();
    return l;
}

// Key by key, letters outside ASCII included, as a keyboard sends them.
inline void teclas(QWidget* w, const QString& texto) {
    for (const QChar ch : texto) {
        if (ch.unicode() < 128) QTest::keyClicks(w, QString(ch));
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Types into the search field and waits until the list has queried again.
inline void teclea(formkit::busca& v, const QString& texto) {
    const int antes = v.modelo().lista().consultas();
    const QString previo = v.cb1->text();
    v.cb1->setFocus();
    v.cb1->selectAll();
    if (texto.isEmpty()) QTest::keyClick(v.cb1, Qt::Key_Backspace);
    else teclas(v.cb1, texto);
    // An unchanged text asks for nothing.
    if (v.cb1->text() == previo) return;
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.modelo().lista().consultas() > antes; }));
}

inline void muestra(QWidget& v) {
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
}

// Acts on the pick window nombre once it is on screen and laid out; a
// window the action failed to close is closed later, as a failure.
inline void en_la_ventana(const QString& nombre, std::function<void(formkit::busca&)> accion) {
    cuando_abra(nombre, [accion](QWidget* w) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        accion(*static_cast<formkit::busca*>(w));
        QPointer<QWidget> p(w);
        QTimer::singleShot(3000, [p] {
            if (!p || !p->isVisible()) return;
            ADD_FAILURE() << "the pick window stayed open";
            p->close();
        });
    });
}

inline void clic_fila(formkit::busca& v, int fila) {
    const QRect r = v.lista->visualRect(v.lista->model()->index(fila, 0));
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(v.lista->viewport(), Qt::LeftButton, {}, r.center());
}

// When the pick window nombre opens: types texto, keeps the codes it then
// lists in vistas, and takes the first one.
inline void busca_y_toma_la_primera(const QString& nombre, const QString& texto, QStringList& vistas) {
    en_la_ventana(nombre, [texto, &vistas](formkit::busca& v) {
        teclea(v, texto);
        vistas = codigos(v);
        clic_fila(v, 0);
        clic_fila(v, 0);
    });
}

}  // namespace prueba
