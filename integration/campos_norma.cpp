/*
 * Collects prefixed field names from up to three table files for a pick list. campos_para chooses
 * files and type letters by destination, and cargacampos appends the matches of each file to one
 * shared list.
 */
#include "integration/campos_norma.h"

#include <QFileInfo>

#include "core/datos/almacen.h"
#include "core/dbf/cargador.h"

namespace integration {

core::hecho cargacampos(const QString& ruta, const QString& prefijo, const QString& tipos, QStringList& loscam2) {
    const QString r = core::normaliza_ruta(ruta.trimmed());
    if (r.isEmpty() || !QFileInfo(r).isFile()) return {};
    auto cab = core::cabecera_de_dbf(r);
    if (!cab) return cab.error();
    // With tipos "CDN", a character field NOMBRE of the source becomes "ORI.NOMBRE", while a
    // logical field is left out.
    for (const core::campo_dbf& c : cab.valor().campos)
        if (tipos.contains(QLatin1Char(c.tipo))) loscam2 << prefijo + c.nombre;
    return {};
}

oferta_campos campos_para(destino_campos d, const QString& origen, const QString& anexo1, const QString& anexo2) {
    struct fuente {
        // Refers to the caller's strings, which outlive the local vector.
        const QString& ruta;
        const char* prefijo;
    };
    std::vector<fuente> fuentes{{origen, "ORI."}};
    if (d == destino_campos::expresion) {
        fuentes.push_back({anexo1, "AR1."});
        fuentes.push_back({anexo2, "AR2."});
    }
    const QString tipos = d == destino_campos::fecha   ? QStringLiteral("D")
                          : d == destino_campos::campo ? QStringLiteral("N")
                                                       : QStringLiteral("CDN");
    oferta_campos o;
    for (const fuente& f : fuentes) {
        const QString prefijo = QString::fromLatin1(f.prefijo);
        // A failure is noted and the loop goes on, so one bad annex does not cost the other files'
        // fields.
        if (auto h = cargacampos(f.ruta, prefijo, tipos, o.entradas); !h)
            o.fallas.push_back({core::normaliza_ruta(f.ruta.trimmed()), prefijo, h.error()});
    }
    return o;
}

}  // namespace integration
