#pragma once
// The manual windows' browser: a text browser that shows one page. It
// fetches nothing by itself: the page is given to it, pictures come only
// from a local folder it is allowed, links within the page move to their
// anchor, and only http and https links open outside, in the desktop's
// browser.
#include <QTextBrowser>
#include <QUrl>

namespace formkit {

class navegador : public QTextBrowser {
    Q_OBJECT
public:
    explicit navegador(QWidget* padre = nullptr);

    // Pictures and the page itself may be read from this folder only.
    void pon_carpeta_local(const QString& carpeta) { carpeta_local_ = carpeta; }
    // Shows html and moves to the anchor.
    void pon_pagina(const QString& html, const QString& ancla);
    // Whether an address may be opened outside: http and https only.
    static bool externa_permitida(const QUrl& u);

    QVariant loadResource(int tipo, const QUrl& nombre) override;

signals:
    void abre_externa(const QUrl& u);

private:
    void al_enlace(const QUrl& u);
    QString carpeta_local_;
};

}  // namespace formkit
