// The journal model on a real installation: numbers, keys, lines, totals
// and the voucher counter.
#include <gtest/gtest.h>

#include <functional>

#include "core/base/fecha.h"
#include "core/base/importe.h"
#include "ledger/asientos.h"
#include "tests/ledger/cuentas/apoyo_cuentas.h"
#include "tests/ledger/diario/apoyo_diario.h"

namespace {

using prueba::banco;
using prueba::columna;
using prueba::pon_contador;
using prueba::cuenta_filas;
using prueba::pon_asiento;

// Writes the line straight into libror, with no header looked up and no totals recomputed, so a
// test that reads stored totals must call a recalculation afterwards. A line belongs to an entry
// by the pair of number and date alone. The amount is in signed cents: negative counts as debit,
// positive as credit.
std::int64_t pon_renglon(banco& b, const QString& numero, QDate fecha, std::int64_t centimos) {
    return prueba::pon_linea(b, QStringLiteral("1.1.01"), fecha, centimos, true, numero);
}

// Two neighbouring days. Rows on otro_dia often reuse a number from dia, to show that the date is
// half of the key.
const QDate dia(2024, 3, 5);
const QDate otro_dia(2024, 3, 6);

// Numbers already present on dia, and the number that must be offered next.
struct caso_numero {
    const char* nombre;
    std::vector<const char*> numeros;  // on dia
    const char* esperado;
};

// The next number follows the day's greatest one in text order. "0000000009" carries to
// "0000000010", while "5" sorts after "0000000007" and so gives "6", without zeros. Closing
// numbers take no part. The successor of "CID-9999" would be "CIE-0000", which has the shape of a
// closing, so that number is passed over and "0000000002" gives "0000000003".
TEST(asientos, proximo_numero_del_dia) {
    const caso_numero casos[] = {
        {"dia sin asientos", {}, "0000000001"},
        {"acaba en 09", {"0000000003", "0000000009"}, "0000000010"},
        {"cierre ignorado", {"0000000004", "CIE-2024"}, "0000000005"},
        {"solo el cierre", {"CIE-2024"}, "0000000001"},
        {"sin ceros va detras", {"0000000007", "5"}, "6"},
        {"sucesor con forma de cierre", {"0000000002", "CID-9999"}, "0000000003"},
    };
    for (const caso_numero& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        for (const char* n : c.numeros) pon_asiento(b, QString::fromLatin1(n), dia);
        // A high number on another day: if the date were ignored, most cases would answer from 99
        // instead of from their own list.
        pon_asiento(b, QStringLiteral("0000000099"), otro_dia);
        auto r = ledger::proximo_numero(*b.e, dia);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.valor(), QString::fromLatin1(c.esperado));
        // Holds for each case: an ordinary entry must not be offered a number that reads as a
        // closing.
        EXPECT_FALSE(ledger::es_numero_cierre(r.valor()));
    }
}

TEST(asientos, clave_repetida_se_rechaza_sin_escribir) {
    banco b;
    pon_asiento(b, QStringLiteral("0000000001"), dia);
    // The blanks around the number are deliberate: the key is compared trimmed, so this is the
    // same entry as the one above. The three flags at the end are, in order, actual, compra and
    // venta.
    ledger::cabecera c{QStringLiteral("  0000000001 "), dia, QStringLiteral("OTRO"), {}, true, false, false};
    auto r = ledger::inserta_cabecera(*b.e, c);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().mensaje, QStringLiteral("Comprobante ya existe..."));
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM libro")), 1);

    // Only the date changes, and the insert now passes: a number may repeat on different days. It
    // is stored trimmed, as the reading below shows.
    c.fecha = otro_dia;
    auto s = ledger::inserta_cabecera(*b.e, c);
    ASSERT_TRUE(s.ok());
    auto leida = ledger::lee_cabecera(*b.e, s.valor());
    ASSERT_TRUE(leida.ok());
    EXPECT_EQ(leida.valor().numero, QStringLiteral("0000000001"));
    // For display the number is trimmed and then filled with blanks on the right to ten
    // characters: "12" gets eight.
    EXPECT_EQ(ledger::numero_pantalla(QStringLiteral(" 12 ")), QStringLiteral("12        "));
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT debitos + creditos FROM libro WHERE recno = ") +
                                    QString::number(s.valor())),
              0);
}

