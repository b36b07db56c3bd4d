// Outside dBase files loaded into TEMP tables: every field type, both memo
// layouts, deleted records, code pages and damaged files.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>

#include "core/base/importe.h"
#include "core/datos/estructura.h"
#include "core/datos/sqlite.h"
#include "core/dbf/cargador.h"
#include "tests/core/dbf/carpeta_prueba.h"
#include "tests/core/dbf/fabrica_dbf.h"

namespace {

using prueba::campo_prueba;
using prueba::fabrica_dbf;
using prueba::le;

// Checks the loader by a round trip: the factories build table and memo bytes in memory, escribe
// puts them in the temporary folder, the loader turns them into a TEMP table, and SQL reads the
// values back. A memo file goes to disk under the base name of its table before the load, since
// the loader looks for it there. Record numbers survive as recno, which the tests use to pick
// rows. Failed loads must give a message and leave no new table behind.
class cargador : public prueba::carpeta_prueba {
protected:
    // A failed query makes numero return -1, which reads here as absent, and the test fails as
    // well. The alias goes between quotes unescaped, so pass plain names only.
    bool existe(const QString& alias) {
        return numero(QStringLiteral("SELECT count(*) FROM temp.sqlite_master WHERE name = '%1'").arg(alias)) > 0;
    }
};

// The bits are copied with memcpy because reading a double through an integer pointer is undefined
// behaviour in C++.
std::string doble(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return le(b, 8);
}

TEST_F(cargador, tipos_de_la_variante_0x30_con_memo_fpt) {
    prueba::fabrica_fpt memo;
    const auto b1 = memo.agrega("Primera nota\r\nde dos l\xEDneas");  // 1252, as the header says
    // The length is given because the text starts with a zero byte; without it the string would
    // end up empty.
    const auto b2 = memo.agrega(std::string("\x00\x01\x02", 3), 0);
    // A 'T' field holds two 32-bit numbers: the Julian day, then the milliseconds since midnight.
    const auto jd = static_cast<std::uint64_t>(QDate(2024, 3, 15).toJulianDay());
    fabrica_dbf f(0x30, 0x03,
                  {{"NOMBRE", 'C', 12}, {"MONTO", 'N', 12, 2}, {"TASA", 'F', 10, 4}, {"FECHA", 'D', 8},
                   {"ACTIVO", 'L', 1}, {"NOTA", 'M', 4}, {"CANT", 'I', 4}, {"PRECIO", 'Y', 8},
                   {"MOMENTO", 'T', 8}, {"FACTOR", 'B', 8, 3}, {"FOTO", 'G', 4}});
    // Raw values and what they must become: currency counts ten-thousandths, so 123456789 is
    // 12345.6789; the time is 47109 seconds, or 13:05:09, in milliseconds; and -7 goes in as its
    // unsigned 32-bit pattern, which the loader must read back as signed.
    f.registro({"Caracas", "   -1234.56", "    0.1250", "20240315", "T", le(b1, 4), le(static_cast<std::uint32_t>(-7), 4),
                le(123456789, 8), le(jd, 4) + le((13 * 3600 + 5 * 60 + 9) * 1000, 4), doble(2.5), le(b2, 4)});
    // The blank record: spaces in the text fields, zeros in the binary ones, and memo pointer 0,
    // which means no memo.
    f.registro({"", "", "", "", "F", le(0, 4), le(0, 4), le(0, 8), le(0, 8), doble(0), le(0, 4)});
    const QString ruta = escribe(QStringLiteral("visual.dbf"), f.bytes());
    escribe(QStringLiteral("VISUAL.FPT"), memo.bytes());  // found whatever the case of its name
    ASSERT_TRUE(core::cargar_dbf_en_temporal(db, ruta, QStringLiteral("vis")).ok());

    const QString q = QStringLiteral("SELECT %1 FROM temp.vis WHERE recno = 1");
    EXPECT_EQ(texto(q.arg("nombre")), QStringLiteral("Caracas"));
    EXPECT_DOUBLE_EQ(numero(q.arg("monto")), -1234.56);
    EXPECT_DOUBLE_EQ(numero(q.arg("tasa")), 0.125);
    EXPECT_EQ(texto(q.arg("fecha")), QStringLiteral("2024-03-15"));
    EXPECT_EQ(numero(q.arg("activo")), 1);
    EXPECT_EQ(texto(q.arg("nota")), QStringLiteral("Primera nota\r\nde dos líneas"));
    EXPECT_EQ(numero(q.arg("cant")), -7);
    EXPECT_DOUBLE_EQ(numero(q.arg("precio")), 12345.6789);
    EXPECT_EQ(texto(q.arg("momento")), QStringLiteral("2024-03-15 13:05:09"));
    EXPECT_DOUBLE_EQ(numero(q.arg("factor")), 2.5);
    EXPECT_EQ(texto(q.arg("hex(foto)")), QStringLiteral("000102"));
    // Blank values read as the empty value of their kind.
    const QString q2 = QStringLiteral("SELECT %1 FROM temp.vis WHERE recno = 2");
    // In SQL, joining with a NULL gives NULL, so getting the three bars back proves that none of
    // the four values is NULL.
    EXPECT_EQ(texto(q2.arg("nombre || '|' || fecha || '|' || nota || '|' || momento")), QStringLiteral("|||"));
    EXPECT_EQ(numero(q2.arg("monto + activo + cant")), 0);

    // The declared types give back kind, width and decimals, and the letter.
    auto est = core::estructura(db, QStringLiteral("temp"), QStringLiteral("vis"));
    ASSERT_TRUE(est.ok());
    struct esperado {
        const char* nombre;
        core::tipo_campo tipo;
        int ancho, decimales;
        char letra;
    };
    // Kind and letter are checked apart because several letters share a kind: N, F, Y and B all
    // come back as numerico, and a 'T' field has the kind of a memo. Only the letter kept in the
    // declared type tells them apart.
    const esperado campos[] = {
        {"NOMBRE", core::tipo_campo::caracter, 12, 0, 'C'}, {"MONTO", core::tipo_campo::numerico, 12, 2, 'N'},
        {"TASA", core::tipo_campo::numerico, 10, 4, 'F'},   {"FECHA", core::tipo_campo::fecha, 8, 0, 'D'},
        {"ACTIVO", core::tipo_campo::logico, 1, 0, 'L'},    {"NOTA", core::tipo_campo::memo, 10, 0, 'M'},
        {"CANT", core::tipo_campo::entero, 10, 0, 'I'},     {"PRECIO", core::tipo_campo::numerico, 20, 4, 'Y'},
        {"MOMENTO", core::tipo_campo::memo, 10, 0, 'T'},    {"FACTOR", core::tipo_campo::numerico, 20, 3, 'B'},
    };
    // The count is recno plus the eleven fields. FOTO is counted here but has no entry in the list
    // above. It is an ASSERT because the loop below indexes the result.
    ASSERT_EQ(est.valor().size(), 12u);
    EXPECT_EQ(est.valor()[0].nombre, QStringLiteral("recno"));
    for (size_t i = 0; i < std::size(campos); ++i) {
        // Skips recno, which sits at position 0.
        const core::campo& c = est.valor()[i + 1];
        SCOPED_TRACE(campos[i].nombre);
        EXPECT_EQ(c.nombre, QString::fromLatin1(campos[i].nombre));
        EXPECT_EQ(c.tipo, campos[i].tipo);
        EXPECT_EQ(c.ancho, campos[i].ancho);
        EXPECT_EQ(c.decimales, campos[i].decimales);
        EXPECT_EQ(core::letra_dbf(c.declarado), campos[i].letra);
    }
}

TEST_F(cargador, fecha_hora_cerca_de_medianoche_redondea_al_segundo) {
    const auto jd = static_cast<std::uint64_t>(QDate(2024, 12, 31).toJulianDay());
    struct caso {
        std::uint32_t ms;
        const char* dice;
    };
    // Half a second rounds up. 86399499 ms stays at 23:59:59, while 86399500 makes 86400 seconds,
    // which must carry into the next day, here also the next year, and never show as 24:00:00.
    // 86398600 rounds up without leaving the day.
    const caso casos[] = {
        {86399499u, "2024-12-31 23:59:59"}, {86398600u, "2024-12-31 23:59:59"}, {86399500u, "2025-01-01 00:00:00"},
        {86399600u, "2025-01-01 00:00:00"}, {86399999u, "2025-01-01 00:00:00"}, {499u, "2024-12-31 00:00:00"},
    };
    fabrica_dbf f(0x30, 0x03, {{"MOMENTO", 'T', 8}});
    for (const caso& c : casos) f.registro({le(jd, 4) + le(c.ms, 4)});
    const QString ruta = escribe(QStringLiteral("momentos.dbf"), f.bytes());
    ASSERT_TRUE(core::cargar_dbf_en_temporal(db, ruta, QStringLiteral("mom")).ok());
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].ms);
        EXPECT_EQ(texto(QStringLiteral("SELECT momento FROM temp.mom WHERE recno = %1").arg(i + 1)),
                  QString::fromLatin1(casos[i].dice));
    }
}

