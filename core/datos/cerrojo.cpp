/*
 * Wraps flock on one descriptor so that processes can share a folder or claim it alone, with
 * estado_ recording the lock last obtained until the destructor closes the descriptor.
 */
#include "core/datos/cerrojo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace core {

cerrojo_carpeta::cerrojo_carpeta(const QString& ruta) {
    const QByteArray r = ruta.toLocal8Bit();
    fd_ = ::open(r.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) fd_ = ::open(r.constData(), O_RDONLY | O_CLOEXEC);
}

cerrojo_carpeta::~cerrojo_carpeta() {
    if (fd_ >= 0) ::close(fd_);
}

bool cerrojo_carpeta::compartido() {
    if (fd_ < 0) return true;  // a read-only folder: nothing to guard
    if (estado_ >= 1) return true;
    if (::flock(fd_, LOCK_SH | LOCK_NB) == 0) {
        estado_ = 1;
        return true;
    }
    return false;
}

bool cerrojo_carpeta::exclusivo() {
    if (fd_ < 0) return false;
    if (estado_ == 2) return true;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        estado_ = 2;
        return true;
    }
    // A refused conversion may have dropped the shared lock: take it again.
    estado_ = 0;
    compartido();
    return false;
}

void cerrojo_carpeta::suelta_exclusivo() {
    if (fd_ < 0 || estado_ != 2) return;
    // Cleared before the downgrade is tried, so that if flock refuses the shared lock the object
    // claims none instead of still reporting an exclusive one.
    estado_ = 0;
    if (::flock(fd_, LOCK_SH | LOCK_NB) == 0) estado_ = 1;
}

}  // namespace core
