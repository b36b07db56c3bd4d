/*
 * Lists the registered report layouts and lets the user design one or change the file name it
 * points to. The list is read again each time the window gains the focus, so it shows what a child
 * dialog has just saved. The buttons take the current row and run their work inside hija; the name
 * dialog writes through guarda_nombre or recupera_origen and closes only on success. The designer,
 * the name dialog and the file picker are held as replaceable functions.
 */
#include "reports/reportes_editor.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "core/datos/entorno.h"
#include "core/rutinas/derechos.h"
#include "formkit/kit.h"

namespace reports {

namespace {

// Stands in for the layout designer until it is built: a window of its title.
void disenador_pendiente(const QString& ruta, const QString& titulo, QWidget* padre) {
    formkit::ventana v(QStringLiteral("diseno_reporte"), titulo, QStringLiteral("sin-ayuda"), formkit::clase_barra::normal,
                       padre);
    auto* capa = new QVBoxLayout(v.cuerpo());
    auto* texto = new QLabel(QStringLiteral("El diseñador de reportes estará disponible en una próxima versión.\n") +
                             QFileInfo(ruta).fileName());
    texto->setObjectName(QStringLiteral("pendiente"));
    capa->addWidget(texto);
    v.resize(480, 140);
    v.exec();
}

// Returns the full path of the chosen file, or an empty string when the dialog is cancelled, which
// buscar takes as nothing to do.
QString elige_en_carpeta(const QString& carpeta, QWidget* padre) {
    QFileDialog d(padre, QStringLiteral("Buscando Reportes"), carpeta, QStringLiteral("Reportes (*.json)"));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre Reporte"));
    d.setLabelText(QFileDialog::Accept, QStringLiteral("Abrir"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().constFirst();
}

}  // namespace

// Hands out a reference to one function shared by the whole program, so assigning to it replaces
// the designer for every later call.
std::function<void(const QString&, const QString&, QWidget*)>& disenador() {
    static std::function<void(const QString&, const QString&, QWidget*)> d = disenador_pendiente;
    return d;
}

// Runs the designer with the program's other windows out of sight. The file name comes from
// nombre, while mostrado goes only into the title. No separator is added between folder and name,
// so carpeta_reportes must end with one.
void disena_reporte(shell::contexto& ctx, const QString& nombre, const QString& mostrado) {
    const QString ruta = ctx.e.datos.carpeta_reportes() + nombre_archivo(nombre) + QStringLiteral(".json");
    // Only windows visible now are noted, so those already hidden stay hidden afterwards. A window
    // may be destroyed while the designer is open; its QPointer then turns null and it is skipped
    // when the rest are shown again.
    std::vector<QPointer<QWidget>> ocultas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) {
            ocultas.emplace_back(w);
            w->hide();
        }
    // An empty designer is passed over, and the hidden windows still come back. The parent is null
    // because every visible window has just been hidden.
    if (auto& d = disenador())
        d(ruta, QStringLiteral("Diseño de Reporte - ( ") + mostrado + QStringLiteral(" )"), nullptr);
    for (const QPointer<QWidget>& w : ocultas)
        if (w) w->show();
}

void lista_elrepo::pon(std::vector<fila_elrepo> filas) {
    // The reset makes the view drop its current row and selection, which is why llena selects a
    // row again after each fill.
    beginResetModel();
    filas_ = std::move(filas);
    endResetModel();
}

QVariant lista_elrepo::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || rol != Qt::DisplayRole) return {};
    const fila_elrepo& f = filas_[static_cast<size_t>(i.row())];
    // Column 0 is the description and the other is the file name; headerData follows the same
    // order and the two must change together.
    return i.column() == 0 ? f.detalle : f.reporte;
}

QVariant lista_elrepo::headerData(int s, Qt::Orientation o, int rol) const {
    if (o != Qt::Horizontal || rol != Qt::DisplayRole) return {};
    return s == 0 ? QStringLiteral("Descripción del Reporte") : QStringLiteral("Archivo del Reporte");
}