// Currency fields within the amount limit load as the nearest double to
// their exact value; the ends of the field's own range lie beyond it, and
// the file is refused naming the field and the record.
TEST_F(cargador, moneda_exacta_hasta_el_limite) {
    // Both limits are inclusive: tope and -tope load, and one ten-thousandth beyond either is
    // refused further down.
    const std::int64_t tope = std::int64_t{703687441776640000};  // 2^46 units in ten-thousandths
    struct caso {
        std::int64_t crudo;
        const char* texto;  // the exact value
    };
    // The last value catches a division done too late. As a double, 90071992547409930 first rounds
    // to 90071992547409936; dividing that by 10000 gives a different double from the one nearest
    // to 9007199254740.993.
    const caso buenos[] = {
        {tope, "70368744177664.0000"},         {-tope, "-70368744177664.0000"},
        {tope - 1, "70368744177663.9999"},     {-tope + 1, "-70368744177663.9999"},
        {703687441776639900, "70368744177663.99"}, {123456789, "12345.6789"},
        {1, "0.0001"},                         {-1, "-0.0001"},
        {90071992547409930, "9007199254740.993"},  // past 2^53 ten-thousandths
    };
    fabrica_dbf f(0x30, 0x03, {{"PRECIO", 'Y', 8}});
    for (const caso& c : buenos) f.registro({le(static_cast<std::uint64_t>(c.crudo), 8)});
    const QString ruta = escribe(QStringLiteral("moneda.dbf"), f.bytes());
    ASSERT_TRUE(core::cargar_dbf_en_temporal(db, ruta, QStringLiteral("mon")).ok());
    for (size_t i = 0; i < std::size(buenos); ++i) {
        SCOPED_TRACE(buenos[i].texto);
        const double v = numero(QStringLiteral("SELECT precio FROM temp.mon WHERE recno = %1").arg(i + 1));
        // Exact equality is intended: strtod gives the double nearest to the written decimal, and
        // a tolerance would hide an error in the last bit.
        EXPECT_EQ(v, std::strtod(buenos[i].texto, nullptr));
    }
    // Record 5 is 70368744177663.99, just under the limit, where the cents must still come out
    // exact.
    EXPECT_EQ(core::a_centimos(numero(QStringLiteral("SELECT precio FROM temp.mon WHERE recno = 5"))), 7036874417766399);

    // INT64_MIN has no positive counterpart in 64 bits, so a limit check that simply negates the
    // value would overflow on it.
    const std::int64_t malos[] = {INT64_MAX, INT64_MIN, tope + 1, -tope - 1};
    for (const std::int64_t m : malos) {
        SCOPED_TRACE(m);
        fabrica_dbf g(0x30, 0x03, {{"COD", 'C', 2}, {"PRECIO", 'Y', 8}});
        // The first record is good, so the refusal comes with one record already read, and the
        // message must name record 2.
        g.registro({"A", le(100, 8)}).registro({"B", le(static_cast<std::uint64_t>(m), 8)});
        const QString r = escribe(QStringLiteral("grande.dbf"), g.bytes());
        auto h = core::cargar_dbf_en_temporal(db, r, QStringLiteral("grande"));
        ASSERT_FALSE(h.ok());
        EXPECT_TRUE(h.error().mensaje.contains(QStringLiteral("en el campo PRECIO del registro 2 del archivo ") + r))
            << h.error().mensaje.toStdString();
        // The good first record must not leave a partial table.
        EXPECT_FALSE(existe(QStringLiteral("grande")));
    }
}

