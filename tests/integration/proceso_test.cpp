// The integration run over dBase sources the test writes: records chosen by
// day and condition, signed lines, numbering per day, the templates a run
// takes, and the rule faults it reports.
#include <gtest/gtest.h>

#include <QTest>

#include "integration/integra_procesar.h"
#include "integration/integra_proceso.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/core/dbf/fabrica_dbf.h"
#include "tests/integration/apoyo_integration.h"

namespace {

using prueba::activa;
using prueba::banco;
using prueba::lee;

// The sales fall on the 10th, 11th and 12th. These two days bound the runs, so the sale of the
// 12th must stay out of each of them.
const QDate dia1(2026, 3, 10);
const QDate dia2(2026, 3, 11);

// Opens the table before the query names it and reads in recno order, the order of writing. In SQL
// a NULL in one field turns the whole joined text into NULL, so a field left unset shows as a
// failed comparison.
QStringList cabeceras(banco& b) {
    EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("libro")));
    return lee(b, QStringLiteral("SELECT fecha || '|' || numero || '|' || nombre || '|' || referencia || '|' || actual || "
                                 "'|' || integra FROM libro ORDER BY recno"));
}

// The amount is printed with two decimals so that it compares as text: 20 reads "20.00" and a
// negative line "-20.00".
QStringList renglones(banco& b) {
    EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("libror")));
    return lee(b, QStringLiteral("SELECT fecha || '|' || numero || '|' || codigo || '|' || referencia || '|' || concepto || "
                                 "'|' || printf('%.2f', monto) || '|' || actual FROM libror ORDER BY recno"));
}

// Makes one text with a row per line, so a failed comparison prints readable rows.
std::string junta(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }

// Built in memory with record 0 and not stored. The run finds the lines through the number, so it
// has to match the one given to linea().
integration::plantilla_integra plantilla(const QString& numero, const QString& nombre = QStringLiteral("DIARIO")) {
    return {0, numero, nombre, QStringLiteral("REF")};
}

// Sales of two days, a deleted record and a zero amount among them.
struct con_ventas : ::testing::Test {
    void SetUp() override {
        prueba::fabrica_dbf f(0x03, 0x03, {{"FECHA", 'D', 8}, {"TIPO", 'C', 2}, {"MONTO", 'N', 12, 2}, {"NUMERO", 'C', 10}});
        f.registro({"20260310", "FA", "100.50", "a-12"});
        f.registro({"20260310", "NC", "7.00", "n-1"});
        // Marked as deleted. It is an FA sale of the first day, so if the mark were ignored a line
        // of 999.00 would appear.
        f.registro({"20260310", "FA", "999.00", "borrada"}, true);
        // Meets the same day and type as a-12 but has no amount, and must give no line.
        f.registro({"20260310", "FA", "0.00", "cero"});
        f.registro({"20260311", "FA", "20.00", "b-7"});
        f.registro({"20260312", "FA", "55.00", "fuera"});
        b.inst.escribir(QStringLiteral("fuera/ventas.dbf"), f.bytes());
        // The full path, used by regla() as the default source. It is joined without a separator,
        // so carpeta() must end in one.
        ventas = b.inst.carpeta() + QStringLiteral("fuera/ventas.dbf");
    }
    // A rule over the sales: number, account, condition, concept.
    void regla(const QString& numero, const QString& condicion, const QString& concepto = {},
               const QString& referencia = {}, const QString& origen = {}) {
        // Account, date field and amount field are the same for each rule; the arguments vary the
        // rest. An empty origen means the sales table.
        EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("normas")));
        auto st = b.db().prepara(QStringLiteral("INSERT INTO normas (numero, nombre, codigo, origen, fecha, campo, "
                                                "condicion, concepto, referencia) VALUES (?1, 'VENTAS', '1.1.01', ?2, "
                                                "'ORI.FECHA', 'ORI.MONTO', ?3, ?4, ?5)"));
        // A failed ASSERT leaves this helper but not the test that called it, which goes on
        // without the rule.
        ASSERT_TRUE(st.ok());
        // The positions follow the SQL and not the argument order: origen comes last in the call
        // but is bound second.
        st.valor().liga(1, numero).liga(2, origen.isEmpty() ? ventas : origen).liga(3, condicion).liga(4, concepto).liga(5, referencia);
        ASSERT_TRUE(st.valor().ejecuta().ok());
    }
    // The reference is fixed as LINEA, so a result shows whether it kept the line's own or took
    // the rule's. An empty signo leaves the amount positive.
    void linea(const QString& plantilla, const QString& nnorma, const QString& signo, const QString& concepto = {}) {
        EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("integrar")));
        auto st = b.db().prepara(QStringLiteral(
            "INSERT INTO integrar (numero, nnorma, referencia, concepto, signo) VALUES (?1, ?2, 'LINEA', ?3, ?4)"));
        ASSERT_TRUE(st.ok());
        st.valor().liga(1, plantilla).liga(2, nnorma).liga(3, concepto).liga(4, signo);
        ASSERT_TRUE(st.valor().ejecuta().ok());
    }
    // On failure it records the error and returns an empty result, so the checks that follow can
    // still run. The error is read only when there is one.
    integration::resultado_proceso corre(const std::vector<integration::plantilla_integra>& p, QDate d, QDate h) {
        auto r = integration::procesa_integracion(*b.e, b.srv, p, d, h);
        EXPECT_TRUE(r.ok()) << (r ? std::string() : r.error().mensaje.toStdString());
        return r ? r.valor() : integration::resultado_proceso{};
    }
    banco b;
    QString ventas;
};

