#include <gtest/gtest.h>

#include <QTcpServer>

#include "core/varios/internet.h"

namespace {

TEST(internet, prueba_una_conexion) {
    QTcpServer oyente;
    ASSERT_TRUE(oyente.listen(QHostAddress::LocalHost));
    const QString abierto = QStringLiteral("http://127.0.0.1:%1/manual").arg(oyente.serverPort());
    EXPECT_TRUE(core::f_checa_internet(abierto, 2000));
    const quint16 puerto = oyente.serverPort();
    oyente.close();
    EXPECT_FALSE(core::f_checa_internet(QStringLiteral("http://127.0.0.1:%1/").arg(puerto), 2000));
    for (const char* malo : {"", "manual", "ftp://127.0.0.1/", "http://", "https://:80/"})
        EXPECT_FALSE(core::f_checa_internet(QString::fromLatin1(malo), 500)) << malo;
}

}  // namespace
