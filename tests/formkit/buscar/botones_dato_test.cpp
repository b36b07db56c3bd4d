// The pick and delete buttons on a card: the tag string the pick button
// builds, the picked value in the bound box, and a deletion that takes
// exactly the current row, in one transaction, and reloads the list.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "core/expr/fuentes.h"
#include "formkit/buscar/borrar_dato.h"
#include "formkit/buscar/buscar_dato.h"
#include "formkit/kit.h"
#include "formkit/opcion.h"
#include "formkit/ventana.h"
#include "tests/formkit/apoyo_kit.h"
#include "tests/formkit/buscar/apoyo_buscar.h"

namespace {

using prueba::libro_prueba;

// A card with a code box and the two buttons over the chart. Its list is
// the chart's codes; a reload reads them again and stands on registro, or
// on the first row when that row is gone.
class ficha_cuentas : public formkit::ventana {
public:
    explicit ficha_cuentas(core::entorno& e) : ventana(QStringLiteral("ficha_cuentas"), QStringLiteral("Ficha")), e_(e) {
        codigo = new QLineEdit(cuerpo());
        // The pick button finds this box by its object name, the one given in camporetorno.
        codigo->setObjectName(QStringLiteral("codigo"));
        codigo->setGeometry(10, 10, 200, 24);
        busca = new formkit::buscar_dato(e, cuerpo());
        busca->setGeometry(215, 10, 24, 24);
        borra = new formkit::borrar_dato(e, cuerpo());
        borra->setGeometry(245, 10, 24, 24);
        resize(400, 200);
        // The first load puts the alias on a row, so "cuenta" must already be open. It also makes
        // recargas 1 before a test does anything, which is why the tests compare with a saved
        // count.
        recargar();
    }
    // The grid's current row, as a list window keeps it in its alias.
    void pon_actual(const QString& cod) {
        auto r = e_.datos.db().prepara(QStringLiteral("SELECT recno FROM cuenta WHERE codigo = ?1"));
        r.valor().liga(1, cod);
        ASSERT_TRUE(r.valor().paso());
        // The row is set in two places: registro is what recargar() looks for afterwards, and the
        // alias's recno is the current row of the table, the one the delete button takes.
        registro = r.valor().entero(0);
        e_.datos.alias(QStringLiteral("cuenta"))->recno = registro;
    }
    // Reads the code through the alias, not from registro, so it tells where the table really
    // stands. It gives an empty text when no row can be opened.
    QString actual() {
        auto f = core::expr::fila_de_alias::abrir(e_, QStringLiteral("cuenta"));
        return f ? f.valor()->leer(1).valor().texto().trimmed() : QString();
    }
    int recargas = 0;
    QStringList lista;
    QLineEdit* codigo;
    formkit::buscar_dato* busca;
    formkit::borrar_dato* borra;

protected:
    void recargar() override {
        ++recargas;
        // The reload uses up the pending result, so a later focus gain finds nothing waiting.
        accion = 0;
        lista.clear();
        auto st = e_.datos.db().prepara(QStringLiteral("SELECT recno, codigo FROM cuenta ORDER BY codigo"));
        // Zero means "none" for both. After 1.1.02 is deleted hallado stays 0 and the alias goes
        // to the first code, "1."; with an empty table both stay 0 and the alias has no current
        // row.
        std::int64_t primero = 0, hallado = 0;
        while (st.valor().paso()) {
            if (!primero) primero = st.valor().entero(0);
            if (st.valor().entero(0) == registro) hallado = registro;
            lista << st.valor().texto(1);
        }
        e_.datos.alias(QStringLiteral("cuenta"))->recno = hallado ? hallado : primero;
    }

private:
    // Only a reference: the tests declare the book before the card, so the card goes first.
    core::entorno& e_;
};

// elretorno is the column whose value is taken and camporetorno the box that receives it; here
// both happen to be codigo. No filter is set, so the tag carries the default "verdad".
void configura_busqueda(formkit::buscar_dato& b) {
    b.elarchivo = QStringLiteral("cuenta");
    b.loscampos = QStringLiteral("codigo,nombre");
    b.lostitulos = QStringLiteral("CODIGO,NOMBRE DE LA CUENTA");
    b.elbuscando = QStringLiteral("UPPER(codigo+nombre)");
    b.elretorno = QStringLiteral("codigo");
    b.laventana = QStringLiteral("Buscar Cuenta");
    b.elordenado = QStringLiteral("nombre");
    b.eltitulo = QStringLiteral("Código/Cuenta");
    b.camporetorno = QStringLiteral("codigo");
}

TEST(buscar_dato, la_etiqueta_en_su_orden) {
    libro_prueba l;
    formkit::buscar_dato b(*l.e);
    configura_busqueda(b);
    // The tag order belongs to the button, not to the order of the assignments, and eltitulo gets
    // "BUSCAR " put before it.
    EXPECT_EQ(b.etiqueta(), QStringLiteral("<ALIAS cuenta><CAMPOS codigo,nombre><TITULOS CODIGO,NOMBRE DE LA CUENTA>"
                                           "<BUSCANDO UPPER(codigo+nombre)><RETORNO codigo><VENTANA Buscar Cuenta>"
                                           "<FILTRO verdad><ORDENADO nombre><TITULO BUSCAR Código/Cuenta>"));
}

TEST(buscar_dato, el_valor_elegido_va_a_la_caja) {
    struct caso {
        const char* nombre;
        bool elige;
        const char* esperado;
    };
    // The picked code arrives with the trailing blanks of its column, untrimmed. Escape counts as
    // picking nothing and empties the box.
    const caso casos[] = {
        {"elige con dos clics", true, "1.1.02              "},
        {"Esc vacía la caja", false, ""},
    };
    libro_prueba l;
    // With a second table open, the check of the selected alias at the end of each case has
    // something to tell apart.
    ASSERT_TRUE(l.e->datos.abrir(QStringLiteral("periodo")));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ficha_cuentas f(*l.e);
        configura_busqueda(*f.busca);
        f.show();
        // Old text in the box shows that Escape really clears it and does not just leave it empty.
        f.codigo->setText(QStringLiteral("lo que había"));
        QString titulo;
        // Armed before the click, which does not return until the pick window has closed.
        prueba::en_la_ventana(QStringLiteral("busca"), [&](formkit::busca& v) {
            titulo = v.barra()->Label1->text();
            if (!c.elige) {
                QTest::keyClick(&v, Qt::Key_Escape);
                return;
            }
            // Case does not matter in the search: "banco" finds "Banco Caroní", the only account
            // with that word, so row 0 is 1.1.02.
            prueba::teclea(v, QStringLiteral("banco"));
            // The first click selects the row and the second one takes it.
            prueba::clic_fila(v, 0);
            prueba::clic_fila(v, 0);
        });
        QTest::mouseClick(f.busca->Command1, Qt::LeftButton);
        EXPECT_EQ(titulo, QStringLiteral("Buscar Cuenta"));
        EXPECT_EQ(f.codigo->text(), QString::fromUtf8(c.esperado));
        EXPECT_EQ(l.e->datos.seleccionado(), QStringLiteral("cuenta"));
    }
}

