/*
 * Puts printing on the real system: Qt's print dialogs, the preview window, a named printer and
 * the program that opens a file. The single dispositivos_qt object holds no state, and
 * dispositivos_sistema hands it out by reference. Its preview runs as a modal window whose print
 * action goes through imprimir_con_dialogo, while imprimir sends the pages without asking.
 */
#include "core/informe/dispositivos.h"

#include <QDesktopServices>
#include <QFile>
#include <QIcon>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>
#include <QVBoxLayout>

#include "core/informe/pintor.h"
#include "core/informe/vista_previa.h"

namespace core::informe {

namespace {

// The print dialog on the pages, starting at the printer given.
hecho imprimir_con_dialogo(const documento& d, const QString& impresora, QWidget* padre) {
    QPrinter p(QPrinter::HighResolution);
    if (!impresora.isEmpty()) p.setPrinterName(impresora);
    p.setPageLayout(disposicion(d.papel));
    p.setFromTo(1, static_cast<int>(d.paginas.size()));
    QPrintDialog dlg(&p, padre);
    dlg.setMinMax(1, static_cast<int>(d.paginas.size()));
    dlg.setOption(QAbstractPrintDialog::PrintPageRange);
    // Cancelling the dialog counts as success, so the caller shows no fault for it.
    if (dlg.exec() != QDialog::Accepted) return {};
    // The limits go on only when the user picked a page range; with another choice both are passed
    // as 0.
    const bool rango = p.printRange() == QPrinter::PageRange;
    return imprimir_documento(d, p, rango ? p.fromPage() : 0, rango ? p.toPage() : 0);
}

class dispositivos_qt : public dispositivos {
public:
    std::optional<QString> elegir_impresora() override {
        QPrinter p;
        QPrintDialog dlg(&p);
        dlg.setWindowTitle(QStringLiteral("Seleccione la impresora"));
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        return p.printerName();
    }

    void vista_previa(composicion& c, const QString& impresora, const ventana_previa& v) override {
        informe::vista_previa w(c);
        w.al_fallar = v.al_fallar;
        w.setObjectName(QStringLiteral("vistaprevia"));
        w.setWindowTitle(v.titulo);
        w.setWindowFlag(Qt::WindowStaysOnTopHint);
        w.setWindowIcon(QIcon(QStringLiteral("recursos/reporte1.ico")));
        w.setModal(true);
        w.resize(v.ancho, v.alto);
        // Holding w and v by reference works because exec below does not return until the window
        // closes, and both outlive that.
        w.al_imprimir = [&w, &v, impresora](const documento& doc) {
            if (hecho h = imprimir_con_dialogo(doc, impresora, &w); !h && v.al_fallar) v.al_fallar(h.error());
        };
        w.showMaximized();
        w.exec();
    }

    hecho imprimir(const documento& d, const QString& impresora) override {
        QPrinter p(QPrinterInfo::printerInfo(impresora), QPrinter::HighResolution);
        // The name is compared as well, so pages meant for one printer cannot come out on another
        // that Qt settled on.
        if (!p.isValid() || p.printerName() != impresora)
            return hacer_fallo(clase_fallo::no_encontrado,
                               QStringLiteral("No se encuentra la impresora %1").arg(impresora));
        return imprimir_documento(d, p);
    }

    void abrir_archivo(const QString& ruta) override { QDesktopServices::openUrl(QUrl::fromLocalFile(ruta)); }
};

}  // namespace

dispositivos& dispositivos_sistema() {
    static dispositivos_qt d;
    return d;
}

}  // namespace core::informe
