/*
 * Sends mail over SMTP and downloads files over https through libcurl. Each operation checks its
 * input, creates a handle of its own, applies the shared settings, adds its own options and runs
 * one blocking transfer. Failures found beforehand come from fallo_propio or are built in place,
 * while those of the transfer pass through fallo_curl, which logs them and picks a text for the
 * user. Handles and lists belong to smart pointers, so early returns release them.
 */
#include "core/soporte/red.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>
#include <memory>
#include <mutex>

Q_LOGGING_CATEGORY(lc_red, "tarvo.red")

namespace core {

namespace {

// One deleter with an overload for each libcurl type, so a single pointer template serves all
// three.
struct curl_borra {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};
template <class T>
using curl_ptr = std::unique_ptr<T, curl_borra>;

// Groups libcurl codes by what the user can understand. A write error reads as "too large" because
// a_memoria, the only write callback set here, refuses data just for passing the limit.
QString texto_de(CURLcode c) {
    switch (c) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return QStringLiteral("La dirección del servidor no es válida o no es segura");
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral("No se encuentra el servidor");
    case CURLE_COULDNT_CONNECT: return QStringLiteral("No se pudo conectar con el servidor");
    case CURLE_OPERATION_TIMEDOUT: return QStringLiteral("El servidor no respondió a tiempo");
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return QStringLiteral("No se pudo establecer una conexión segura con el servidor");
    case CURLE_LOGIN_DENIED: return QStringLiteral("El servidor rechazó el usuario o la clave");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: return QStringLiteral("Se perdió la conexión con el servidor");
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_WRITE_ERROR: return QStringLiteral("El archivo recibido es demasiado grande");
    case CURLE_READ_ERROR: return QStringLiteral("No se pudo leer el archivo adjunto");
    case CURLE_HTTP_RETURNED_ERROR: return QStringLiteral("El servidor no entregó el archivo");
    default: return QStringLiteral("El servidor rechazó la operación");
    }
}

fallo fallo_curl(CURLcode c, const char* buffer, const QString& donde) {
    // libcurl fills the buffer with the details of this failure when it has them; an empty one
    // falls back to the general text of the code. The buffer must therefore start out zeroed.
    const QString detalle = QString::fromUtf8(*buffer ? buffer : curl_easy_strerror(c));
    // The address is logged, never the password: nothing here holds it.
    qCWarning(lc_red).noquote() << donde << static_cast<int>(c) << detalle;
    return hacer_fallo(clase_fallo::archivo, texto_de(c), QString::number(static_cast<int>(c)), detalle);
}

// For failures before any transfer. They all carry the malformed address code, so the message
// alone tells them apart.
fallo fallo_propio(const QString& mensaje) {
    return hacer_fallo(clase_fallo::formato, mensaje, QString::number(static_cast<int>(CURLE_URL_MALFORMAT)));
}

// Header values come from settings and callers: a line break would start a header of its own.
QByteArray una_linea(const QString& t) {
    QString s = t;
    s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s.trimmed().toUtf8();
}

// RFC 2047 when the text is not plain ASCII.
QByteArray cabecera(const QString& t) {
    const QByteArray u = una_linea(t);
    for (char ch : u)
        if (static_cast<unsigned char>(ch) >= 0x80) return "=?UTF-8?B?" + u.toBase64() + "?=";
    return u;
}

// "Name <address>" with the name encoded when it needs to be.
QByteArray remitente(const QString& t) {
    const QString s = t.trimmed();
    const qsizetype a = s.indexOf(QLatin1Char('<'));
    // Without a name before "<" there is nothing to encode, and the text goes out as written, only
    // on one line.
    if (a <= 0) return una_linea(s);
    return cabecera(s.left(a).trimmed()) + " <" + una_linea(direccion_de(s)) + ">";
}

// Empty when the setting names no server or another kind of address; a
// password written into the address is refused too, since it would be logged.
QString url_smtp(const QString& servidor) {
    const QString s = servidor.trimmed();
    if (s.isEmpty()) return {};
    // A bare server name is taken as smtps, so encryption from the first byte is the default and
    // smtp has to be written out.
    QUrl u(s.contains(QLatin1String("://")) ? s : QStringLiteral("smtps://") + s, QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() || !u.userInfo().isEmpty() ||
        (esquema != QLatin1String("smtps") && esquema != QLatin1String("smtp")))
        return {};
    // Fills in a port only when none was given: 465 for smtps, 587 for smtp, where the session
    // switches to TLS after connecting.
    if (u.port() < 0) u.setPort(esquema == QLatin1String("smtps") ? 465 : 587);
    return u.toString();
}

// Where a download gathers: the bytes so far and the most it may hold.
struct recibido {
    QByteArray datos;
    qint64 limite = 0;
};

// A server that sends no length, or lies about it, is cut off at the limit.
size_t a_memoria(char* datos, size_t, size_t n, void* destino) {
    auto* r = static_cast<recibido*>(destino);
    // Tested before appending, so the buffer never exceeds the limit: with 60000 bytes held and a
    // limit of 65536, a block of 6000 is refused. Returning fewer bytes than were offered makes
    // libcurl end the transfer with a write error.
    if (r->datos.size() + static_cast<qint64>(n) > r->limite) return 0;
    r->datos.append(datos, static_cast<qsizetype>(n));
    return n;
}

// libcurl copies every text option, so the texts may be temporaries.
void ajustes_comunes(CURL* c, const red_curl& r, char* buffer, const QByteArray& url, const char* protocolos) {
    // The exception to the copying: libcurl keeps this pointer and writes to it during the
    // transfer, so the buffer must live as long as the handle uses it.
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, buffer);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocolos);
    // Redirects are held to the same protocols, so an https download cannot be sent on to plain
    // http.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protocolos);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(r.espera_conexion));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(r.espera_total));
    // Checks the certificate chain; the next option, at 2, also requires the certificate to be
    // issued for the host name.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
}

}  // namespace

