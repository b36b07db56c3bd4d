#pragma once
// Stored passwords: a random salt per row and an Argon2id hash over the salt
// and the canonical password. Rows stored before hashing keep the plain
// canonical password in `clave` and stay valid.
#include <QString>

namespace shell {

// Only the first 10 characters count, trimmed, in upper case.
QString clave_canonica(const QString& tecleada);

struct clave_guardada {
    QString clave;  // plain canonical password of an older row; blank otherwise
    QString sal;    // hex salt, empty on an older row
    QString hash;   // hex hash, empty on an older row
};

// A new salt and the hash of the canonical password over it. Empty fields
// when the hashing library cannot run (the caller refuses the save).
clave_guardada sella_clave(const QString& canonica);

// Whether the canonical password matches the row, in constant time.
bool coincide(const QString& canonica, const clave_guardada& fila);

}  // namespace shell
