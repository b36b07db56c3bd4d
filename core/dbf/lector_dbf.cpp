/*
 * Decodes dBase tables held in memory. lector_dbf::abrir checks the header, builds the field list
 * with the offset of each field, makes sure the declared records are all there and picks the code
 * page converter. lee then turns one record into a vector of dato, field by field through
 * lee_campo, which relies on the lengths abrir has accepted and does not check them again. A dato
 * may view the table bytes, a memo or its own buffer, so the data must outlive the reader and a
 * value lasts until its dato is filled again. tipo_declarado and letra_dbf translate between field
 * letters and SQL column types.
 */
#include "core/dbf/lector_dbf.h"

#include <QDate>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/base/importe.h"
#include "core/dbf/bytes.h"

namespace core {

namespace {

fallo malo(const QString& nombre, const QString& que) {
    return hacer_fallo(clase_fallo::formato, QStringLiteral("El archivo %1 no es una tabla dBase válida: %2").arg(nombre, que),
                       nombre);
}

bool solo_ascii(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Takes off trailing blanks and NULs only; leading blanks belong to the text.
std::string_view sin_relleno(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
    return s.substr(0, n);
}

std::string_view sin_blancos(std::string_view s) {
    s = sin_relleno(s);
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

double lee_numero(std::string_view s) {
    s = sin_blancos(s);
    // std::from_chars takes a minus sign but no plus, so "+12" would otherwise read as zero.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    // from_chars always expects a decimal point, whatever the locale. The whole text must be used
    // up: "12.5" gives 12.5, while "12 5" and an empty field give 0.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Overflow stars and other junk read as zero, as dBase shows them.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return 0;
    return v;
}

// The double nearest to n / 10^4, read from its decimal text: dividing the
// converted integer would round twice.
double de_diezmilesimos(std::int64_t n) {
    // Negated as unsigned, because the lowest 64-bit integer has no positive counterpart.
    const std::uint64_t a = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    char texto[32];
    // The sign is written apart, since the whole part alone would lose it: -5 becomes "-0.0005"
    // and -12345 becomes "-1.2345".
    const int largo = std::snprintf(texto, sizeof texto, "%s%llu.%04llu", n < 0 ? "-" : "",
                                    static_cast<unsigned long long>(a / 10000), static_cast<unsigned long long>(a % 10000));
    double v = 0;
    std::from_chars(texto, texto + largo, v);
    return v;
}

// Two digits at p, or -1.
int dos_cifras(const char* p) {
    if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9') return -1;
    return (p[0] - '0') * 10 + (p[1] - '0');
}

bool tipo_conocido(const cabecera_dbf& cab, char t) {
    switch (t) {
    case 'C': case 'N': case 'F': case 'D': case 'L': case 'M': case 'I': case 'Y': case 'T': case 'B':
    case 'G': case 'P':
        return true;
    // These two letters exist only in level 7 tables; elsewhere they are refused.
    case '+': case 'O': return cab.nivel7;
    default: return false;
    }
}

// Guards the fixed-size reads of lee_campo: types read as 4 or 8 binary bytes must have just that
// length. Memo references come in two forms, 10 digits or a 4-byte integer, and 'B' is a double in
// visual files and a memo reference in others.
bool largo_valido(const cabecera_dbf& cab, const campo_dbf& c) {
    switch (c.tipo) {
    case 'C': return c.largo >= 1;
    case 'N': case 'F': return c.largo >= 1 && c.largo <= 32 && c.decimales <= c.largo;
    case 'D': case 'Y': case 'T': case 'O': return c.largo == 8;
    case 'L': return c.largo == 1;
    case 'I': case '+': return c.largo == 4;
    case 'B': return cab.visual ? c.largo == 8 : (c.largo == 10 || c.largo == 4);
    case 'M': case 'G': case 'P': return c.largo == 10 || c.largo == 4;
    default: return false;
    }
}

}  // namespace

bool cabecera_dbf::tiene_memos() const {
    for (const campo_dbf& c : campos)
        if (c.tipo == 'M' || c.tipo == 'G' || c.tipo == 'P' || (c.tipo == 'B' && !visual)) return true;
    return false;
}

// Chooses the memo format, and with it the extension the loader looks for: visual tables and
// versions 0xF5 and 0xFB use fpt, the rest dbt.
clase_memo cabecera_dbf::memo() const {
    return visual || version == 0xF5 || version == 0xFB ? clase_memo::fpt : clase_memo::dbt;
}

resultado<lector_dbf> lector_dbf::abrir(std::string_view datos, const QString& nombre, const opciones_dbf& op) {
    lector_dbf l;
    l.datos_ = datos;
    l.nombre_ = nombre;
    cabecera_dbf& cab = l.cab_;
    // The fixed part of the header is read up to byte 29 without further checks.
    if (datos.size() < 32) return malo(nombre, QStringLiteral("es demasiado corto"));
    const char* p = datos.data();
    cab.version = static_cast<std::uint8_t>(p[0]);
    // The low three bits give the level: 0x83 is level 3 with other flags set. Visual versions are
    // told apart by the whole byte, since 0x30 would give level 0 and be refused.
    const int nivel = cab.version & 0x07;
    cab.visual = cab.version >= 0x30 && cab.version <= 0x32;
    if (!cab.visual && (nivel < 2 || nivel > 5)) return malo(nombre, QStringLiteral("su versión es desconocida"));
    cab.nivel7 = !cab.visual && nivel == 4;
    cab.registros = le32(p + 4);
    cab.largo_cabecera = le16(p + 8);
    cab.largo_registro = le16(p + 10);
    cab.marca_pagina = static_cast<std::uint8_t>(p[29]);

    // Level 7 has a longer fixed part and wider field descriptors; the name, type, length and
    // decimals sit at other offsets too, as chosen below.
    const size_t inicio = cab.nivel7 ? 68 : 32;
    const size_t tam = cab.nivel7 ? 48 : 32;
    const size_t fin_cab = static_cast<size_t>(cab.largo_cabecera);
    // With this, a position below fin_cab is also inside the data, which is all the field loop
    // tests.
    if (fin_cab > datos.size()) return malo(nombre, QStringLiteral("la cabecera es más larga que el archivo"));
    // One byte for the deletion mark and at least one of data. It also keeps a zero out of the
    // division that counts the records.
    if (cab.largo_registro < 2) return malo(nombre, QStringLiteral("el largo de registro es %1").arg(cab.largo_registro));

    // Byte 0 of a record is its deletion mark, so fields start at 1: lengths 10 and 8 give offsets
    // 1 and 11, and the record needs 19 bytes.
    int desplazamiento = 1;
    size_t pos = inicio;
    for (;; pos += tam) {
        if (pos >= fin_cab) return malo(nombre, QStringLiteral("la lista de campos no termina"));
        // Tested before asking for a whole descriptor, because the end mark is a single byte and
        // may be the last one of the header.
        if (p[pos] == 0x0D) break;
        if (pos + tam > fin_cab) return malo(nombre, QStringLiteral("la lista de campos no termina"));
        const char* d = p + pos;
        const size_t largo_nombre = cab.nivel7 ? 32 : 11;
        // A name that fills its space has no closing NUL, so the search stops at the width of the
        // name.
        const size_t n = strnlen(d, largo_nombre);
        campo_dbf c;
        c.nombre = QString::fromLatin1(d, static_cast<qsizetype>(n)).trimmed();
        const size_t t = cab.nivel7 ? 32 : 11;
        c.tipo = d[t];
        c.largo = static_cast<unsigned char>(d[cab.nivel7 ? 33 : 16]);
        c.decimales = static_cast<unsigned char>(d[cab.nivel7 ? 34 : 17]);
        c.desplazamiento = desplazamiento;
        // Advanced before the hidden column is skipped, as its bytes still take room in the record
        // and the fields after it would otherwise be misplaced.
        desplazamiento += c.largo;
        if (desplazamiento > cab.largo_registro)
            return malo(nombre, QStringLiteral("el campo %1 no cabe en el registro").arg(c.nombre));
        // The hidden null-flags column of the 0x30 variants holds no data of its own.
        if (c.tipo == '0') continue;
        if (c.nombre.isEmpty()) return malo(nombre, QStringLiteral("un campo no tiene nombre"));
        for (const QChar ch : c.nombre)
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
                return malo(nombre, QStringLiteral("el nombre de un campo no es válido"));
        if (!tipo_conocido(cab, c.tipo))
            return malo(nombre, QStringLiteral("el campo %1 es de un tipo no admitido (%2)")
                                    .arg(c.nombre, QString::fromLatin1(&c.tipo, 1)));
        if (!largo_valido(cab, c))
            return malo(nombre, QStringLiteral("el campo %1 tiene un largo no válido (%2)").arg(c.nombre).arg(c.largo));
        c.binario = c.tipo == 'G' || c.tipo == 'P' || (c.tipo == 'B' && !cab.visual);
        // Compared without case because SQL column names are: "Total" and "TOTAL" could not share
        // a table.
        for (const campo_dbf& otro : cab.campos)
            if (otro.nombre.compare(c.nombre, Qt::CaseInsensitive) == 0)
                return malo(nombre, QStringLiteral("el campo %1 está repetido").arg(c.nombre));
        cab.campos.push_back(std::move(c));
    }
    if (cab.campos.empty()) return malo(nombre, QStringLiteral("no tiene campos"));

    // Only whole records count: 250 bytes after the header with records of 100 make 2, so a header
    // declaring 3 is refused. Bytes left over at the end are accepted. Once this passes, any
    // record below registros can be read without going past the data.
    const std::uint64_t cuerpo = datos.size() - fin_cab;
    const std::uint64_t completos = cuerpo / static_cast<std::uint64_t>(cab.largo_registro);
    if (completos < cab.registros)
        return hacer_fallo(clase_fallo::formato,
                           QStringLiteral("El archivo %1 está incompleto: declara %2 registros y sólo contiene %3 completos")
                               .arg(nombre)
                               .arg(cab.registros)
                               .arg(completos),
                           nombre);

    // 0 stands for a mark that gives no code page; the caller's option decides then.
    int pagina = pagina_de_marca(cab.marca_pagina);
    if (pagina == 0) pagina = op.pagina_sin_marca;
    auto conv = conversor_pagina::para(pagina);
    if (!conv) return hacer_fallo(clase_fallo::formato, conv.error().mensaje + QStringLiteral(" (%1)").arg(nombre), nombre);
    l.conv_ = std::move(conv.valor());
    return l;
}

// The product is made in 64 bits: record 3000000 of 2000 bytes starts near 6000000000, past what
// 32 bits hold. The index is not checked here.
const char* lector_dbf::registro(std::uint32_t i) const {
    return datos_.data() + cab_.largo_cabecera + static_cast<std::uint64_t>(i) * cab_.largo_registro;
}

// The caller must keep i below registros, as the loader's loop does.
bool lector_dbf::borrado(std::uint32_t i) const { return *registro(i) == '*'; }

// i counts from 0, while messages show it from 1. Passing the same vector again reuses the buffers
// of its elements. The first field that fails ends the record, so after a failure the contents of
// fuera are not to be used.
hecho lector_dbf::lee(std::uint32_t i, std::vector<dato>& fuera) const {
    if (i >= cab_.registros) return malo(nombre_, QStringLiteral("no tiene el registro %1").arg(i + 1));
    fuera.resize(cab_.campos.size());
    const char* r = registro(i);
    for (size_t k = 0; k < cab_.campos.size(); ++k)
        if (auto h = lee_campo(cab_.campos[k], r + cab_.campos[k].desplazamiento, i, fuera[k]); !h) return h;
    return {};
}

hecho lector_dbf::lee_campo(const campo_dbf& c, const char* p, std::uint32_t reg, dato& d) const {
    const std::string_view crudo(p, static_cast<size_t>(c.largo));
    // Pure ASCII is already valid UTF-8 and is passed on as a view with no copy; other text is
    // converted into the buffer of the dato and viewed there.
    auto texto = [&](std::string_view s) {
        d.tipo = dato::clase::texto;
        if (solo_ascii(s)) {
            d.bytes = s;
        } else {
            d.propio.clear();
            conv_.a_utf8(s, d.propio);
            d.bytes = d.propio;
        }
    };
    switch (c.tipo) {
    case 'C': texto(sin_relleno(crudo)); return {};
    case 'N':
    case 'F':
        d.tipo = dato::clase::numero;
        d.numero = lee_numero(crudo);
        // Whole numbers go in as integers, as the column's affinity would store them anyway.
        if (c.decimales == 0 && std::abs(d.numero) < 9.0e15 && d.numero == std::trunc(d.numero)) {
            // Below 9.0e15 a double holds every whole number exactly, so the cast loses nothing.
            // "42" in a field without decimals becomes the integer 42; with decimals declared it
            // stays a double.
            d.tipo = dato::clase::entero;
            d.entero = static_cast<std::int64_t>(d.numero);
        }
        return {};
    case 'D': {
        d.tipo = dato::clase::texto;
        // Blank or impossible dates stay as empty text and are no failure: "20240115" gives
        // "2024-01-15", "20240231" gives "".
        d.bytes = {};
        const int siglo = dos_cifras(p), anio = dos_cifras(p + 2), mes = dos_cifras(p + 4), dia = dos_cifras(p + 6);
        if (siglo < 0 || anio < 0 || mes < 0 || dia < 0 || !QDate(siglo * 100 + anio, mes, dia).isValid()) return {};
        d.propio.assign({p[0], p[1], p[2], p[3], '-', p[4], p[5], '-', p[6], p[7]});
        d.bytes = d.propio;
        return {};
    }
    case 'L':
        d.tipo = dato::clase::entero;
        // Any other mark, a blank or '?' included, counts as false.
        d.entero = (*p == 'T' || *p == 't' || *p == 'Y' || *p == 'y') ? 1 : 0;
        return {};
    case 'I':
    case '+':
        d.tipo = dato::clase::entero;
        // Level 7 stores integers big-endian with the sign bit flipped: 80 00 00 05 is 5 and 7F FF
        // FF FF is -1. Other tables use plain little-endian.
        d.entero = cab_.nivel7 ? static_cast<std::int32_t>(be32(p) ^ 0x80000000u) : static_cast<std::int32_t>(le32(p));
        return {};
    case 'Y': {
        // Ten-thousandths in 64 bits: past the amount limit a double would
        // round them, so such a file is refused rather than loaded altered.
        const auto n = static_cast<std::int64_t>(le64(p));
        // The verifying function is called with INT64_MAX to get its failure, with the field,
        // record and file in the text.
        if (!importe_cabe(n, 4))
            return verifica_importe(INT64_MAX, QStringLiteral("el campo %1 del registro %2 del archivo %3")
                                                   .arg(c.nombre)
                                                   .arg(reg + 1)
                                                   .arg(nombre_));
        d.tipo = dato::clase::numero;
        d.numero = de_diezmilesimos(n);
        return {};
    }
    case 'O': {
        // dBase 7 keeps doubles big-endian, sign bit flipped so they sort as bytes.
        std::uint64_t b = static_cast<std::uint64_t>(be32(p)) << 32 | be32(p + 4);
        // A set top bit means a positive number, where only that bit was flipped; a negative one
        // has all its bits inverted. 1.0 is stored as BF F0 and zeros, which gives back 3F F0;
        // -1.0 is stored as 40 0F and FF bytes, which gives back BF F0.
        b = (b & 0x8000000000000000ull) ? (b ^ 0x8000000000000000ull) : ~b;
        d.tipo = dato::clase::numero;
        std::memcpy(&d.numero, &b, sizeof d.numero);
        return {};
    }
    case 'T': {
        d.tipo = dato::clase::texto;
        d.bytes = {};
        const auto dia = static_cast<std::int32_t>(le32(p));
        const std::uint32_t ms = le32(p + 4);
        QDate f = QDate::fromJulianDay(dia);
        // A day number, then milliseconds since midnight. Empty or out-of-range values give empty
        // text, like a blank date; years are held to four digits so that the ISO text keeps its
        // width.
        if (dia <= 0 || !f.isValid() || f.year() < 1 || f.year() > 9999 || ms >= 86400000u) return {};
        // Rounded to the nearest second: 45296789 ms becomes 45297 s, written 12:34:57.
        std::uint32_t s = (ms + 500) / 1000;
        // The last half second rounds up to the next day's midnight.
        if (s == 86400) {
            s = 0;
            f = f.addDays(1);
            if (f.year() > 9999) return {};
        }
        const QString t = QStringLiteral("%1 %2:%3:%4")
                              .arg(f.toString(Qt::ISODate))
                              .arg(s / 3600, 2, 10, QLatin1Char('0'))
                              .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                              .arg(s % 60, 2, 10, QLatin1Char('0'));
        d.propio = t.toStdString();
        d.bytes = d.propio;
        return {};
    }
    case 'B':
        if (cab_.visual) {
            d.tipo = dato::clase::numero;
            d.numero = le_doble(p);
            return {};
        }
        // Outside visual tables 'B' holds a reference to a memo, read like the types below.
        [[fallthrough]];
    case 'M':
    case 'G':
    case 'P': {
        // Number of the memo's block. Ten digits can exceed 32 bits, hence the 64-bit type. Blanks
        // around the digits are dropped, so "         7" is 7 and a blank field is 0; any other
        // character is a failure.
        std::uint64_t bloque = 0;
        if (c.largo == 4) {
            bloque = le32(p);
        } else {
            for (const char ch : sin_blancos(crudo)) {
                if (ch < '0' || ch > '9')
                    return malo(nombre_, QStringLiteral("el memo del campo %1 del registro %2 no es válido").arg(c.nombre).arg(reg + 1));
                bloque = bloque * 10 + static_cast<std::uint64_t>(ch - '0');
            }
        }
        std::string_view contenido;
        // Block 0 means that the record has no memo: the value is empty and the memo file is not
        // consulted. Otherwise pon_memo must have been called before.
        if (bloque != 0) {
            if (!memo_)
                return hacer_fallo(clase_fallo::archivo,
                                   QStringLiteral("Falta el archivo de memos de la tabla %1").arg(nombre_), nombre_);
            auto m = memo_->lee(bloque);
            if (!m) return m.error();
            contenido = m.valor();
        }
        // Binary memos keep every byte; trimming or converting them, as is done with text, would
        // alter the content.
        if (c.binario) {
            d.tipo = dato::clase::binario;
            d.bytes = contenido;
        } else {
            texto(sin_relleno(contenido));
        }
        return {};
    }
    default: return malo(nombre_, QStringLiteral("el campo %1 es de un tipo no admitido").arg(c.nombre));
    }
}

// The type text carries the field's length and decimals, as in CHAR(30) or NUMERIC(10,2), because
// SQLite does not enforce them but does keep the declaration.
QString tipo_declarado(const cabecera_dbf& cab, const campo_dbf& c) {
    switch (c.tipo) {
    case 'C': return QStringLiteral("CHAR(%1)").arg(c.largo);
    case 'N': return QStringLiteral("NUMERIC(%1,%2)").arg(c.largo).arg(c.decimales);
    case 'F': return QStringLiteral("FLOAT(%1,%2)").arg(c.largo).arg(c.decimales);
    case 'D': return QStringLiteral("DATE");
    case 'L': return QStringLiteral("LOGICAL");
    case 'I': case '+': return QStringLiteral("INTEGER");
    case 'Y': return QStringLiteral("CURRENCY(20,4)");
    case 'T': return QStringLiteral("DATETIME");
    case 'O': return QStringLiteral("DOUBLE(20,%1)").arg(c.decimales);
    case 'B': return cab.visual ? QStringLiteral("DOUBLE(20,%1)").arg(c.decimales) : QStringLiteral("BLOB");
    case 'G': case 'P': return QStringLiteral("BLOB");
    default: return QStringLiteral("TEXT");
    }
}

// Not an exact inverse of tipo_declarado, since several letters share a type: '+' comes back as
// 'I', 'O' as 'B', and 'G' and 'P' as 'B'. A type that is not listed gives 'M'.
char letra_dbf(const QString& declarado) {
    // Only the part before the parenthesis is compared, whole and in upper case: "numeric(10,2)"
    // gives 'N', and DATETIME is not taken for DATE.
    const QString base = declarado.section(QLatin1Char('('), 0, 0).trimmed().toUpper();
    struct par {
        const char* tipo;
        char letra;
    };
    static constexpr par pares[] = {{"CHAR", 'C'}, {"NUMERIC", 'N'}, {"FLOAT", 'F'}, {"DATE", 'D'},
                                    {"LOGICAL", 'L'}, {"TEXT", 'M'}, {"INTEGER", 'I'}, {"CURRENCY", 'Y'},
                                    {"DATETIME", 'T'}, {"DOUBLE", 'B'}, {"BLOB", 'B'}};
    for (const par& x : pares)
        if (base == QLatin1String(x.tipo)) return x.letra;
    return 'M';
}

}  // namespace core
