/*
 * Builds two modal text prompts from the same parts: a caption label and an "Aceptar" button made
 * by local helpers, with a one-line or a multi-line edit box between them. The button stores the
 * trimmed text first and then closes the window. The f_ functions keep the window on the stack,
 * block in exec() and read retorno() before the window is destroyed, so they return a copy.
 */
#include "formkit/ayudas/forma_eldetalle.h"

#include <QEvent>
#include <QVBoxLayout>

namespace formkit {

namespace {

const QString leyenda = QStringLiteral("Mis Reportes");

QLabel* titulo_de(QWidget* padre, const QString& titulo) {
    auto* l = new QLabel(titulo, padre);
    l->setObjectName(QStringLiteral("Label1"));
    // QLabel guesses the format by default, so a title holding markup characters would be drawn as
    // rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* aceptar_en(QWidget* padre) {
    auto* b = new QPushButton(QStringLiteral("Aceptar"), padre);
    b->setObjectName(QStringLiteral("aceptar"));
    // Push buttons in a dialog are auto-default on their own, and Enter in the text box would
    // press this one.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

forma_eldetalle::forma_eldetalle(const QString& titulo, const QString& texto, QWidget* padre)
    : ventana(QStringLiteral("forma_eldetalle"), leyenda, QStringLiteral("sin-ayuda"), clase_barra::normal, padre) {
    barra()->hide();
    auto* capa = new QVBoxLayout(cuerpo());
    Label1 = titulo_de(cuerpo(), titulo);
    Text1 = new QLineEdit(texto, cuerpo());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->installEventFilter(this);
    aceptar = aceptar_en(cuerpo());
    capa->addWidget(Label1);
    capa->addWidget(Text1);
    capa->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, [this] {
        retorno_ = Text1->text().trimmed();
        cierra();
    });
    resize(420, 130);
}

// Leaving the box stores its text too, so what was typed counts even if "Aceptar" is not the way
// out; "  abc " becomes "abc". The event still goes on to the base, because the line edit has to
// see its own loss of focus.
bool forma_eldetalle::eventFilter(QObject* o, QEvent* e) {
    if (o == Text1 && e->type() == QEvent::FocusOut) retorno_ = Text1->text().trimmed();
    return ventana::eventFilter(o, e);
}

forma_campomemo::forma_campomemo(const QString& titulo, const QString& texto, QWidget* padre)
    : ventana(QStringLiteral("forma_campomemo"), leyenda, QStringLiteral("sin-ayuda"), clase_barra::normal, padre) {
    barra()->hide();
    auto* capa = new QVBoxLayout(cuerpo());
    Label1 = titulo_de(cuerpo(), titulo);
    Edit1 = new QPlainTextEdit(texto, cuerpo());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Tab goes on to "Aceptar" instead of typing a tab.
    Edit1->setTabChangesFocus(true);
    aceptar = aceptar_en(cuerpo());
    capa->addWidget(Label1);
    capa->addWidget(Edit1, 1);
    capa->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, [this] {
        // Only the ends are trimmed; line breaks between paragraphs stay in the result.
        retorno_ = Edit1->toPlainText().trimmed();
        cierra();
    });
    resize(460, 300);
}

QString f_eldetalle(const QString& titulo, const QString& texto, QWidget* padre) {
    forma_eldetalle v(titulo, texto, padre);
    v.exec();
    return v.retorno();
}

QString f_campomemo(const QString& titulo, const QString& texto, QWidget* padre) {
    forma_campomemo v(titulo, texto, padre);
    v.exec();
    return v.retorno();
}

}  // namespace formkit
