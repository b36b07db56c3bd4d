#pragma once
// "Generando Tabla desde Hoja de Cálculo": the active sheet of a workbook
// becomes a TEMP table the wizard opens as its source.
#include "admin/ventana_avance.h"

namespace core {
struct entorno;
}

namespace admin {

// Shown when the workbook cannot be loaded.
inline constexpr const char* falla_hoja =
    "Verifique la Instalación de Excel y la estructura de la Hoja. Tengo problemas con el archivo origen...";

class importar_cargarexcel : public ventana_avance {
    Q_OBJECT
public:
    importar_cargarexcel(core::entorno& e, const QString& ruta, QWidget* padre = nullptr);
    // The table made; empty when none could be made, and a name without a
    // table when the load failed past its creation (nothing of it is kept).
    const QString& tabla() const { return tabla_; }

protected:
    void trabaja() override;

private:
    core::entorno& e_;
    QString ruta_;
    QString tabla_;
};

QString abre_importar_cargarexcel(core::entorno& e, const QString& ruta, QWidget* padre);

}  // namespace admin
