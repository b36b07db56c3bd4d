/*
 * Runs the layout editor window: it reads one layout file into a modelo_diseno shared by the
 * canvas, the properties panel and the Edición menu, and writes it back in guardar(). The widgets
 * are built only once that model exists, so abierto() must be checked before modelo() is used.
 * Both lists feed the page by dragging or by activation, and both ways meet in lienzo::nuevo. A
 * preview composes a copy of the layout over the rows of filas_, or over blank ones.
 * abre_disenador keeps the window on its stack and waits in an event loop for cerrado().
 */
#include "reports/diseno/disenador.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QUndoStack>
#include <QVBoxLayout>

#include "core/datos/almacen.h"
#include "core/datos/entorno.h"
#include "core/informe/convencion.h"
#include "core/informe/dispositivos.h"
#include "core/informe/evaluador_expr.h"
#include "core/informe/motor.h"
#include "core/informe/rutas.h"
#include "reports/diseno/lienzo.h"
#include "reports/diseno/previa_diseno.h"
#include "reports/diseno/propiedades.h"

namespace reports::diseno {

namespace {

const QString aviso_titulo = QStringLiteral("Diseño de Reporte");

// A list whose rows are dragged onto the page; each row carries its own
// kind of payload.
class lista_arrastre : public QListWidget {
public:
    lista_arrastre(const char* nombre, const QString& accesible, QString tipo) : tipo_(std::move(tipo)) {
        setObjectName(QLatin1String(nombre));
        setAccessibleName(accesible);
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
    }

protected:
    // Carries the first row only: the text under its UserRole, as UTF-8, filed under the list's
    // own type. lienzo::dropEvent tells a field from an element by that type alone. Without rows
    // it gives null, and Qt then starts no drag.
    QMimeData* mimeData(const QList<QListWidgetItem*>& filas) const override {
        if (filas.isEmpty()) return nullptr;
        auto* md = new QMimeData;
        md->setData(tipo_, filas.front()->data(Qt::UserRole).toString().toUtf8());
        return md;
    }

private:
    QString tipo_;
};

struct clase_nueva {
    inf::tipo_elemento tipo;
    const char* nombre;
};
// The order here is the order shown in the list. The names hold accents and are read with
// fromUtf8.
constexpr clase_nueva clases[] = {
    {inf::tipo_elemento::etiqueta, "Etiqueta"}, {inf::tipo_elemento::campo, "Campo"},
    {inf::tipo_elemento::linea, "Línea"},       {inf::tipo_elemento::caja, "Caja"},
    {inf::tipo_elemento::imagen, "Imagen"},     {inf::tipo_elemento::pagina, "Número de página"},
    {inf::tipo_elemento::paginas, "Total de páginas"}, {inf::tipo_elemento::fecha, "Fecha"},
    {inf::tipo_elemento::hora, "Hora"},
};

}  // namespace

// Both refusals return with m_ still null, which is what abierto() reports. arma() uses the model
// from its first menu entries on, so it comes last.
disenador::disenador(core::entorno& e, const QString& ruta, const QString& titulo, core::informe::dispositivos& disp,
                     QWidget* padre)
    : QMainWindow(padre), e_(e), ruta_(ruta), disp_(disp) {
    setObjectName(QStringLiteral("diseno_reporte"));
    setWindowTitle(titulo);
    // On top of everything, and left only through Archivo.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinMaxButtonsHint);
    // abre_disenador holds the window as a local variable; deleting it on close would destroy it
    // twice.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // Only a bare layout name of its own folder is edited.
    const QFileInfo info(ruta);
    // The base name alone is turned back into a path, which must match the one given; a file of
    // the same name in another folder is therefore refused. Both sides are made absolute and
    // cleaned first, so a "." or ".." in one does not make equal paths differ.
    auto valida = core::informe::ruta_diseno(e.datos.carpeta_reportes(), info.completeBaseName());
    if (!valida || QDir::cleanPath(QFileInfo(valida.valor()).absoluteFilePath()) != QDir::cleanPath(info.absoluteFilePath())) {
        avisa(core::hacer_fallo(core::clase_fallo::formato, QStringLiteral("Nombre de formato de reporte inválido")));
        return;
    }
    inf::diseno d;
    // A missing file is no fault: editing starts from an empty layout, and the file appears only
    // when guardar() writes it.
    if (info.exists()) {
        auto leido = inf::leer_diseno_archivo(ruta);
        if (!leido) {
            avisa(leido.error());
            return;
        }
        d = std::move(leido).valor();
    } else {
        d = inf::diseno_nuevo();
    }
    m_ = std::make_unique<modelo_diseno>(std::move(d));
    arma();
}

disenador::~disenador() = default;

void disenador::avisa(const core::fallo& f) { e_.srv.aviso(aviso_titulo, f.mensaje, core::icono::exclamacion); }

void disenador::arma() {
    auto* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    auto* a_guardar = archivo->addAction(QStringLiteral("&Guardar"), this, [this] { guardar(); });
    a_guardar->setObjectName(QStringLiteral("a_guardar"));
    a_guardar->setShortcut(QKeySequence::Save);
    auto* a_previa = archivo->addAction(QStringLiteral("&Vista previa"), this, &disenador::vista_previa);
    a_previa->setObjectName(QStringLiteral("a_previa"));
    a_previa->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    archivo->addSeparator();
    auto* a_salir = archivo->addAction(QStringLiteral("&Salir"), this, &QWidget::close);
    a_salir->setObjectName(QStringLiteral("a_salir"));

    auto* edicion = menuBar()->addMenu(QStringLiteral("&Edición"));
    // These two actions belong to the undo stack, which enables and disables them as it fills and
    // empties.
    QAction* deshacer = m_->pila().createUndoAction(this, QStringLiteral("Deshacer"));
    deshacer->setObjectName(QStringLiteral("a_deshacer"));
    deshacer->setShortcut(QKeySequence::Undo);
    QAction* rehacer = m_->pila().createRedoAction(this, QStringLiteral("Rehacer"));
    rehacer->setObjectName(QStringLiteral("a_rehacer"));
    rehacer->setShortcut(QKeySequence::Redo);
    edicion->addAction(deshacer);
    edicion->addAction(rehacer);
    edicion->addSeparator();
    // Wraps an edit that can fail: the model's answer is a hecho, and a failure goes to avisa().
    // An edit with no answer, such as copia(), has to return an empty hecho to fit.
    auto accion = [&](const char* nombre, const QString& texto, QKeySequence tecla, auto hacer) {
        auto* a = edicion->addAction(texto, this, [this, hacer] {
            if (core::hecho h = hacer(); !h) avisa(h.error());
        });
        a->setObjectName(QLatin1String(nombre));
        a->setShortcut(tecla);
        return a;
    };
    accion("a_cortar", QStringLiteral("Cor&tar"), QKeySequence::Cut, [this] { return m_->corta(); });
    accion("a_copiar", QStringLiteral("&Copiar"), QKeySequence::Copy, [this] {
        m_->copia();
        return core::hecho{};
    });
    accion("a_pegar", QStringLiteral("&Pegar"), QKeySequence::Paste, [this] { return m_->pega(); });
    accion("a_borrar", QStringLiteral("&Borrar"), QKeySequence::Delete, [this] { return m_->borra(); });

    auto* centro = new QWidget;
    auto* capa = new QHBoxLayout(centro);
    auto* izquierda = new QVBoxLayout;
    campos = new lista_arrastre("campos", QStringLiteral("Campos"), mime_campo);
    elementos = new lista_arrastre("elementos", QStringLiteral("Elementos"), mime_elemento);
    for (const auto& c : clases) {
        auto* it = new QListWidgetItem(QString::fromUtf8(c.nombre), elementos);
        // The kind travels as its enum number in decimal text; agrega_de_lista and
        // lienzo::dropEvent both turn it back with toInt().
        it->setData(Qt::UserRole, QString::number(static_cast<int>(c.tipo)));
    }
    auto* t_campos = new QLabel(QStringLiteral("Campos"));
    auto* t_elementos = new QLabel(QStringLiteral("Elementos"));
    izquierda->addWidget(t_campos);
    izquierda->addWidget(campos, 2);
    izquierda->addWidget(t_elementos);
    izquierda->addWidget(elementos, 1);
    auto* ayuda = new QLabel(QStringLiteral("Arrastre a una banda, o pulse Intro"));
    ayuda->setWordWrap(true);
    izquierda->addWidget(ayuda);
    for (QListWidget* l : {campos, elementos}) {
        l->setFixedWidth(180);
        // The way in without a drag: activating a row, with Enter for instance, adds it to the
        // chosen band.
        connect(l, &QListWidget::itemActivated, this, [this, l] { agrega_de_lista(l); });
    }
    capa->addLayout(izquierda);

    pagina = new lienzo(*m_);
    // The canvas asks for a picture through this hook; when it gives none, no element is made.
    pagina->elige_imagen = [this] { return elige_imagen(); };
    // Fills the list and also hands the columns to the canvas, so both campos and pagina must
    // exist by now.
    carga_campos();
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("area_pagina"));
    area->setWidget(pagina);
    area->setFocusPolicy(Qt::NoFocus);
    area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The scroll area does not resize its widget by default, so the page has to take its own size
    // here and after each change of the layout.
    pagina->adjustSize();
    capa->addWidget(area, 1);

