#include "tests/core/soporte/servidor_prueba.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace prueba {

namespace {

bool espera(int fd, int milisegundos) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, milisegundos) > 0;
}

void envia(int fd, const std::string& t) {
    if (!t.empty()) (void)::send(fd, t.data(), t.size(), MSG_NOSIGNAL);
}

}  // namespace

servidor_prueba::servidor_prueba(std::vector<std::string> respuestas) : respuestas_(std::move(respuestas)) {
    escucha_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (escucha_ < 0 || ::bind(escucha_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(escucha_, 4) != 0)
        return;
    socklen_t n = sizeof a;
    ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&a), &n);
    puerto_ = ntohs(a.sin_port);
    hilo_ = std::thread([this] { atender(); });
}

servidor_prueba::~servidor_prueba() {
    parar_ = true;
    if (hilo_.joinable()) hilo_.join();
    if (escucha_ >= 0) ::close(escucha_);
}

std::string servidor_prueba::recibido() {
    parar_ = true;
    if (hilo_.joinable()) hilo_.join();
    return recibido_;
}

void servidor_prueba::atender() {
    // Waits for one client, but gives up when the test is done with it.
    while (!parar_ && !espera(escucha_, 50)) {
    }
    if (parar_) return;
    const int fd = ::accept(escucha_, nullptr, nullptr);
    if (fd < 0) return;
    ++conexiones_;
    size_t siguiente = 0;
    if (siguiente < respuestas_.size()) envia(fd, respuestas_[siguiente++]);
    std::string linea;
    while (siguiente < respuestas_.size() && espera(fd, 5000)) {
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        recibido_.append(buf, static_cast<size_t>(n));
        linea.append(buf, static_cast<size_t>(n));
        for (size_t fin; siguiente < respuestas_.size() && (fin = linea.find("\r\n")) != std::string::npos;) {
            linea.erase(0, fin + 2);
            envia(fd, respuestas_[siguiente++]);
        }
    }
    // What the client still sends (a QUIT, a TLS greeting) is kept as well.
    while (espera(fd, 200)) {
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        recibido_.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
}

}  // namespace prueba
