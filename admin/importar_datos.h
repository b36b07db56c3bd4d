/*
 * Declares the dialog that joins a system table, a loaded source, mapping lines and two conditions
 * into one import run. The public methods are the actions behind its controls and can be called
 * without a click; they share sistema_ and origen_, the two sides a run works between. The windows
 * it opens go through replaceable functions, most of which answer with text.
 */
#pragma once
// "IMPORTAR DATOS": fills or refreshes a company table from a dBase file or
// a spreadsheet through mapping lines, a selection and a match condition.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "admin/importar_datos_modelo.h"
#include "admin/mostrar_tabla.h"
#include "formkit/boton_duda.h"
#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace admin {

class importar_datos : public formkit::ventana {
    Q_OBJECT
public:
    importar_datos(shell::contexto& ctx, const QString& parametro, QWidget* padre = nullptr);
    void done(int r) override;

    void busca_origen();
    void cambia_entrada(int i);
    void agrega();
    void suma();
    void quita();
    void edita_linea();
    void elige_seleccion();
    void elige_comparacion();
    void opera(modo_importacion m, QPushButton* boton);
    void pide_limpiar();

    QStringList lineas_texto() const;

    // The windows it opens, replaced by tests.
    std::function<QString(QWidget*)> elige_archivo;
    // Gives the name of a TEMP table that origen_ then owns and drops, or an empty string when
    // nothing was made.
    std::function<QString(const QString& ruta)> carga_hoja;
    std::function<QString(const QString& linea)> editar_linea;
    std::function<QString(const tabla_vista& origen)> elegir_condi;
    std::function<QString(const tabla_vista& sistema, const tabla_vista& origen)> elegir_donde;
    std::function<void(const tabla_vista& t)> ver_tabla;
    std::function<QString(const QString& nombre, const pedido_importacion& p)> correr;

    QComboBox* entradas;
    QPushButton* buscar;
    QLineEdit* ruta;
    QLineEdit* registros;
    QListWidget* campos_sistema;
    QListWidget* campos_origen;
    QPushButton* ver_sistema;
    QPushButton* ver_origen;
    QPushButton* agregar;
    QPushButton* sumar;
    QPushButton* quitar;
    QListWidget* lineas;
    QLineEdit* seleccion;
    QPushButton* elige_campo;
    QLineEdit* comparar;
    QPushButton* elige_campos;
    QPushButton* actualizar;
    QPushButton* importar;
    QPushButton* ambos;
    QPushButton* limpiar;
    formkit::boton_duda* duda_origen;
    formkit::boton_duda* duda_pasos;

private:
    void limpia();
    void abre_sistema(int i);
    tabla_vista vista_origen() const;
    void muestra(const QString& texto);

    shell::contexto& ctx_;
    QString parametro_;
    // Kept in the same order as the combo's items, whose index abre_sistema uses to find the
    // table.
    std::vector<entrada_importacion> entradas_;
    // Stays empty when no system table could be opened, because abre_sistema resets it first.
    tabla_vista sistema_;
    origen_importacion origen_;
};

// Option "7. Importar Datos" of the options hub.
void abre_importar_datos(shell::contexto& ctx, const QString& parametro, QWidget* padre);

}  // namespace admin
