#pragma once
// Checks a window as a user meets it: every control he must reach (each
// button, box and grid) is shown, lies wholly inside what the window shows,
// is not covered by another widget, shows its whole caption, and Tab
// reaches it in the designed order. Labels must show their whole text.
//
//   prueba::revisa(ventana);                       // a shown window
//   prueba::revisa_en_tamanos(g, [&] { return std::make_unique<mi_ventana>(...); },
//                             {.orden = {"rif", "nombre", "confirmar"}});
//   prueba::revisa_tabla<banco>({{"mi_ventana", [](banco& b) { return ...; }, {}}, ...});
#include <gtest/gtest.h>

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace core {
struct globales;
}

namespace prueba {

struct revision {
    // Object names in the order Tab visits them, the first where the focus
    // starts; others may come between.
    QStringList orden{};
    // Controls left out of every check (shown only after some action).
    QStringList omitir{};
    // Controls Tab need not reach (reached by the mouse or a key of their own).
    QStringList sin_tab{};
    // When given, only what lies inside this widget is checked (a menu
    // shown over the window, which covers what is under it on purpose).
    QString dentro{};
};

// The main window at its restored size: windows over it are fitted to it.
inline constexpr QSize principal_restaurada{1024, 620};

// One line per fault found in a shown window; empty when all is well.
// Tab is pressed through the window, so it runs last and may move the focus.
QStringList faltas(QWidget& ventana, const revision& r = {});

// Shows the window active, fails the case once per fault and saves its
// picture as /tmp/revision-<objectName><sufijo>.png.
void revisa(QWidget& ventana, const revision& r = {}, const QString& sufijo = {});

// The sizes of the main window a window is checked over: larger than any
// design (the window at its designed size), and the main window at its
// restored size, where a larger window is fitted and must not exceed it.
struct tamano_principal {
    const char* sufijo;  // of the picture's name
    QSize principal;
};
inline constexpr tamano_principal tamanos_principal[] = {{"", {100000, 100000}}, {"-ajustada", principal_restaurada}};

// Builds the window over a main window of size t and checks it. g is the
// program's globals; the kit reads them.
void revisa_en_tamano(core::globales& g, const std::function<std::unique_ptr<QWidget>()>& abre, const revision& r,
                      const tamano_principal& t);
// The same at every size; abre builds the window once per size.
void revisa_en_tamanos(core::globales& g, const std::function<std::unique_ptr<QWidget>()>& abre,
                       const revision& r = {});

// One row of a table of windows: how to open it over a fresh program
// (banco, programa: anything with the started program in e) and what to check.
template <class Programa>
struct ventana_revisada {
    const char* nombre;
    std::function<std::unique_ptr<QWidget>(Programa&)> abre;
    revision r{};
};

// Checks each window of the table at every size, each time on a fresh
// program that prepara (when given) fills first.
template <class Programa>
void revisa_tabla(std::initializer_list<ventana_revisada<Programa>> tabla,
                  const std::function<void(Programa&)>& prepara = {}) {
    for (const ventana_revisada<Programa>& v : tabla) {
        SCOPED_TRACE(v.nombre);
        for (const tamano_principal& t : tamanos_principal) {
            Programa p;
            if (prepara) prepara(p);
            revisa_en_tamano(p.e->g, [&] { return v.abre(p); }, v.r, t);
        }
    }
}

}  // namespace prueba