TEST(asientos, la_tabla_no_guarda_dos_veces_la_clave) {
    // A second station that passed the check at the same moment is stopped
    // by the unique key.
    banco b;
    ASSERT_TRUE(ledger::inserta_cabecera(*b.e, {QStringLiteral("7"), dia, {}, {}, true, false, false}).ok());
    // Plain SQL goes round the check in inserta_cabecera, so only the table itself can refuse this
    // row. It collides because "7" was stored as given; padded to ten digits it would be a
    // different key.
    auto st = b.db().prepara(QStringLiteral("INSERT INTO libro (numero, fecha) VALUES ('7', ?1)"));
    ASSERT_TRUE(st.ok());
    EXPECT_FALSE(st.valor().liga(1, core::fecha_iso(dia)).ejecuta().ok());
}

// Lines point to their header by number and date, so changing either on the header must rewrite
// both on its lines, or they would be left without an entry. The header's flags are carried along
// as well.
TEST(asientos, editar_cabecera_mueve_sus_renglones) {
    banco b;
    const std::int64_t r = pon_asiento(b, QStringLiteral("0000000001"), dia);
    pon_renglon(b, QStringLiteral("0000000001"), dia, 15000);
    pon_renglon(b, QStringLiteral("0000000001"), dia, -15000);
    pon_renglon(b, QStringLiteral("0000000001"), otro_dia, 700);  // another entry, same number
    // The lines above were written without touching the header, so its totals have to be brought
    // up to date before the edit for the last check to mean anything.
    ASSERT_TRUE(ledger::recalcula_todos(*b.e).ok());

    ledger::cabecera c{QStringLiteral("0000000002"), QDate(2024, 4, 1), QStringLiteral("NUEVO NOMBRE"),
                       QStringLiteral("REF"), false, true, false};
    ASSERT_TRUE(ledger::actualiza_cabecera(*b.e, r, c).ok());
    // Each row ends in the three flags run together: "010" is the edited header's actual off,
    // compra on, venta off. The third line shares the old number but not the day, so it keeps its
    // key and its "100".
    EXPECT_EQ(columna(b, QStringLiteral("SELECT numero || '|' || fecha || '|' || actual || compra || venta "
                                               "FROM libror ORDER BY recno")),
              (QStringList{QStringLiteral("0000000002|2024-04-01|010"), QStringLiteral("0000000002|2024-04-01|010"),
                           QStringLiteral("0000000001|2024-03-06|100")}));
    // Totals are stored in units, not cents: 15000 cents read as 150. They survive the change of
    // key.
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT creditos FROM libro WHERE recno = ") + QString::number(r)), 150);
}

// The clash must be found before anything is moved; otherwise the line would end up under the
// other entry's key, mixed with its lines.
TEST(asientos, editar_hacia_la_clave_de_otro_no_cambia_nada) {
    banco b;
    const std::int64_t r = pon_asiento(b, QStringLiteral("0000000001"), dia);
    pon_asiento(b, QStringLiteral("0000000002"), dia);
    pon_renglon(b, QStringLiteral("0000000001"), dia, 100);
    auto h = ledger::actualiza_cabecera(*b.e, r, {QStringLiteral("0000000002"), dia, {}, {}, false, false, true});
    ASSERT_FALSE(h.ok());
    EXPECT_EQ(h.error().mensaje, QStringLiteral("Comprobante ya existe..."));
    // Number and flag joined: the ten digits followed by actual, still 1 although the refused edit
    // asked for 0.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT numero || actual FROM libror")),
              QStringList{QStringLiteral("00000000011")});
    EXPECT_EQ(ledger::asiento_con_clave(*b.e, QStringLiteral("0000000001"), dia).valor(), r);
    // The fourth argument leaves one record out of the search, so an entry can look for others
    // with its key without finding itself. Zero means that there is none.
    EXPECT_EQ(ledger::asiento_con_clave(*b.e, QStringLiteral("0000000001"), dia, r).valor(), 0);
}

