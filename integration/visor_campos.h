#pragma once
// "Campos": the field pick of the rule card. It lists the offered entries
// in order; "Selecciona" returns the highlighted one without surrounding
// blanks, the title bar's close button and Esc return an empty text.
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include "formkit/ventana.h"

namespace integration {

class visor_campos : public formkit::ventana {
    Q_OBJECT
public:
    explicit visor_campos(const QStringList& loscam2, QWidget* padre = nullptr);

    void selecciona();
    const QString& elegido() const { return elegido_; }

    QListWidget* lista;
    QPushButton* confirma;

private:
    QString elegido_;
};

// Opens the pick over padre and waits; the chosen entry or an empty text.
QString abre_visor_campos(const QStringList& loscam2, QWidget* padre);

}  // namespace integration