    props = new propiedades(*m_, e_.datos.carpeta_instalacion());
    props->setFixedWidth(340);
    capa->addWidget(props);
    setCentralWidget(centro);

    // The band last pressed on the page becomes the one the properties panel works on.
    connect(pagina, &lienzo::banda_elegida, props, [this](ref_banda b) { props->pon_banda(b); });
    connect(pagina, &lienzo::fallo, this, &disenador::avisa);
    connect(props, &propiedades::fallo, this, &disenador::avisa);
    setTabOrder(campos, elementos);
    setTabOrder(elementos, pagina);
    setTabOrder(pagina, props);
    resize(1280, 800);
}

// None means either that the user cancelled, which is silent, or that imagen_en refused the file,
// which has been told by then. Callers need not tell the two apart or show anything more.
std::optional<QString> disenador::elige_imagen() {
    const QString carpeta = e_.datos.carpeta_instalacion();
    QFileDialog d(this, QStringLiteral("Imagen del reporte"), carpeta,
                  QStringLiteral("Imágenes (*.png *.jpg *.jpeg *.bmp)"));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setOption(QFileDialog::DontUseNativeDialog);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    auto r = imagen_en(carpeta, d.selectedFiles().constFirst());
    if (!r) {
        avisa(r.error());
        return std::nullopt;
    }
    return r.valor();
}