// Line amounts in signed cents, with the state they must give and its text on screen.
struct caso_totales {
    const char* nombre;
    std::vector<std::int64_t> montos;
    ledger::estado_asiento estado;
    const char* texto;
};

// An entry is balanced when debits and credits cancel to the cent and are not both zero; with no
// lines, or only zero ones, it is "En Cero". 15000 against -10001 leaves 4999 pending. The case
// with 10 and 20 cents needs whole-cent sums: as doubles, 0.10 + 0.20 is not equal to 0.30.
TEST(asientos, totales_y_estado) {
    const caso_totales casos[] = {
        {"sin renglones", {}, ledger::estado_asiento::en_cero, "En Cero"},
        {"renglones en cero", {0, 0}, ledger::estado_asiento::en_cero, "En Cero"},
        {"cuadrado", {10001, 4999, -15000}, ledger::estado_asiento::cuadrado, "Cuadrado"},
        {"pendiente", {15000, -10000, -1}, ledger::estado_asiento::pendiente, "Pendiente"},
        {"centimos que suman", {10, 20, -30, 1, -1}, ledger::estado_asiento::cuadrado, "Cuadrado"},
    };
    for (const caso_totales& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        const std::int64_t r = pon_asiento(b, QStringLiteral("0000000001"), dia);
        // Debits are kept negative, not turned into absolute values, so the expected sums are
        // split by sign.
        std::int64_t negativos = 0, positivos = 0;
        for (std::int64_t m : c.montos) {
            pon_renglon(b, QStringLiteral("0000000001"), dia, m);
            (m < 0 ? negativos : positivos) += m;
        }
        // Same number on another day: neither the sums nor the state may take in these 999.99.
        pon_renglon(b, QStringLiteral("0000000001"), otro_dia, 99999);
        auto t = ledger::totales_lineas(*b.e, QStringLiteral("0000000001"), dia);
        ASSERT_TRUE(t.ok());
        EXPECT_EQ(t.valor().debitos, negativos);
        EXPECT_EQ(t.valor().creditos, positivos);
        EXPECT_EQ(ledger::estado_de(t.valor()), c.estado);
        EXPECT_EQ(ledger::texto_estado(c.estado), QString::fromUtf8(c.texto));

        ASSERT_TRUE(ledger::recalcula_totales(*b.e, QStringLiteral("0000000001"), dia).ok());
        // The header holds decimal units, so the value is multiplied and rounded back to cents
        // before comparing. The %1 stays open for the column name.
        const QString sql = QStringLiteral("SELECT ROUND(%1 * 100) FROM libro WHERE recno = ") + QString::number(r);
        EXPECT_EQ(cuenta_filas(b, sql.arg(QStringLiteral("debitos"))), negativos);
        EXPECT_EQ(cuenta_filas(b, sql.arg(QStringLiteral("creditos"))), positivos);
        // Recomputing every entry at once must agree with recomputing just this one.
        ASSERT_TRUE(ledger::recalcula_todos(*b.e).ok());
        EXPECT_EQ(cuenta_filas(b, sql.arg(QStringLiteral("debitos"))), negativos);
        EXPECT_EQ(cuenta_filas(b, sql.arg(QStringLiteral("creditos"))), positivos);
    }
}

