/*
 * Builds the import dialog and drives it from choosing a source to running the import. The user
 * picks a system table and a source file, pairs their fields into text lines, and adds an optional
 * row selection and a required match condition; opera then checks these, copies the selected rows
 * and passes a request to correr. sistema_ describes the open system table and origen_ owns the
 * loaded source, and nearly all actions depend on one or both. The mapping lives as text in the
 * list widget and is parsed again when it is needed.
 */
#include "admin/importar_datos.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "admin/campos_importar.h"
#include "admin/impor_condi.h"
#include "admin/impor_donde.h"
#include "admin/importar_actualiza.h"
#include "admin/importar_cargarexcel.h"
#include "admin/importar_editar.h"
#include "formkit/ajustar_ventana.h"
#include "formkit/kit.h"

namespace admin {

namespace {

const QString sin_nombre = QStringLiteral("Indique el nombre de un archivo existente...");
const QString sin_archivo = QStringLiteral("El archivo no se encuentra disponible...");

// Gives an empty string when the dialog is cancelled, which busca_origen takes as "change
// nothing".
QString elige_origen(QWidget* padre) {
    QFileDialog d(padre, QStringLiteral("Seleccione Tabla DBF/Hoja Cálculo"));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilters({QStringLiteral("Tablas DB (*.dbf *.DBF)"), QStringLiteral("Hojas de Cálculo (*.xls *.xlsx *.XLS *.XLSX)")});
    d.setLabelText(QFileDialog::FileName, QStringLiteral("Seleccionar Archivo"));
    d.setLabelText(QFileDialog::Accept, QStringLiteral("Seleccionar"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

// Makes a box that the program fills: it is read-only and takes no focus, so the Tab key passes it
// by.
QLineEdit* dato(const QString& nombre, const QString& leyenda) {
    auto* c = new QLineEdit;
    c->setObjectName(nombre);
    c->setAccessibleName(leyenda);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

QLineEdit* condicion(const QString& nombre, const QString& leyenda) {
    auto* c = new QLineEdit;
    c->setObjectName(nombre);
    c->setAccessibleName(leyenda.trimmed());
    return c;
}

// The field's name of a list item, as lines and conditions write it.
QString nombre_de(const QListWidgetItem* i) { return i->data(Qt::UserRole).toString().toUpper(); }

// Joins conditions picked one after another: an empty box takes the part alone, and a box holding
// X becomes "X AND Y" when Y is added.
void agrega_con_y(QLineEdit* caja, const QString& parte) {
    caja->setText(caja->text().isEmpty() ? parte : caja->text() + QStringLiteral(" AND ") + parte);
}

}  // namespace

importar_datos::importar_datos(shell::contexto& ctx, const QString& parametro, QWidget* padre)
    : ventana(QStringLiteral("importar_datos"), QStringLiteral("IMPORTAR DATOS"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx),
      parametro_(parametro),
      origen_(ctx.e.datos.db()) {
    // The lambdas below keep this reference and the constructor's context, so both must outlive
    // the window.
    core::conexion& db = ctx.e.datos.db();
    elige_archivo = elige_origen;
    carga_hoja = [this](const QString& r) {
        QString t;
        // This opener wraps itself in hija, and busca_origen therefore calls it bare. The other
        // openers are wrapped where they are called.
        hija([&] { t = abre_importar_cargarexcel(ctx_.e, r, this); });
        return t;
    };
    editar_linea = [this](const QString& l) { return abre_importar_editar(l, this); };
    elegir_condi = [this, &db](const tabla_vista& o) { return abre_impor_condi(db, o, this); };
    elegir_donde = [this, &db](const tabla_vista& s, const tabla_vista& o) { return abre_impor_donde(db, s, o, this); };
    ver_tabla = [this, &db](const tabla_vista& t) { abre_mostrar_tabla(db, t, this); };
    correr = [this](const QString& n, const pedido_importacion& p) { return abre_importar_actualiza(ctx_.e, n, p, this); };

    auto* capa = new QGridLayout(cuerpo());
    capa->setHorizontalSpacing(10);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral("SELECCIONE")));
    entradas = new QComboBox;
    entradas->setObjectName(QStringLiteral("entradas"));
    entradas->setAccessibleName(QStringLiteral("SELECCIONE"));
    entradas->setEditable(false);
    entradas->setMinimumWidth(200);
    arriba->addWidget(entradas);
    duda_pasos = new formkit::boton_duda;
    duda_pasos->setObjectName(QStringLiteral("duda_pasos"));
    duda_pasos->titulo = QStringLiteral("Información");
    duda_pasos->tama_letra = 12;
    duda_pasos->mensaje = QStringLiteral(
        "Seleccione el Archivo del Sistema. Busque el Archivo Origen. Seleccione los campos a Importar o Actualizar. "
        "Seleccione el o los campos para la selección de los registros de Origen (opcional). Seleccione los campos a "
        "compararse para la Importacion/Actualizacion.");
    duda_pasos->mostrar = [this](const QString& m) { return ctx_.srv.mensaje(m); };
    duda_pasos->setFixedSize(32, 32);
    arriba->addWidget(duda_pasos);
    arriba->addStretch(1);
    buscar = formkit::boton_texto(QStringLiteral("Buscar ORIGEN"), QStringLiteral("buscar"));
    arriba->addWidget(buscar);
    ruta = dato(QStringLiteral("ruta"), QStringLiteral("Origen"));
    ruta->setMinimumWidth(260);
    arriba->addWidget(ruta, 2);
    duda_origen = new formkit::boton_duda;
    duda_origen->setObjectName(QStringLiteral("duda_origen"));
    duda_origen->titulo = QStringLiteral("Información");
    duda_origen->tama_letra = 16;
    duda_origen->mensaje = QStringLiteral(
        "El origen puede ser un archivo DBF / Hoja de Cálculo XLS/XLSX, debe tener un título de columna que no "
        "sobrepase los 10 caracteres. Es importante la disponibilidad de la aplicación que permita la edición de la "
        "Hoja de Cálculo.");
    duda_origen->mostrar = [this](const QString& m) { return ctx_.srv.mensaje(m); };
    duda_origen->setFixedSize(32, 32);
    arriba->addWidget(duda_origen);
    arriba->addWidget(new QLabel(QStringLiteral("Registros")));
    registros = dato(QStringLiteral("registros"), QStringLiteral("Registros"));
    registros->setAlignment(Qt::AlignRight);
    registros->setMaximumWidth(90);
    arriba->addWidget(registros);
    capa->addLayout(arriba, 0, 0, 1, 4);

    // Builds a column heading; a null button leaves the text alone, as for the list of selected
    // data, which has no table to view.
    auto cabeza = [](const QString& texto, QPushButton* ver) {
        auto* h = new QHBoxLayout;
        auto* l = new QLabel(texto);
        l->setAlignment(Qt::AlignCenter);
        h->addWidget(l, 1);
        if (ver) h->addWidget(ver);
        return h;
    };
    ver_sistema = boton_ver(QStringLiteral("ver_sistema"));
    ver_origen = boton_ver(QStringLiteral("ver_origen"));
    capa->addLayout(cabeza(QStringLiteral("Campos\nSISTEMA"), ver_sistema), 1, 0);
    capa->addLayout(cabeza(QStringLiteral("Campos\nORIGEN"), ver_origen), 1, 2);
    capa->addLayout(cabeza(QStringLiteral("DATOS SELECCIONADOS"), nullptr), 1, 3);
    campos_sistema = lista_campos(QStringLiteral("campos_sistema"), QStringLiteral("Campos SISTEMA"));
    campos_origen = lista_campos(QStringLiteral("campos_origen"), QStringLiteral("Campos ORIGEN"));
    lineas = lista_campos(QStringLiteral("lineas"), QStringLiteral("DATOS SELECCIONADOS"));
    // With this policy a right click emits customContextMenuRequested instead of opening a menu,
    // and the handler connected below edits the line.
    lineas->setContextMenuPolicy(Qt::CustomContextMenu);
    lineas->setMinimumWidth(320);
    capa->addWidget(campos_sistema, 2, 0);
    auto* medio = new QVBoxLayout;
    medio->addStretch(1);
    agregar = formkit::boton_texto(QStringLiteral("AGREGAR CAMPOS"), QStringLiteral("agregar"));
    sumar = formkit::boton_texto(QStringLiteral("SUMAR CAMPOS"), QStringLiteral("sumar"));
    quitar = formkit::boton_texto(QStringLiteral("QUITAR CAMPOS"), QStringLiteral("quitar"));
    for (QPushButton* b : {agregar, sumar, quitar}) medio->addWidget(b);
    medio->addStretch(1);
    capa->addLayout(medio, 2, 1);
    capa->addWidget(campos_origen, 2, 2);
    capa->addWidget(lineas, 2, 3);
    auto* pista = new QLabel(QStringLiteral("(Click derecho para editar el Dato)"));
    pista->setObjectName(QStringLiteral("pista"));
    capa->addWidget(pista, 3, 3, Qt::AlignRight);

    const QString leyenda_sel = QStringLiteral(" Condición para Selección Registros de Origen");
    const QString leyenda_cmp = QStringLiteral(" Campos a Comparar en el Archivo Sistema");
    capa->addWidget(new QLabel(leyenda_sel), 4, 0, 1, 4);
    seleccion = condicion(QStringLiteral("seleccion"), leyenda_sel);
    capa->addWidget(seleccion, 5, 0, 1, 3);
    elige_campo = formkit::boton_texto(QStringLiteral("Seleccionar Campo"), QStringLiteral("elige_campo"));
    capa->addWidget(elige_campo, 5, 3, Qt::AlignLeft);
    capa->addWidget(new QLabel(leyenda_cmp), 6, 0, 1, 4);
    comparar = condicion(QStringLiteral("comparar"), leyenda_cmp);
    capa->addWidget(comparar, 7, 0, 1, 3);
    elige_campos = formkit::boton_texto(QStringLiteral("Seleccionar Campos"), QStringLiteral("elige_campos"));
    capa->addWidget(elige_campos, 7, 3, Qt::AlignLeft);

    auto* abajo = new QHBoxLayout;
    actualizar = formkit::boton_texto(QStringLiteral("Actualizar Datos"), QStringLiteral("actualizar"));
    importar = formkit::boton_texto(QStringLiteral("Importar Datos Nuevos"), QStringLiteral("importar"));
    ambos = formkit::boton_texto(QStringLiteral("Importar y Actualizar Datos"), QStringLiteral("ambos"));
    limpiar = formkit::boton_texto(QStringLiteral("LIMPIAR DATOS"), QStringLiteral("limpiar"));
    for (QPushButton* b : {actualizar, importar, ambos}) abajo->addWidget(b);
    abajo->addStretch(1);
    abajo->addWidget(limpiar);
    capa->addLayout(abajo, 8, 0, 1, 4);
    // Extra height goes to the row of the lists. Extra width is shared 1:1:2 between the system
    // fields, the source fields and the mapping lines, and the column of buttons gets no share.
    capa->setRowStretch(2, 1);
    capa->setColumnStretch(0, 1);
    capa->setColumnStretch(2, 1);
    capa->setColumnStretch(3, 2);

    connect(buscar, &QPushButton::clicked, this, &importar_datos::busca_origen);
    // activated fires on a choice by the user and not on setCurrentIndex, so limpia can refill the
    // combo without coming through here and opens the first entry itself.
    connect(entradas, &QComboBox::activated, this, &importar_datos::cambia_entrada);
    connect(agregar, &QPushButton::clicked, this, &importar_datos::agrega);
    connect(sumar, &QPushButton::clicked, this, &importar_datos::suma);
    connect(quitar, &QPushButton::clicked, this, &importar_datos::quita);
    connect(lineas, &QListWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // A click below the last line finds no item and leaves the current one in place, so that
        // is the line edited, if there is one.
        if (QListWidgetItem* i = lineas->itemAt(p)) lineas->setCurrentItem(i);
        edita_linea();
    });
    connect(elige_campo, &QPushButton::clicked, this, &importar_datos::elige_seleccion);
    connect(elige_campos, &QPushButton::clicked, this, &importar_datos::elige_comparacion);
    connect(ver_sistema, &QPushButton::clicked, this, [this] {
        // Fields are listed after the table's structure has been read, so an empty list means
        // there is nothing to view.
        if (campos_sistema->count() > 0) hija([&] { ver_tabla(sistema_); });
    });
    connect(ver_origen, &QPushButton::clicked, this, [this] {
        if (campos_origen->count() > 0) hija([&] { ver_tabla(vista_origen()); });
    });
    connect(actualizar, &QPushButton::clicked, this, [this] { opera(modo_importacion::actualizar, actualizar); });
    connect(importar, &QPushButton::clicked, this, [this] { opera(modo_importacion::importar, importar); });
    connect(ambos, &QPushButton::clicked, this, [this] { opera(modo_importacion::ambos, ambos); });
    connect(limpiar, &QPushButton::clicked, this, &importar_datos::pide_limpiar);

    // Tab follows this sequence, chained pair by pair, so a new control needs its place in the
    // array. ruta and registros are absent because they take no focus.
    QWidget* orden[] = {entradas, buscar, campos_sistema, ver_sistema, agregar, sumar, quitar, campos_origen, ver_origen,
                        lineas, seleccion, elige_campo, comparar, elige_campos, actualizar, importar, ambos, limpiar};
    for (size_t i = 1; i < std::size(orden); ++i) setTabOrder(orden[i - 1], orden[i]);

    // Gives the window its starting state. It writes to the combo, the lists and the boxes, so it
    // has to come after they have all been created.
    limpia();
    resize(1100, 600);
    (new formkit::ajustar_ventana(this))->pon_ajustar(true);
    elfoco = QStringLiteral("entradas");
}

// Shows a message as a child window and keeps what f_mmm returns in mensaje.
void importar_datos::muestra(const QString& texto) {
    hija([&] { mensaje = formkit::f_mmm(ctx_.srv, texto); });
}

// Opens the system table of combo entry i and lists its fields. The list and sistema_ are emptied
// first, so each early return leaves no table selected rather than the previous one.
void importar_datos::abre_sistema(int i) {
    campos_sistema->clear();
    sistema_ = {};
    // limpia passes 0 even when there are no entries, and a combo without a selection has index
    // -1; both end here.
    if (i < 0 || i >= static_cast<int>(entradas_.size())) return;
    const QString tabla = entradas_[static_cast<size_t>(i)].tabla;
    // abrir says what failed with its own boxes.
    if (!ctx_.e.datos.abrir(tabla)) return;
    // The alias is looked up once abrir has succeeded; it tells which schema and table name to
    // read the structure from.
    const core::alias_abierto* a = ctx_.e.datos.alias(tabla);
    auto c = core::estructura(ctx_.e.datos.db(), a->esquema, a->tabla);
    if (!c) {
        ctx_.e.datos.falla_apertura(tabla, c.error());
        return;
    }
    // Keeps both the plain name, which prefixes the fields in mapping lines, and the name SQL
    // statements use.
    sistema_ = {tabla, ctx_.e.datos.nombre_sql(tabla), std::move(c.valor())};
    llena_campos(campos_sistema, sistema_.campos);
    if (campos_sistema->count() > 0) campos_sistema->setCurrentRow(0);
}

// Returns the window to its first state: entries are read again from the parameter, the first one
// is opened, the loaded source is dropped, and lines and conditions are emptied.
void importar_datos::limpia() {
    entradas_ = entradas_importacion(parametro_);
    entradas->clear();
    for (const entrada_importacion& e : entradas_) entradas->addItem(e.nombre);
    // Index -1 leaves the combo without a selection when the parameter offers no tables.
    entradas->setCurrentIndex(entradas_.empty() ? -1 : 0);
    abre_sistema(0);
    origen_.cierra();
    campos_origen->clear();
    lineas->clear();
    seleccion->clear();
    comparar->clear();
    registros->setText(QStringLiteral("0"));
    ruta->clear();
}

void importar_datos::cambia_entrada(int i) { abre_sistema(i); }

// Describes the loaded source for the child windows: conditions call it by the fixed alias, while
// SQL reaches it under its generated name in the temp schema. Callers first make sure that a
// source is loaded, since the name is empty otherwise.
tabla_vista importar_datos::vista_origen() const {
    return {QString::fromLatin1(alias_origen), QStringLiteral("temp.") + core::ident(origen_.tabla()), origen_.campos()};
}

// Picks a source file and loads it. Cancelling the picker keeps the current source, but once a
// file is chosen the old source is dropped before loading, so a failed load leaves the field list
// empty and the count at 0 with the new path still shown.
void importar_datos::busca_origen() {
    QString elegida;
    hija([&] { elegida = elige_archivo ? elige_archivo(this) : QString(); });
    if (elegida.isEmpty()) return;
    ruta->setText(elegida);
    // A long path is shown from its beginning instead of its end.
    ruta->setCursorPosition(0);
    origen_.cierra();
    campos_origen->clear();
    registros->setText(QStringLiteral("0"));

    core::hecho cargado;
    if (es_hoja_calculo(elegida)) {
        const QString tabla = carga_hoja(elegida);
        if (tabla.isEmpty()) return muestra(sin_nombre);
        // A load that was refused while rows went in returns a name whose table was taken back.
        // This check catches it and gives the "not available" text, while an empty name gives the
        // other message above.
        if (!ctx_.e.datos.existe_tabla(QStringLiteral("temp"), tabla)) return muestra(sin_archivo);
        // From here origen_ owns the table made by the loader and drops it when the source changes
        // or closes.
        cargado = origen_.toma_tabla(tabla);
    } else {
        if (!QFileInfo(elegida).isFile()) return muestra(sin_archivo);
        cargado = origen_.carga_dbf(elegida);
    }
    if (!cargado) {
        hija([&] { ctx_.e.datos.falla_apertura(elegida, cargado.error()); });
        return;
    }
    // The count comes from the source, so for a dBase file it can exceed the rows loaded, as
    // deleted records are included.
    registros->setText(QString::number(origen_.registros()));
    llena_campos(campos_origen, origen_.campos());
    if (campos_origen->count() > 0) campos_origen->setCurrentRow(0);
    muestra(QStringLiteral("Datos cargados con exito..."));
}

// Pairs the current system field with the current source field. Taking SALDO of cuenta and DEBE of
// the source adds a line such as "cuenta.SALDO;origen1.DEBE".
void importar_datos::agrega() {
    QListWidgetItem* s = campos_sistema->currentItem();
    const QListWidgetItem* o = campos_origen->currentItem();
    if (!s || !o || !(s->flags() & Qt::ItemIsEnabled)) return;
    lineas->addItem(une_linea(sistema_.nombre + QLatin1Char('.') + nombre_de(s),
                              QString::fromLatin1(alias_origen) + QLatin1Char('.') + nombre_de(o)));
    // A disabled item marks a field that already has a line, and the check above refuses to add it
    // again. quita enables it once more.
    s->setFlags(s->flags() & ~Qt::ItemIsEnabled);
    campos_sistema->setFocus();
    const int siguiente = campos_sistema->row(s) + 1;
    // Moves on to the next field so that several can be paired in a row. On the last one the
    // selection stays on the item just disabled, and another click adds nothing.
    if (siguiente < campos_sistema->count()) campos_sistema->setCurrentRow(siguiente);
}

// Extends the expression of the current line with one more source field:
// "cuenta.SALDO;origen1.DEBE" plus HABER becomes "cuenta.SALDO;origen1.DEBE+origen1.HABER". The
// system field is untouched because the addition goes at the end.
void importar_datos::suma() {
    QListWidgetItem* l = lineas->currentItem();
    const QListWidgetItem* o = campos_origen->currentItem();
    if (!l || !o) return;
    l->setText(l->text() + QLatin1Char('+') + QString::fromLatin1(alias_origen) + QLatin1Char('.') + nombre_de(o));
}

void importar_datos::quita() {
    QListWidgetItem* l = lineas->currentItem();
    if (!l) return;
    const QString campo = parte_linea(l->text()).campo;
    // Drops the table prefix: "cuenta.SALDO" gives "SALDO". Without a dot indexOf gives -1, so mid
    // starts at 0 and the whole text is the name.
    const QString nombre = campo.mid(campo.indexOf(QLatin1Char('.')) + 1);
    for (int i = 0; i < campos_sistema->count(); ++i) {
        QListWidgetItem* s = campos_sistema->item(i);
        // Letter case is ignored because an edited line need not keep the capitals agrega wrote.
        if (nombre_de(s).compare(nombre, Qt::CaseInsensitive) == 0) s->setFlags(s->flags() | Qt::ItemIsEnabled);
    }
    // Deleting the item also removes it from the list widget, so no separate removal is needed.
    delete l;
}

void importar_datos::edita_linea() {
    QListWidgetItem* l = lineas->currentItem();
    if (!l) return;
    QString r;
    hija([&] { r = editar_linea(l->text()); });
    // An empty answer from the editor leaves the line as it was.
    if (!r.isEmpty()) l->setText(r);
}

// Adds a condition on the source rows to the selection box. It needs a loaded source, whose fields
// the child window is given, and an empty answer changes nothing.
void importar_datos::elige_seleccion() {
    if (!origen_.cargado()) return;
    QString r;
    hija([&] { r = elegir_condi(vista_origen()); });
    if (!r.isEmpty()) agrega_con_y(seleccion, r);
}

// Works like elige_seleccion but passes both tables, since the match condition relates system rows
// to source rows.
void importar_datos::elige_comparacion() {
    if (!origen_.cargado()) return;
    QString r;
    hija([&] { r = elegir_donde(sistema_, vista_origen()); });
    if (!r.isEmpty()) agrega_con_y(comparar, r);
}

// Gives the lines in list order, which is also the order of the pairs in the request opera builds.
QStringList importar_datos::lineas_texto() const {
    QStringList v;
    for (int i = 0; i < lineas->count(); ++i) v << lineas->item(i)->text();
    return v;
}

// Runs one of the three modes. The checks go from cheap to costly: match condition, mapping lines,
// row selection, then the user's consent; the first that fails decides the message and correr is
// not called. The button supplies its own caption for the first message.
void importar_datos::opera(modo_importacion m, QPushButton* boton) {
    const QString condicion_ = comparar->text().trimmed();
    if (condicion_.isEmpty()) return muestra(QStringLiteral("Debe indicar el campo a Comparar para ") + boton->text());
    QString texto;
    if (lineas->count() == 0) {
        texto = QString::fromUtf8(sin_lineas);
    } else {
        pedido_importacion p{m, sistema_.nombre, condicion_, {}, {}};
        for (const QString& l : lineas_texto()) p.pares.push_back(parte_linea(l));
        // The selection is evaluated afresh on each run, so edits to the box count. With no source
        // loaded the result is 0 and the user reads that there are no records.
        auto n = origen_.cargado() ? origen_.selecciona(ctx_.e, seleccion->text()) : core::resultado<std::int64_t>(0);
        if (!n) return muestra(QStringLiteral("La condición para selección no se puede evaluar:\n") + n.error().mensaje);
        if (n.valor() == 0) {
            texto = QString::fromUtf8(sin_registros);
        } else {
            core::respuesta r = core::respuesta::no;
            hija([&] {
                r = ctx_.srv.pregunta(ctx_.e.g.c_aviso1, pregunta_operacion(n.valor()), core::botones::si_no,
                                      core::icono::pregunta, core::respuesta::si);
            });
            // Any answer other than yes cancels, even though yes is the default button.
            if (r != core::respuesta::si) {
                texto = QString::fromUtf8(cancelado);
            } else {
                // Names the table of copied rows, not the whole source. It exists until the next
                // selecciona or until the source is closed, so it is there while correr works.
                p.origen = origen_.seleccion();
                const QString nombre = entradas->currentText();
                hija([&] { texto = correr(nombre, p); });
            }
        }
    }
    muestra(texto);
}

void importar_datos::pide_limpiar() {
    // The answer starts as no, and no is also the default button, because limpia discards the
    // source, the lines and both conditions.
    core::respuesta r = core::respuesta::no;
    hija([&] {
        r = ctx_.srv.pregunta(ctx_.e.g.c_aviso1, QStringLiteral("Desea Limpiar los Datos Seleccionados?"), core::botones::si_no,
                              core::icono::pregunta, core::respuesta::no);
    });
    if (r == core::respuesta::si) limpia();
}

void importar_datos::done(int r) {
    // The source and its selection are TEMP tables: nothing stays behind.
    origen_.cierra();
    ventana::done(r);
}

// Runs the dialog modally on the stack; the call returns when the window is closed.
void abre_importar_datos(shell::contexto& ctx, const QString& parametro, QWidget* padre) {
    importar_datos v(ctx, parametro, padre);
    v.exec();
}

}  // namespace admin
