#pragma once
// What the import windows share: field lists with kind icons and the view
// button that opens the table viewer.
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "core/datos/estructura.h"

namespace admin {

// The picture of a field's kind.
QString dibujo_de_tipo(core::tipo_campo t);

// Lists the fields (the record number aside) in table order, each with its
// kind icon; the field's name is the item's text.
void llena_campos(QListWidget* lista, const std::vector<core::campo>& campos);
QListWidget* lista_campos(const QString& nombre, const QString& leyenda);

// The eye-picture button of a field list.
QPushButton* boton_ver(const QString& nombre);

}  // namespace admin
