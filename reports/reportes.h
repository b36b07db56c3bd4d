#pragma once
// The reports hub "Reportes del Sistema": a bar of three menu buttons, each
// unrolling its panel of entries under the pointer; an entry runs the rights
// test of its window and opens it. While a child has the focus the hub
// shrinks to its title bar at the top; it comes back whole, closing every
// open table, when the child closes.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace reports {

struct entrada_hub {
    const char* panel;    // contables, admon, misreportes
    const char* leyenda;  // the entry's caption
    const char* clave;    // window key tested and opened
};

// Every entry, panel by panel.
const std::vector<entrada_hub>& entradas_hub();

class reportes : public formkit::ventana {
    Q_OBJECT
public:
    explicit reportes(shell::contexto& ctx, QWidget* padre = nullptr);

    // The window of each key; the program's windows unless a test replaces them.
    std::map<QString, std::function<void(QWidget*)>> abre;

    void muestramenu(const QString& panel);  // hover on a menu button
    void elige(const QString& clave);        // click on an entry

    void al_ganar_foco() override;
    void al_perder_foco() override;

    QFrame* menu;
    std::map<QString, QPushButton*> botones;  // by panel name
    std::map<QString, QFrame*> paneles;
    std::map<QString, QPushButton*> entradas;  // by window key
    QFrame* barra_panel;
    QTimer muestraletoca;
    QString letoca;
    int xaltoventana = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void paso_panel();
    void pinta_botones(const QString& blanco);

    shell::contexto& ctx_;
    int altoventana_ = 0;
    int mitope_ = 0;
    bool simover_ = true;
};

// Opens the hub over a parent and returns when it closes.
void abre_reportes(shell::contexto& ctx, QWidget* padre);

}  // namespace reports