reportes_editor::reportes_editor(shell::contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("reportes_editor"), QStringLiteral("Reportes del Sistema"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx),
      modelo_(this) {
    pon_aspecto(formkit::aspecto::solo_cerrar);
    // The dialog lives on the stack and exec blocks, so the row passed by reference stays valid
    // throughout.
    abre_nombre = [this](const fila_elrepo& f) {
        reportes_editor_nombre d(ctx_, f, this);
        d.exec();
    };
    auto* capa = new QVBoxLayout(cuerpo());
    lista = new QTableView;
    lista->setObjectName(QStringLiteral("lista"));
    lista->setAccessibleName(QStringLiteral("Reportes del Sistema"));
    // The model is set before the column widths below, since the resize mode of a single column
    // can be set only once that column exists.
    lista->setModel(&modelo_);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets Tab leave the table for the buttons instead of moving from cell to cell.
    lista->setTabKeyNavigation(false);
    lista->verticalHeader()->hide();
    lista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lista->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    lista->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    lista->horizontalHeader()->resizeSection(1, 180);
    capa->addWidget(lista, 1);
    auto* fila = new QHBoxLayout;
    b_disenar = formkit::boton_texto(QStringLiteral("Diseñar"), QStringLiteral("disenar"));
    b_nombre = formkit::boton_texto(QStringLiteral("Editar Nombre"), QStringLiteral("editar_nombre"));
    for (QPushButton* b : {b_disenar, b_nombre}) {
        b->setAccessibleName(b->text());
        b->setMinimumSize(130, 32);
    }
    fila->addStretch(1);
    fila->addWidget(b_disenar);
    fila->addWidget(b_nombre);
    fila->addStretch(1);
    capa->addLayout(fila);
    connect(b_disenar, &QPushButton::clicked, this, &reportes_editor::disenar);
    connect(b_nombre, &QPushButton::clicked, this, &reportes_editor::editar_nombre);
    resize(640, 480);
}

// A failed read shows as an empty list. Otherwise the first row is selected, so the buttons have a
// row to work on; the selection goes back to the top after each fill.
void reportes_editor::llena() {
    auto filas = lee_registro(ctx_.e);
    modelo_.pon(filas ? std::move(filas).valor() : std::vector<fila_elrepo>{});
    if (modelo_.rowCount() > 0) lista->selectRow(0);
}

// Without a current row this gives a default row, which disenar recognises by its registro of 0.
fila_elrepo reportes_editor::actual() const {
    const QModelIndex i = lista->currentIndex();
    if (!i.isValid() || i.row() >= modelo_.rowCount()) return {};
    return modelo_.filas()[static_cast<size_t>(i.row())];
}

// The constructor leaves the list empty; the first gain of focus fills it.
void reportes_editor::al_ganar_foco() {
    ventana::al_ganar_foco();
    llena();
}

void reportes_editor::aviso(const QString& texto) {
    hija([&] {
        ctx_.srv.aviso(ctx_.e.g.c_aviso1, texto, core::icono::informacion);
        mensaje = true;
    });
}

void reportes_editor::disenar() {
    const fila_elrepo f = actual();
    if (f.registro == 0) return aviso(QStringLiteral("Seleccione un registro..."));
    hija([&] { disena_reporte(ctx_, f.reporte, f.reporte); });
}

void reportes_editor::editar_nombre() {
    // The right tested is that of the name dialog, under its own key, and the test comes before
    // the row is read.
    if (core::f_negada(ctx_.e, QStringLiteral("reportes_editor_nombre"))) return aviso(QStringLiteral("No autorizado..."));
    const fila_elrepo f = actual();
    hija([&] {
        if (abre_nombre) abre_nombre(f);
    });
}

void reportes_editor::done(int r) {
    ctx_.e.datos.cerrar_todo();
    ventana::done(r);
}

reportes_editor_nombre::reportes_editor_nombre(shell::contexto& ctx, const fila_elrepo& fila, QWidget* padre)
    : ventana(QStringLiteral("reportes_editor_nombre"), QStringLiteral("Archivo Reporte"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx),
      fila_(fila) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    elige_archivo = elige_en_carpeta;
    auto* capa = new QVBoxLayout(cuerpo());
    capa->setContentsMargins(16, 12, 16, 12);
    capa->addWidget(new QLabel(QStringLiteral("Nombre del Archivo")));
    auto* f = new QHBoxLayout;
    // The text is cut to 20 characters here, by the field's own limit and again in buscar, so all
    // three must change together.
    nombre = new QLineEdit(fila.reporte.left(20));
    nombre->setObjectName(QStringLiteral("nombre"));
    nombre->setAccessibleName(QStringLiteral("Nombre del Archivo"));
    nombre->setMaxLength(20);
    nombre->setMinimumWidth(200);
    b_buscar = formkit::boton_texto(QStringLiteral("Buscar"), QStringLiteral("buscar"));
    f->addWidget(nombre, 1);
    f->addWidget(b_buscar);
    capa->addLayout(f);
    auto* botones = new QHBoxLayout;
    b_guardar = formkit::boton_texto(QStringLiteral("Guardar"), QStringLiteral("guardar"));
    b_origen = formkit::boton_texto(QStringLiteral("Recuperar Origen"), QStringLiteral("recuperar"));
    for (QPushButton* b : {b_buscar, b_guardar, b_origen}) {
        b->setAccessibleName(b->text());
        b->setMinimumHeight(30);
    }
    botones->addStretch(1);
    botones->addWidget(b_guardar);
    botones->addWidget(b_origen);
    capa->addLayout(botones);
    connect(b_buscar, &QPushButton::clicked, this, &reportes_editor_nombre::buscar);
    connect(b_guardar, &QPushButton::clicked, this, &reportes_editor_nombre::guardar);
    connect(b_origen, &QPushButton::clicked, this, &reportes_editor_nombre::recuperar);
    // editingFinished also fires when the field loses the focus, even as the dialog goes away; the
    // visibility test keeps the warning from appearing then.
    connect(nombre, &QLineEdit::editingFinished, this, [this] {
        if (nombre->text().trimmed().isEmpty() && isVisible()) aviso(QStringLiteral("El Valor no puedes estar en Blanco..."));
    });
    elfoco = QStringLiteral("nombre");
    resize(440, 150);
}

void reportes_editor_nombre::aviso(const QString& texto) {
    hija([&] {
        ctx_.srv.aviso(ctx_.e.g.c_aviso1, texto, core::icono::informacion);
        mensaje = true;
    });
}

// A blank name is refused without a message, because leaving the field has already given one. A
// cancelled save is quiet too, while other failures show their text; in each case the dialog stays
// open.
void reportes_editor_nombre::guardar() {
    if (nombre->text().trimmed().isEmpty()) return;
    auto r = guarda_nombre(ctx_.e, fila_, nombre->text());
    if (!r) {
        // Nothing was written; the dialog keeps what was typed.
        if (r.error().clase != core::clase_fallo::cancelado) aviso(r.error().mensaje);
        return;
    }
    cierra();
}

void reportes_editor_nombre::buscar() {
    // A file dialog may change the program's working folder, so it is noted here and put back
    // before anything else is done.
    const QString antes = QDir::currentPath();
    QString archivo;
    hija([&] { archivo = elige_archivo ? elige_archivo(ctx_.e.datos.carpeta_reportes(), this) : QString(); });
    QDir::setCurrent(antes);
    if (archivo.isEmpty() || !QFileInfo::exists(archivo)) return;
    // Only the name is kept, without folder or last suffix, in lower case and cut to 20
    // characters: Balance.Anual.json becomes balance.anual. The text is only placed in the field;
    // nothing is stored until guardar runs.
    nombre->setText(QFileInfo(archivo).completeBaseName().toLower().left(20));
}

// Works from the row the dialog was opened with and ignores what was typed. Failures are treated
// as in guardar.
void reportes_editor_nombre::recuperar() {
    if (auto r = recupera_origen(ctx_.e, fila_); !r) {
        if (r.error().clase != core::clase_fallo::cancelado) aviso(r.error().mensaje);
        return;
    }
    cierra();
}

void abre_reportes_editor(shell::contexto& ctx, QWidget* padre) {
    reportes_editor v(ctx, padre);
    v.exec();
}

}  // namespace reports
