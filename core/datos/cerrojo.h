#pragma once
// Exclusive use across processes: a lock file beside each folder's database.
// Every process holds it shared while the database is attached; exclusive
// work (pack, rebuild, refresh) needs it alone.
#include <QString>

namespace core {

class cerrojo_carpeta {
public:
    explicit cerrojo_carpeta(const QString& ruta);
    cerrojo_carpeta(const cerrojo_carpeta&) = delete;
    cerrojo_carpeta& operator=(const cerrojo_carpeta&) = delete;
    ~cerrojo_carpeta();

    bool compartido();  // without waiting
    bool exclusivo();   // without waiting; keeps the shared lock on failure when it can
    void suelta_exclusivo();
    bool es_exclusivo() const { return estado_ == 2; }
    bool abierto() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    int estado_ = 0;  // 0 none, 1 shared, 2 exclusive
};

}  // namespace core
