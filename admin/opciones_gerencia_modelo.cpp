/*
 * Holds the menu's fixed data and texts, apart from any widget. The list drives both the buttons
 * and the tests made before an option opens, while the remaining functions build the strings shown
 * to the user.
 */
#include "admin/opciones_gerencia_modelo.h"

#include "core/base/globales.h"

namespace admin {

// A special taxpayer with a single company gives "C. Especial. - Tipo: Unica".
QString linea_perfil(const core::globales& g) {
    return QStringLiteral("C. ") + (g.c_contribuye ? QStringLiteral("Especial") : QStringLiteral("Ordinario")) +
           QStringLiteral(". - Tipo: ") + (g.c_multiempresa ? QStringLiteral("Multiempresa") : QStringLiteral("Unica"));
}

namespace {

// Kept in number order without gaps, because the menu finds option n at index n - 1. The array
// lives as long as the program, so the span returned below stays valid.
constexpr opcion_gerencia lista[] = {
    {1, "1. Impresora y Sistema", "para_fiscal", true},
    {2, "2. Control de Usuarios", "usuario", false},
    {3, "3. Tabla del I.V.A.", "tabla_iva", true},
    {4, "4. Tabla Cambio/Moneda", "tabla_moneda", true},
    {5, "5. Ordenar Archivos", nullptr, false},
    {6, "6. Reconstruir", "reconstruir", false},
    {7, "7. Importar Datos", "importar_datos", false},
};

}  // namespace

std::span<const opcion_gerencia> opciones_gerencia_lista() { return lista; }

QString aviso_parametros() {
    return QStringLiteral("Guarde o copie en lugar seguro la información de el Sistema y de la Impresora.\n"
                          "Solo ingrese si tiene el conocimiento o la asesoría respectiva para cambiar los datos de "
                          "configuración.");
}

QString aviso_reinicio() {
    return QStringLiteral("Se efectuaron cambios importantes en la Configuración del Sistema, por favor inicie "
                          "nuevamente el Sistema luego de salor del mismo. \n"
                          "Cualquier duda, consulte con su asesor de confianza o con el Centro de Soporte");
}

}  // namespace admin
