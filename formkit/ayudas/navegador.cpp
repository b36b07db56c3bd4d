/*
 * Displays a page while keeping control of what it loads and where its links lead. Resource
 * requests pass through loadResource(), and clicks arrive in al_enlace() because the built-in link
 * handling is switched off.
 */
#include "formkit/ayudas/navegador.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace formkit {

navegador::navegador(QWidget* padre) : QTextBrowser(padre) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &navegador::al_enlace);
}

void navegador::pon_pagina(const QString& html, const QString& ancla) {
    setHtml(html);
    if (!ancla.isEmpty()) scrollToAnchor(ancla);
}

// The host check turns down addresses such as "http:" that have a scheme but lead nowhere.
bool navegador::externa_permitida(const QUrl& u) {
    const QString esquema = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() && (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

// Canonical paths resolve ".." and symbolic links before the comparison, and are empty for files
// that do not exist. The added "/" keeps a sibling folder such as "manual2" from passing as
// "manual".
QVariant navegador::loadResource(int tipo, const QUrl& nombre) {
    if (carpeta_local_.isEmpty()) return {};
    const QUrl u = source().isValid() ? source().resolved(nombre) : nombre;
    if (!u.isLocalFile()) return {};
    // Nothing outside the manual's folder, whatever the page asks for.
    const QString ruta = QFileInfo(u.toLocalFile()).canonicalFilePath();
    const QString carpeta = QFileInfo(carpeta_local_).canonicalFilePath();
    if (ruta.isEmpty() || carpeta.isEmpty() || !ruta.startsWith(carpeta + QLatin1Char('/'))) return {};
    return QTextBrowser::loadResource(tipo, u);
}

void navegador::al_enlace(const QUrl& u) {
    // A bare "#ventas" has no path and only scrolls; "otra.html" is relative too, but has no host
    // and is ignored below.
    if (u.isRelative() && u.path().isEmpty()) {
        scrollToAnchor(u.fragment());
        return;
    }
    if (!externa_permitida(u)) return;
    emit abre_externa(u);
    QDesktopServices::openUrl(u);
}

}  // namespace formkit
