/*
 * Fills a list widget with one entry per table field and builds the lists and view buttons around
 * it. Each entry keeps the field name as the table spells it under Qt::UserRole, and code that
 * needs the name must read it from there, because the visible text is in capitals and may start
 * with a marker.
 */
#include "admin/campos_importar.h"

#include "formkit/iconos.h"
#include "formkit/kit.h"

namespace admin {

QString dibujo_de_tipo(core::tipo_campo t) {
    switch (t) {
    case core::tipo_campo::caracter: return QStringLiteral("campo_texto");
    case core::tipo_campo::numerico: return QStringLiteral("campo_numero");
    case core::tipo_campo::fecha: return QStringLiteral("campo_fecha");
    case core::tipo_campo::logico: return QStringLiteral("campo_logico");
    case core::tipo_campo::memo: return QStringLiteral("campo_memo");
    // Whole numbers share the general picture with any value outside the enum.
    case core::tipo_campo::entero: break;
    }
    return QStringLiteral("campo_otro");
}

void llena_campos(QListWidget* lista, const std::vector<core::campo>& campos) {
    lista->clear();
    for (const core::campo& c : campos) {
        // A table holding only recno leaves the list empty.
        if (c.nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) continue;
        auto* i = new QListWidgetItem(c.nombre.toUpper(), lista);
        const QString d = dibujo_de_tipo(c.tipo);
        const QIcon icono = formkit::icono(d);
        if (!icono.isNull()) i->setIcon(icono);
        else i->setText(formkit::marca(d) + QLatin1Char(' ') + c.nombre.toUpper());
        i->setData(Qt::UserRole, c.nombre);
    }
}

QListWidget* lista_campos(const QString& nombre, const QString& leyenda) {
    auto* l = new QListWidget;
    l->setObjectName(nombre);
    l->setAccessibleName(leyenda);
    l->setUniformItemSizes(true);
    return l;
}

QPushButton* boton_ver(const QString& nombre) {
    auto* b = formkit::boton_texto(QString(), nombre);
    formkit::pon_icono(b, QStringLiteral("ver"));
    b->setToolTip(QStringLiteral("Ver Tabla"));
    b->setAccessibleName(b->toolTip());
    return b;
}

}  // namespace admin
