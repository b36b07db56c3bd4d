#pragma once
// Typing into a grid edited in place, as the user does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace prueba {

// The open cell editor; a closed one lingers hidden until it is deleted.
inline QLineEdit* editor_abierto(QTableView* t) {
    for (QLineEdit* c : t->viewport()->findChildren<QLineEdit*>())
        if (c->isVisible()) return c;
    return nullptr;
}

// Enters the cell, types over it and leaves with Enter. A masked cell
// takes its digits from the start.
inline void teclea_celda(QWidget* ventana, QTableView* t, const QModelIndex& i, const QString& texto, bool mascara) {
    ventana->activateWindow();
    t->setFocus();
    t->setCurrentIndex(i);
    // Entering a cell opens its editor; it is open already when the cell was current.
    if (!editor_abierto(t)) t->edit(i);
    QLineEdit* c = editor_abierto(t);
    ASSERT_NE(c, nullptr);
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Backspace);
    if (mascara) c->setCursorPosition(0);
    QTest::keyClicks(c, texto);
    QTest::keyClick(c, Qt::Key_Return);
    QApplication::processEvents();
}

}  // namespace prueba
