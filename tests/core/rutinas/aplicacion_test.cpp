// An exception that an event handler lets through reaches the error box
// from QApplication::notify, and the program goes on with the next event.
#include <gtest/gtest.h>

#include <QEvent>
#include <stdexcept>

#include "app/aplicacion.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

class receptor_que_falla : public QObject {
public:
    int atendidos = 0;
    bool event(QEvent* ev) override {
        // Two private event types choose the behaviour: User throws, and User + 1 is counted and
        // accepted. Anything else goes to QObject as usual.
        if (ev->type() == QEvent::User) throw std::runtime_error("fallo en el evento");
        if (ev->type() == QEvent::User + 1) {
            ++atendidos;
            return true;
        }
        return QObject::event(ev);
    }
};

TEST(aplicacion, notify_lleva_la_excepcion_a_la_caja) {
    int argc = 1;
    // QApplication keeps using argc and argv, so they are declared before app and outlive it.
    char nombre[] = "prueba";
    char* argv[] = {nombre, nullptr};
    aplicacion app(argc, argv);
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    ASSERT_TRUE(e);
    app.pon_entorno(e.get());
    srv.limpiar();

    receptor_que_falla r;
    QEvent falla(QEvent::User);
    // sendEvent delivers at once through notify, so the box is already recorded when it returns.
    // An event whose handler threw counts as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&r, &falla));
    ASSERT_EQ(srv.vistos().size(), 1u);
    EXPECT_EQ(srv.vistos()[0].titulo, QStringLiteral("TOME NOTA POR FAVOR"));
    EXPECT_TRUE(srv.vistos()[0].texto.contains(QStringLiteral("Mensage del Error: fallo en el evento")));
    // The class has no Q_OBJECT, so its meta-object names QObject.
    EXPECT_TRUE(srv.vistos()[0].texto.contains(QStringLiteral("Error ubicado en: QObject")));

    QEvent bien(static_cast<QEvent::Type>(QEvent::User + 1));
    EXPECT_TRUE(QCoreApplication::sendEvent(&r, &bien));
    EXPECT_EQ(r.atendidos, 1);
    EXPECT_EQ(srv.vistos().size(), 1u);
    // The environment is declared after app and is destroyed first, so app has to let go of its
    // pointer here.
    app.pon_entorno(nullptr);
}

}  // namespace
