#pragma once
// The balance run: the stored figures of a chart, recomputed from the
// entry lines for the selected period.
#include <QString>
#include <string_view>

namespace core {

struct entorno;

// Kind and level of an account from its code (trailing blanks aside): a
// code ending in "." is a group account, any other a detail account; the
// level is the count of "." plus one for a detail account.
bool es_detalle(const QString& codigo);
int nivel_cuenta(const QString& codigo);

// The chart codes that collect the lines of a code (trailing blanks off):
// every group code that begins it, which is the code cut just after one of
// its dots, and, for a detail code, the code itself; never a longer detail
// code that merely begins with it (1.1.1 does not take 1.1.10).
template <class F>
void cuentas_de_linea(std::string_view codigo, F&& cuenta) {
    for (std::size_t k = 0; k < codigo.size(); ++k)
        if (codigo[k] == '.') cuenta(codigo.substr(0, k + 1));
    if (codigo.empty() || codigo.back() != '.') cuenta(codigo);
}

// f_saldo_cuentas("cuenta", "codigo"): saldo, debe and haber of every
// account from the posted lines dated up to the end of the selected period,
// however old. Any other chart ("presupuesto", "presupu") gets the budget
// figures of the selected period: pre_eje from the posted lines by the given
// field, pre_ini from the positive ranges of periodo_pre lying inside the
// period, saldo = pre_ini - pre_eje. Both rewrite detalle and nivel.
// A group account collects every line whose code begins with its code; a
// detail account only the lines of its own code.
// One transaction: false, after a message, when nothing could be written.
bool f_saldo_cuentas(entorno& e, const QString& tabla, const QString& campo);

}  // namespace core
