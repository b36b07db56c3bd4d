#pragma once
// A one-connection TCP server on 127.0.0.1 that answers from a script: the
// first answer on connecting, then one answer per line it receives. It runs
// on its own thread because libcurl blocks the test's thread.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace prueba {

class servidor_prueba {
public:
    // No answers: it takes the connection, reads what comes and closes it.
    explicit servidor_prueba(std::vector<std::string> respuestas);
    ~servidor_prueba();
    servidor_prueba(const servidor_prueba&) = delete;
    servidor_prueba& operator=(const servidor_prueba&) = delete;

    int puerto() const { return puerto_; }
    // Everything received, once the conversation is over.
    std::string recibido();
    int conexiones() const { return conexiones_; }

private:
    void atender();

    std::vector<std::string> respuestas_;
    int escucha_ = -1;
    int puerto_ = 0;
    std::atomic<int> conexiones_{0};
    std::atomic<bool> parar_{false};
    std::string recibido_;
    std::thread hilo_;
};

}  // namespace prueba
