#pragma once
// The users table. Users are one list kept with company 1, whichever
// company is current, so that every user created can sign in: the login
// runs while company 1 is current.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/resultado.h"
#include "shell/clave.h"

namespace core {
struct entorno;
}

namespace shell {

struct usuario_fila {
    std::int64_t recno = 0;
    QString nombre;
    QString negadas;
    bool limitado = false;
    clave_guardada clave;
};

// The SQL name of company 1's usuario ("emp"."usuario" while company 1 is
// current), installing it from its template when missing. Empty when it
// cannot be opened; the data layer has then told the user.
QString tabla_usuarios(core::entorno& e);

// Every row in record order.
core::resultado<std::vector<usuario_fila>> leer_usuarios(core::entorno& e);
// The names of the login's list, ascending.
core::resultado<QStringList> nombres_usuarios(core::entorno& e);

// An empty table gets "USUARIO INICIAL" with the installation's initial
// password. True when it inserted the row.
core::resultado<bool> siembra_inicial(core::entorno& e);

// The first row named nombre (in record order) that the password matches.
// An older plain row that signs in is rewritten with a salt and a hash.
core::resultado<std::optional<usuario_fila>> ingreso(core::entorno& e, const QString& nombre,
                                                      const QString& canonica);

// Whether another row (not excluir) holds this password; every row is read.
core::resultado<bool> clave_repetida(core::entorno& e, const QString& canonica, std::int64_t excluir = 0);

// Writes a new row (recno 0) or the given one under the table's write lock.
// The record number of the saved row; 0 when the user gave up the lock.
core::resultado<std::int64_t> guarda_usuario(core::entorno& e, std::int64_t recno, const QString& nombre,
                                             const QString& canonica, const QString& negadas);

core::hecho borra_usuario(core::entorno& e, std::int64_t recno);

// The session in the globals every window reads: the signed-in user's name,
// denied windows and limit; closing leaves no user and no right withheld.
void abre_sesion(core::entorno& e, const usuario_fila& u);
void cierra_sesion(core::entorno& e);

}  // namespace shell