// Deletion goes by the header's record, but its lines are found by number and date. The entry of
// the other day has the same number and must keep both its header and its line.
TEST(asientos, borrar_un_asiento_lleva_sus_renglones) {
    banco b;
    const std::int64_t r = pon_asiento(b, QStringLiteral("0000000001"), dia);
    pon_asiento(b, QStringLiteral("0000000001"), otro_dia);
    pon_renglon(b, QStringLiteral("0000000001"), dia, 100);
    pon_renglon(b, QStringLiteral("0000000001"), dia, -100);
    pon_renglon(b, QStringLiteral("0000000001"), otro_dia, 300);
    ASSERT_TRUE(ledger::borra_asiento(*b.e, r).ok());
    EXPECT_EQ(columna(b, QStringLiteral("SELECT fecha FROM libro")), QStringList{QStringLiteral("2024-03-06")});
    EXPECT_EQ(columna(b, QStringLiteral("SELECT fecha FROM libror")), QStringList{QStringLiteral("2024-03-06")});
    // The record is gone, so a second deletion reports failure instead of passing as done.
    EXPECT_FALSE(ledger::borra_asiento(*b.e, r).ok());
}

// A complete purchase line that the tests then vary. The blanks in the account code are there to
// show that it is trimmed on saving. Type "1" stores its voucher number and can move the counter;
// type "2" does neither.
ledger::linea linea_compra(const char* tipo, const char* comprobante) {
    ledger::linea l;
    l.numero = QStringLiteral("0000000001");
    l.fecha = dia;
    l.codigo = QStringLiteral(" 1.1.01 ");
    l.concepto = QStringLiteral("FACTURA");
    l.monto = 123456;
    l.tipo = QString::fromLatin1(tipo);
    l.compra = true;
    l.actual = true;
    l.com_fis = QString::fromLatin1(comprobante);
    l.fac_fis = QStringLiteral("F-1");
    l.por_fis = 7500;
    l.iva_fis = QStringLiteral("A");
    return l;
}

// One new line set against a starting counter: what is typed, what the line keeps and where the
// counter ends.
struct caso_contador {
    const char* nombre;
    const char* contador;
    const char* tipo;
    bool compra;
    const char* tecleado;
    const char* guardado;  // com_fis stored
    const char* despues;   // com_ret afterwards
};

// Type decides whether the voucher is stored, and purchase or sale whether the counter may move.
// It moves only upwards: 150 against 200 leaves 200, and 9 against "15" leaves "15" in its own
// short form. A typed "123" is first padded to "0000000123" and then compared, so its length does
// not affect the order.
TEST(asientos, renglon_nuevo_y_contador_de_comprobantes) {
    const caso_contador casos[] = {
        {"sube al mayor", "0000000009", "1", true, "10", "0000000010", "0000000010"},
        {"tecleado corto no ordena por texto", "0000000009", "1", true, "123", "0000000123", "0000000123"},
        {"menor no baja", "0000000200", "1", true, "0000000150", "0000000150", "0000000200"},
        {"contador de ancho corto", "15", "1", true, "9", "0000000009", "15"},
        {"otro tipo no lleva comprobante", "0000000009", "2", true, "0000000099", "", "0000000009"},
        {"venta no toca el contador", "0000000009", "1", false, "0000000099", "0000000099", "0000000009"},
    };
    for (const caso_contador& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        pon_contador(b, QString::fromLatin1(c.contador));
        ledger::linea l = linea_compra(c.tipo, c.tecleado);
        l.compra = c.compra;
        // The two flags are kept opposite, so a sale case differs from a purchase only in its
        // side.
        l.venta = !c.compra;
        auto r = ledger::inserta_linea(*b.e, l);
        ASSERT_TRUE(r.ok());
        auto leida = ledger::lee_linea(*b.e, r.valor());
        ASSERT_TRUE(leida.ok());
        EXPECT_EQ(leida.valor().com_fis, QString::fromLatin1(c.guardado));
        EXPECT_EQ(leida.valor().codigo, QStringLiteral("1.1.01"));
        EXPECT_EQ(leida.valor().monto, 123456);
        EXPECT_EQ(leida.valor().por_fis, 7500);
        EXPECT_FALSE(leida.valor().cierre);
        EXPECT_EQ(columna(b, QStringLiteral("SELECT com_ret FROM contador")),
                  QStringList{QString::fromLatin1(c.despues)});
    }
}

