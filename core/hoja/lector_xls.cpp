/*
 * Turns the bytes of an XLS workbook into one hoja. leer_xls has flujo_libro copy the Workbook
 * stream out of the compound document, then lee_globales walks the global records up to their EOF,
 * and finally the chosen sheet is walked from its own offset. The globals must come first because
 * cells refer to shared texts and formats by index. Records are views into the copied stream, so
 * that buffer must outlive the flujo and each registro. Cells are gathered in file order and
 * sorted at the end.
 */
#include "core/hoja/lector_xls.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-utils.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <string_view>

#include "core/dbf/bytes.h"
#include "core/hoja/fechas_hoja.h"

namespace core {

namespace {

// 512 MiB, compared with the declared stream size before any memory is reserved for it.
constexpr gsf_off_t max_flujo = 512ll << 20;

enum : std::uint16_t {
    r_formula = 0x0006, r_eof = 0x000A, r_datemode = 0x0022, r_continue = 0x003C, r_window1 = 0x003D,
    r_boundsheet = 0x0085, r_mulrk = 0x00BD, r_rstring = 0x00D6, r_xf = 0x00E0, r_sst = 0x00FC,
    r_labelsst = 0x00FD, r_number = 0x0203, r_label = 0x0204, r_boolerr = 0x0205, r_string = 0x0207,
    r_rk = 0x027E, r_format = 0x041E, r_bof = 0x0809, r_shrfmla = 0x04BC, r_array = 0x0221, r_table = 0x0236,
};

fallo no_es_libro(const QString& archivo, const QString& por, const QString& detalle = {}) {
    return hacer_fallo(clase_fallo::formato,
                       QStringLiteral("El archivo %1 no es un libro de Excel válido: %2").arg(archivo, por), archivo, detalle);
}

// datos leaves out the four header bytes and is a view, valid only while the stream's buffer
// lives.
struct registro {
    std::uint16_t tipo = 0;
    std::string_view datos;
    size_t inicio = 0;  // offset of its header in the stream
};

// Walks the records of the stream; a record cut by the end stops the walk.
class flujo {
public:
    explicit flujo(std::string_view d) : d_(d) {}
    void ir(size_t pos) { pos_ = pos; }
    bool siguiente(registro& r) {
        // A header is a 16-bit type and a 16-bit length, low byte first: 0A 00 00 00 is an EOF
        // record without data, and the position moves on by 4. Fewer than four bytes left end the
        // walk quietly; only a length that runs past the end sets cortado_.
        if (pos_ + 4 > d_.size()) return false;
        const std::uint16_t largo = le16(d_.data() + pos_ + 2);
        if (pos_ + 4 + largo > d_.size()) {
            cortado_ = true;
            return false;
        }
        r.tipo = le16(d_.data() + pos_);
        r.inicio = pos_;
        r.datos = d_.substr(pos_ + 4, largo);
        pos_ += 4 + largo;
        return true;
    }
    // The record that follows, without moving past it.
    bool asoma(registro& r) {
        // Only the position is put back; a cut record met while peeking still sets cortado_.
        const size_t p = pos_;
        const bool ok = siguiente(r);
        pos_ = p;
        return ok;
    }
    bool cortado() const { return cortado_; }

private:
    std::string_view d_;
    size_t pos_ = 0;
    bool cortado_ = false;
};

// Reads across a record and its CONTINUE records, as the shared strings
// need; a string's characters resume after a fresh options byte.
class lector_partido {
public:
    explicit lector_partido(std::vector<std::string_view> partes) : partes_(std::move(partes)) {}
    bool bien() const { return bien_; }
    // Using up one part is not the end while another follows; the next read moves on to it.
    bool fin() const { return i_ >= partes_.size() || (i_ + 1 == partes_.size() && pos_ >= partes_[i_].size()); }

