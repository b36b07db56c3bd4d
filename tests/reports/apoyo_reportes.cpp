/*
 * Collects the texts of a laid-out report and inserts accounts and journal lines straight into
 * their tables with SQL.
 */
#include "tests/reports/apoyo_reportes.h"

namespace prueba {

// Repeated texts are kept, so a test can count how often an amount was printed.
QStringList textos_doc(const core::informe::documento& d) {
    QStringList l;
    for (const auto& p : d.paginas)
        for (const auto& t : p.trazos)
            if (t.tipo == core::informe::tipo_trazo::texto) l << t.texto;
    return l;
}

void libro_prueba::cuenta(const QString& codigo, const QString& nombre) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
    auto s = db().prepara(QStringLiteral("INSERT INTO cuenta (codigo, nombre) VALUES (?1, ?2)"));
    ASSERT_TRUE(s.ok());
    s.valor().liga(1, codigo).liga(2, nombre);
    ASSERT_TRUE(s.valor().ejecuta().ok());
}

// Each line gets the number '1'. The sign of monto gives its side: positive for debit, negative
// for credit.
void libro_prueba::linea(const QString& codigo, QDate fecha, double monto, bool actual) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("libror")));
    auto s = db().prepara(QStringLiteral("INSERT INTO libror (numero, fecha, codigo, monto, actual) VALUES ('1', ?1, ?2, ?3, ?4)"));
    ASSERT_TRUE(s.ok());
    s.valor().liga_valor(1, core::valor(fecha)).liga(2, codigo).liga(3, monto).liga(4, actual);
    ASSERT_TRUE(s.valor().ejecuta().ok());
}

}  // namespace prueba