// An edit changes the content of a line, not where it belongs: number, date and flags stay as
// stored whatever the caller passes, while amount, concept and voucher are taken.
TEST(asientos, editar_renglon_guarda_clave_y_banderas) {
    banco b;
    pon_contador(b, QStringLiteral("0000000005"));
    // Type "1" with a voucher above the counter, so this insert raises it from 5 to 6.
    auto r = ledger::inserta_linea(*b.e, linea_compra("1", "0000000006"));
    ASSERT_TRUE(r.ok());
    ledger::linea l = linea_compra("1", "0000000900");
    l.numero = QStringLiteral("0000000077");
    l.fecha = otro_dia;
    l.actual = false;
    l.compra = false;
    l.monto = -500;
    l.concepto = QStringLiteral("CAMBIADO");
    ASSERT_TRUE(ledger::actualiza_linea(*b.e, r.valor(), l).ok());
    auto leida = ledger::lee_linea(*b.e, r.valor()).valor();
    EXPECT_EQ(leida.numero, QStringLiteral("0000000001"));
    EXPECT_EQ(leida.fecha, dia);
    EXPECT_TRUE(leida.actual);
    EXPECT_TRUE(leida.compra);
    EXPECT_EQ(leida.monto, -500);
    EXPECT_EQ(leida.concepto, QStringLiteral("CAMBIADO"));
    EXPECT_EQ(leida.com_fis, QStringLiteral("0000000900"));
    // Still 6 after the edit stored voucher 900: only a new line moves the counter.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT com_ret FROM contador")), QStringList{QStringLiteral("0000000006")});

    ASSERT_TRUE(ledger::borra_linea(*b.e, r.valor()).ok());
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM libror")), 0);
    // Updating a deleted line fails; it does not bring the line back.
    EXPECT_FALSE(ledger::actualiza_linea(*b.e, r.valor(), l).ok());
}

// Up to the amount limit a line keeps every cent; past it nothing is written,
// and the message names the account or the entry.
TEST(asientos, montos_pasado_el_limite_no_se_graban) {
    banco b;
    pon_contador(b, QStringLiteral("0000000005"));
    // Type "2" keeps the voucher counter out of this test. There is no header for the line's key
    // either, so its amount is the only one being checked.
    ledger::linea l = linea_compra("2", "");
    // The limit itself is still accepted. It equals 2^46 units, where the gap between neighbouring
    // doubles grows from about 0.008 to 0.016, too wide to tell every cent apart.
    l.monto = core::centimos_maximos;
    auto r = ledger::inserta_linea(*b.e, l);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(ledger::lee_linea(*b.e, r.valor()).valor().monto, core::centimos_maximos);
    // One cent inside the limit on the negative side. It also leaves a known amount in the row for
    // the refused edits below to be compared with.
    l.monto = -core::centimos_maximos + 1;
    ASSERT_TRUE(ledger::actualiza_linea(*b.e, r.valor(), l).ok());
    EXPECT_EQ(ledger::lee_linea(*b.e, r.valor()).valor().monto, -core::centimos_maximos + 1);
    const QString limite = QStringLiteral("excede el máximo que el sistema guarda con exactitud (70,368,744,177,664.00) en ");
    // One cent past the limit on each side; the check works on the size of the amount, whatever
    // its sign.
    for (const std::int64_t m : {core::centimos_maximos + 1, -core::centimos_maximos - 1}) {
        SCOPED_TRACE(m);
        l.monto = m;
        auto nueva = ledger::inserta_linea(*b.e, l);
        ASSERT_FALSE(nueva.ok());
        EXPECT_TRUE(nueva.error().mensaje.contains(limite + QStringLiteral("el renglón de la cuenta 1.1.01;")))
            << nueva.error().mensaje.toStdString();
        auto editada = ledger::actualiza_linea(*b.e, r.valor(), l);
        ASSERT_FALSE(editada.ok());
        EXPECT_TRUE(editada.error().mensaje.contains(limite)) << editada.error().mensaje.toStdString();
        EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM libror")), 1);
        EXPECT_EQ(ledger::lee_linea(*b.e, r.valor()).valor().monto, -core::centimos_maximos + 1);
    }

    // Two lines each within the limit whose sum is not: the header's totals stay as they were.
    const std::int64_t cab = pon_asiento(b, QStringLiteral("0000000002"), dia);
    // Written directly, so that the recalculation below is the first to add them up. The sum is
    // the limit plus one cent.
    pon_renglon(b, QStringLiteral("0000000002"), dia, core::centimos_maximos);
    pon_renglon(b, QStringLiteral("0000000002"), dia, 1);
    const QString sql = QStringLiteral("SELECT ROUND(creditos * 100) FROM libro WHERE recno = ") + QString::number(cab);
    auto h = ledger::recalcula_totales(*b.e, QStringLiteral("0000000002"), dia);
    ASSERT_FALSE(h.ok());
    EXPECT_TRUE(h.error().mensaje.contains(limite + QStringLiteral("los totales del asiento 0000000002;")))
        << h.error().mensaje.toStdString();
    EXPECT_EQ(cuenta_filas(b, sql), 0);
    // The pass over all entries fails on the same sum, and it too leaves the header at zero.
    auto todos = ledger::recalcula_todos(*b.e);
    ASSERT_FALSE(todos.ok());
    EXPECT_TRUE(todos.error().mensaje.contains(limite)) << todos.error().mensaje.toStdString();
    EXPECT_EQ(cuenta_filas(b, sql), 0);
}

