#pragma once
// The search-and-pick window busca: a read-only grid over one table that
// narrows 300 ms after the last keystroke and gives back the RETORNO value
// of the row picked. A first click stores a row's value, a second click on
// a row with the same value confirms and closes; Enter on a row picks it
// and closes. "Seleccionar", Esc and the close button close with the
// stored value (empty text when no row was clicked).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "core/datos/entorno.h"
#include "formkit/buscar/busca_modelo.h"
#include "formkit/ventana.h"

namespace formkit {

class busca : public ventana {
    Q_OBJECT
public:
    busca(core::entorno& e, const QString& etiqueta, QWidget* padre = nullptr);

    // Shows the window and waits; a list that could not be built is told
    // to the user and gives empty text without opening.
    core::valor ejecuta();
    core::valor retorno() const { return modelo_.retorno(); }
    const core::hecho& apertura() const { return apertura_; }
    busca_modelo& modelo() { return modelo_; }
    consulta_diferida& consulta() { return consulta_; }

    QLabel* Label1;        // "Buscar" and TITULO BUSCAR
    QLineEdit* cb1;        // the search field
    QTableView* lista;
    QPushButton* seleccionar;

    void done(int r) override;

protected:
    busca(core::entorno& e, const QString& etiqueta, int columnas, const QString& nombre, QWidget* padre);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void arma();
    void requiere();         // the timer fired: query again
    void al_clic(const QModelIndex& i);
    void al_enter();
    void primera_fila();
    void avisa(const core::fallo& f);

    core::entorno& e_;
    busca_modelo modelo_;
    consulta_diferida consulta_;
    core::hecho apertura_;
};

// Opens busca with the tag string and returns its value.
core::valor abre_busca(core::entorno& e, const QString& etiqueta, QWidget* padre = nullptr);

}  // namespace formkit