// The list filled while the window was built showed the declared columns, so it is loaded again
// from the new source.
void disenador::pon_filas(fuente_previa f) {
    filas_ = std::move(f);
    carga_campos();
}

// The declared columns, or those of the rows the caller gives.
void disenador::carga_campos() {
    // The cursor is opened just for its fields, which are copied before it is destroyed at the end
    // of the if. When the source fails, the declared columns stay and nothing is shown here; the
    // same failure is told if a preview meets it.
    std::vector<core::campo> columnas = m_->d().columnas;
    if (filas_)
        if (auto c = filas_(m_->d())) columnas = c.valor()->campos();
    campos->clear();
    pagina->pon_columnas(columnas);
    for (const auto& c : columnas) {
        auto* it = new QListWidgetItem(c.nombre, campos);
        it->setData(Qt::UserRole, c.nombre);
    }
    if (campos->count() > 0) campos->setCurrentRow(0);
}

void disenador::agrega_de_lista(QListWidget* l) {
    auto* it = l->currentItem();
    if (!it) return;
    // Into the band chosen on the page, else the detail, at its corner.
    const ref_banda b = pagina->banda_actual().value_or(ref_banda{clase_banda::detalle});
    // The list decides how the row's text is read: a column name from campos, an enum number from
    // elementos.
    const auto e = l == campos ? pagina->nuevo(inf::tipo_elemento::campo, it->data(Qt::UserRole).toString())
                               : pagina->nuevo(static_cast<inf::tipo_elemento>(it->data(Qt::UserRole).toInt()));
    // No element comes back when the choice of a picture was given up.
    if (!e) return;
    if (core::hecho h = m_->agrega(b, *e); !h) avisa(h.error());
}

// The result matters to closeEvent, which keeps the window open on false. guardado() is told only
// after the file was written, so a failed save does not pass for a saved layout.
bool disenador::guardar() {
    if (core::hecho h = inf::guardar_diseno(m_->d(), ruta_); !h) {
        QString porque = h.error().mensaje;
        // The folder is examined only after a failure, to add a likely cause to the message; it
        // does not decide whether to write.
        if (!QFileInfo(QFileInfo(ruta_).absolutePath()).isWritable())
            porque += QStringLiteral(": la carpeta de los reportes no permite escribir.");
        porque += QStringLiteral("\nEl formato guardado antes sigue intacto.");
        e_.srv.aviso(aviso_titulo, porque, core::icono::alto);
        return false;
    }
    m_->guardado();
    return true;
}