TEST_F(cargador, memos_de_dbase_iii_y_iv) {
    struct caso {
        const char* nombre;
        std::uint8_t version;
        bool dbase4;
    };
    for (const caso& c : {caso{"dbase3", 0x83, false}, caso{"dbase4", 0x8B, true}}) {
        SCOPED_TRACE(c.nombre);
        prueba::fabrica_dbt memo(c.dbase4);
        const auto b1 = memo.agrega("Nota corta");
        const auto b2 = memo.agrega(std::string(700, 'x') + "fin");  // spans two blocks
        // A 'B' field here is a ten-character memo pointer, unlike the eight-byte double that the
        // same letter means in the 0x30 variant above.
        fabrica_dbf f(c.version, 0x03, {{"COD", 'C', 4}, {"NOTA", 'M', 10}, {"DATOS", 'B', 10}});
        f.registro({"A1", prueba::puntero(b1), prueba::puntero(0)});
        // DATOS points at the block that NOTA uses in the first record; two fields may share one
        // memo.
        f.registro({"A2", prueba::puntero(b2), prueba::puntero(b1)});
        f.registro({"A3", "", ""});
        const QString base = QString::fromLatin1(c.nombre);
        const QString ruta = escribe(base + QStringLiteral(".dbf"), f.bytes());
        escribe(base + QStringLiteral(".dbt"), memo.bytes());
        ASSERT_TRUE(core::cargar_dbf_en_temporal(db, ruta, base).ok());
        // The trailing bar matters: group_concat skips NULLs, so it appears only if the blank
        // pointer of A3 loaded as an empty text.
        EXPECT_EQ(texto(QStringLiteral("SELECT group_concat(nota, '|') FROM temp.%1").arg(base)),
                  QStringLiteral("Nota corta|") + QString(700, QLatin1Char('x')) + QStringLiteral("fin|"));
        EXPECT_EQ(texto(QStringLiteral("SELECT CAST(datos AS TEXT) FROM temp.%1 WHERE recno = 2").arg(base)),
                  QStringLiteral("Nota corta"));
    }
}

