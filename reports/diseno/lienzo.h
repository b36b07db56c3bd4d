#pragma once
// The page as it is designed: rulers, margins, the bands as strips with
// their captions, and the elements on them. The mouse selects, moves and
// resizes elements, frames several at once and drags a band's foot; the arrows move the selection
// a grid step (with Shift they resize it). Fields and elements dropped on a
// band are placed where they fall.
#include <QWidget>
#include <functional>
#include <optional>

#include "reports/diseno/modelo_diseno.h"

namespace reports::diseno {

inline const QString mime_campo = QStringLiteral("application/x-tarvo-campo");
inline const QString mime_elemento = QStringLiteral("application/x-tarvo-elemento");

// A new element of a kind, sized for a first placing; a field of the
// declared column given.
inf::elemento elemento_nuevo(inf::tipo_elemento t, const core::campo* columna = nullptr);

class lienzo : public QWidget {
    Q_OBJECT
public:
    explicit lienzo(modelo_diseno& m, QWidget* padre = nullptr);

    static constexpr double px_mm = 3.0;
    static constexpr int regla = 22;

    QSize sizeHint() const override;
    // Where a band's body and an element lie on the widget.
    QRectF cuerpo_de(ref_banda b) const;
    QRectF rect_de(ref_elemento r) const;
    // The band whose body holds the point, and the point in its millimetres.
    std::optional<std::pair<ref_banda, QPointF>> en_banda(QPointF p) const;

    // Places e with its top-left at p, in the band under p.
    core::hecho suelta(QPointF p, inf::elemento e);

    std::optional<ref_banda> banda_actual() const { return banda_; }
    // A new picture asks for its file, relative to the installation; none: no picture.
    std::function<std::optional<QString>()> elige_imagen;
    // A new element of the kind, its picture chosen; none when cancelled.
    std::optional<inf::elemento> nuevo(inf::tipo_elemento t, const QString& campo = {});
    // The columns of the field list: a dropped field takes its size from its column.
    void pon_columnas(std::vector<core::campo> c) { columnas_ = std::move(c); }
    const core::campo* columna(const QString& nombre) const;

signals:
    void banda_elegida(reports::diseno::ref_banda b);
    void fallo(const core::fallo& f);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    struct tira {
        ref_banda b;
        QRectF cabecera, cuerpo;
    };
    enum class modo { nada, mover, tamano, alto, marco };

    std::vector<tira> tiras() const;
    double izquierda() const;  // the printable area's left edge, px
    void avisa(const core::hecho& h);
    QString texto_de(const inf::elemento& e) const;

    modelo_diseno& m_;
    std::optional<ref_banda> banda_;
    modo modo_ = modo::nada;
    QPointF inicio_, actual_;
    bool suma_marco_ = false;  // Ctrl or Shift: the frame adds to the selection
    double dx_ = 0, dy_ = 0;  // the drag so far, mm on the grid
    ref_banda arrastrada_;
    std::vector<core::campo> columnas_;
};

}  // namespace reports::diseno
