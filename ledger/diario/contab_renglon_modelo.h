#pragma once
// What the entry line card reads, checks and writes: one line of libror of
// the entry on which the caller's header work table stands, with the line
// types of the entry's book, the budget links of its account and, on the
// invoice line of a purchase or sale, the invoice data.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/resultado.h"
#include "ledger/asientos.h"

namespace core {
struct entorno;
}

namespace ledger {

struct vinculo_linea {
    QString presupu;
    QString nombre;
};

// The entry a line card works on, as a value: its key and book flags, the
// line to edit (none for a new one) and the entry's difference in cents.
struct entrada_renglon {
    bool nuevo = true;
    QString numero = {};
    QDate fecha = {};
    bool compras = false;
    bool ventas = false;
    bool actual = true;
    std::int64_t renglon = 0;     // libror row of the line to edit
    std::int64_t diferencia = 0;  // cents
};

// The windows' tag string read at the card's edge: "NUEVO" or "EDITAR",
// the header work table's alias, the lines work table's alias and,
// optionally, the entry's difference ("-150.00"); the entry comes from the
// current row of the first table and the edited line from that of the second.
core::resultado<entrada_renglon> entrada_de_argumento(core::entorno& e, const QString& argumento);

class contab_renglon_modelo {
public:
    explicit contab_renglon_modelo(core::entorno& e);

    // Reads the entry's line types and, for an edit, the line.
    core::hecho abrir(const entrada_renglon& k);
    core::hecho abrir(const QString& argumento);

    bool nuevo() const { return nuevo_; }
    QString ellibro() const { return ellibro_; }  // "C", "V" or "N"
    std::int64_t saldo() const { return saldo_; }  // cents that balance the entry

    // The line as the card holds it.
    linea l;

    // The name of a valid detail account, or none.
    std::optional<QString> cuenta(const QString& codigo) const;
    // The budget list of an account: a first "Seleccione una cuenta de
    // presupuesto" row, then its links. Only the first row: no list.
    std::vector<vinculo_linea> vinculos(const QString& codigo) const;

    // The type list of the entry's book and the item of the line's type.
    const QStringList& tipos() const { return tipos_; }
    int indice_tipo() const;
    void pon_tipo(int indice);
    // Whether the invoice box shows for the chosen type; on a new purchase
    // line showing it proposes the voucher number.
    bool muestra_factura() const;
    void al_mostrar_factura();

    // Name and address of a RIF in the contacts, "Sin Registro" without one.
    void busca_rif();

    // Writes the line: 1 after inserting, 2 after updating.
    core::resultado<int> grabar();

private:
    core::entorno& e_;
    bool nuevo_ = true;
    QString ellibro_ = QStringLiteral("N");
    std::int64_t saldo_ = 0;
    std::int64_t registro_ = 0;
    QStringList tipos_;
};

// The VAT classes of the list, in order: "0=Exento" stands for blank.
const QStringList& clases_iva();
QString letra_iva(const QString& item);  // "0=Exento" gives ""
int indice_iva(const QString& letra);    // -1 when none

}  // namespace ledger