TEST_F(cargador, borrados_no_son_filas_y_los_numeros_se_conservan) {
    fabrica_dbf f(0x03, 0x03, {{"COD", 'C', 3}});
    f.registro({"UNO"}).registro({"DOS"}, true).registro({"TRE"}).registro({"CUA"}, true);
    const QString ruta = escribe(QStringLiteral("b.dbf"), f.bytes());
    ASSERT_TRUE(core::cargar_dbf_en_temporal(db, ruta, QStringLiteral("b")).ok());
    // The rows are sorted in the inner query because group_concat joins them in the order they
    // arrive.
    EXPECT_EQ(texto(QStringLiteral("SELECT group_concat(recno || cod, ',') FROM (SELECT * FROM temp.b ORDER BY recno)")),
              QStringLiteral("1UNO,3TRE"));
    // The import shows how many records the file holds, deleted ones too.
    auto n = core::registros_dbf(ruta);
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(n.valor(), 4u);
}

TEST_F(cargador, muchos_registros_van_por_lotes_sin_mezclarse) {
    // More records than one batch holds, some deleted, texts converted per row.
    prueba::fabrica_dbt memo(false);
    const auto b = memo.agrega("nota \xF1");
    fabrica_dbf f(0x83, 0x03, {{"COD", 'C', 8}, {"NOMBRE", 'C', 12}, {"FECHA", 'D', 8}, {"NOTA", 'M', 10}});
    std::vector<std::string> esperado;
    for (int i = 1; i <= 150; ++i) {
        const std::string n = std::to_string(i);
        // Every seventh record is deleted: 21 of the 150, leaving 129 rows with gaps in recno.
        const bool borrado = i % 7 == 0;
        // Days run from 01 to 28, padded to two digits, so each date is valid: i = 27 gives 28 and
        // i = 28 gives 01.
        const std::string dia = std::string(i % 28 + 1 < 10 ? "0" : "") + std::to_string(i % 28 + 1);
        // Only odd records point at the memo. A note carried over from the row before would
        // therefore show up on an even one.
        f.registro({"C" + n, "Ni\xF1o " + n, "202601" + dia, prueba::puntero(i % 2 ? b : 0)}, borrado);
        // The expected row keeps the number of the record in the file, not its place among the
        // rows that survive.
        if (!borrado) esperado.push_back(n + "|C" + n + "|Niño " + n + "|2026-01-" + dia + "|" + (i % 2 ? "nota ñ" : ""));
    }
    escribe(QStringLiteral("lotes.dbt"), memo.bytes());
    const QString ruta = escribe(QStringLiteral("lotes.dbf"), f.bytes());
    ASSERT_TRUE(core::cargar_dbf_en_temporal(db, ruta, QStringLiteral("lotes")).ok());
    QStringList filas;
    for (const std::string& e : esperado) filas << QString::fromStdString(e);
    EXPECT_EQ(texto(QStringLiteral("SELECT group_concat(recno || '|' || cod || '|' || nombre || '|' || fecha || '|' || nota, ';') FROM "
                                   "(SELECT * FROM temp.lotes ORDER BY recno)")),
              filas.join(QLatin1Char(';')));
}