TEST(buscar_dato, la_ventana_puede_poner_su_propia_accion) {
    libro_prueba l;
    ficha_cuentas f(*l.e);
    int propias = 0;
    // Once set, this runs in place of the search, so the button needs no table or fields
    // configured here.
    f.busca->otra_accion = [&] { ++propias; };
    QTest::mouseClick(f.busca->Command1, Qt::LeftButton);
    EXPECT_EQ(propias, 1);
}

TEST(borrar_dato, borra_solo_la_fila_actual_y_la_lista_se_recarga) {
    struct caso {
        const char* nombre;
        bool consiente;
        bool otro_la_borra;  // someone else deletes the row while the question is up
        int accion;
        int quedan;
        const char* aviso;
    };
    // The plan has 6 accounts. Consent leaves 5 and sets accion to 1; Escape leaves 6. If the row
    // was already gone, 5 remain as well, but the button reports an error and accion stays 0, so
    // nothing is reloaded.
    const caso casos[] = {
        {"consiente", true, false, 1, 5, nullptr},
        {"Esc cancela", false, false, 0, 6, nullptr},
        {"ya no estaba", true, true, 0, 5, "Error en el comando indicado..."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case gets its own book, since two of them delete a row.
        libro_prueba l;
        ficha_cuentas f(*l.e);
        f.borra->elarchivo = QStringLiteral("cuenta");
        f.show();
        f.pon_actual(QStringLiteral("1.1.02"));
        const int recargas = f.recargas;
        QString pregunta, leyenda;
        prueba::cuando_abra(QStringLiteral("opcion"), [&](QWidget* w) {
            auto* o = static_cast<formkit::opcion*>(w);
            pregunta = o->pregunta->text();
            // Runs while the question is still open, between the choice of the row and its
            // deletion. The button must notice that its own DELETE took no row and not report
            // success.
            if (c.otro_la_borra) (void)l.e->datos.db().ejecuta(QStringLiteral("DELETE FROM cuenta WHERE codigo = '1.1.02'"));
            if (!c.consiente) {
                QTest::keyClick(o, Qt::Key_Escape);
                return;
            }
            // The consent button is not there as soon as the question opens, so the click waits
            // for it.
            EXPECT_TRUE(QTest::qWaitFor([o] { return o->consiente->isVisible(); }));
            leyenda = o->consiente->text();
            QTest::mouseClick(o->consiente, Qt::LeftButton);
        });
        QTest::mouseClick(f.borra->Command1, Qt::LeftButton);
        EXPECT_EQ(pregunta, QStringLiteral("Desea Borrar el registro indicado?"));
        if (c.consiente) {
            EXPECT_EQ(leyenda, QStringLiteral("Si, Eliminar"));
        }
        EXPECT_EQ(f.accion, c.accion);
        EXPECT_EQ(l.cuenta(QStringLiteral("SELECT COUNT(*) FROM cuenta")), c.quedan);
        // The total alone would not show which row went, so the chosen code is counted by itself:
        // 1 when all 6 remain, 0 otherwise.
        EXPECT_EQ(l.cuenta(QStringLiteral("SELECT COUNT(*) FROM cuenta WHERE codigo = '1.1.02'")), c.quedan == 6 ? 1 : 0);
        EXPECT_EQ(l.guion.vio(QStringLiteral("Error en el comando indicado...")), c.aviso != nullptr);
        // Holds for all three endings: a deletion that fails or is never agreed to must not leave
        // a transaction open.
        EXPECT_FALSE(l.e->datos.db().en_transaccion());
        if (c.accion) {
            // The focus gain after the question asks for the reload; the
            // deleted row is gone, so the list stands on its first row.
            EXPECT_TRUE(QTest::qWaitFor([&] { return f.recargas > recargas; }));
            EXPECT_FALSE(f.lista.contains(QStringLiteral("1.1.02")));
            EXPECT_EQ(f.actual(), QStringLiteral("1."));
        } else {
            // Waits five times the delay that follows a focus gain, long enough for an unwanted
            // reload to show up.
            QTest::qWait(formkit::ms(formkit::tras_foco_ms) * 5);
            EXPECT_EQ(f.recargas, recargas);
        }
    }
}

TEST(borrar_dato, sin_fila_actual_no_pregunta) {
    libro_prueba l;
    // Emptied before the card is built, so its first recargar() leaves the alias at recno 0. The
    // second case has no current row for another reason: its table was never opened.
    ASSERT_TRUE(l.e->datos.db().ejecuta(QStringLiteral("DELETE FROM cuenta")).ok());
    struct caso {
        const char* nombre;
        const char* alias;
    };
    const caso casos[] = {
        {"tabla vacía", "cuenta"},
        {"tabla que no está abierta", "presupuesto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ficha_cuentas f(*l.e);
        f.borra->elarchivo = QString::fromUtf8(c.alias);
        // A mark that neither a deletion, which sets 1, nor a reload, which sets 0, would leave in
        // place.
        f.accion = 7;
        f.show();
        // A question would block the click: this watch answers it, and
        // ends with the case so it catches no later window.
        bool pregunto = false;
        // Declared after pregunto, which its handler writes to, so the timer is destroyed first.
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != QLatin1String("opcion") || !w->isVisible()) continue;
                pregunto = true;
                QTest::keyClick(w, Qt::Key_Escape);
            }
        });
        // The timer fires only while events are being processed, as they are during a question, so
        // it can answer one even though the click has not returned.
        vigia.start(2);
        QTest::mouseClick(f.borra->Command1, Qt::LeftButton);
        EXPECT_FALSE(pregunto);
        EXPECT_EQ(f.accion, 7);
    }
}

}  // namespace
