#include "formkit/caja_mensaje.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <vector>

namespace formkit {

namespace {

struct boton_caja {
    core::respuesta r;
    QMessageBox::StandardButton b;
    const char* texto;
};

// The buttons of each kind of box, left to right.
std::vector<boton_caja> botones_de(core::botones b) {
    using core::respuesta;
    const boton_caja ok{respuesta::ok, QMessageBox::Ok, "Aceptar"};
    const boton_caja cancelar{respuesta::cancelar, QMessageBox::Cancel, "Cancelar"};
    const boton_caja si{respuesta::si, QMessageBox::Yes, "Sí"};
    const boton_caja no{respuesta::no, QMessageBox::No, "No"};
    switch (b) {
    case core::botones::ok: return {ok};
    case core::botones::ok_cancelar: return {ok, cancelar};
    case core::botones::si_no: return {si, no};
    case core::botones::si_no_cancelar: return {si, no, cancelar};
    }
    return {ok};
}

QMessageBox::Icon icono_de(core::icono i) {
    switch (i) {
    case core::icono::ninguno: return QMessageBox::NoIcon;
    case core::icono::informacion: return QMessageBox::Information;
    case core::icono::pregunta: return QMessageBox::Question;
    case core::icono::exclamacion: return QMessageBox::Warning;
    case core::icono::alto: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Texts built for the old platform end their lines with a carriage
// return, which a label draws as a blank.
QString en_lineas(QString texto) {
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

}  // namespace

QWidget* ventana_al_frente() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

QMessageBox* crea_caja(const QString& titulo, const QString& texto, core::botones b, core::icono i,
                       core::respuesta defecto, QWidget* padre) {
    auto* caja = new QMessageBox(padre);
    caja->setObjectName(QStringLiteral("caja_mensaje"));
    // The program's windows stay on top; a box must not open behind them.
    caja->setWindowFlag(Qt::WindowStaysOnTopHint);
    caja->setWindowTitle(titulo);
    caja->setTextFormat(Qt::PlainText);
    caja->setText(en_lineas(texto));
    caja->setIcon(icono_de(i));
    const std::vector<boton_caja> lista = botones_de(b);
    QMessageBox::StandardButtons todos;
    for (const boton_caja& x : lista) todos |= x.b;
    caja->setStandardButtons(todos);
    QMessageBox::StandardButton por_defecto = lista.front().b;
    for (const boton_caja& x : lista) {
        caja->button(x.b)->setText(QString::fromUtf8(x.texto));
        if (x.r == defecto) por_defecto = x.b;
    }
    caja->setDefaultButton(por_defecto);
    // Esc: Cancel where there is one, else No, else the only button.
    caja->setEscapeButton(todos & QMessageBox::Cancel ? QMessageBox::Cancel
                          : todos & QMessageBox::No   ? QMessageBox::No
                                                      : lista.front().b);
    return caja;
}

core::respuesta caja_mensaje(const QString& titulo, const QString& texto, core::botones b, core::icono i,
                             core::respuesta defecto, QWidget* padre) {
    // Guarded: the window under the box may be closed, and delete it, while
    // the box waits.
    QPointer<QMessageBox> caja = crea_caja(titulo, texto, b, i, defecto, padre);
    caja->exec();
    QMessageBox::StandardButton pulsado = QMessageBox::NoButton;
    if (caja) {
        pulsado = caja->standardButton(caja->clickedButton());
        if (pulsado == QMessageBox::NoButton) pulsado = caja->standardButton(caja->escapeButton());
        delete caja;
    }
    for (const boton_caja& x : botones_de(b))
        if (x.b == pulsado) return x.r;
    // Gone without an answer: what Esc gives.
    return b == core::botones::ok      ? core::respuesta::ok
           : b == core::botones::si_no ? core::respuesta::no
                                       : core::respuesta::cancelar;
}

}  // namespace formkit