// The condition compares with "F" and still takes the FA records: the match goes as far as the
// shorter right-hand text. NC stays out.
TEST_F(con_ventas, una_regla_dos_veces_con_sus_signos) {
    regla(QStringLiteral("00001"), QStringLiteral("ORI.TIPO = \"F\""), QStringLiteral("\"Factura \" + ORI.NUMERO"));
    linea(QStringLiteral("0000000001"), QStringLiteral("00001"), QStringLiteral("+"));
    linea(QStringLiteral("0000000001"), QStringLiteral("00001"), QStringLiteral("-"));
    // Dates reversed: the run goes from the earlier to the later.
    const auto r = corre({plantilla(QStringLiteral("0000000001"), QStringLiteral("VENTAS DEL DIA"))}, dia2, dia1);
    // Two days, one matching record in each and two template lines: 2 x 1 x 2 = 4.
    EXPECT_EQ(r.lineas, 4);
    EXPECT_EQ(r.asientos, 2);
    // Numbering starts again each day, so both entries are 0000000001.
    EXPECT_EQ(junta(cabeceras(b)), junta({"2026-03-10|0000000001|VENTAS DEL DIA|REF|0|1",
                                          "2026-03-11|0000000001|VENTAS DEL DIA|REF|0|1"}));
    // The rule's reference is empty: the line's own stays.
    EXPECT_EQ(junta(renglones(b)), junta({"2026-03-10|0000000001|1.1.01|LINEA|FACTURA a-12|100.50|0",
                                          "2026-03-10|0000000001|1.1.01|LINEA|FACTURA a-12|-100.50|0",
                                          "2026-03-11|0000000001|1.1.01|LINEA|FACTURA b-7|20.00|0",
                                          "2026-03-11|0000000001|1.1.01|LINEA|FACTURA b-7|-20.00|0"}));
    // No message may be shown in a run without faults.
    EXPECT_TRUE(b.srv.textos.isEmpty()) << b.srv.textos.join(QLatin1Char('|')).toStdString();
}