TEST_F(cargador, texto_acentuado_en_cada_pagina_de_codigos) {
    // "Ñoño café" as each code page writes it.
    struct caso {
        const char* nombre;
        std::uint8_t marca;
        int pagina_sin_marca;
        const char* bytes;
    };
    // The 437 and 850 rows leave the setting at 1252, so the mark in the header has to win: read
    // as 1252, the byte \xA5 would be a yen sign. The setting decides when the mark is 0x00, as
    // the two unmarked rows show with different bytes for the same text.
    const caso casos[] = {
        {"437", 0x01, 1252, "\xA5o\xA4o caf\x82"},
        {"850", 0x02, 1252, "\xA5o\xA4o caf\x82"},
        {"1252", 0x03, 1252, "\xD1o\xF1o caf\xE9"},
        {"sin marca: 1252", 0x00, 1252, "\xD1o\xF1o caf\xE9"},
        {"sin marca, ajuste 850", 0x00, 850, "\xA5o\xA4o caf\x82"},
        {"marca desconocida", 0xEE, 1252, "\xD1o\xF1o caf\xE9"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::fabrica_dbt memo(false);
        // The memo carries the same bytes as the field, since the .dbt must be decoded with the
        // page chosen for the table.
        const auto b = memo.agrega(c.bytes);
        fabrica_dbf f(0x83, c.marca, {{"NOMBRE", 'C', 20}, {"NOTA", 'M', 10}});
        f.registro({c.bytes, prueba::puntero(b)});
        // Each turn overwrites the same files and reuses the alias, so a load also has to replace
        // the table of the turn before.
        const QString ruta = escribe(QStringLiteral("p.dbf"), f.bytes());
        escribe(QStringLiteral("p.dbt"), memo.bytes());
        core::opciones_dbf op;
        op.pagina_sin_marca = c.pagina_sin_marca;
        ASSERT_TRUE(core::cargar_dbf(db, ruta, QStringLiteral("p"), op).ok());
        EXPECT_EQ(texto(QStringLiteral("SELECT nombre || '|' || nota FROM temp.p")), QStringLiteral("Ñoño café|Ñoño café"));
    }
}

TEST_F(cargador, archivo_danado_da_mensaje_y_no_carga_nada) {
    fabrica_dbf buena(0x83, 0x03, {{"COD", 'C', 5}, {"NOTA", 'M', 10}});
    buena.registro({"A", prueba::puntero(1)}).registro({"B", prueba::puntero(0)}).registro({"C", prueba::puntero(1)});
    prueba::fabrica_dbt memo(false);
    memo.agrega("hola");
    const QByteArray b = buena.bytes();
    const QByteArray bm = memo.bytes();
    // Header length: 32 fixed bytes, 32 for each of the two fields and 1 for the end mark, 97 in
    // all. A record takes 16: the deletion mark, 5 and 10.
    const int cab = 32 + 32 * 2 + 1;

    // Puts the damage in the last record, after two that read well, so rows already taken in must
    // be undone.
    auto con_registro3 = [&](const std::string& puntero) {
        fabrica_dbf f(0x83, 0x03, {{"COD", 'C', 5}, {"NOTA", 'M', 10}});
        f.registro({"A", prueba::puntero(1)}).registro({"B", ""}).registro({"C", puntero});
        return f.bytes();
    };
    auto tras_un_lote = [&] {
        fabrica_dbf f(0x83, 0x03, {{"COD", 'C', 5}, {"NOTA", 'M', 10}});
        // Record 150 points past the end of the memo file. By then a batch has already gone into
        // the table, and the failure must remove those rows too.
        for (int i = 1; i <= 200; ++i) f.registro({"R", prueba::puntero(i == 150 ? 99 : 1)});
        return f.bytes();
    };
    auto campo_largo = [&] {
        QByteArray x = b;
        // Byte 16 of a field descriptor is its width, and the first descriptor starts at 32.
        x[32 + 16] = static_cast<char>(200);  // COD claims more than the record holds
        return x;
    };
    auto cabecera_larga = [&] {
        QByteArray x = b;
        // Bytes 8 and 9 hold the header length, low byte first. This makes it 32767, far more than
        // the file has.
        x[8] = static_cast<char>(0xFF);
        x[9] = static_cast<char>(0x7F);
        return x;
    };
    auto sin_fin_de_campos = [&] {
        QByteArray x = b.left(cab - 1);
        // The stated header length shrinks to 96 along with the file, so the missing end mark is
        // the fault left to find, not a header longer than the file.
        x[8] = static_cast<char>(cab - 1);
        return x;
    };
    struct caso {
        const char* nombre;
        QByteArray tabla;
        QByteArray memo;
        const char* dice;
    };
    // The last column is a piece of the message expected. The first case keeps one whole record
    // and 5 bytes of the second. An empty memo means that no .dbt is written.
    const caso casos[] = {
        {"cortado en medio de un registro", b.left(cab + 16 + 5), bm, "incompleto"},
        {"declara más registros", fabrica_dbf(buena).declara_registros(9).bytes(), bm, "declara 9 registros"},
        {"campo más largo que el registro", campo_largo(), bm, "no cabe"},
        {"cabecera más larga que el archivo", cabecera_larga(), bm, "cabecera"},
        {"lista de campos sin fin", sin_fin_de_campos(), bm, "no termina"},
        {"vacío", QByteArray(), bm, "corto"},
        {"versión desconocida", QByteArray(1, '\x07') + b.mid(1), bm, "versión"},
        {"memo fuera del archivo (registro 3)", con_registro3(prueba::puntero(99)), bm, "fuera del archivo"},
        {"memo con basura (registro 3)", con_registro3("  12x     "), bm, "registro 3"},
        {"memo fuera del archivo tras un lote", tras_un_lote(), bm, "fuera del archivo"},
        {"falta el archivo de memos", b, QByteArray(), "Falta el archivo de memos"},
        {"archivo de memos sin cabecera", b, bm.left(100), "cabecera"},
    };
    // An earlier table under the alias survives a failed load.
    ASSERT_TRUE(db.ejecuta(QStringLiteral("CREATE TEMP TABLE previa (x)")).ok());
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A .dbt left by the previous case would hide the one where the memo file is missing.
        QFile::remove(dir.filePath(QStringLiteral("mala.dbt")));
        const QString ruta = escribe(QStringLiteral("mala.dbf"), c.tabla);
        if (!c.memo.isEmpty()) escribe(QStringLiteral("mala.dbt"), c.memo);
        auto h = core::cargar_dbf_en_temporal(db, ruta, QStringLiteral("mala"));
        ASSERT_FALSE(h.ok());
        EXPECT_TRUE(h.error().mensaje.contains(QString::fromUtf8(c.dice))) << h.error().mensaje.toStdString();
        // The message must name the file at fault, which may be the table or its memo file.
        EXPECT_TRUE(h.error().mensaje.contains(QLatin1String("mala.")) || h.error().mensaje.contains(ruta))
            << h.error().mensaje.toStdString();
        EXPECT_FALSE(existe(QStringLiteral("mala")));
        // The same bad file again, now over an alias in use: the old table may go only once the
        // new one has loaded.
        auto h2 = core::cargar_dbf_en_temporal(db, ruta, QStringLiteral("previa"));
        EXPECT_FALSE(h2.ok());
        EXPECT_TRUE(existe(QStringLiteral("previa")));
        // All cases share one connection, so a transaction left open by a failed load would reach
        // into the next.
        EXPECT_FALSE(db.en_transaccion());
    }
}

