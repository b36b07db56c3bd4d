#pragma once
// The layout registry window "Reportes del Sistema": the list of registry
// keys with the layout each prints with, "Diseñar" to edit that layout and
// "Editar Nombre" to point the key at another layout through the dialog
// "Archivo Reporte". The design step is shared with the user reports.
#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <vector>

#include "formkit/ventana.h"
#include "reports/elrepo.h"
#include "shell/contexto.h"

namespace reports {

// The platform's layout designer on a layout file, titled as given; returns
// when it is closed. Until the designer is built, a window of that title.
std::function<void(const QString& ruta, const QString& titulo, QWidget* padre)>& disenador();

// Layout design: hides every window, runs the designer on the layout of
// this name in the reports folder ("Diseño de Reporte - ( mostrado )"), a
// new one when missing, and shows the windows again after.
void disena_reporte(shell::contexto& ctx, const QString& nombre, const QString& mostrado);

class lista_elrepo : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void pon(std::vector<fila_elrepo> filas);
    const std::vector<fila_elrepo>& filas() const { return filas_; }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : static_cast<int>(filas_.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& i, int rol) const override;
    QVariant headerData(int s, Qt::Orientation o, int rol) const override;

private:
    std::vector<fila_elrepo> filas_;
};

class reportes_editor : public formkit::ventana {
    Q_OBJECT
public:
    explicit reportes_editor(shell::contexto& ctx, QWidget* padre = nullptr);

    // The selected row; registro 0 when the registry is empty.
    fila_elrepo actual() const;
    void disenar();
    void editar_nombre();
    void al_ganar_foco() override;

    // The name dialog; tests replace it.
    std::function<void(const fila_elrepo&)> abre_nombre;

    QTableView* lista;
    QPushButton* b_disenar;
    QPushButton* b_nombre;

protected:
    void done(int r) override;

private:
    void aviso(const QString& texto);
    void llena();
    shell::contexto& ctx_;
    lista_elrepo modelo_;
};

class reportes_editor_nombre : public formkit::ventana {
    Q_OBJECT
public:
    reportes_editor_nombre(shell::contexto& ctx, const fila_elrepo& fila, QWidget* padre = nullptr);

    void guardar() override;
    void buscar();
    void recuperar();

    // The file picker in the reports folder: the file chosen, empty when cancelled.
    std::function<QString(const QString& carpeta, QWidget*)> elige_archivo;

    QLineEdit* nombre;
    QPushButton* b_buscar;
    QPushButton* b_guardar;
    QPushButton* b_origen;

private:
    void aviso(const QString& texto);
    shell::contexto& ctx_;
    fila_elrepo fila_;
};

void abre_reportes_editor(shell::contexto& ctx, QWidget* padre);

}  // namespace reports