TEST_F(con_ventas, numeros_por_dia_y_una_segunda_corrida) {
    regla(QStringLiteral("00001"), QStringLiteral("ORI.TIPO = \"FA\""), {}, QStringLiteral("\"FAC \"+ORI.NUMERO"));
    // Both templates use the same rule, so each one makes an entry of its own from the same sale.
    for (const char* p : {"0000000001", "0000000002"}) linea(QString::fromLatin1(p), QStringLiteral("00001"), {});
    // The day holds an entry and a closing: the closing's number is passed over.
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("libro")));
    // In text order 'CIE-2026' is above any number made of digits. If the closing were counted as
    // the highest, the next number could not be 0000000005.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("INSERT INTO libro (numero, fecha, cierre) VALUES ('0000000004', "
                                              "'2026-03-10', 0), ('CIE-2026', '2026-03-10', 1)"))
                    .ok());
    const std::vector<integration::plantilla_integra> dos = {plantilla(QStringLiteral("0000000001")),
                                                             plantilla(QStringLiteral("0000000002"), QStringLiteral("OTRA"))};
    EXPECT_EQ(corre(dos, dia1, dia1).lineas, 2);
    // A second run over the same day adds to it: the first run's entries stay and the new ones
    // take 0000000007 and 0000000008.
    EXPECT_EQ(corre(dos, dia1, dia1).lineas, 2);
    const QStringList c = cabeceras(b);
    // The two rows inserted by hand and two entries from each of the two runs.
    ASSERT_EQ(c.size(), 6);
    EXPECT_EQ(junta(c.mid(2)), junta({"2026-03-10|0000000005|DIARIO|REF|0|1", "2026-03-10|0000000006|OTRA|REF|0|1",
                                      "2026-03-10|0000000007|DIARIO|REF|0|1", "2026-03-10|0000000008|OTRA|REF|0|1"}));
    // The rule's reference replaces LINEA. Neither the rule nor the line has a concept, which
    // leaves the gap between two bars.
    EXPECT_EQ(renglones(b).first().toStdString(), "2026-03-10|0000000005|1.1.01|FAC a-12||100.50|0");
}

TEST_F(con_ventas, un_dia_de_muchos_renglones) {
    // More lines than one statement carries: every one lands, in order.
    prueba::fabrica_dbf f(0x03, 0x03, {{"FECHA", 'D', 8}, {"TIPO", 'C', 2}, {"MONTO", 'N', 12, 2}, {"NUMERO", 'C', 10}});
    // Amount and number are both made from i, so each line tells which record it came from.
    for (int i = 1; i <= 300; ++i) f.registro({"20260310", "FA", std::to_string(i) + ".00", "n-" + std::to_string(i)});
    b.inst.escribir(QStringLiteral("fuera/muchas.dbf"), f.bytes());
    // VERDAD accepts each record, so the count depends on the source alone.
    regla(QStringLiteral("00001"), QStringLiteral("VERDAD"), QStringLiteral("ORI.NUMERO"), {},
          b.inst.carpeta() + QStringLiteral("fuera/muchas.dbf"));
    linea(QStringLiteral("0000000001"), QStringLiteral("00001"), QStringLiteral("-"));
    EXPECT_EQ(corre({plantilla(QStringLiteral("0000000001"))}, dia1, dia1).lineas, 300);
    const QStringList l = renglones(b);
    ASSERT_EQ(l.size(), 300);
    // Line i must come from record i: position 257 has to hold n-257 and -257.00. A line lost,
    // doubled or swapped before one of these positions would break the match.
    for (const int i : {1, 256, 257, 300})
        EXPECT_EQ(l[i - 1].toStdString(), QStringLiteral("2026-03-10|0000000001|1.1.01|LINEA|n-%1|-%1.00|0").arg(i).toStdString());
}

TEST_F(con_ventas, una_fuente_con_memos_y_un_anexo) {
    // Memos are read through the data store; the annex's first record and a
    // look-up into it give the concept and the reference.
    prueba::fabrica_fpt memo;
    // The record stores what agrega returns and not the text, so the memo has to be added before
    // the record is built.
    const auto nota = memo.agrega("Nota larga");
    prueba::fabrica_dbf f(0x30, 0x03, {{"FECHA", 'D', 8}, {"CLIENTE", 'C', 4}, {"MONTO", 'N', 12, 2}, {"NOTA", 'M', 4}});
    f.registro({"20260310", "C1", "12.00", prueba::le(nota, 4)});
    b.inst.escribir(QStringLiteral("fuera/memos.dbf"), f.bytes());
    // Has the same base name as the table and lies beside it, which is how a FoxPro table and its
    // memo file are paired.
    b.inst.escribir(QStringLiteral("fuera/memos.fpt"), memo.bytes());
    prueba::fabrica_dbf a(0x03, 0x03, {{"CODIGO", 'C', 4}, {"NOMBRE", 'C', 12}});
    // Comes first and does not match the sale's client. AR1.NOMBRE read directly gives PRIMERO,
    // while the look-up of C1 gives Acme, so the two ways of reading the annex cannot be confused.
    a.registro({"C0", "PRIMERO"});
    a.registro({"C1", "Acme"});
    b.inst.escribir(QStringLiteral("fuera/clientes.dbf"), a.bytes());
    // ALLTRIM gives "Nota larga", then a blank, then the name found for C1: "Nota larga Acme". A
    // look-up that found nothing would leave "?" at the end.
    regla(QStringLiteral("00001"), QStringLiteral("VERDAD"),
          QStringLiteral("ALLTRIM(ORI.NOTA) + \" \" + F_OBTENER(\"AR1\", \"AR1.CODIGO\", ORI.CLIENTE, \"AR1.NOMBRE\", \"?\")"),
          QStringLiteral("AR1.NOMBRE"), b.inst.carpeta() + QStringLiteral("fuera/memos.dbf"));
    // regla() has no argument for the annex, so it is set afterwards. The update has no WHERE
    // because a single rule is stored.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE normas SET anexo1 = '%1'").arg(b.inst.carpeta() + QStringLiteral("fuera/clientes.dbf"))).ok());
    linea(QStringLiteral("0000000001"), QStringLiteral("00001"), {});
    EXPECT_EQ(corre({plantilla(QStringLiteral("0000000001"))}, dia1, dia1).lineas, 1);
    EXPECT_EQ(junta(renglones(b)), "2026-03-10|0000000001|1.1.01|PRIMERO|Nota larga Acme|12.00|0");
    EXPECT_TRUE(b.srv.textos.isEmpty()) << b.srv.textos.join(QLatin1Char('|')).toStdString();
}