TEST_F(cargador, la_tabla_rechaza_escrituras) {
    fabrica_dbf f(0x03, 0x03, {{"COD", 'C', 3}});
    f.registro({"UNO"});
    const QString ruta = escribe(QStringLiteral("s.dbf"), f.bytes());
    ASSERT_TRUE(core::cargar_dbf_en_temporal(db, ruta, QStringLiteral("s")).ok());
    for (const char* sql : {"INSERT INTO temp.s (cod) VALUES ('X')", "UPDATE temp.s SET cod = 'X'", "DELETE FROM temp.s"}) {
        SCOPED_TRACE(sql);
        auto h = db.ejecuta(QString::fromLatin1(sql));
        // The refusal comes from the database as a failed statement, with the reason in detalle
        // rather than in mensaje.
        ASSERT_FALSE(h.ok());
        EXPECT_TRUE(h.error().detalle.contains(QLatin1String("no se puede modificar"))) << h.error().detalle.toStdString();
    }
    EXPECT_EQ(texto(QStringLiteral("SELECT group_concat(cod) FROM temp.s")), QStringLiteral("UNO"));
    // Loading again under the same alias replaces it.
    ASSERT_TRUE(core::cargar_dbf_en_temporal(db, ruta, QStringLiteral("s")).ok());
    // One row, not two: the table is replaced rather than added to, and its own refusal of writes
    // does not stop the loader.
    EXPECT_EQ(numero(QStringLiteral("SELECT count(*) FROM temp.s")), 1);
}