    // This and the two wider reads give 0 when data runs out and clear bien_ for good, so a caller
    // can read several fields in a row and check bien once.
    std::uint32_t u8() {
        char b[1];
        return trae(b, 1) ? static_cast<unsigned char>(b[0]) : 0;
    }
    std::uint32_t u16() {
        char b[2];
        return trae(b, 2) ? le16(b) : 0;
    }
    std::uint32_t u32() {
        char b[4];
        return trae(b, 4) ? le32(b) : 0;
    }
    // Moves over plain bytes, with no options byte expected at a part's start, unlike caracteres.
    // The count is 64-bit because four bytes per run plus a 32-bit extension length can exceed 32
    // bits.
    void salta(std::uint64_t n) {
        while (n > 0 && ajusta()) {
            const std::uint64_t aqui = std::min<std::uint64_t>(n, partes_[i_].size() - pos_);
            pos_ += static_cast<size_t>(aqui);
            n -= aqui;
        }
        if (n > 0) bien_ = false;
    }
    QString caracteres(std::uint32_t n, bool alto) {
        QString t;
        t.reserve(static_cast<qsizetype>(std::min<std::uint32_t>(n, 1u << 16)));
        while (n > 0) {
            if (i_ >= partes_.size()) {
                bien_ = false;
                break;
            }
            if (pos_ >= partes_[i_].size()) {
                // Characters carried into the next CONTINUE restate their width.
                if (i_ + 1 >= partes_.size()) {
                    bien_ = false;
                    break;
                }
                ++i_;
                pos_ = 0;
                // The width can change midway: a text may start with one byte per character and go
                // on with two.
                if (!partes_[i_].empty()) alto = (static_cast<unsigned char>(partes_[i_][pos_++]) & 1) != 0;
                continue;
            }
            const std::string_view p = partes_[i_];
            const size_t ancho = alto ? 2 : 1;
            // With 10 two-byte characters wanted and 6 bytes left, 3 are taken here and 7 remain
            // for the next part.
            const size_t caben = std::min<size_t>(n, (p.size() - pos_) / ancho);
            // A single byte left over cannot hold a two-byte character. Stopping here matters, as
            // the loop would otherwise never advance.
            if (caben == 0) {
                bien_ = false;
                break;
            }
            for (size_t k = 0; k < caben; ++k) {
                const char* c = p.data() + pos_ + k * ancho;
                // A one-byte character is the low half of a UTF-16 unit whose high half is zero.
                t += alto ? QChar(le16(c)) : QChar(static_cast<unsigned char>(*c));
            }
            pos_ += caben * ancho;
            n -= static_cast<std::uint32_t>(caben);
        }
        return t;
    }

private:
    // Moves to the next part that has unread bytes, passing over empty ones, and is false when
    // none is left. caracteres does not use it, because there the first byte of a new part is an
    // options byte and not text.
    bool ajusta() {
        while (i_ < partes_.size() && pos_ >= partes_[i_].size()) {
            ++i_;
            pos_ = 0;
        }
        return i_ < partes_.size();
    }
    bool trae(char* b, size_t n) {
        for (size_t k = 0; k < n; ++k) {
            if (!ajusta()) {
                bien_ = false;
                std::memset(b, 0, n);
                return false;
            }
            b[k] = partes_[i_][pos_++];
        }
        return true;
    }
    std::vector<std::string_view> partes_;
    size_t i_ = 0, pos_ = 0;
    bool bien_ = true;
};

// A string of the shared-strings table: count, options, runs and extension.
QString cadena_larga(lector_partido& l) {
    const std::uint32_t n = l.u16();
    const std::uint32_t op = l.u8();
    std::uint32_t corridas = 0, extra = 0;
    if (op & 0x08) corridas = l.u16();
    if (op & 0x04) extra = l.u32();
    QString t = l.caracteres(n, (op & 1) != 0);
    // The run and extension sizes stand before the characters, but the data they measure comes
    // after, at four bytes per run. Without this skip the next string would be read from the
    // middle of that data.
    l.salta(4ull * corridas + extra);
    return t;
}

// A string inside one record: a 16-bit (or 8-bit) count, options, characters.
QString cadena(std::string_view d, size_t pos, bool cuenta8 = false) {
    // The start is clamped because substr throws when it lies beyond the end; a record that is too
    // short gives an empty text instead.
    lector_partido l({d.substr(std::min(pos, d.size()))});
    const std::uint32_t n = cuenta8 ? l.u8() : l.u16();
    const std::uint32_t op = l.u8();
    std::uint32_t corridas = 0, extra = 0;
    // These sizes are read only to reach the characters. What follows the text needs no skipping,
    // since the reader ends with this record.
    if (op & 0x08) corridas = l.u16();
    if (op & 0x04) extra = l.u32();
    (void)corridas;
    (void)extra;
    return l.caracteres(n, (op & 1) != 0);
}

// Bit 1 marks a signed integer in the upper 30 bits, and bit 0 asks for a division by 100: 0xC0E7
// holds 12345 with both bits set and gives 123.45. Without bit 1, the upper 30 bits are the top of
// a double whose other bits are zero, so 0x3FF00000 gives 1.0.
double de_rk(std::uint32_t rk) {
    double v;
    if (rk & 2) {
        // The cast to a signed type comes before the shift so that negative numbers keep their
        // sign.
        v = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        const std::uint64_t b = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &b, sizeof v);
    }
    return (rk & 1) ? v / 100.0 : v;
}

struct hoja_xls {
    QString nombre;
    std::uint32_t posicion = 0;
    bool es_hoja = false;
};

// xf_fecha and xf_moneda run in parallel, indexed by the format number a cell carries. activa is
// an index into hojas, which also lists entries that are not worksheets.
struct globales_xls {
    std::vector<QString> textos;
    std::vector<bool> xf_fecha;
    std::vector<bool> xf_moneda;
    std::vector<hoja_xls> hojas;
    int activa = 0;
    bool base1904 = false;
};

resultado<QByteArray> flujo_libro(const QByteArray& datos, const QString& archivo) {
    static std::once_flag iniciado;
    // The library is set up once per process, even when several threads load workbooks.
    std::call_once(iniciado, [] { gsf_init(); });
    // FALSE leaves ownership of the bytes with datos, which must therefore stay alive while the
    // document is read.
    GsfInput* entrada = gsf_input_memory_new(reinterpret_cast<const guint8*>(datos.constData()), datos.size(), FALSE);
    if (!entrada) return no_es_libro(archivo, QStringLiteral("no se puede leer"));
    GError* error = nullptr;
    GsfInfile* ole = gsf_infile_msole_new(entrada, &error);
    // The compound document holds its own reference to the input, so this one can be dropped at
    // once, whether or not the opening worked.
    g_object_unref(entrada);
    if (!ole) {
        const QString d = error ? QString::fromUtf8(error->message) : QString();
        if (error) g_error_free(error);
        return no_es_libro(archivo, QStringLiteral("no es un documento compuesto legible"), d);
    }
    GsfInput* libro = gsf_infile_child_by_name(ole, "Workbook");
    if (!libro) {
        // Looked up only to choose the message: a "Book" stream on its own means the older format.
        GsfInput* libro5 = gsf_infile_child_by_name(ole, "Book");
        const bool viejo = libro5 != nullptr;
        if (libro5) g_object_unref(libro5);
        g_object_unref(ole);
        return no_es_libro(archivo, viejo ? QStringLiteral("es de una versión de Excel anterior a 97, que no se admite")
                                          : QStringLiteral("no contiene un libro"));
    }
    const gsf_off_t tam = gsf_input_size(libro);
    QByteArray b;
    bool bien = tam >= 0 && tam <= max_flujo;
    if (bien) b.reserve(static_cast<qsizetype>(tam));
    // Reads up to 64 KiB at a time: 150000 bytes come as 65536, 65536 and 18928. Each piece is
    // appended before the next read, because the returned pointer belongs to the input.
    while (bien && b.size() < tam) {
        const gsf_off_t trozo = std::min<gsf_off_t>(tam - b.size(), 1 << 16);
        const guint8* p = gsf_input_read(libro, static_cast<size_t>(trozo), nullptr);
        if (!p) bien = false;
        else b.append(reinterpret_cast<const char*>(p), static_cast<qsizetype>(trozo));
    }
    // A bad size or a failed read only clears bien, so both objects are released here on either
    // path.
    g_object_unref(libro);
    g_object_unref(ole);
    if (!bien) return no_es_libro(archivo, QStringLiteral("su libro está dañado"));
    return b;
}

resultado<globales_xls> lee_globales(flujo& f, const QString& archivo) {
    globales_xls g;
    registro r;
    if (!f.siguiente(r) || r.tipo != r_bof || r.datos.size() < 4)
        return no_es_libro(archivo, QStringLiteral("su libro no empieza como un libro de Excel"));
    if (le16(r.datos.data()) != 0x0600)
        return no_es_libro(archivo, QStringLiteral("es de una versión de Excel anterior a 97, que no se admite"));
    std::vector<std::pair<int, QString>> formatos;
    std::vector<int> xf_formato;
    while (f.siguiente(r) && r.tipo != r_eof) {
        const std::string_view d = r.datos;
        switch (r.tipo) {
        case r_datemode:
            if (d.size() >= 2) g.base1904 = le16(d.data()) == 1;
            break;
        case r_window1:
            if (d.size() >= 12) g.activa = le16(d.data() + 10);
            break;
        case r_format:
            if (d.size() >= 2) formatos.emplace_back(le16(d.data()), cadena(d, 2));
            break;
        case r_xf:
            if (d.size() >= 4) xf_formato.push_back(le16(d.data() + 2));
            break;
        case r_boundsheet:
            if (d.size() >= 8)
                g.hojas.push_back({cadena(d, 6, true), le32(d.data()), static_cast<unsigned char>(d[5]) == 0});
            break;
        case r_sst: {
            std::vector<std::string_view> partes{d};
            registro c;
            // A shared text may run over several records, so all the CONTINUE records are
            // collected before any text is read. Peeking first leaves the first record of another
            // type for the outer loop.
            while (f.asoma(c) && c.tipo == r_continue) {
                f.siguiente(c);
                partes.push_back(c.datos);
            }
            lector_partido l(std::move(partes));
            // This first count is of uses of the texts across the workbook and is not needed; the
            // second is of distinct texts.
            l.u32();
            const std::uint32_t unicos = l.u32();
            // The count comes from the file: never trust it for memory.
            g.textos.reserve(std::min<std::uint32_t>(unicos, 1u << 16));
            // Damage or an early end can leave fewer texts than announced, which is why leer_xls
            // checks each index before using it.
            for (std::uint32_t i = 0; i < unicos && l.bien() && !l.fin(); ++i) g.textos.push_back(cadena_larga(l));
            break;
        }
        default: break;
        }
    }
    // Resolved after the walk, so the order of FORMAT and XF records does not matter. When an id
    // is defined twice the last code wins, and an id without a code is judged by its number alone.
    for (const int id : xf_formato) {
        QString codigo;
        for (const auto& [fid, c] : formatos)
            if (fid == id) codigo = c;
        g.xf_fecha.push_back(es_formato_fecha(id, codigo));
        // A format is never marked as both: a date format that also carries a currency symbol
        // stays a date.
        g.xf_moneda.push_back(!g.xf_fecha.back() && es_formato_moneda(id, codigo));
    }
    return g;
}

// An error cell with the text the spreadsheet shows for its code.
celda error_xls(unsigned char codigo) {
    celda c;
    c.tipo = celda::clase::error;
    switch (codigo) {
    case 0x00: c.texto = QStringLiteral("#NULL!"); break;
    case 0x07: c.texto = QStringLiteral("#DIV/0!"); break;
    case 0x0F: c.texto = QStringLiteral("#VALUE!"); break;
    case 0x17: c.texto = QStringLiteral("#REF!"); break;
    case 0x1D: c.texto = QStringLiteral("#NAME?"); break;
    case 0x24: c.texto = QStringLiteral("#NUM!"); break;
    case 0x2A: c.texto = QStringLiteral("#N/A"); break;
    // An unlisted code still gives an error cell, with no text.
    default: break;
    }
    return c;
}

}  // namespace