// The source read from its file is loaded into the data store for a look-up.
TEST_F(con_ventas, una_busqueda_en_la_fuente_misma) {
    // Only n-1 is of type NC. The look-up searches the source for that record's own number and
    // must return its type, so the concept is "NC"; "?" would mean that it was not found.
    regla(QStringLiteral("00001"), QStringLiteral("ORI.TIPO = \"NC\""),
          QStringLiteral("F_OBTENER(\"ORI\", \"ORI.NUMERO\", ORI.NUMERO, \"ORI.TIPO\", \"?\")"));
    linea(QStringLiteral("0000000001"), QStringLiteral("00001"), {});
    EXPECT_EQ(corre({plantilla(QStringLiteral("0000000001"))}, dia1, dia1).lineas, 1);
    EXPECT_EQ(junta(renglones(b)), "2026-03-10|0000000001|1.1.01|LINEA|NC|7.00|0");
}

// Puts the faulty rules under one template, to see that a fault in one does not keep the later
// ones from being reported and that no faulty rule leaves a line.
TEST_F(con_ventas, faltas_de_las_reglas) {
    // Condition refers to no field; a rule without its amount; a source that is not there; a missing rule.
    regla(QStringLiteral("00001"), QStringLiteral("ORI.NOEXISTE = 1"));
    // What is empty in this rule is the condition; regla() fills in the account, the date and the
    // amount field.
    regla(QStringLiteral("00002"), QStringLiteral(""));
    regla(QStringLiteral("00003"), QStringLiteral("VERDAD"), {}, {}, b.inst.carpeta() + QStringLiteral("fuera/no.dbf"));
    regla(QStringLiteral("00004"), QStringLiteral("VERDAD"), QStringLiteral("SUBSTR(ORI.NUMERO, \"x\")"));
    // 00009 has no rule behind it. It goes before 00004, whose fault shows only when its concept
    // is worked out for a record.
    for (const char* n : {"00001", "00002", "00003", "00009", "00004"})
        linea(QStringLiteral("0000000001"), QString::fromLatin1(n), {});
    // The answers are queued before the run, because the dialogs come up while corre() is still
    // working.
    b.guion.responder(core::respuesta::ok);
    b.guion.responder(core::respuesta::ok);
    b.guion.responder(core::respuesta::ok);
    const auto r = corre({plantilla(QStringLiteral("0000000001"))}, dia1, dia1);
    // Follows the order of the template's lines. For the missing rule the message has blanks where
    // the number would be.
    EXPECT_EQ(b.srv.textos, (QStringList{"ERROR EN LA NORMA", "Al menos un parámetro de la Norma 00002, es incorrecto ",
                                         "Al menos un parámetro de la Norma      , es incorrecto "}));
    // The concept fails on each of the day's three records with an amount:
    // reported, and no line for them.
    int informes = 0;
    for (const auto& v : b.guion.vistos()) informes += v.titulo == QStringLiteral("TOME NOTA POR FAVOR");
    // Of the first day's four records one is deleted and one has a zero amount, which leaves a-12
    // and n-1: two reports.
    EXPECT_EQ(informes, 2);
    EXPECT_EQ(r.lineas, 0);
    // With no line to hold, the day gets no header either.
    EXPECT_TRUE(cabeceras(b).isEmpty());
}