TEST_F(cargador, nombres_que_no_se_admiten) {
    // SQLite compares column names without regard to case, so COD and cod would be the same
    // column.
    fabrica_dbf repetido(0x03, 0x03, {{"COD", 'C', 3}, {"cod", 'C', 3}});
    // RECNO would clash with the recno column that the loader adds.
    fabrica_dbf reservado(0x03, 0x03, {{"RECNO", 'C', 3}});
    // This file loads under r3, so its refusal under the last alias is due to the alias alone.
    fabrica_dbf raro(0x03, 0x03, {{"A\"B'C", 'C', 3}});
    raro.registro({"x"});
    EXPECT_FALSE(core::cargar_dbf_en_temporal(db, escribe(QStringLiteral("r1.dbf"), repetido.bytes()), QStringLiteral("r1")).ok());
    EXPECT_FALSE(core::cargar_dbf_en_temporal(db, escribe(QStringLiteral("r2.dbf"), reservado.bytes()), QStringLiteral("r2")).ok());
    // Quotes in a field name stay a name, never SQL.
    ASSERT_TRUE(core::cargar_dbf_en_temporal(db, escribe(QStringLiteral("r3.dbf"), raro.bytes()), QStringLiteral("r3")).ok());
    // Inside a quoted SQL name a double quote is written twice; the single quote needs nothing.
    EXPECT_EQ(texto(QStringLiteral("SELECT \"A\"\"B'C\" FROM temp.r3")), QStringLiteral("x"));
    // The alias goes into trigger texts, so it must be a plain name.
    EXPECT_FALSE(core::cargar_dbf_en_temporal(db, escribe(QStringLiteral("r4.dbf"), raro.bytes()), QStringLiteral("a'b")).ok());
}

}  // namespace
