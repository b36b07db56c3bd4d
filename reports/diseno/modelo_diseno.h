#pragma once
// The layout being designed: every change is one undoable step, refused
// when the result would not read back, so the layout is always savable.
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <vector>

#include "core/base/resultado.h"
#include "core/informe/diseno.h"

namespace reports::diseno {

namespace inf = core::informe;

enum class clase_banda { titulo, encabezado_pagina, encabezado_columnas, encabezado_grupo, detalle, pie_grupo,
                         pie_pagina, resumen };

struct ref_banda {
    clase_banda clase = clase_banda::detalle;
    int grupo = -1;  // the group's index for its header and footer
    bool operator==(const ref_banda&) const = default;
};

struct ref_elemento {
    ref_banda banda;
    int indice = 0;
    bool operator==(const ref_elemento&) const = default;
};

// Bands as the page stacks them: group headers outermost first, their
// footers innermost first.
std::vector<ref_banda> bandas_en_orden(const inf::diseno& d);
inf::banda& banda_de(inf::diseno& d, ref_banda b);
const inf::banda& banda_de(const inf::diseno& d, ref_banda b);
QString nombre_banda(const inf::diseno& d, ref_banda b);

// A picture's path as a layout keeps it: relative to the installation and
// naming a file below it; else the message that says so.
core::resultado<QString> imagen_en(const QString& carpeta_instalacion, const QString& ruta);

// Places and sizes fall on the designer's grid.
inline constexpr double rejilla_mm = 1.0;
double a_rejilla(double mm);

class modelo_diseno : public QObject {
    Q_OBJECT
public:
    explicit modelo_diseno(inf::diseno d, QObject* padre = nullptr);

    const inf::diseno& d() const { return d_; }
    QUndoStack& pila() { return pila_; }
    bool modificado() const { return !pila_.isClean(); }
    void guardado() { pila_.setClean(); }

    // One step: f changes a copy; the copy replaces the layout only when it
    // reads back. One step, one undo.
    core::hecho cambia(const QString& texto, const std::function<void(inf::diseno&)>& f);

    const std::vector<ref_elemento>& seleccion() const { return sel_; }
    void selecciona(std::vector<ref_elemento> s);
    const inf::elemento* elemento_de(ref_elemento r) const;

    core::hecho agrega(ref_banda b, inf::elemento e);
    // Moves or resizes the selection by whole grid steps, kept inside its bands.
    core::hecho mueve(double dx, double dy);
    core::hecho redimensiona(double dancho, double dalto);
    // Moves the selection into another band: dx across, the first selected
    // element's top to y there, the others keeping their places to it.
    core::hecho pasa(ref_banda destino, double dx, double y);
    core::hecho borra();
    core::hecho alto_banda(ref_banda b, double alto);
    core::hecho agrega_grupo(inf::grupo g);
    core::hecho quita_grupo(int i);

    // Cut, copy and paste keep the elements here, not on the desktop's clipboard.
    void copia();
    core::hecho corta();
    core::hecho pega();
    bool hay_copia() const { return !copiados_.empty(); }

signals:
    void cambiado();
    void seleccion_cambiada();

private:
    friend class paso;
    void pon(const inf::diseno& d);
    core::hecho cambia_y_elige(const QString& texto, const std::function<void(inf::diseno&)>& f,
                               std::vector<ref_elemento> sel);

    inf::diseno d_;
    QUndoStack pila_;
    std::vector<ref_elemento> sel_;
    std::vector<inf::elemento> copiados_;
};

}  // namespace reports::diseno
