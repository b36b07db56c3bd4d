/*
 * Turns typed passwords into a canonical form, seals them with a fresh salt and checks them
 * against stored rows. Sealing and checking hashed rows both go through calcula, so they agree on
 * salt order, lengths and cost settings. Callers pass the result of clave_canonica; neither
 * sella_clave nor coincide normalises its argument. Failures come back as empty fields or as
 * false.
 */
#include "shell/clave.h"

#include <sodium.h>

#include <QByteArray>

#include "core/base/texto.h"

namespace shell {

namespace {

constexpr int largo_clave = 10;
constexpr int largo_sal = 16;
constexpr int largo_hash = 32;

bool sodio_listo() {
    // sodium_init gives 0 the first time and 1 when already done; only a negative value is a
    // failure.
    static const bool listo = sodium_init() >= 0;
    return listo;
}

// Argon2id takes its salt apart; the salt also goes in front of the
// password so that the hash is "over the salt and the password".
QByteArray calcula(const QByteArray& sal, const QString& canonica) {
    QByteArray entrada = sal + canonica.toUtf8();
    QByteArray salida(largo_hash, '\0');
    // The cost limits and the algorithm are not stored in the row: changing them here would make
    // existing hashes stop matching.
    const int r = crypto_pwhash(reinterpret_cast<unsigned char*>(salida.data()), largo_hash, entrada.constData(),
                                static_cast<unsigned long long>(entrada.size()),
                                reinterpret_cast<const unsigned char*>(sal.constData()),
                                crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                crypto_pwhash_ALG_ARGON2ID13);
    sodium_memzero(entrada.data(), static_cast<size_t>(entrada.size()));
    if (r != 0) return {};
    return salida;
}

}  // namespace

// The cut comes before the trim, so leading blanks use up places: two blanks and "abcdefghij" give
// "ABCDEFGH".
QString clave_canonica(const QString& tecleada) { return core::a_mayusculas(tecleada.left(largo_clave).trimmed()); }

clave_guardada sella_clave(const QString& canonica) {
    static_assert(largo_sal == crypto_pwhash_SALTBYTES);
    if (!sodio_listo()) return {};
    QByteArray sal(largo_sal, '\0');
    randombytes_buf(sal.data(), largo_sal);
    const QByteArray h = calcula(sal, canonica);
    if (h.isEmpty()) return {};
    return {QString(), QString::fromLatin1(sal.toHex()), QString::fromLatin1(h.toHex())};
}

bool coincide(const QString& canonica, const clave_guardada& fila) {
    if (canonica.isEmpty()) return false;
    if (fila.sal.trimmed().isEmpty()) {
        // An older row: its plain password, compared in constant time.
        const QByteArray a = core::recorta_derecha(fila.clave).toUtf8();
        const QByteArray b = canonica.toUtf8();
        // sodium_memcmp takes one length for both sides, so unequal sizes must leave first.
        if (!sodio_listo() || a.isEmpty() || a.size() != b.size()) return false;
        return sodium_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
    }
    if (!sodio_listo()) return false;
    const QByteArray sal = QByteArray::fromHex(fila.sal.trimmed().toLatin1());
    const QByteArray esperado = QByteArray::fromHex(fila.hash.trimmed().toLatin1());
    // crypto_pwhash reads exactly 16 salt bytes, so a row whose salt has another length is refused
    // before hashing.
    if (sal.size() != largo_sal || esperado.size() != largo_hash) return false;
    const QByteArray h = calcula(sal, canonica);
    if (h.size() != esperado.size()) return false;
    return sodium_memcmp(h.constData(), esperado.constData(), static_cast<size_t>(h.size())) == 0;
}

}  // namespace shell