// Takes what stands between "<" and ">", or the whole trimmed text when that pair is incomplete.
// When there is no "<", the search for ">" starts at 0 and its result is ignored.
QString direccion_de(const QString& t) {
    const qsizetype a = t.indexOf(QLatin1Char('<'));
    const qsizetype b = t.indexOf(QLatin1Char('>'), a + 1);
    if (a >= 0 && b > a) return t.mid(a + 1, b - a - 1).trimmed();
    return t.trimmed();
}

red_curl::red_curl() {
    // The global setup of libcurl runs once per process, however many objects are made and from
    // whichever threads.
    static std::once_flag una_vez;
    std::call_once(una_vez, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

hecho red_curl::enviar(const correo& m, const QString& clave) {
    const QString url = url_smtp(m.servidor);
    if (url.isEmpty()) return fallo_propio(QStringLiteral("No hay un servidor de correo seguro configurado"));
    const QString de = direccion_de(m.de);
    const QString para = direccion_de(m.para);
    if (de.isEmpty() || para.isEmpty()) return fallo_propio(QStringLiteral("Falta el remitente o el destinatario del mensaje"));
    // Caught here so that a missing attachment is reported by name before any connection is made.
    if (!m.adjunto.isEmpty() && !QFileInfo(m.adjunto).isFile())
        return hacer_fallo(clase_fallo::archivo, QStringLiteral("No existe el archivo adjunto"),
                           QString::number(static_cast<int>(CURLE_READ_ERROR)), m.adjunto);

    // Declared before the lists and the message body so that it is destroyed after them; they are
    // still attached to it until the end.
    curl_ptr<CURL> c(curl_easy_init());
    if (!c) return fallo_propio(QStringLiteral("No se pudo preparar el envío"));
    char buffer[CURL_ERROR_SIZE] = {};
    ajustes_comunes(c.get(), *this, buffer, url.toUtf8(), "smtp,smtps");
    // No plain-text session: smtp:// must switch to TLS before the login.
    curl_easy_setopt(c.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    // Without a user name no login is attempted and the password is not handed to libcurl.
    if (!m.usuario.isEmpty()) {
        curl_easy_setopt(c.get(), CURLOPT_USERNAME, m.usuario.toUtf8().constData());
        curl_easy_setopt(c.get(), CURLOPT_PASSWORD, clave.toUtf8().constData());
    }
    curl_easy_setopt(c.get(), CURLOPT_MAIL_FROM, ("<" + una_linea(de) + ">").constData());
    const QByteArray para8 = "<" + una_linea(para) + ">";
    // libcurl does not copy lists given as options. This one and the headers must stay alive until
    // curl_easy_perform returns.
    curl_ptr<curl_slist> destinos(curl_slist_append(nullptr, para8.constData()));
    curl_easy_setopt(c.get(), CURLOPT_MAIL_RCPT, destinos.get());

    curl_ptr<curl_slist> cabeceras;
    const QByteArray fecha = "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1();
    // release is needed because appending returns the same head for a list that is not empty; a
    // reset with that pointer still owned would free the list it is meant to keep. The envelope
    // addresses set above are separate from these visible headers.
    for (const QByteArray& h : {fecha, "From: " + remitente(m.de), "To: " + remitente(m.para),
                                "Subject: " + cabecera(m.asunto)})
        cabeceras.reset(curl_slist_append(cabeceras.release(), h.constData()));
    curl_easy_setopt(c.get(), CURLOPT_HTTPHEADER, cabeceras.get());

    curl_ptr<curl_mime> cuerpo(curl_mime_init(c.get()));
    curl_mimepart* texto = curl_mime_addpart(cuerpo.get());
    const QByteArray texto8 = m.texto.toUtf8();
    // Copies the text, so only the file of an attachment has to remain available during sending.
    curl_mime_data(texto, texto8.constData(), static_cast<size_t>(texto8.size()));
    curl_mime_type(texto, "text/plain; charset=UTF-8");
    // Keeps accented text and long lines within what any mail server accepts.
    curl_mime_encoder(texto, "quoted-printable");
    if (!m.adjunto.isEmpty()) {
        curl_mimepart* adj = curl_mime_addpart(cuerpo.get());
        const QByteArray ruta = QFile::encodeName(m.adjunto);
        // Only the path is handed over here; the content is read while the message is sent, and a
        // failure then ends the transfer.
        curl_mime_filedata(adj, ruta.constData());
        curl_mime_encoder(adj, "base64");
    }
    curl_easy_setopt(c.get(), CURLOPT_MIMEPOST, cuerpo.get());

    const CURLcode r = curl_easy_perform(c.get());
    if (r != CURLE_OK) return fallo_curl(r, buffer, QStringLiteral("correo ") + url);
    return {};
}

// Returns the whole body or a failure, never part of a file. Only an https address with a host is
// accepted.
resultado<QByteArray> red_curl::descargar(const QString& direccion, qint64 limite) {
    const QUrl u(direccion.trimmed(), QUrl::StrictMode);
    if (!u.isValid() || u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || u.host().isEmpty())
        return fallo_propio(QStringLiteral("La dirección de descarga no es válida o no es segura"));
    curl_ptr<CURL> c(curl_easy_init());
    if (!c) return fallo_propio(QStringLiteral("No se pudo preparar la descarga"));
    char buffer[CURL_ERROR_SIZE] = {};
    ajustes_comunes(c.get(), *this, buffer, u.toEncoded(), "https");
    curl_easy_setopt(c.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c.get(), CURLOPT_MAXREDIRS, 5L);
    // Without this, the error page of a 404 answer would be returned as if it were the file.
    curl_easy_setopt(c.get(), CURLOPT_FAILONERROR, 1L);
    // Stops early when the server announces a larger size; a_memoria enforces the same limit on
    // the bytes that really arrive.
    curl_easy_setopt(c.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limite));
    recibido rec{QByteArray(), limite};
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, a_memoria);
    curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &rec);
    const CURLcode r = curl_easy_perform(c.get());
    // The user and password parts of the address are left out of the log.
    if (r != CURLE_OK) return fallo_curl(r, buffer, QStringLiteral("descarga ") + u.toDisplayString(QUrl::RemoveUserInfo));
    return std::move(rec.datos);
}

}  // namespace core
