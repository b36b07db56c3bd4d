/*
 * Builds the journal window and, when asked to generate, rebuilds the journal rows and prints
 * them. The choices on screen are read first, then the books are opened, the model fills p2, and
 * the print takes p2 by name with the same choices as parameters. Books that don't open or a run
 * without rows end it before anything is printed.
 */
#include "reports/rep_libro_diario.h"

#include "reports/elrepo.h"
#include "reports/llamada.h"
#include "reports/rep_libro_diario_modelo.h"

namespace reports {

rep_libro_diario::rep_libro_diario(shell::contexto& ctx, QWidget* padre)
    : marco_reporte(ctx, QStringLiteral("rep_libro_diario"), QStringLiteral("Libro Diario"), padre) {
    rango1 = agrega_fecha(QStringLiteral("Desde el:"), QStringLiteral("rango1"));
    rango2 = agrega_fecha(QStringLiteral("Hasta el:"), QStringLiteral("rango2"));
    rango_fechas = agrega_rangos(rango1, rango2, true);
    seleccion = agrega_opciones(QStringLiteral("Selección de Asientos"), QStringLiteral("seleccion"),
                                {QStringLiteral("Actuales"), QStringLiteral("Diferidos"), QStringLiteral("Todos")});
    mostrar = agrega_interruptor(QStringLiteral("Mostrar Cuentas Presupuestarias?"), QStringLiteral("mostrar"));
    generar_boton = agrega_generar();
    resize(460, 400);
}

void rep_libro_diario::generar() {
    // The id of the checked option is cast straight to the enum, so the button ids must stay 1, 2
    // and 3 in the order of the options.
    const parametros_diario p{fecha_de(rango1), fecha_de(rango2), static_cast<seleccion_asientos>(seleccion->checkedId())};
    const bool xmostrar = mostrar->isChecked();
    const QString xrep2 = registro_reporte(ctx_.e, QStringLiteral("RLD1"));
    if (!abre_libros()) return;
    auto filas = genera_libro_diario(ctx_.e, p);
    // The count becomes a yes or no, while an error is passed on as an error, so hay_filas can
    // tell an empty journal from a failed run.
    if (!hay_filas(filas ? core::resultado<bool>(filas.valor() > 0) : core::resultado<bool>(filas.error()),
                   QStringLiteral("No existe información...")))
        return;
    llamada_reporte l;
    l.titulo = QStringLiteral("Reporte Libro Diario");
    // With no layout in the registry the built-in name is used; xrep2 is still passed on empty.
    l.formato = nombre_archivo(xrep2.isEmpty() ? QStringLiteral("rep_libro_diario") : xrep2);
    l.cursor = QStringLiteral("p2");
    l.parametros = {{QStringLiteral("xrango1"), core::valor(p.desde)},
                    {QStringLiteral("xrango2"), core::valor(p.hasta)},
                    {QStringLiteral("xfiltro"), core::valor(static_cast<double>(p.filtro))},
                    {QStringLiteral("xmostrar"), core::valor(xmostrar)},
                    {QStringLiteral("xrep2"), core::valor(xrep2)}};
    hija([&] { imprime(ctx_.e, l, dispositivos); });
}

}  // namespace reports