// An input and the text expected from it, shared by the voucher, filter key and counter tables
// below.
struct caso_comprobante {
    const char* tecleado;
    const char* uno;
};

// Every line write leaves its entry's stored totals equal to its lines, in
// the same transaction: when the totals cannot be written, neither is the line.
TEST(asientos, cada_escritura_de_renglon_deja_los_totales_al_dia) {
    struct caso {
        const char* nombre;
        // Receives the record of the line already stored. The insert case ignores it and adds a
        // second line.
        std::function<core::hecho(banco&, std::int64_t linea)> escribe;
        const char* totales;   // "debitos|creditos" in cents after the write
        std::int64_t renglones;  // lines of the entry afterwards
    };
    const auto otra = [] {
        ledger::linea l = linea_compra("2", "");
        l.monto = -2500;
        return l;
    };
    // The entry starts with one line of 12345. Inserting -2500 gives "-2500|12345" and two lines,
    // replacing the first line gives "-2500|0", and deleting it gives "0|0".
    const caso casos[] = {
        {"inserta", [&](banco& b, std::int64_t) -> core::hecho {
             // The insert returns the new record, so its result is reduced to plain success or
             // error to fit the common signature.
             auto r = ledger::inserta_linea(*b.e, otra());
             if (!r) return r.error();
             return {};
         }, "-2500|12345", 2},
        {"actualiza", [&](banco& b, std::int64_t linea) { return ledger::actualiza_linea(*b.e, linea, otra()); },
         "-2500|0", 1},
        {"borra", [](banco& b, std::int64_t linea) { return ledger::borra_linea(*b.e, linea); }, "0|0", 0},
    };
    // ROUND gives a real in SQLite, whose text would end in ".0"; the cast makes it compare as
    // whole cents.
    const QString totales =
        QStringLiteral("SELECT CAST(ROUND(debitos * 100) AS INTEGER) || '|' || CAST(ROUND(creditos * 100) AS INTEGER) FROM libro");
    const QString lineas = QStringLiteral("SELECT COUNT(*) FROM libror");
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const bool refusa : {false, true}) {
            SCOPED_TRACE(refusa ? "totales rehusados" : "totales escritos");
            banco b;
            pon_asiento(b, QStringLiteral("0000000001"), dia);
            const std::int64_t linea = pon_renglon(b, QStringLiteral("0000000001"), dia, 12345);
            // Starts from correct totals, "0|12345", so that a refused write can be seen to leave
            // them as they were.
            ASSERT_TRUE(ledger::recalcula_totales(*b.e, QStringLiteral("0000000001"), dia).ok());
            const QStringList antes = columna(b, totales);
            if (refusa) {
                // Makes any update of a header fail on this connection. It has to be created after
                // the recalculation above, which itself updates the header.
                ASSERT_TRUE(b.db().ejecuta(QStringLiteral("CREATE TEMP TRIGGER sin_totales BEFORE UPDATE ON libro "
                                                          "BEGIN SELECT RAISE(ABORT, 'no'); END")).ok());
            }
            const core::hecho h = c.escribe(b, linea);
            EXPECT_EQ(h.ok(), !refusa);
            EXPECT_EQ(columna(b, totales), refusa ? antes : QStringList{QString::fromLatin1(c.totales)});
            // With the totals refused the count is still one, even for the delete: the line's own
            // write was undone with them.
            EXPECT_EQ(cuenta_filas(b, lineas), refusa ? 1 : c.renglones);
        }
    }
}

