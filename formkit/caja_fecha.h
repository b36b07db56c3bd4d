#pragma once
// The date box of every card: digits typed fill its day/month/year mask,
// and a date that does not exist (31/02/2026, a year cut short) is refused
// by the box itself, with a message naming it, keeping the typed text and
// the focus, before any check of the card sees the box. An empty box is an
// empty date: the card's own checks decide whether that is allowed.
#include <QDate>
#include <QLineEdit>

namespace formkit {

class servicios_ventanas;

class caja_fecha : public QLineEdit {
    Q_OBJECT
public:
    caja_fecha(servicios_ventanas& srv, const QString& nombre, QWidget* padre = nullptr);

    // The date shown; empty when the box is empty or holds no real date.
    QDate fecha() const;
    void pon_fecha(QDate f);
    // No digit typed.
    bool vacia() const;
    // Digits that form no date.
    bool imposible() const;

    // Shows the refusal of an impossible date and keeps the focus; true
    // when the box may be left.
    bool acepta();
    // Every date box of a window, before its save runs: the first impossible
    // one refuses and takes the focus.
    static bool aceptan_todas(QWidget* ventana);

    static QString mensaje_imposible(const QString& texto);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    servicios_ventanas& srv_;
    // Set while one refusal is being handled: the click on Save that took
    // the focus away must not say it twice.
    bool rechazando_ = false;
};

}  // namespace formkit