TEST_F(con_ventas, la_ventana_corre_y_cierra) {
    regla(QStringLiteral("00001"), QStringLiteral("ORI.TIPO = \"FA\""));
    // Only the second template has a line, so the run finds something only if the window takes the
    // row it was given.
    linea(QStringLiteral("0000000002"), QStringLiteral("00001"), {});
    const std::vector<integration::plantilla_integra> lista = {plantilla(QStringLiteral("0000000001")),
                                                               plantilla(QStringLiteral("0000000002"))};
    // With no marks, row 1 of the list decides: template 0000000002.
    integration::integra_procesar v(b.ctx, lista, 1, {}, {});
    activa(v);
    EXPECT_EQ(v.fecha_desde->fecha(), QDate::currentDate());
    EXPECT_EQ(v.fecha_hasta->fecha(), QDate::currentDate());
    // An empty date starts nothing.
    v.fecha_hasta->clear();
    QTest::mouseClick(v.iniciar, Qt::LeftButton);
    EXPECT_EQ(b.srv.textos, QStringList{QStringLiteral("Indique las dos fechas a procesar...")});
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(cabeceras(b).isEmpty());
    // The dates are put in reverse, and the window must still cover both days.
    v.fecha_desde->pon_fecha(dia2);
    v.fecha_hasta->pon_fecha(dia1);
    b.srv.textos.clear();
    QTest::mouseClick(v.iniciar, Qt::LeftButton);
    // One FA sale with an amount on each day, a-12 and b-7, makes two; the NC sale does not meet
    // the condition.
    EXPECT_EQ(b.srv.textos, QStringList{QStringLiteral("Registros procesados: 2")});
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(cabeceras(b).size(), 2);
}

TEST(controles, ventana_de_proceso) {
    prueba::revisa_tabla<banco>({
        {"integra_procesar",
         [](banco& b) {
             return std::make_unique<integration::integra_procesar>(
                 b.ctx, std::vector<integration::plantilla_integra>{plantilla(QStringLiteral("0000000001"))}, 0,
                 QString(), QString());
         },
         {.orden = {"desde", "hasta", "iniciar"}, .sin_tab = {"fecha"}}},
    });
}

TEST(integra_proceso, plantillas_que_corren) {
    // 0000000002 is left out on purpose: it stands for a marked template that the filter hides.
    const std::vector<integration::plantilla_integra> lista = {plantilla(QStringLiteral("0000000001")),
                                                               plantilla(QStringLiteral("0000000003")),
                                                               plantilla(QStringLiteral("0000000004")),
                                                               plantilla(QStringLiteral("0000000007"))};
    struct caso {
        const char* nombre;
        const char* desde;
        const char* hasta;
        // Position in the list counted from 0, or -1 for no row. It matters only when there are no
        // marks.
        int actual;
        QStringList esperado;
    };
    // Two marks bound a range in either order, and a bound need not be in the list: 0000000001 to
    // 0000000002 gives the first alone and ignores row 3. One mark takes just that template, and
    // if it is hidden nothing runs, without falling back to the current row.
    const caso casos[] = {
        {"ambas marcas", "0000000003", "0000000007", 0, {"0000000003", "0000000004", "0000000007"}},
        {"marcas al revés", "0000000007", "0000000003", 0, {"0000000003", "0000000004", "0000000007"}},
        {"oculta por el filtro", "0000000001", "0000000002", 3, {"0000000001"}},
        {"una marca", "0000000004", "", 0, {"0000000004"}},
        {"una marca oculta", "0000000002", "", 0, {}},
        {"sin marcas", "", "", 1, {"0000000003"}},
        {"sin marcas ni fila", "", "", -1, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QStringList n;
        for (const auto& p : integration::plantillas_a_procesar(lista, c.actual, QString::fromLatin1(c.desde),
                                                                 QString::fromLatin1(c.hasta)))
            n << p.numero;
        // Joined into one text, so the order is checked too, and an empty list compares as an
        // empty text.
        EXPECT_EQ(n.join(QLatin1Char(',')).toStdString(), c.esperado.join(QLatin1Char(',')).toStdString());
    }
}

}  // namespace
