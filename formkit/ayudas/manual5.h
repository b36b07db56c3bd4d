#pragma once
// The manual page "Manual del Sistema" of one window: the on-line manual's
// address (an installation setting) with the window's anchor. The
// connection test runs once, in the background, when the window opens; a
// failed test shows its message and the window closes after it.
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include "core/datos/entorno.h"
#include "formkit/ayudas/navegador.h"
#include "formkit/servicios_ventanas.h"
#include "formkit/ventana.h"


namespace formkit {

// "Manual del Sistema", with " - " and the comment when there is one.
QString titulo_manual(const QString& comentario);
// The manual's address followed by "#" and the window name in lower case.
QString pagina_manual(const QString& web_manual, const QString& nombre);

class manual5 : public ventana {
    Q_OBJECT
public:
    manual5(core::entorno& e, servicios_ventanas& srv, const QString& nombre = {}, const QString& comentario = {},
            QWidget* padre = nullptr);
    ~manual5() override;

    void al_ganar_foco() override;

    QString pagina;
    navegador* web;

    // Largest page the browser takes.
    static constexpr qint64 tope_pagina = 8 * 1024 * 1024;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void al_probar();
    void navega();
    void al_cargar();

    core::entorno& e_;
    servicios_ventanas& srv_;
    QFutureWatcher<bool> prueba_;
    QNetworkAccessManager red_;
    QPointer<QNetworkReply> respuesta_;
    QString cargada_;
    bool probada_ = false;
};

// Opens the manual page for a window and waits for it to close.
void abre_manual5(core::entorno& e, servicios_ventanas& srv, const QString& nombre, const QString& comentario,
                  QWidget* padre = nullptr);

}  // namespace formkit
