/*
 * Fills an icon list with the background pictures found for the folder part of the pattern. On
 * saving, the text of the current item goes to retorno and to graba_fondo, and the window closes.
 */
#include "shell/busca_imagen.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/fondo.h"

namespace shell {

busca_imagen::busca_imagen(contexto& ctx, const QString& patron, QWidget* padre)
    : ventana(QStringLiteral("busca_imagen"), QStringLiteral("Buscar Imagen"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::fondo, padre),
      ctx_(ctx) {
    auto* capa = new QVBoxLayout(cuerpo());
    capa->addWidget(new QLabel(QStringLiteral("Seleccione una imagen")));
    lista = new QListWidget;
    lista->setObjectName(QStringLiteral("lista"));
    lista->setIconSize(QSize(300, 200));
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    capa->addWidget(lista, 1);
    graba = new formkit::boton_guardar;
    graba->setMinimumSize(100, 40);
    capa->addWidget(graba);
    // The cut keeps the final slash: "fondos/fondo_*.jpg" gives "fondos/". Without a slash
    // lastIndexOf is -1 and the folder comes out empty.
    const QString carpeta = patron.left(patron.lastIndexOf(QLatin1Char('/')) + 1);
    const QString programa = ctx.e.datos.carpeta_programa();
    for (const QString& r : fondos_disponibles(programa, carpeta)) {
        // Only the icon gets the full path; the item text stays as listed, because guardar stores
        // that text.
        auto* it = new QListWidgetItem(QIcon(QFileInfo(r).isAbsolute() ? r : programa + r), r, lista);
        it->setSizeHint(QSize(320, 200));
    }
    resize(400, 560);
}

void busca_imagen::al_ganar_foco() {
    if (lista->count() > 0) lista->setCurrentRow(0);
    ventana::al_ganar_foco();
}

void busca_imagen::guardar() {
    // With no current item an empty name is stored.
    retorno = lista->currentItem() ? lista->currentItem()->text().trimmed() : QString();
    graba_fondo(ctx_.e.datos.carpeta_programa(), retorno);
    cierra();
}

}  // namespace shell