// Goes from cheap checks to composing: expressions, then rows, then the start of the report, then
// the window. Each fault ends it through falla, which keeps the messages for errores_previa().
void disenador::vista_previa() {
    auto falla = [this](QStringList l) {
        errores_ = std::move(l);
        // One empty message means that a box was already shown, as the row source in
        // abre_disenador does with its cancelado; a second box would only repeat it.
        if (errores_.size() == 1 && errores_[0].isEmpty()) return;  // already told by whoever failed
        e_.srv.aviso(aviso_titulo, QStringLiteral("El reporte tiene errores:\n") + errores_.join(QLatin1Char('\n')),
                     core::icono::alto);
    };
    errores_.clear();
    // All the faults found in the expressions are shown in one box, before any row source is
    // opened.
    if (QStringList l = errores_expresiones(m_->d()); !l.isEmpty()) return falla(l);
    const inf::diseno d = m_->d();
    // One of these two owns the rows and c only points into it. They are declared before the
    // composition so that they outlive it.
    std::unique_ptr<filas_en_blanco> blancas;
    std::unique_ptr<core::informe::cursor> dadas;
    core::informe::cursor* c = nullptr;
    if (filas_) {
        auto r = filas_(d);
        if (!r) return falla({r.error().mensaje});
        dadas = std::move(r).valor();
        c = dadas.get();
    } else {
        auto r = filas_en_blanco::de(d);
        if (!r) return falla({r.error().mensaje});
        blancas = std::move(r).valor();
        c = &blancas->c();
    }
    const core::informe::convencion_impresa numeros(e_.g);
    auto ev = core::informe::evaluador_programa(e_);
    core::informe::opciones_composicion o;
    o.carpeta_imagenes = e_.datos.carpeta_instalacion();
    core::informe::composicion k(d, *c, *ev, o);
    // The first steps run before the preview window opens, so a fault in them is told without one.
    // Faults met while it is open arrive through al_fallar.
    if (core::hecho h = k.empezar(); !h) return falla({h.error().mensaje});
    if (core::hecho h = k.avanzar(1); !h) return falla({h.error().mensaje});
    core::informe::ventana_previa v;
    v.titulo = QStringLiteral(" *** Vista Previa del Reporte *** ");
    v.al_fallar = [&](const core::fallo& f) { falla({f.mensaje}); };
    disp_.vista_previa(k, {}, v);
}

// Cancel, or Yes followed by a failed save, keeps the window open with the changes; No closes and
// drops them. cerrado() is emitted only when the close goes through, since it ends the wait in
// abre_disenador.
void disenador::closeEvent(QCloseEvent* ev) {
    if (m_ && m_->modificado()) {
        const auto r = e_.srv.pregunta(aviso_titulo, QStringLiteral("¿Desea guardar los cambios del reporte?"),
                                       core::botones::si_no_cancelar, core::icono::pregunta, core::respuesta::si);
        if (r == core::respuesta::cancelar || (r == core::respuesta::si && !guardar())) {
            ev->ignore();
            return;
        }
    }
    ev->accept();
    emit cerrado();
}

void abre_disenador(core::entorno& e, const QString& ruta, const QString& titulo, QWidget* padre) {
    disenador v(e, ruta, titulo, core::informe::dispositivos_sistema(), padre);
    // The constructor has already told the user why, and no loop was started yet.
    if (!v.abierto()) return;
    // A layout that names its own table lists and previews that table's rows.
    if (!v.modelo().d().datos.tabla.isEmpty())
        v.pon_filas([&e](const inf::diseno& d) -> core::resultado<std::unique_ptr<core::informe::cursor>> {
            // The store shows its own box when the table cannot be opened.
            if (!e.datos.abrir(d.datos.tabla)) return core::hacer_fallo(core::clase_fallo::cancelado, {});
            // The cursor finds the table by its alias, which is why abrir() has to succeed first.
            // It follows the order the layout names.
            return core::informe::cursor::de_alias(e.datos, core::alias_por_defecto(d.datos.tabla), d.datos.orden);
        });
    QEventLoop bucle;
    // Connected before the window is shown, so that no closing can be missed and leave the loop
    // waiting.
    QObject::connect(&v, &disenador::cerrado, &bucle, &QEventLoop::quit);
    // Qt applies a change of modality only when a window is shown, so it is set before
    // showMaximized().
    v.setWindowModality(Qt::ApplicationModal);
    v.showMaximized();
    bucle.exec();
}

}  // namespace reports::diseno
