#include "core/varios/codigos.h"

namespace core {

QString proximo(const QString& codigo) {
    QString c = codigo;
    for (qsizetype i = c.size() - 1; i >= 0; --i) {
        const QChar ch = c.at(i);
        const ushort u = ch.unicode();
        if (u >= '0' && u <= '8') {
            c[i] = QChar(u + 1);
            return c;
        }
        if (u >= 'A' && u <= 'Y') {
            c[i] = QChar(u + 1);
            return c;
        }
        if (u == '9') {
            c[i] = QLatin1Char('0');
            continue;
        }
        if (u == 'Z') {
            c[i] = QLatin1Char('A');
            continue;
        }
    }
    return c;
}

}  // namespace core