resultado<hoja> leer_xls(const QByteArray& datos, const QString& archivo, const QString& nombre_hoja) {
    auto bytes = flujo_libro(datos, archivo);
    if (!bytes) return bytes.error();
    const std::string_view d(bytes.valor().constData(), static_cast<size_t>(bytes.valor().size()));
    flujo f(d);
    auto glob = lee_globales(f, archivo);
    if (!glob) return glob.error();
    const globales_xls& g = glob.valor();

    const hoja_xls* elegida = nullptr;
    if (!nombre_hoja.isEmpty()) {
        for (const hoja_xls& h : g.hojas)
            if (h.es_hoja && h.nombre.compare(nombre_hoja, Qt::CaseInsensitive) == 0) elegida = &h;
        if (!elegida)
            return hacer_fallo(clase_fallo::no_encontrado,
                               QStringLiteral("El libro %1 no tiene la hoja %2").arg(archivo, nombre_hoja), archivo);
    } else {
        // The active tab can be something other than a worksheet, such as a chart; the loop below
        // then takes the first worksheet.
        if (g.activa >= 0 && static_cast<size_t>(g.activa) < g.hojas.size() && g.hojas[static_cast<size_t>(g.activa)].es_hoja)
            elegida = &g.hojas[static_cast<size_t>(g.activa)];
        for (size_t i = 0; !elegida && i < g.hojas.size(); ++i)
            if (g.hojas[i].es_hoja) elegida = &g.hojas[i];
    }
    if (!elegida) return hacer_fallo(clase_fallo::formato, QStringLiteral("El libro %1 no tiene ninguna hoja de cálculo").arg(archivo), archivo);

    hoja h;
    h.nombre = elegida->nombre;
    // The stored position counts from the start of the stream, not from the end of the globals,
    // and must land on a BOF record.
    f.ir(elegida->posicion);
    registro r;
    if (!f.siguiente(r) || r.tipo != r_bof) return no_es_libro(archivo, QStringLiteral("la hoja %1 está dañada").arg(h.nombre));

    // Turns the file's 0-based row and column into 1-based ones and drops empty cells. Only the
    // last row is compared, so a row that comes back later gets a second entry, which ordena
    // merges.
    auto pon = [&](std::uint32_t fila0, std::uint32_t col0, celda c) {
        if (c.tipo == celda::clase::vacia) return;
        const int fila = static_cast<int>(fila0) + 1, col = static_cast<int>(col0) + 1;
        if (h.filas.empty() || h.filas.back().numero != fila) h.filas.push_back({fila, {}});
        h.filas.back().celdas.emplace_back(col, std::move(c));
    };
    // The format decides the kind of a number: date first, then money, otherwise plain. A format
    // index beyond the lists also gives a plain number.
    auto numero = [&](std::uint32_t xf, double v) {
        if (xf < g.xf_fecha.size() && g.xf_fecha[xf]) return celda_de_fecha(v, g.base1904);
        celda c;
        c.tipo = xf < g.xf_moneda.size() && g.xf_moneda[xf] ? celda::clase::moneda : celda::clase::numero;
        c.numero = v;
        return c;
    };
    auto texto = [](QString t) {
        celda c;
        c.tipo = celda::clase::texto;
        c.texto = std::move(t);
        return c;
    };
    int anidado = 0;
    while (f.siguiente(r)) {
        const std::string_view x = r.datos;
        if (r.tipo == r_bof) {
            ++anidado;  // a chart inside the sheet: its records are not cells
            continue;
        }
        if (r.tipo == r_eof) {
            // The depth is tested before it is lowered: at 0 the EOF is the sheet's own and ends
            // the walk, while at 1 it closes a nested part and brings the depth back to 0.
            if (anidado-- == 0) break;
            continue;
        }
        // The six bytes are the row, column and format read next; the check also keeps x.size() -
        // 2 in the MULRK case from wrapping around.
        if (anidado > 0 || x.size() < 6) continue;
        const std::uint32_t fila = le16(x.data()), col = le16(x.data() + 2), xf = le16(x.data() + 4);
        switch (r.tipo) {
        case r_number:
            if (x.size() >= 14) pon(fila, col, numero(xf, le_doble(x.data() + 6)));
            break;
        case r_rk:
            if (x.size() >= 10) pon(fila, col, numero(xf, de_rk(le32(x.data() + 6))));
            break;
        case r_mulrk:
            // After the row and first column come six-byte pairs of format and value, then two
            // bytes for the last column, which the - 2 leaves out. Three cells make 24 bytes, and
            // p takes the values 4, 10 and 16.
            for (size_t p = 4, k = 0; p + 6 <= x.size() - 2; p += 6, ++k)
                pon(fila, col + static_cast<std::uint32_t>(k), numero(le16(x.data() + p), de_rk(le32(x.data() + p + 2))));
            break;
        case r_labelsst: {
            if (x.size() < 10) break;
            const std::uint32_t i = le32(x.data() + 6);
            // One bad index rejects the whole workbook instead of leaving a gap in the data.
            if (i >= g.textos.size())
                return no_es_libro(archivo, QStringLiteral("una celda de la hoja %1 apunta a un texto que no existe").arg(h.nombre));
            pon(fila, col, texto(g.textos[i]));
            break;
        }
        case r_label:
        case r_rstring: pon(fila, col, texto(cadena(x, 6))); break;
        case r_boolerr:
            if (x.size() >= 8) {
                celda c;
                // Byte 7 tells an error code from a logical; byte 6 holds the code or the value.
                if (x[7]) {
                    c = error_xls(static_cast<unsigned char>(x[6]));
                } else {
                    c.tipo = celda::clase::logico;
                    c.numero = static_cast<unsigned char>(x[6]) != 0 ? 1 : 0;
                }
                pon(fila, col, c);
            }
            break;
        case r_formula: {
            if (x.size() < 14) break;
            const char* v = x.data() + 6;
            // The eight result bytes are a double unless the top two are FFFF, a pattern that as a
            // double would be NaN. In that case the first byte tells the kind of result and the
            // third its value.
            if (le16(v + 6) != 0xFFFF) {
                pon(fila, col, numero(xf, le_doble(v)));
                break;
            }
            celda c;
            switch (static_cast<unsigned char>(v[0])) {
            case 0: {
                // A text result follows in its own STRING record.
                registro s;
                while (f.asoma(s) && (s.tipo == r_shrfmla || s.tipo == r_array || s.tipo == r_table)) f.siguiente(s);
                // If no STRING record follows, the one peeked at is left for the outer loop, and
                // the cell stays empty and is dropped by pon.
                if (f.asoma(s) && s.tipo == r_string) {
                    f.siguiente(s);
                    c = texto(cadena(s.datos, 0));
                }
                break;
            }
            case 1:
                c.tipo = celda::clase::logico;
                c.numero = v[2] ? 1 : 0;
                break;
            case 2: c = error_xls(static_cast<unsigned char>(v[2])); break;
            default: break;  // an empty text
            }
            pon(fila, col, c);
            break;
        }
        default: break;
        }
    }
    // Needed before the sheet is handed over: it merges repeated rows, sets the used range and
    // gives en the order it searches by.
    h.ordena();
    return h;
}

}  // namespace core
