#pragma once
// A temporary folder with a database in it, for tests of the loaders of
// outside files: write a file there, ask the database a question.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/datos/sqlite.h"

namespace prueba {

class carpeta_prueba : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.abre(dir.filePath(QStringLiteral("tablas.db"))).ok()); }
    QString escribe(const QString& nombre, const QByteArray& b) {
        const QString r = dir.filePath(nombre);
        QFile f(r);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        return r;
    }
    QString texto(const QString& sql) {
        auto r = db.escalar(sql);
        EXPECT_TRUE(r.ok()) << sql.toStdString();
        return r ? r.valor().texto() : QString();
    }
    double numero(const QString& sql) {
        auto r = db.escalar(sql);
        EXPECT_TRUE(r.ok()) << sql.toStdString();
        return r ? r.valor().numero() : -1;
    }
    QTemporaryDir dir;
    core::conexion db;
};

}  // namespace prueba
