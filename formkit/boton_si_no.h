#pragma once
// The yes/no switch that mirrors a check box: a click, "S", "s" or Enter
// flips the box at once, and a knob then runs to the other end.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace formkit {

class boton_si_no : public QFrame {
    Q_OBJECT
public:
    // caja: the path of the mirrored box inside the window ("destino.Check1");
    // comentario: a focus frame shows when it holds "borde".
    explicit boton_si_no(QWidget* padre = nullptr, const QString& caja = QStringLiteral("Check1"),
                         const QString& comentario = QStringLiteral("borde"));

    // A window whose box is elsewhere names it directly.
    void pon_caja(QCheckBox* caja) { caja_ = caja; }
    QCheckBox* caja() const;
    void refresca();
    void pulsa();
    bool animando() const { return Timer1->isActive(); }

    QFrame* Shape1;
    QLabel* fondo;
    QLabel* elno;
    QLabel* elsi;
    QTimer* Timer1;
    QPushButton* Command1;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void coloca();
    void paso();
    QString ruta_;
    QString comentario_;
    QPointer<QCheckBox> caja_;
};

}  // namespace formkit
