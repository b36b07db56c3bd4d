#pragma once
// "Listado de Contactos": the directory with its name search, the card for
// new and edited contacts, deletion, and in pick mode "USAR", which returns
// one field of the chosen contact.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "formkit/ventana.h"
#include "ledger/listin/listin_modelo.h"
#include "shell/contexto.h"

namespace ledger {

class listin : public formkit::ventana {
    Q_OBJECT
public:
    // campo: the listin field to return (pick mode); empty for plain mode.
    listin(shell::contexto& ctx, const QString& campo = {}, QWidget* padre = nullptr);

    void nuevo();
    void editar();
    void borrar();
    void usar();
    // The field taken by "USAR", empty until then.
    const QString& retorno() const { return retorno_; }

    QLineEdit* buscar;
    QTableWidget* rejilla;
    QPushButton* boton_nuevo;
    QPushButton* boton_editar;
    QPushButton* boton_borrar;
    QPushButton* boton_usar;
    const std::vector<contacto>& filas() const { return filas_; }
    // The highlighted row when it is a real one.
    const contacto* actual() const;

protected:
    void recargar() override;

private:
    void avisa(const QString& texto, double segundos = 0);
    void abre_ficha(bool es_nuevo);
    shell::contexto& ctx_;
    QString campo_;
    QString retorno_;
    std::vector<contacto> filas_;
};

// Opens the directory over padre and waits. With a field name (the line
// card passes "rif") it returns that field of the contact taken with
// "USAR", or an empty text when closed without one; without, ten blanks.
// The caller does the rights test `listin`. The table selected before is
// selected again.
QString abre_listin(shell::contexto& ctx, QWidget* padre, const QString& campo = {});

}  // namespace ledger
