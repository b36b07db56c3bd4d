#pragma once
// The two carried-over text prompts "Mis Reportes": a one-line box
// (forma_eldetalle) and a multi-line box (forma_campomemo) under a label
// with the given title, and "Aceptar". Neither has a title bar. Nothing in
// the program opens them.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "formkit/ventana.h"

namespace formkit {

class forma_eldetalle : public ventana {
    Q_OBJECT
public:
    forma_eldetalle(const QString& titulo, const QString& texto, QWidget* padre = nullptr);
    // The trimmed text, set by "Aceptar" and whenever the focus leaves the box.
    const QString& retorno() const { return retorno_; }

    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* aceptar;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString retorno_;
};

class forma_campomemo : public ventana {
    Q_OBJECT
public:
    forma_campomemo(const QString& titulo, const QString& texto, QWidget* padre = nullptr);
    // The trimmed text after "Aceptar"; empty until then.
    const QString& retorno() const { return retorno_; }

    QLabel* Label1;
    QPlainTextEdit* Edit1;
    QPushButton* aceptar;

private:
    QString retorno_;
};

// Open the prompt, wait, and return its text.
QString f_eldetalle(const QString& titulo, const QString& texto, QWidget* padre = nullptr);
QString f_campomemo(const QString& titulo, const QString& texto, QWidget* padre = nullptr);

}  // namespace formkit