// Digits are trimmed and padded with zeros to ten places, and longer input is cut to its first
// ten. Text with other characters stays as typed, and empty stays empty instead of becoming zeros.
TEST(asientos, comprobante_de_un_solo_ancho) {
    const caso_comprobante casos[] = {
        {"", ""}, {"7", "0000000007"}, {" 12345678 ", "0012345678"}, {"0000000001", "0000000001"},
        {"A-12", "A-12"}, {"123456789012", "1234567890"},
    };
    for (const caso_comprobante& c : casos) {
        SCOPED_TRACE(c.tecleado);
        EXPECT_EQ(ledger::numero_comprobante(QString::fromLatin1(c.tecleado)), QString::fromLatin1(c.uno));
    }
}

// The key exists twice, as a function and as an SQL expression. Both run over the same table
// because a filter is only right if the typed bound and the stored number are brought to the same
// form.
TEST(asientos, clave_del_filtro_por_numero) {
    // Numbers as they may stand in libro, then the keys they compare by.
    const caso_comprobante casos[] = {
        {"5", "0000000005"}, {"0000000005", "0000000005"}, {" 05 ", "0000000005"},
        {"0000000120", "0000000120"}, {"CIE-2024", "CIE-2024"}, {"", ""},
    };
    banco b;
    for (const caso_comprobante& c : casos) {
        SCOPED_TRACE(c.tecleado);
        EXPECT_EQ(ledger::clave_numero(QString::fromLatin1(c.tecleado)), QString::fromLatin1(c.uno));
        // The SQL side takes any expression in place of a column; here it is a bound parameter, so
        // no table is needed.
        auto st = b.db().prepara(QStringLiteral("SELECT %1").arg(ledger::sql_clave_numero(QStringLiteral("?1"))));
        ASSERT_TRUE(st.ok());
        st.valor().liga(1, QString::fromLatin1(c.tecleado));
        ASSERT_TRUE(st.valor().paso());
        EXPECT_EQ(st.valor().texto(0), QString::fromLatin1(c.uno));
    }
    // "5" lies between a typed "4" and "0000000010" as the user means it.
    EXPECT_TRUE(ledger::clave_numero(QStringLiteral("5")) >= ledger::clave_numero(QStringLiteral("4")));
    // As plain text this would be false, since "5" sorts after "0"; padded, 5 comes before 10.
    EXPECT_TRUE(ledger::clave_numero(QStringLiteral("5")) <= ledger::clave_numero(QStringLiteral("0000000010")));
}

// The proposal is the counter plus one at full width, so "15" gives "0000000016". An empty counter
// proposes nothing rather than a first number.
TEST(asientos, propuesta_del_contador) {
    const caso_comprobante casos[] = {{"", ""}, {"0000000009", "0000000010"}, {"15", "0000000016"}};
    for (const caso_comprobante& c : casos) {
        SCOPED_TRACE(c.tecleado);
        banco b;
        pon_contador(b, QString::fromLatin1(c.tecleado));
        auto r = ledger::propone_comprobante(*b.e);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.valor(), QString::fromLatin1(c.uno));
    }
}

}  // namespace
