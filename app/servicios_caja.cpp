/*
 * Shows notices and questions as Qt message boxes, translating the core's icons and buttons into
 * Qt's and the pressed button back into a core answer. Both calls block until the box is closed.
 */
#include "app/servicios_caja.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

QMessageBox::Icon icono_de(core::icono i) {
    switch (i) {
    case core::icono::informacion: return QMessageBox::Information;
    case core::icono::pregunta: return QMessageBox::Question;
    case core::icono::exclamacion: return QMessageBox::Warning;
    case core::icono::alto: return QMessageBox::Critical;
    case core::icono::ninguno: return QMessageBox::NoIcon;
    }
    // Reached only by a value outside the cases above.
    return QMessageBox::NoIcon;
}

}  // namespace

void servicios_caja::aviso(const QString& titulo, const QString& texto, core::icono i) {
    QMessageBox caja(icono_de(i), titulo, texto, QMessageBox::Ok);
    caja.exec();
}

core::respuesta servicios_caja::pregunta(const QString& titulo, const QString& texto, core::botones b, core::icono i,
                                         core::respuesta defecto) {
    QMessageBox::StandardButtons botones = QMessageBox::Ok;
    switch (b) {
    case core::botones::ok: botones = QMessageBox::Ok; break;
    case core::botones::ok_cancelar: botones = QMessageBox::Ok | QMessageBox::Cancel; break;
    case core::botones::si_no: botones = QMessageBox::Yes | QMessageBox::No; break;
    case core::botones::si_no_cancelar: botones = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    QMessageBox caja(icono_de(i), titulo, texto, botones);
    // button() gives null when the box lacks that button, as with Yes in an ok box.
    if (auto* si = caja.button(QMessageBox::Yes)) si->setText(QStringLiteral("Sí"));
    if (auto* cancelar = caja.button(QMessageBox::Cancel)) cancelar->setText(QStringLiteral("Cancelar"));
    switch (defecto) {
    // The default is the button that Enter presses; Qt ignores one that the box does not contain.
    case core::respuesta::si: caja.setDefaultButton(QMessageBox::Yes); break;
    case core::respuesta::no: caja.setDefaultButton(QMessageBox::No); break;
    case core::respuesta::cancelar: caja.setDefaultButton(QMessageBox::Cancel); break;
    case core::respuesta::ok: caja.setDefaultButton(QMessageBox::Ok); break;
    }
    switch (caja.exec()) {
    case QMessageBox::Yes: return core::respuesta::si;
    case QMessageBox::No: return core::respuesta::no;
    case QMessageBox::Ok: return core::respuesta::ok;
    // Takes Cancel and any other way out. A si_no caller does not offer cancelling, so it gets no;
    // a si_no_cancelar caller gets cancelar.
    default: return b == core::botones::si_no ? core::respuesta::no : core::respuesta::cancelar;
    }
}
