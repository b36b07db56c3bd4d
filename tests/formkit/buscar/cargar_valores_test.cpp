// The field binder over an entry line of libror: every kind of field into
// its control and back, the SET list, and typed values that are not valid.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/datos/estructura.h"
#include "formkit/buscar/cargar_valores.h"
#include "formkit/buscar/mayusculas.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

// Moves one row of libror between its table, a buffer_registro and the controls of a card, with
// cargar_valores in the middle. A newly built cargar_valores fills the controls from the buffer
// when pon_lazona is called; with elmodo set to 0 the same call reads the controls back into the
// buffer and adds the names of the fields it took to xmacro8. actualiza then writes those fields
// to the table. ficha supplies the controls, made by control with the field name in their Tag
// property, and linea supplies the row and its buffer.
template <class T>
T* control(QWidget* padre, const char* nombre, const char* tag) {
    auto* w = new T(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    w->setProperty("Tag", QString::fromLatin1(tag));
    return w;
}

// A card whose container "destino" binds one control of each kind, and
// holds others the binder must leave alone.
struct ficha {
    // The controls belong to destino and destino to ventana, so Qt deletes them along with ventana
    // and the pointers last as long as the ficha. The order of creation matters too: the field
    // list is expected in this same order.
    ficha() {
        destino = new QWidget(&ventana);
        destino->setObjectName(QStringLiteral("destino"));
        codigo = control<QLineEdit>(destino, "codigo", "codigo");
        formkit::pon_mayusculas(codigo);
        fecha = control<QLineEdit>(destino, "fecha", "fecha");
        concepto = control<QPlainTextEdit>(destino, "concepto", "concepto");
        monto = control<QDoubleSpinBox>(destino, "monto", "monto");
        // A spin box starts with the range 0 to 99.99 and would clamp 1234.56 to 99.99 and -10.005
        // to 0.
        monto->setRange(-1e12, 1e12);
        por_fis = control<QLineEdit>(destino, "por_fis", "por_fis");
        actual = control<QCheckBox>(destino, "actual", "actual");
        fec_fis = control<QDateEdit>(destino, "fec_fis", "fec_fis");
        // A date edit cannot be blank, so its minimum date stands for the empty date.
        fec_fis->setMinimumDate(QDate(1900, 1, 1));
        // Not bound: another kind, a label, no Tag, a nested container.
        control<QComboBox>(destino, "tipo", "tipo");
        control<QLabel>(destino, "etiqueta", "referencia");
        control<QLineEdit>(destino, "suelto", "");
        // The inner box carries the Tag of a real field, so a binder that went below the direct
        // children of the container would show up in the checks on referencia.
        auto* anidado = control<QWidget>(destino, "anidado", "");
        control<QLineEdit>(anidado, "referencia", "referencia");
    }
    QWidget ventana;
    QWidget* destino;
    QLineEdit* codigo;
    QLineEdit* fecha;
    QPlainTextEdit* concepto;
    QDoubleSpinBox* monto;
    QLineEdit* por_fis;
    QCheckBox* actual;
    QDateEdit* fec_fis;
};

struct linea {
    linea() {
        e = ins.arrancar(guion);
        EXPECT_TRUE(e);
        EXPECT_TRUE(e->datos.abrir(QStringLiteral("libror")));
        auto campos = core::estructura(e->datos.db(), QStringLiteral("emp"), QStringLiteral("libror"));
        EXPECT_TRUE(campos.ok());
        buffer = std::make_unique<formkit::buffer_registro>(campos.valor());
        // The fixture reads this row back as recno 1, so it has to be the first one libror
        // receives. fec_fis is left as '' to give the card an empty date to show.
        EXPECT_TRUE(e->datos.db()
                        .ejecuta(QStringLiteral("INSERT INTO libror (numero, fecha, codigo, referencia, concepto, monto, actual, "
                                                "por_fis, fec_fis) VALUES ('0000000001', '2024-03-05', '1.1.01', 'REF-1', "
                                                "'Pago de caja', 1234.56, 1, 16, '')"))
                        .ok());
        lee();
    }
    // The columns are listed from the buffer's own fields, so they arrive in the order in which
    // desde takes them. It is a separate function because ASSERT_ macros cannot be used in a
    // constructor.
    void lee() {
        auto st = e->datos.db().prepara(QStringLiteral("SELECT %1 FROM libror WHERE recno = 1").arg(core::expr::lista_columnas(buffer->campos())));
        ASSERT_TRUE(st.ok());
        ASSERT_TRUE(st.valor().paso());
        buffer->desde(st.valor());
    }
    // Reads the buffer, where a text is filled with blanks to its width. guardado reads the table,
    // where the same text has no trailing blanks, so the two expect different forms of one value.
    core::valor campo(const char* nombre) { return buffer->leer(buffer->indice(QString::fromLatin1(nombre))).valor(); }
    core::valor guardado(const char* nombre) {
        return e->datos.db().escalar(QStringLiteral("SELECT %1 FROM libror WHERE recno = 1").arg(QString::fromLatin1(nombre))).valor();
    }
    // The order of these members counts: e is started from ins and guion, and being declared after
    // them it is destroyed before them.
    prueba::instalacion_prueba ins;
    core::servicios_guion guion;
    std::unique_ptr<core::entorno> e;
    std::unique_ptr<formkit::buffer_registro> buffer;
};

TEST(cargar_valores, del_registro_a_los_controles) {
    linea l;
    ficha f;
    // Starts on a real date, so the minimum date found after loading must come from the empty
    // field.
    f.fec_fis->setDate(QDate(2020, 1, 1));
    formkit::cargar_valores carga(&f.ventana, *l.buffer);
    ASSERT_TRUE(carga.pon_lazona(QStringLiteral("destino")).ok());
    EXPECT_EQ(f.codigo->text(), QStringLiteral("1.1.01"));  // stored form, no padding
    EXPECT_EQ(f.codigo->maxLength(), 20);
    EXPECT_EQ(f.fecha->text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(f.concepto->toPlainText(), QStringLiteral("Pago de caja"));
    EXPECT_EQ(f.monto->decimals(), 2);
    EXPECT_DOUBLE_EQ(f.monto->value(), 1234.56);
    EXPECT_EQ(f.por_fis->text(), QStringLiteral("16.00"));
    EXPECT_TRUE(f.actual->isChecked());
    EXPECT_EQ(f.fec_fis->date(), f.fec_fis->minimumDate());  // the empty date
    EXPECT_TRUE(carga.xmacro8.isEmpty());
    // findChild searches nested containers as well, so this is the inner box. It stays empty
    // although the row holds REF-1.
    EXPECT_TRUE(f.destino->findChild<QLineEdit*>(QStringLiteral("referencia"))->text().isEmpty());
}

TEST(cargar_valores, de_los_controles_al_registro_y_a_la_tabla) {
    linea l;
    ficha f;
    formkit::cargar_valores carga(&f.ventana, *l.buffer);
    ASSERT_TRUE(carga.pon_lazona(QStringLiteral("destino")).ok());
    f.codigo->setText(QStringLiteral("1.1.02 caja"));
    f.fecha->clear();
    f.concepto->setPlainText(QString(120, QLatin1Char('x')));
    // With two decimals the box itself would round -10.005. Four let the value through whole, so
    // the rounding to -10.01 happens on the way to the table.
    f.monto->setDecimals(4);
    f.monto->setValue(-10.005);
    f.por_fis->setText(QStringLiteral("1,234.5"));
    f.actual->setChecked(false);
    f.fec_fis->setDate(QDate(2024, 2, 29));
    f.destino->findChild<QLineEdit*>(QStringLiteral("referencia"))->setText(QStringLiteral("NO"));

    // The card was loaded first and edited afterwards. From here on the same call goes the other
    // way, from the controls to the buffer.
    carga.elmodo = 0;
    ASSERT_TRUE(carga.pon_lazona(QStringLiteral("destino")).ok());
    const QStringList set{"codigo", "fecha", "concepto", "monto", "por_fis", "actual", "fec_fis"};
    EXPECT_EQ(carga.xmacro8, set);
    EXPECT_EQ(l.campo("codigo"), core::valor(QStringLiteral("1.1.02 CAJA").leftJustified(20)));
    EXPECT_FALSE(l.campo("fecha").fecha().isValid());

    // Just the seven fields in xmacro8 are written, with recno as the key, so referencia and
    // numero must keep their first values.
    ASSERT_TRUE(formkit::actualiza(l.e->datos.db(), QStringLiteral("libror"), *l.buffer, carga.xmacro8, {QStringLiteral("recno")}).ok());
    struct caso {
        const char* campo;
        core::valor esperado;
    };
    const caso casos[] = {
        {"codigo", core::valor("1.1.02 CAJA")},          // capitals, no trailing blanks
        {"fecha", core::valor("")},                      // the empty date
        {"concepto", core::valor(QString(100, QLatin1Char('x')))},  // cut to its width
        {"monto", core::valor(-10.01)},                  // two decimals, half away from zero
        {"por_fis", core::valor(1234.5)},
        {"actual", core::valor(0.0)},
        {"fec_fis", core::valor("2024-02-29")},
        {"referencia", core::valor("REF-1")},           // not bound: untouched
        {"numero", core::valor("0000000001")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(l.guardado(c.campo), c.esperado);
    }

    // Round trip: the stored row shows again as it was typed.
    l.lee();
    // A new card and a new binder, so what is shown can come only from the row read again and not
    // from the earlier edits.
    ficha otra;
    formkit::cargar_valores vuelta(&otra.ventana, *l.buffer);
    ASSERT_TRUE(vuelta.pon_lazona(QStringLiteral("destino")).ok());
    EXPECT_EQ(otra.codigo->text(), QStringLiteral("1.1.02 CAJA"));
    EXPECT_TRUE(otra.fecha->text().isEmpty());
    EXPECT_DOUBLE_EQ(otra.monto->value(), -10.01);
    EXPECT_EQ(otra.por_fis->text(), QStringLiteral("1234.50"));
    EXPECT_FALSE(otra.actual->isChecked());
    EXPECT_EQ(otra.fec_fis->date(), QDate(2024, 2, 29));
}

// A pass neither resets elmodo nor empties xmacro8: seven names and seven more make fourteen.
// Whoever reuses a binder has to clear the list between passes.
TEST(cargar_valores, un_segundo_pase_sin_cambiar_el_modo_agrega_otra_vez) {
    linea l;
    ficha f;
    formkit::cargar_valores carga(&f.ventana, *l.buffer);
    ASSERT_TRUE(carga.pon_lazona(QStringLiteral("destino")).ok());
    carga.elmodo = 0;
    ASSERT_TRUE(carga.pon_lazona(QStringLiteral("destino")).ok());
    ASSERT_TRUE(carga.pon_lazona(QStringLiteral("destino")).ok());
    EXPECT_EQ(carga.elmodo, 0);
    EXPECT_EQ(carga.xmacro8.size(), 14);
    EXPECT_EQ(carga.xmacro8.mid(7), carga.xmacro8.mid(0, 7));
}

TEST(cargar_valores, sin_controles_ligados_no_toca_nada) {
    linea l;
    ficha f;
    auto* vacia = control<QWidget>(&f.ventana, "vacia", "");
    // Both controls name a real field, so it is their kind that keeps them out. A container with
    // nothing to bind is not an error.
    control<QComboBox>(vacia, "combo", "codigo");
    control<QLabel>(vacia, "rotulo", "codigo");
    formkit::cargar_valores carga(&f.ventana, *l.buffer);
    carga.elmodo = 0;
    const core::valor antes = l.campo("codigo");
    ASSERT_TRUE(carga.pon_lazona(QStringLiteral("vacia")).ok());
    EXPECT_TRUE(carga.xmacro8.isEmpty());
    EXPECT_EQ(l.campo("codigo"), antes);
}

TEST(cargar_valores, un_valor_malo_avisa_y_no_pierde_nada) {
    struct caso {
        const char* nombre;
        const char* fecha;
        const char* por_fis;
        const char* mensaje;
    };
    // One bad value per case, the rest being valid. "1,23" fails because a thousands comma needs
    // three digits after it, as in the "1,234.5" accepted above.
    const caso casos[] = {
        {"número con letras", "05/03/2024", "12abc", "El número de POR_FIS no es válido: 12abc"},
        {"miles mal puestos", "05/03/2024", "1,23", "El número de POR_FIS no es válido: 1,23"},
        {"fecha imposible", "31/02/2024", "16", "La fecha de FECHA no es válida: 31/02/2024"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        linea l;
        ficha f;
        formkit::cargar_valores carga(&f.ventana, *l.buffer);
        ASSERT_TRUE(carga.pon_lazona(QStringLiteral("destino")).ok());
        // A valid change in the first control. It must not reach the buffer when a later control
        // fails, so the pass is all or nothing: codigo stays 1.1.01 and no field is listed.
        f.codigo->setText(QStringLiteral("9.9"));
        f.fecha->setText(QString::fromUtf8(c.fecha));
        f.por_fis->setText(QString::fromUtf8(c.por_fis));
        carga.elmodo = 0;
        auto h = carga.pon_lazona(QStringLiteral("destino"));
        ASSERT_FALSE(h.ok());
        EXPECT_EQ(h.error().mensaje, QString::fromUtf8(c.mensaje));
        EXPECT_TRUE(carga.xmacro8.isEmpty());
        EXPECT_EQ(l.campo("codigo"), core::valor(QStringLiteral("1.1.01").leftJustified(20)));
        EXPECT_EQ(f.por_fis->text(), QString::fromUtf8(c.por_fis));  // the box keeps what was typed
    }
}

TEST(cargar_valores, la_actualizacion_solo_nombra_campos_de_la_tabla) {
    linea l;
    struct caso {
        const char* nombre;
        QStringList campos;
        QStringList claves;
    };
    // Field and key names become part of the statement, so they have to be columns of the table.
    // The last case has no key, and an update without one would not be tied to a single row.
    const caso casos[] = {
        {"campo ajeno", {"codigo", "monto = 0 --"}, {"recno"}},
        {"clave ajena", {"codigo"}, {"1 = 1 OR recno"}},
        {"sin clave", {"codigo"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_FALSE(formkit::actualiza(l.e->datos.db(), QStringLiteral("libror"), *l.buffer, c.campos, c.claves).ok());
        // Had "monto = 0 --" gone into the statement as written, the amount would now be 0.
        EXPECT_EQ(l.guardado("monto"), core::valor(1234.56));
    }
}

}  // namespace
