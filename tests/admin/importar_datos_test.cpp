// "IMPORTAR DATOS" as the user drives it: a spreadsheet or a dBase file as
// the source, mapping lines, the pickers, the three operations with their
// messages, and the import dialogs and viewer on their own.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "admin/impor_condi.h"
#include "admin/importar_actualiza.h"
#include "admin/importar_cargarexcel.h"
#include "admin/impor_donde.h"
#include "admin/importar_datos.h"
#include "admin/importar_editar.h"
#include "admin/mostrar_tabla.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/core/dbf/fabrica_dbf.h"
#include "tests/core/hoja/fabrica_hoja.h"
#include "tests/shell/apoyo_shell.h"

namespace {

using prueba::banco;

// The scripted boxes, with answers for the questions when a case gives them.
class guion_preguntas : public prueba::ventanas_guion {
public:
    // The base is called for its record of the text, which the tests read in srv.textos, and its
    // own answer is dropped. With no answer queued the question takes its default: the import goes
    // on, while LIMPIAR keeps everything.
    core::respuesta pregunta(const QString& t, const QString& texto, core::botones b, core::icono i,
                             core::respuesta defecto) override {
        prueba::ventanas_guion::pregunta(t, texto, b, i, defecto);
        if (respuestas.empty()) return defecto;
        const core::respuesta r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    // Taken from the front, one for each question, so a test queues them in the order the
    // questions come up. Answers not used stay for the next question.
    std::deque<core::respuesta> respuestas;
};

// The text sits in the cell itself, so the workbook needs no shared strings. It goes into the XML
// as it is, so it must not hold characters such as < or &.
std::string t(const std::string& ref, const std::string& texto) {
    return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + texto + "</t></is></c>";
}
// estilo is a position in the list of estilos, which decides how the same number is read: as a
// plain number, a date or a currency.
std::string n(const std::string& ref, const std::string& v, int estilo = 0) {
    return "<c r=\"" + ref + "\" s=\"" + std::to_string(estilo) + "\"><v>" + v + "</v></c>";
}
// r is the row's number in the sheet, and it need not follow the previous one: a number passed
// over is an empty row.
std::string fila(int r, const std::string& celdas) { return "<row r=\"" + std::to_string(r) + "\">" + celdas + "</row>"; }

// Cell styles: 0 general, 1 a date, 2 a currency.
const std::string estilos = "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"7\"/>";

// Given to the window when it is built. The cuenta in it is the table whose fields fill the system
// list and which the import writes to.
const QString parametro = QStringLiteral("<OPCIONES CTAS. CONTAB.><ARCHIVOS cuenta>");

// Drives the real window with mouse and keys. Only what would stop a test is replaced: the message
// boxes by srv, the file picker by archivo, and, in the tests that need it, the viewer, the line
// editor and the pickers by their hooks.
class asistente : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("cuenta")));
        ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM cuenta; INSERT INTO cuenta (codigo, nombre) VALUES "
                                                  "('1.', 'ACTIVO'), ('1.1.01', 'CAJA')"))
                        .ok());
        v = std::make_unique<admin::importar_datos>(ctx, parametro);
        // Read at the moment of the click, not now, which is why carga() sets archivo before it
        // presses the button.
        v->elige_archivo = [this](QWidget*) { return archivo; };
        v->show();
    }
    // The file is closed, and so fully written, when f goes out of scope on return; the path can
    // be loaded at once. Writing the same name again replaces the earlier file.
    QString escribe(const QString& nombre, const QByteArray& bytes) {
        const QString r = dir.filePath(nombre);
        QFile f(r);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return r;
    }
    // The default name has its extension in capitals, so the ordinary load also covers an
    // extension that is not in lower case.
    QString xlsx(const std::string& filas, const QString& nombre = QStringLiteral("plan.XLSX")) {
        return escribe(nombre, prueba::xlsx_de({{"Hoja1", "worksheets/sheet1.xml", filas}}, {}, {}, estilos));
    }
    // The sheet of the tests: kept, left-out and empty columns, and an empty row.
    QString plan_de_cuentas() {
        // MONTO carries the currency style and VACIA has a title but no values; neither reaches
        // the source list, while ULTIMA, after them, does on a single value. Row 4 is skipped, yet
        // it still counts as a record: rows 2 to 5 make 4.
        return xlsx(fila(1, t("A1", "CODIGO") + t("B1", "NOMBRE") + t("C1", "Saldo Inicial") + t("D1", "FECHA") +
                                t("E1", "MONTO") + t("F1", "VACIA") + t("G1", "ULTIMA")) +
                    fila(2, t("A2", "1.") + t("B2", "Activos") + n("C2", "10.5") + n("D2", "45306", 1) + n("E2", "3", 2) +
                                t("G2", "x")) +
                    fila(3, t("A3", "1.1.02") + t("B3", "Bancos") + n("C3", "4") + n("E3", "4", 2)) +
                    fila(5, t("A5", "1.1.01") + t("B5", "Caja chica") + n("C5", "2.25")));
    }
    void carga(const QString& ruta) {
        archivo = ruta;
        QTest::mouseClick(v->buscar, Qt::LeftButton);
    }
    QStringList items(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    // Exactly one item must match, so a missing or doubled field stops here with its name. As the
    // ASSERT leaves only this helper, the calling test goes on after the failure.
    void elige(QListWidget* l, const QString& texto) {
        const auto i = l->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(i.size(), 1) << texto.toStdString();
        l->setCurrentItem(i.front());
    }
    // Both fields are chosen again for each pair, because adding a line moves the system list on
    // to its next field.
    void parea(const QString& sistema, const QString& origen) {
        elige(v->campos_sistema, sistema);
        elige(v->campos_origen, origen);
        QTest::mouseClick(v->agregar, Qt::LeftButton);
    }
    QStringList plan() {
        QStringList r;
        auto st = b.db().prepara(QStringLiteral("SELECT codigo, nombre, saldo FROM cuenta ORDER BY recno"));
        EXPECT_TRUE(st.ok());
        while (st.valor().paso())
            r << QStringLiteral("%1|%2|%3").arg(st.valor().texto(0), st.valor().texto(1)).arg(st.valor().numero(2));
        return r;
    }
    // Counts the TEMP tables apart from SQLite's own. A failed query gives -1, which passes
    // neither the "some" nor the "none" check of the tests.
    int temporales() {
        auto r = b.db().escalar(QStringLiteral("SELECT COUNT(*) FROM temp.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
        EXPECT_TRUE(r.ok());
        return r ? static_cast<int>(r.valor().numero()) : -1;
    }

    // The order matters: ctx is built from b and srv, so they come first, and v is last so that
    // the window is destroyed before the context it was opened with.
    banco b;
    guion_preguntas srv;
    shell::contexto ctx{*b.e, srv, {}, 0};
    QTemporaryDir dir;
    QString archivo;
    std::unique_ptr<admin::importar_datos> v;
};

TEST_F(asistente, una_hoja_se_carga_y_se_importa) {
    carga(plan_de_cuentas());
    EXPECT_EQ(srv.textos.last(), QStringLiteral("Datos cargados con exito..."));
    EXPECT_EQ(v->ruta->text(), archivo);
    // Rows 2 to 5, the empty row 4 too.
    EXPECT_EQ(v->registros->text(), QStringLiteral("4"));
    // REGISTRO is not in the sheet: the load puts it first. "Saldo Inicial" loses its space and
    // goes to capitals, so that it can be written as a field name in the expressions.
    EXPECT_EQ(items(v->campos_origen), (QStringList{"REGISTRO", "CODIGO", "NOMBRE", "SALDOINICIAL", "FECHA", "ULTIMA"}));
    EXPECT_EQ(items(v->campos_sistema), (QStringList{"CODIGO", "NOMBRE", "SALDO", "DEBE", "HABER", "DETALLE", "NIVEL"}));
    // The viewer of the source: registro first, counting the sheet's rows, the empty one too.
    std::optional<admin::tabla_vista> vista;
    // Catches what the window would show instead of opening it; the viewer is then built by hand
    // from the same description, in a block of its own so that it is gone before the import.
    v->ver_tabla = [&](const admin::tabla_vista& t) { vista = t; };
    QTest::mouseClick(v->ver_origen, Qt::LeftButton);
    ASSERT_TRUE(vista);
    {
        admin::mostrar_tabla m(b.db(), *vista);
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Mostrando Tabla: origen1"));
        EXPECT_EQ(m.modelo.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("REGISTRO(N)"));
        QStringList filas;
        for (int r = 0; r < m.modelo.rowCount(); ++r)
            filas << m.modelo.index(r, 0).data().toString() + QLatin1Char(' ') + m.modelo.index(r, 1).data().toString();
        // The third row is the sheet's empty row 4: it keeps its number and has a blank code.
        EXPECT_EQ(filas, (QStringList{"1 1.", "2 1.1.02", "3 ", "4 1.1.01"}));
    }

    parea(QStringLiteral("CODIGO"), QStringLiteral("CODIGO"));
    // The system list moved on to the next field.
    EXPECT_EQ(v->campos_sistema->currentItem()->text(), QStringLiteral("NOMBRE"));
    parea(QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE"));
    parea(QStringLiteral("SALDO"), QStringLiteral("SALDOINICIAL"));
    // A field already in a line is disabled, so it cannot be given two values. Item 0 is CODIGO,
    // the first pair.
    EXPECT_FALSE(v->campos_sistema->item(0)->flags() & Qt::ItemIsEnabled);
    QTest::keyClicks(v->comparar, QStringLiteral("cuenta.CODIGO = origen1.CODIGO"));
    // Leaves out the empty row by its number, so the question speaks of 4 - 1 = 3 rows. Without it
    // the blank code would match no account and be added as one.
    QTest::keyClicks(v->seleccion, QStringLiteral("origen1.REGISTRO != 3"));
    srv.textos.clear();
    QTest::mouseClick(v->ambos, Qt::LeftButton);
    // Two boxes in order: the question, answered with its default because none is queued, and then
    // the counts. 1. and 1.1.01 were there already; 1.1.02 is the one added.
    EXPECT_EQ(srv.textos, (QStringList{"Registros a Importar/Actualizar: 3\nContinuar con la operación=",
                                       "Registros Actualizados: 2\nRegistros Importados: 1"}));
    EXPECT_EQ(plan(), (QStringList{"1.|Activos|10.5", "1.1.01|Caja chica|2.25", "1.1.02|Bancos|4"}));
    // Nothing of the wizard is lost: the same operation again.
    EXPECT_EQ(v->lineas->count(), 3);
    srv.textos.clear();
    // The same question as before, now answered No: the run stops before it touches a row.
    srv.respuestas = {core::respuesta::no};
    QTest::mouseClick(v->ambos, Qt::LeftButton);
    EXPECT_EQ(srv.textos.last(), QStringLiteral("Proceso Cancelado..."));

    // Closing leaves no TEMP table of the source or its selection.
    EXPECT_GT(temporales(), 0);
    // The count above zero just before proves that there was something to drop; without it the
    // zero after closing would say nothing.
    v->close();
    EXPECT_EQ(temporales(), 0);
}

TEST_F(asistente, hojas_que_no_sirven) {
    struct caso {
        const char* nombre;
        std::string filas;
        // Null when the loader is expected to stay silent. A sheet with titles and no rows gives
        // no box of its own; a column titled Registro does, as the load adds a column of that name
        // itself.
        const char* aviso;  // the loader's box, when it shows one
        const char* mensaje;
    };
    const caso casos[] = {
        {"solo títulos", fila(1, t("A1", "CODIGO") + t("B1", "NOMBRE")), nullptr, "Indique el nombre de un archivo existente..."},
        {"título Registro", fila(1, t("A1", "Registro") + t("B1", "NOMBRE")) + fila(2, n("A2", "1") + t("B2", "x")),
         "Verifique la Instalación de Excel y la estructura de la Hoja. Tengo problemas con el archivo origen...",
         "Indique el nombre de un archivo existente..."},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // There are two records to empty: b.guion holds the boxes shown by the loader, srv those
        // shown by the window. Each check below needs to know which of the two spoke.
        b.guion.limpiar();
        srv.textos.clear();
        carga(xlsx(c.filas, QStringLiteral("malo.xls")));
        EXPECT_EQ(b.guion.textos(), c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{});
        EXPECT_EQ(srv.textos, QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(v->registros->text(), QStringLiteral("0"));
        EXPECT_EQ(v->campos_origen->count(), 0);
    }
}

TEST_F(asistente, un_dbf_con_todo_borrado_no_tiene_que_importar) {
    prueba::fabrica_dbf f(0x03, 0x03, {{"CODIGO", 'C', 10}, {"NOMBRE", 'C', 30}});
    // The last argument marks the record as deleted. Such records still count in the file's total,
    // hence the 3 below, but none of them is offered to the import.
    f.registro({"1.", "UNO"}, true).registro({"2.", "DOS"}, true).registro({"3.", "TRES"}, true);
    carga(escribe(QStringLiteral("plan.dbf"), f.bytes()));
    EXPECT_EQ(v->registros->text(), QStringLiteral("3"));
    // Unlike the sheet, a dBase source shows its own fields only, with no REGISTRO in front.
    EXPECT_EQ(items(v->campos_origen), (QStringList{"CODIGO", "NOMBRE"}));
    parea(QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE"));
    v->comparar->setText(QStringLiteral("cuenta.CODIGO = origen1.CODIGO"));
    srv.textos.clear();
    QTest::mouseClick(v->importar, Qt::LeftButton);
    EXPECT_EQ(srv.textos, QStringList{"No existen registros a importar..."});

    srv.textos.clear();
    // Loading a file that is not there after a good one also resets the count, so the figures of
    // the earlier source do not stay on screen.
    carga(dir.filePath(QStringLiteral("no_esta.dbf")));
    EXPECT_EQ(srv.textos, QStringList{"El archivo no se encuentra disponible..."});
    EXPECT_EQ(v->registros->text(), QStringLiteral("0"));
}

TEST_F(asistente, sin_condicion_de_comparar_cada_boton_dice_el_suyo) {
    carga(plan_de_cuentas());
    parea(QStringLiteral("CODIGO"), QStringLiteral("CODIGO"));
    for (QPushButton* boton : {v->actualizar, v->importar, v->ambos}) {
        SCOPED_TRACE(boton->text().toStdString());
        srv.textos.clear();
        // Blanks alone count as no condition. The text is set again for each button, and the
        // message must end with that button's own caption.
        v->comparar->setText(QStringLiteral("   "));
        QTest::mouseClick(boton, Qt::LeftButton);
        EXPECT_EQ(srv.textos, QStringList{QStringLiteral("Debe indicar el campo a Comparar para ") + boton->text()});
    }
    // A match condition but no line.
    v->lineas->setCurrentRow(0);
    QTest::mouseClick(v->quitar, Qt::LeftButton);
    v->comparar->setText(QStringLiteral("cuenta.CODIGO = origen1.CODIGO"));
    srv.textos.clear();
    QTest::mouseClick(v->actualizar, Qt::LeftButton);
    EXPECT_EQ(srv.textos, QStringList{"No ha seleccionado Datos para la Importación / Actualización"});
    EXPECT_EQ(plan(), (QStringList{"1.|ACTIVO|0", "1.1.01|CAJA|0"}));
}

TEST_F(asistente, lineas_pickers_y_limpiar) {
    // Without a source nothing pairs.
    elige(v->campos_sistema, QStringLiteral("SALDO"));
    QTest::mouseClick(v->agregar, Qt::LeftButton);
    QTest::mouseClick(v->sumar, Qt::LeftButton);
    EXPECT_EQ(v->lineas->count(), 0);

    carga(plan_de_cuentas());
    parea(QStringLiteral("SALDO"), QStringLiteral("SALDOINICIAL"));
    // A used field cannot be paired again.
    elige(v->campos_sistema, QStringLiteral("SALDO"));
    QTest::mouseClick(v->agregar, Qt::LeftButton);
    EXPECT_EQ(v->lineas_texto(), QStringList{"cuenta.SALDO;origen1.SALDOINICIAL"});
    v->lineas->setCurrentRow(0);
    // Sumar takes the line and the source field that are current, and adds the field to the end of
    // the line's expression: SALDOINICIAL becomes SALDOINICIAL+origen1.REGISTRO.
    elige(v->campos_origen, QStringLiteral("REGISTRO"));
    QTest::mouseClick(v->sumar, Qt::LeftButton);
    EXPECT_EQ(v->lineas_texto(), QStringList{"cuenta.SALDO;origen1.SALDOINICIAL+origen1.REGISTRO"});

    // The editor's result replaces the line; an empty one leaves it.
    QStringList respuestas{QString(), QStringLiteral("cuenta.SALDO;origen1.SALDOINICIAL*2")};
    v->editar_linea = [&](const QString&) { return respuestas.takeFirst(); };
    // The signal is emitted by hand in place of a right click, and its point must fall on the
    // line, since the position tells which line is meant.
    const QPoint en = v->lineas->visualItemRect(v->lineas->item(0)).center();
    for (int i = 0; i < 2; ++i) emit v->lineas->customContextMenuRequested(en);
    EXPECT_EQ(v->lineas_texto(), QStringList{"cuenta.SALDO;origen1.SALDOINICIAL*2"});

    QTest::mouseClick(v->quitar, Qt::LeftButton);
    EXPECT_EQ(v->lineas->count(), 0);
    // Taking the line away frees its field, so SALDO can be paired again.
    EXPECT_TRUE(v->campos_sistema->findItems(QStringLiteral("SALDO"), Qt::MatchExactly).front()->flags() & Qt::ItemIsEnabled);

    // The pickers append with " AND "; a closed picker changes nothing.
    QStringList picks{QStringLiteral("origen1.CODIGO = "), QString(), QStringLiteral("origen1.NOMBRE = ")};
    v->elegir_condi = [&](const admin::tabla_vista&) { return picks.takeFirst(); };
    v->elegir_donde = [&](const admin::tabla_vista&, const admin::tabla_vista&) {
        return QStringLiteral("cuenta.CODIGO = origen1.CODIGO");
    };
    // Three clicks use up the three answers: the first is written alone, the empty one adds
    // nothing, not even an AND, and the third is joined. The two spaces before AND are the first
    // answer's own ending plus the joiner's.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(v->elige_campo, Qt::LeftButton);
    // The same condition picked twice is joined twice; repeats are not filtered out.
    for (int i = 0; i < 2; ++i) QTest::mouseClick(v->elige_campos, Qt::LeftButton);
    EXPECT_EQ(v->seleccion->text(), QStringLiteral("origen1.CODIGO =  AND origen1.NOMBRE = "));
    EXPECT_EQ(v->comparar->text(), QStringLiteral("cuenta.CODIGO = origen1.CODIGO AND cuenta.CODIGO = origen1.CODIGO"));

    // LIMPIAR asks first; No keeps everything.
    parea(QStringLiteral("CODIGO"), QStringLiteral("CODIGO"));
    // With no answer queued the question takes its default, which is No, so the line must still be
    // there.
    QTest::mouseClick(v->limpiar, Qt::LeftButton);
    EXPECT_EQ(srv.textos.last(), QStringLiteral("Desea Limpiar los Datos Seleccionados?"));
    EXPECT_EQ(v->lineas->count(), 1);
    srv.respuestas = {core::respuesta::si};
    QTest::mouseClick(v->limpiar, Qt::LeftButton);
    EXPECT_EQ(v->lineas->count(), 0);
    EXPECT_EQ(v->campos_origen->count(), 0);
    EXPECT_TRUE(v->seleccion->text().isEmpty());
    EXPECT_TRUE(v->comparar->text().isEmpty());
    EXPECT_TRUE(v->ruta->text().isEmpty());
    EXPECT_EQ(v->registros->text(), QStringLiteral("0"));
    // Clearing also frees the system fields: CODIGO, used by the line just removed, is enabled
    // again.
    EXPECT_TRUE(v->campos_sistema->item(0)->flags() & Qt::ItemIsEnabled);
}

TEST_F(asistente, la_ventana_se_alcanza_entera) {
    prueba::revisa(*v, {.orden = {"entradas", "buscar", "campos_sistema", "agregar", "campos_origen", "lineas", "seleccion",
                                  "elige_campo", "comparar", "elige_campos", "actualizar", "importar", "ambos", "limpiar"}});
}

TEST(visor, cabeceras_con_la_letra_del_tipo_y_filas) {
    banco b;
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("cuenta")));
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM cuenta")).ok());
    // The alias exists only because the table was opened above, and its schema says which database
    // holds the cuenta to describe.
    auto campos = core::estructura(b.db(), b.e->datos.alias(QStringLiteral("cuenta"))->esquema, QStringLiteral("cuenta"));
    ASSERT_TRUE(campos.ok());
    // The first name is for the title alone, the second is the one used in SQL, and the fields
    // give the headers and their type letters.
    const admin::tabla_vista t{QStringLiteral("cuenta"), b.e->datos.nombre_sql(QStringLiteral("cuenta")), campos.valor()};
    auto cabeceras = [](admin::mostrar_tabla& m) {
        QStringList h;
        for (int i = 0; i < m.modelo.columnCount(); ++i) h << m.modelo.headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        return h.join(QLatin1Char(' '));
    };
    // C is text, N a number and L a logical value; the letters must be there even when the table
    // has no rows, as the first viewer checks.
    const QString esperadas = QStringLiteral("CODIGO(C) NOMBRE(C) SALDO(N) DEBE(N) HABER(N) DETALLE(L) NIVEL(N)");
    {
        admin::mostrar_tabla vacia(b.db(), t);
        EXPECT_EQ(vacia.windowTitle(), QStringLiteral("Mostrando Tabla: cuenta"));
        EXPECT_EQ(cabeceras(vacia), esperadas);
        EXPECT_EQ(vacia.modelo.rowCount(), 0);
    }
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("INSERT INTO cuenta (codigo, nombre, saldo) VALUES ('1.', 'ACTIVO', 12.5)")).ok());
    admin::mostrar_tabla m(b.db(), t);
    // The copy was taken at the opening: a later row is not shown.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("INSERT INTO cuenta (codigo) VALUES ('2.')")).ok());
    m.show();
    EXPECT_EQ(cabeceras(m), esperadas);
    ASSERT_EQ(m.modelo.rowCount(), 1);
    EXPECT_EQ(m.modelo.index(0, 0).data().toString(), QStringLiteral("1."));
    // Shown with the decimals of the column, so 12.5 reads 12.50.
    EXPECT_EQ(m.modelo.index(0, 2).data().toString(), QStringLiteral("12.50"));
    EXPECT_EQ(m.rejilla->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(m.rejilla->selectionBehavior(), QAbstractItemView::SelectRows);
    prueba::revisa(m);
}

TEST(dialogos, editor_y_pickers) {
    banco b;
    {
        // The line is split at the semicolon: only the right side goes into the box, without the
        // blanks around it. Saving puts the untouched field back in front, so the user cannot
        // change which field is written.
        admin::importar_editar e(QStringLiteral(" cuenta.SALDO;origen1.DEBE  "));
        e.show();
        EXPECT_EQ(e.expresion->text(), QStringLiteral("origen1.DEBE"));
        e.expresion->setText(QStringLiteral("  origen1.DEBE+origen1.HABER  "));
        prueba::revisa(e);
        QTest::mouseClick(e.graba, Qt::LeftButton);
        EXPECT_EQ(e.resultado_linea(), QStringLiteral("cuenta.SALDO;origen1.DEBE+origen1.HABER"));
    }
    {
        admin::importar_editar e(QStringLiteral("cuenta.SALDO;origen1.DEBE"));
        e.show();
        QTest::keyClick(&e, Qt::Key_Escape);
        // Cancelling gives an empty line, which the main window takes as "leave the line as it
        // was".
        EXPECT_TRUE(e.resultado_linea().isEmpty());
    }
    // The fields are described by hand from their SQL types, with no table behind them. The name
    // "x" below stands for no real table, which is enough as long as nobody presses the buttons
    // that show one.
    const std::vector<core::campo> campos{core::leer_tipo(QStringLiteral("CODIGO"), QStringLiteral("CHAR(10)")),
                                          core::leer_tipo(QStringLiteral("DEBE"), QStringLiteral("NUMERIC(16,2)"))};
    const admin::tabla_vista origen{QStringLiteral("origen1"), QStringLiteral("x"), campos};
    const admin::tabla_vista sistema{QStringLiteral("cuenta"), QStringLiteral("x"), campos};
    {
        admin::impor_condi c(b.db(), origen);
        c.show();
        prueba::revisa(c, {.orden = {"campos_origen", "selecciona", "ver_origen"}});
        // With nothing chosen the button must leave the dialog open rather than return half a
        // condition.
        c.campos->clearSelection();
        QTest::mouseClick(c.selecciona, Qt::LeftButton);
        EXPECT_TRUE(c.isVisible());
        c.campos->setCurrentRow(1);
        QTest::mouseClick(c.selecciona, Qt::LeftButton);
        // Row 1 is DEBE. The text stops after the equals sign so that the user types the value to
        // compare with.
        EXPECT_EQ(c.elegido(), QStringLiteral("origen1.DEBE = "));
    }
    {
        admin::impor_donde d(b.db(), sistema, origen);
        d.show();
        prueba::revisa(d, {.orden = {"campos_sistema", "campos_origen", "selecciona", "ver_sistema", "ver_origen"}});
        // Only one side is chosen: a comparison needs both, so the dialog stays open until the
        // second list has a field too.
        d.campos_sistema->setCurrentRow(0);
        QTest::mouseClick(d.selecciona, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        d.campos_sistema->setCurrentRow(0);
        d.campos_origen->setCurrentRow(0);
        QTest::mouseClick(d.selecciona, Qt::LeftButton);
        EXPECT_EQ(d.elegido(), QStringLiteral("cuenta.CODIGO = origen1.CODIGO"));
    }
    {
        admin::impor_donde d(b.db(), sistema, origen);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.elegido().isEmpty());
    }
    // The two progress windows, caught before their work starts.
    admin::importar_cargarexcel hoja(*b.e, QStringLiteral("/no/esta.xlsx"));
    // The sheet's path leads to no file and the request here is empty; the windows are only looked
    // at, to see that their caption shows and the bar can be drawn partway.
    admin::importar_actualiza corrida(*b.e, QStringLiteral("CTAS. CONTAB."), {});
    for (QDialog* w : std::initializer_list<QDialog*>{&hoja, &corrida}) {
        w->show();
        if (w == &corrida) corrida.barra->pon_valor(40);
        EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("leyenda"))->isVisible());
        // Each picture takes its name from the window's object name, which therefore has to differ
        // between the two or the second would replace the first.
        w->grab().save(QStringLiteral("/tmp/revision-%1.png").arg(w->objectName()));
    }
    EXPECT_EQ(corrida.leyenda->text(), QStringLiteral("Importando y Actualizando los Datos en: CTAS. CONTAB."));
}

}  // namespace
