#pragma once
// "Diseño de Reporte - ( name )": the page canvas between the field list
// and the properties, with only the menus Archivo and Edición. It edits the
// one layout file it was opened on, or a new layout of that name.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

#include "core/base/resultado.h"
#include "core/informe/cursor.h"
#include "reports/diseno/modelo_diseno.h"

class QListWidget;
class QScrollArea;
class QEventLoop;

namespace core {
struct entorno;
}
namespace core::informe {
class dispositivos;
}

namespace reports::diseno {

class lienzo;
class propiedades;

// Rows for the preview when the layout's data come from its caller.
using fuente_previa = std::function<core::resultado<std::unique_ptr<core::informe::cursor>>(const inf::diseno&)>;

class disenador : public QMainWindow {
    Q_OBJECT
public:
    // ruta must be a layout file of the reports folder; a fault reading it
    // leaves the window unopened (abierto() false) and the file as it was.
    disenador(core::entorno& e, const QString& ruta, const QString& titulo, core::informe::dispositivos& disp,
              QWidget* padre = nullptr);
    ~disenador() override;

    bool abierto() const { return m_ != nullptr; }
    modelo_diseno& modelo() { return *m_; }
    // The rows of the preview and the field list; without them, blank rows
    // of the declared columns.
    void pon_filas(fuente_previa f);

    bool guardar();
    void vista_previa();
    // Each fault of the last preview, as shown.
    const QStringList& errores_previa() const { return errores_; }

    lienzo* pagina = nullptr;
    propiedades* props = nullptr;
    QListWidget* campos = nullptr;
    QListWidget* elementos = nullptr;

signals:
    void cerrado();

protected:
    void closeEvent(QCloseEvent* ev) override;

private:
    void arma();
    void avisa(const core::fallo& f);
    void agrega_de_lista(QListWidget* l);
    void carga_campos();
    std::optional<QString> elige_imagen();

    core::entorno& e_;
    QString ruta_;
    core::informe::dispositivos& disp_;
    std::unique_ptr<modelo_diseno> m_;
    QStringList errores_;
    fuente_previa filas_;
};

// Opens the designer over every other window and waits until it is left.
void abre_disenador(core::entorno& e, const QString& ruta, const QString& titulo, QWidget* padre = nullptr);

}  // namespace reports::diseno
