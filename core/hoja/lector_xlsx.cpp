/*
 * Turns the bytes of an XLSX workbook into one hoja of typed cells. The zip is opened first, then
 * relationship parts lead from the package root to the workbook, and from there to its sheets,
 * styles and shared texts. Parts are unpacked one after another, but a large sheet is cut at row
 * tags and its pieces are parsed in parallel with the shared texts. Until those texts are ready, a
 * cell that uses one holds only its index, and the final pass swaps the index for the text.
 * Failures travel back as fallo values inside resultado.
 */
#include "core/hoja/lector_xlsx.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <zip.h>

#include <future>
#include <iterator>
#include <thread>
#include <map>

#include "core/hoja/fechas_hoja.h"

namespace core {

namespace {

// The largest part we unpack: well above a sheet of a million cells, well
// below what a zip bomb would ask for.
constexpr zip_uint64_t max_parte = 768ull << 20;

// The two-argument arg() fills both places in one pass, so a file name that itself contains "%2"
// is not filled in again.
fallo no_es_libro(const QString& archivo, const QString& por, const QString& detalle = {}) {
    return hacer_fallo(clase_fallo::formato, QStringLiteral("El archivo %1 no es un libro de Excel válido: %2").arg(archivo, por),
                       archivo, detalle);
}

// Values as written in the .rels part; destino is still relative and must go through resuelve
// before it names a part.
struct relacion {
    QString id, tipo, destino;
};

// Owns the open zip handle. tiene and parte use the handle directly, so they may be called only
// after abre has succeeded.
class paquete {
public:
    explicit paquete(const QString& archivo) : archivo_(archivo) {}
    ~paquete() {
        if (z_) zip_discard(z_);
    }
    // A copy would hold the same handle, and both destructors would discard it.
    paquete(const paquete&) = delete;
    paquete& operator=(const paquete&) = delete;

    // Opens the archive over the caller's bytes without copying them (the 0 tells libzip not to
    // free them), so datos must outlive this object.
    hecho abre(const QByteArray& datos) {
        zip_error_t e;
        zip_error_init(&e);
        zip_source_t* src = zip_source_buffer_create(datos.constData(), static_cast<zip_uint64_t>(datos.size()), 0, &e);
        if (src) z_ = zip_open_from_source(src, ZIP_RDONLY, &e);
        // The message belongs to the error object, so it is copied before zip_error_fini releases
        // it.
        const QString detalle = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
        if (!z_) {
            // The archive takes over the source only when it opens; after a failed open it is
            // still ours to free.
            if (src) zip_source_free(src);
            return no_es_libro(archivo_, QStringLiteral("no es un archivo ZIP legible"), detalle);
        }
        return {};
    }

    // ZIP_FL_NOCASE, here and in parte, lets a relationship target find an entry whose name
    // differs only in case.
    bool tiene(const QString& nombre) const { return zip_name_locate(z_, nombre.toUtf8().constData(), ZIP_FL_NOCASE) >= 0; }

    // Unpacks a whole part into memory, in blocks of 64 KiB. A part that is absent is a failure
    // here, so callers with an optional part ask tiene first.
    resultado<QByteArray> parte(const QString& nombre) const {
        const zip_int64_t i = zip_name_locate(z_, nombre.toUtf8().constData(), ZIP_FL_NOCASE);
        if (i < 0) return no_es_libro(archivo_, QStringLiteral("le falta la parte %1").arg(nombre));
        zip_file_t* f = zip_fopen_index(z_, static_cast<zip_uint64_t>(i), 0);
        if (!f) return no_es_libro(archivo_, QStringLiteral("no se puede leer la parte %1").arg(nombre),
                                   QString::fromUtf8(zip_strerror(z_)));
        QByteArray b;
        char buf[1 << 16];
        zip_int64_t n;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0) {
            // Counts the bytes really unpacked, not the size the zip declares, and checks before
            // appending, so the result never grows past max_parte.
            if (static_cast<zip_uint64_t>(b.size()) + static_cast<zip_uint64_t>(n) > max_parte) {
                zip_fclose(f);
                return no_es_libro(archivo_, QStringLiteral("la parte %1 es demasiado grande").arg(nombre));
            }
            b.append(buf, static_cast<qsizetype>(n));
        }
        // zip_fread gives 0 at the end and a negative number on error; the loop stops on both, so
        // they are told apart here.
        const bool mal = n < 0;
        // The error text is tied to the open entry and must be copied before zip_fclose.
        const QString detalle = QString::fromUtf8(zip_file_strerror(f));
        zip_fclose(f);
        if (mal) return no_es_libro(archivo_, QStringLiteral("la parte %1 está dañada").arg(nombre), detalle);
        return b;
    }

private:
    QString archivo_;
    zip_t* z_ = nullptr;
};

// Call it while the reader still stands at its error, since the message and line number come from
// the reader's present state.
fallo xml_danado(const QString& archivo, const QString& parte, const QXmlStreamReader& x) {
    return no_es_libro(archivo, QStringLiteral("la parte %1 está dañada").arg(parte),
                       QStringLiteral("%1 (línea %2)").arg(x.errorString()).arg(x.lineNumber()));
}

// The folder of a part, ending in "/", and a target resolved against it.
QString carpeta_de(const QString& parte) { return parte.left(parte.lastIndexOf(QLatin1Char('/')) + 1); }

// Gives the name as the zip stores it, with no leading slash. With folder "xl/", the target
// "../docProps/a.xml" becomes "docProps/a.xml", while "/xl/b.xml" ignores the folder and becomes
// "xl/b.xml". A ".." above the root is dropped.
QString resuelve(const QString& carpeta, const QString& destino) {
    QString d = destino;
    d.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString todo = d.startsWith(QLatin1Char('/')) ? d.mid(1) : carpeta + d;
    QStringList partes;
    for (const QString& p : todo.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".")) continue;
        if (p == QLatin1String("..")) {
            if (!partes.isEmpty()) partes.removeLast();
            continue;
        }
        partes << p;
    }
    return partes.join(QLatin1Char('/'));
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". Without a slash, b is -1, so the folder is
// empty and the whole name is kept.
QString rels_de(const QString& parte) {
    const qsizetype b = parte.lastIndexOf(QLatin1Char('/'));
    return parte.left(b + 1) + QStringLiteral("_rels/") + parte.mid(b + 1) + QStringLiteral(".rels");
}

resultado<std::vector<relacion>> lee_rels(const paquete& p, const QString& archivo, const QString& nombre) {
    std::vector<relacion> rels;
    // A part need not have relationships: a missing .rels is an empty list, not a failure.
    if (!p.tiene(nombre)) return rels;
    auto b = p.parte(nombre);
    if (!b) return b.error();
    QXmlStreamReader x(b.valor());
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("Relationship")) {
            const auto a = x.attributes();
            // An external target is no part of this package, so it must not be resolved to a name
            // inside it.
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External")) continue;
            rels.push_back({a.value(QLatin1String("Id")).toString(), a.value(QLatin1String("Type")).toString(),
                            a.value(QLatin1String("Target")).toString()});
        }
    }
    if (x.hasError()) return xml_danado(archivo, nombre, x);
    return rels;
}

// Compares only the end of the type, since the URI before it differs between the transitional and
// strict forms of the format. The pointer goes into rels and is valid only while that vector lives
// unchanged.
const relacion* de_tipo(const std::vector<relacion>& rels, QLatin1String fin) {
    for (const relacion& r : rels)
        if (r.tipo.endsWith(fin)) return &r;
    return nullptr;
}

// A name without its prefix.
QStringView local(QStringView nombre) {
    const qsizetype i = nombre.indexOf(QLatin1Char(':'));
    return i < 0 ? nombre : nombre.mid(i + 1);
}

// The text of <t> elements below the current element, phonetic runs left out.
QString texto_rico(QXmlStreamReader& x) {
    QString t;
    // Counts open elements, starting with the current one. readElementText and skipCurrentElement
    // consume their own end tags, so those elements are not counted. On well-formed input the
    // reader is left on the end tag of the element it started from.
    int nivel = 1;
    while (!x.atEnd() && nivel > 0) {
        const auto tok = x.readNext();
        if (tok == QXmlStreamReader::StartElement) {
            if (local(x.name()) == QLatin1String("t")) t += x.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (local(x.name()) == QLatin1String("rPh")) x.skipCurrentElement();
            else ++nivel;
        } else if (tok == QXmlStreamReader::EndElement) {
            --nivel;
        }
    }
    return t;
}

// An element name of one letter, the common case in a sheet.
bool es(QStringView nombre, char16_t letra) { return nombre.size() == 1 && nombre[0] == letra; }

// Column of a reference such as "AB12"; 0 when it has none.
int columna_de(QStringView ref) {
    // Letters are digits in base 26 from A=1 to Z=26: in "AB12", A gives 1, B gives 1*26+2 = 28,
    // and the "1" ends the loop.
    int c = 0;
    for (const QChar ch : ref) {
        const char16_t u = ch.unicode();
        if (u >= 'A' && u <= 'Z') c = c * 26 + (u - 'A' + 1);
        else if (u >= 'a' && u <= 'z') c = c * 26 + (u - 'a' + 1);
        else break;
        // XFD, the last column, is 16384. Stopping at the first value above it also keeps a long
        // run of letters from overflowing; the caller refuses -1 and 0 alike.
        if (c > 16384) return -1;
    }
    return c;
}

// Both vectors have one entry for each xf and are indexed by a cell's s attribute. They stay empty
// when the book has no styles part, so an index must be checked against their size.
struct estilos {
    std::vector<bool> fecha;  // by cell format (xf) index
    std::vector<bool> moneda;
};

resultado<estilos> lee_estilos(const paquete& p, const QString& archivo, const QString& nombre) {
    estilos e;
    if (nombre.isEmpty() || !p.tiene(nombre)) return e;
    auto b = p.parte(nombre);
    if (!b) return b.error();
    std::map<int, QString> codigos;
    std::vector<int> formatos;
    QXmlStreamReader x(b.valor());
    // Other lists of the part, such as cellStyleXfs, hold xf elements too. Only those in cellXfs
    // are counted, or the cells' indexes would be shifted.
    bool en_xfs = false;
    while (!x.atEnd()) {
        const auto tok = x.readNext();
        if (tok == QXmlStreamReader::StartElement) {
            if (x.name() == QLatin1String("numFmt")) {
                codigos[x.attributes().value(QLatin1String("numFmtId")).toInt()] =
                    x.attributes().value(QLatin1String("formatCode")).toString();
            } else if (x.name() == QLatin1String("cellXfs")) {
                en_xfs = true;
            } else if (en_xfs && x.name() == QLatin1String("xf")) {
                formatos.push_back(x.attributes().value(QLatin1String("numFmtId")).toInt());
            }
        } else if (tok == QXmlStreamReader::EndElement && x.name() == QLatin1String("cellXfs")) {
            en_xfs = false;
        }
    }
    if (x.hasError()) return xml_danado(archivo, nombre, x);
    // Formats are judged after the whole part is read, when all the custom codes are known. An id
    // without a code of its own goes on with an empty one.
    for (const int id : formatos) {
        const auto c = codigos.find(id);
        const QString codigo = c == codigos.end() ? QString() : c->second;
        e.fecha.push_back(es_formato_fecha(id, codigo));
        // Date wins over currency, so a format is never marked as both.
        e.moneda.push_back(!e.fecha.back() && es_formato_moneda(id, codigo));
    }
    return e;
}

// A text's place in the vector is the index cells refer to, so an <si> without text must still add
// an empty entry.
resultado<std::vector<QString>> lee_textos(const QByteArray& b, const QString& archivo, const QString& nombre) {
    std::vector<QString> textos;
    QXmlStreamReader x(b);
    x.setNamespaceProcessing(false);
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && local(x.name()) == QLatin1String("si")) textos.push_back(texto_rico(x));
    if (x.hasError()) return xml_danado(archivo, nombre, x);
    return textos;
}

struct libro_xlsx {
    struct hoja_libro {
        // parte stays empty for an entry that is not a worksheet, such as a chart sheet. The entry
        // is kept because activeTab counts it.
        QString nombre, parte;
    };
    std::vector<hoja_libro> hojas;
    int activa = 0;
    bool base1904 = false;
};

// Finds the relationship id by its namespace instead of its prefix, which a writer may choose
// freely. It therefore needs a reader with namespace processing on, unlike the one used for the
// sheet rows.
QString id_relacion(const QXmlStreamAttributes& a) {
    for (const QXmlStreamAttribute& at : a)
        if (at.name() == QLatin1String("id") && !at.namespaceUri().isEmpty()) return at.value().toString();
    return {};
}

// The t attribute of a cell.
enum class clase_xml { numero, compartido, en_linea, formula, logico, error, fecha };

// A missing or unknown type is read as a number; if the value then does not parse as one, lee_hoja
// makes it an error cell.
clase_xml clase_de(QStringView t) {
    if (t.isEmpty() || t == QLatin1String("n")) return clase_xml::numero;
    if (t == QLatin1String("s")) return clase_xml::compartido;
    if (t == QLatin1String("inlineStr")) return clase_xml::en_linea;
    if (t == QLatin1String("str")) return clase_xml::formula;
    if (t == QLatin1String("b")) return clase_xml::logico;
    if (t == QLatin1String("e")) return clase_xml::error;
    if (t == QLatin1String("d")) return clase_xml::fecha;
    return clase_xml::numero;
}

// What one call of lee_hoja yields, for a whole sheet or a piece of one. Rows and cells stay in
// file order, and ordenada tells whether that order is strictly rising.
struct hoja_leida {
    hoja h;
    bool ordenada = true;
    bool sin_numero = false;  // a row without its number: it counts from the one before
    // These are positions in filas and celdas, not sheet numbers, so they hold only while nothing
    // is inserted, removed or sorted.
    std::vector<std::pair<size_t, size_t>> compartidos;  // (row, cell) of cells holding a shared-text index
};

// Reads the rows of a whole sheet or of one piece. It touches no shared state except est, which it
// only reads, so several calls can run at once.
resultado<hoja_leida> lee_hoja(const QByteArray& b, const QString& archivo, const QString& parte, const QString& nombre,
                               const estilos& est, bool base1904) {
    hoja_leida l;
    hoja& h = l.h;
    h.nombre = nombre;
    QXmlStreamReader x(b);
    // A sheet needs no namespaces, and the reader is faster without them;
    // names are then taken without any prefix a writer put on them.
    x.setNamespaceProcessing(false);
    // The last row and column seen, 0 before the first. A row or cell without a reference takes
    // the next number.
    int fila = 0, columna = 0;
    QString v;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        if (local(x.name()) == QLatin1String("row")) {
            const auto r = x.attributes().value(QLatin1String("r"));
            if (r.isEmpty()) l.sin_numero = true;
            // An r that is not a number gives 0 from toInt and fails the range check below.
            const int n = r.isEmpty() ? fila + 1 : r.toInt();
            if (n < 1 || n > 1048576)
                return no_es_libro(archivo, QStringLiteral("la hoja %1 tiene una fila fuera de rango").arg(h.nombre));
            // A repeated number counts as out of order too, as it does for columns below.
            if (n <= fila) l.ordenada = false;
            fila = n;
            columna = 0;
            // The row is added even if no cell follows: cells go into filas.back(), and the
            // positions in compartidos count every row.
            h.filas.push_back({fila, {}});
            continue;
        }
        // A cell before the first row has nowhere to go and is passed over.
        if (!es(local(x.name()), u'c') || h.filas.empty()) continue;
        const auto a = x.attributes();
        const auto ref = a.value(QLatin1String("r"));
        const int c = ref.isEmpty() ? columna + 1 : columna_de(ref);
        if (c < 1 || c > 16384)
            return no_es_libro(archivo, QStringLiteral("la hoja %1 tiene una celda fuera de rango").arg(h.nombre));
        if (c <= columna) l.ordenada = false;
        columna = c;
        // The attributes point into the reader's buffer: take what we need now.
        const clase_xml t = clase_de(a.value(QLatin1String("t")));
        const int s = a.value(QLatin1String("s")).toInt();
        v.clear();
        QString en_linea;
        bool hay_v = false, hay_is = false;
        // Consumes the children of the cell up to its own end tag, so the outer loop goes on with
        // the next cell or row.
        while (!x.atEnd()) {
            const auto tok = x.readNext();
            if (tok == QXmlStreamReader::EndElement && es(local(x.name()), u'c')) break;
            if (tok != QXmlStreamReader::StartElement) continue;
            if (es(local(x.name()), u'v')) {
                while (x.readNext() == QXmlStreamReader::Characters) v += x.text();
                hay_v = true;
            } else if (local(x.name()) == QLatin1String("is")) {
                en_linea = texto_rico(x);
                hay_is = true;
            } else {
                x.skipCurrentElement();  // the formula text: its stored result is what counts
            }
        }
        celda cel;
        if (t == clase_xml::compartido) {
            if (hay_v) {
                // The shared texts are read meanwhile: keep the index, look it up later.
                bool ok = false;
                const qlonglong i = v.toLongLong(&ok);
                cel.tipo = celda::clase::texto;
                // The index waits in numero, and -1 marks one that could not be read; leer_xlsx
                // refuses it when it looks the texts up.
                cel.numero = ok && i >= 0 ? static_cast<double>(i) : -1;
                // Taken before the cell is appended, so the current size is the position it will
                // have. That holds because the cell is already of class texto and is not dropped
                // as empty below.
                l.compartidos.emplace_back(h.filas.size() - 1, h.filas.back().celdas.size());
            }
        } else if (t == clase_xml::en_linea) {
            if (hay_is || hay_v) {
                cel.tipo = celda::clase::texto;
                cel.texto = hay_is ? en_linea : v;
            }
        } else if (t == clase_xml::formula) {
            if (hay_v) {
                cel.tipo = celda::clase::texto;
                cel.texto = v;
            }
        } else if (t == clase_xml::logico) {
            if (hay_v) {
                cel.tipo = celda::clase::logico;
                cel.numero = v.trimmed() == QLatin1String("1") || v.trimmed() == QLatin1String("true") ? 1 : 0;
            }
        } else if (t == clase_xml::error) {
            cel.tipo = celda::clase::error;
            cel.texto = v;
        } else if (t == clase_xml::fecha) {
            const QDateTime f = QDateTime::fromString(v.trimmed(), Qt::ISODate);
            if (f.isValid()) {
                // A time of exactly midnight is taken as a plain date, and its text then carries
                // no time.
                cel.tipo = f.time() == QTime(0, 0) ? celda::clase::fecha : celda::clase::fecha_hora;
                cel.texto = cel.tipo == celda::clase::fecha ? f.date().toString(Qt::ISODate) : f.toString(Qt::ISODate);
            }
        } else if (hay_v && !v.isEmpty()) {
            bool ok = false;
            const double n = v.toDouble(&ok);
            if (!ok) {
                cel.tipo = celda::clase::error;
                cel.texto = v;
            } else if (s >= 0 && static_cast<size_t>(s) < est.fecha.size() && est.fecha[static_cast<size_t>(s)]) {
                // The cell stores a bare serial number; only its format says that it is a date,
                // and base1904 says from which origin it counts.
                cel = celda_de_fecha(n, base1904);
            } else {
                const bool moneda = s >= 0 && static_cast<size_t>(s) < est.moneda.size() && est.moneda[static_cast<size_t>(s)];
                cel.tipo = moneda ? celda::clase::moneda : celda::clase::numero;
                cel.numero = n;
            }
        }
        // Cells without a value are not stored and do not stretch ultima_fila or ultima_columna,
        // so formatting alone does not enlarge the sheet.
        if (cel.tipo == celda::clase::vacia) continue;
        h.filas.back().celdas.emplace_back(c, std::move(cel));
        h.ultima_fila = std::max(h.ultima_fila, fila);
        h.ultima_columna = std::max(h.ultima_columna, c);
    }
    if (x.hasError()) return xml_danado(archivo, parte, x);
    return l;
}

// Cuts a large sheet at row tags into pieces that parse on their own, each
// wrapped in the elements that enclose its rows. Only for the plain form
// most writers use: unprefixed names and no DTD, comments or CDATA.
std::vector<QByteArray> trozos_de(const QByteArray& b) {
    constexpr qsizetype minimo = 4 << 20;
    // hardware_concurrency may return 0 when it does not know, hence the lower bound of 1.
    const int hilos = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    const qsizetype inicio = b.indexOf("<sheetData>");
    const qsizetype fin = b.lastIndexOf("</sheetData>");
    // With no "<!" anywhere there are no comments or CDATA, and XML allows no bare "<" in text, so
    // each "<row " found below is a real tag.
    if (hilos < 2 || b.size() < 2 * minimo || inicio < 0 || fin < inicio || b.indexOf("<!") >= 0) return {b};
    // Each piece should have about 4 MiB or more: 16 MiB of rows on 8 threads gives 4 pieces, with
    // cuts sought from 4, 8 and 12 MiB on. A result of 0 or 1 means no cuts.
    const int n = static_cast<int>(std::min<qsizetype>(hilos, (fin - inicio) / minimo));
    std::vector<qsizetype> cortes;
    for (int k = 1; k < n; ++k) {
        qsizetype q = b.indexOf("<row ", inicio + (fin - inicio) * k / n);
        if (q < 0 || q >= fin) break;
        // One row longer than a share makes two searches find the same tag; a second cut there
        // would give an empty piece.
        if (!cortes.empty() && q <= cortes.back()) continue;
        cortes.push_back(q);
    }
    if (cortes.empty()) return {b};
    static const QByteArray abre("<worksheet><sheetData>"), cierra("</sheetData></worksheet>");
    std::vector<QByteArray> trozos;
    // The first piece keeps the real opening of the sheet and lacks only the closing tags; the
    // last one is the reverse, keeping the real ending.
    trozos.push_back(b.left(cortes.front()) + cierra);
    for (size_t k = 0; k + 1 < cortes.size(); ++k) trozos.push_back(abre + b.mid(cortes[k], cortes[k + 1] - cortes[k]) + cierra);
    trozos.push_back(abre + b.mid(cortes.back()));
    return trozos;
}

// The pieces of a sheet, back in one.
resultado<hoja_leida> une(std::vector<resultado<hoja_leida>> partes) {
    hoja_leida todo;
    for (auto& p : partes) {
        if (!p) return p.error();
        hoja_leida& l = p.valor();
        // Rows already joined, and so the shift for this piece's positions: after 1000 rows, (3,
        // 2) becomes (1003, 2).
        const size_t base = todo.h.filas.size();
        if (base == 0) todo.h.nombre = l.h.nombre;
        // Each piece checked its order only within itself; this compares the rows on either side
        // of the seam.
        if (!todo.h.filas.empty() && !l.h.filas.empty() && l.h.filas.front().numero <= todo.h.filas.back().numero)
            todo.ordenada = false;
        todo.ordenada = todo.ordenada && l.ordenada;
        todo.sin_numero = todo.sin_numero || l.sin_numero;
        todo.h.ultima_fila = std::max(todo.h.ultima_fila, l.h.ultima_fila);
        todo.h.ultima_columna = std::max(todo.h.ultima_columna, l.h.ultima_columna);
        for (const auto& [f, c] : l.compartidos) todo.compartidos.emplace_back(base + f, c);
        std::move(l.h.filas.begin(), l.h.filas.end(), std::back_inserter(todo.h.filas));
    }
    return todo;
}

}  // namespace

// An empty nombre_hoja means no particular sheet is asked for. Names are compared without regard
// to case.
resultado<hoja> leer_xlsx(const QByteArray& datos, const QString& archivo, const QString& nombre_hoja) {
    paquete p(archivo);
    if (auto h = p.abre(datos); !h) return h.error();

    auto raiz = lee_rels(p, archivo, QStringLiteral("_rels/.rels"));
    if (!raiz) return raiz.error();
    const relacion* doc = de_tipo(raiz.valor(), QLatin1String("/officeDocument"));
    if (!doc) return no_es_libro(archivo, QStringLiteral("no contiene un libro"));
    // The first target is relative to the package root, hence the empty folder; the workbook's own
    // targets are relative to the folder of its part.
    const QString parte_libro = resuelve(QString(), doc->destino);
    auto rels = lee_rels(p, archivo, rels_de(parte_libro));
    if (!rels) return rels.error();
    const QString carpeta = carpeta_de(parte_libro);

    libro_xlsx libro;
    {
        auto b = p.parte(parte_libro);
        if (!b) return b.error();
        QXmlStreamReader x(b.valor());
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement) continue;
            const auto a = x.attributes();
            if (x.name() == QLatin1String("workbookPr")) {
                const auto v = a.value(QLatin1String("date1904"));
                libro.base1904 = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (x.name() == QLatin1String("workbookView") && libro.activa == 0) {
                libro.activa = a.value(QLatin1String("activeTab")).toInt();
            } else if (x.name() == QLatin1String("sheet")) {
                const QString id = id_relacion(a);
                QString parte;
                for (const relacion& r : rels.valor())
                    if (r.id == id && r.tipo.endsWith(QLatin1String("/worksheet"))) parte = resuelve(carpeta, r.destino);
                libro.hojas.push_back({a.value(QLatin1String("name")).toString(), parte});
            }
        }
        if (x.hasError()) return xml_danado(archivo, parte_libro, x);
    }

    // The sheet asked for by name, else the active one, else the first worksheet.
    const libro_xlsx::hoja_libro* elegida = nullptr;
    if (!nombre_hoja.isEmpty()) {
        for (const auto& h : libro.hojas)
            if (h.nombre.compare(nombre_hoja, Qt::CaseInsensitive) == 0) elegida = &h;
        if (!elegida)
            return hacer_fallo(clase_fallo::no_encontrado,
                               QStringLiteral("El libro %1 no tiene la hoja %2").arg(archivo, nombre_hoja), archivo);
    } else {
        // The index comes from the file, so it may be out of range or point to something that is
        // not a worksheet; either way the loop below takes the first worksheet.
        if (libro.activa >= 0 && static_cast<size_t>(libro.activa) < libro.hojas.size() &&
            !libro.hojas[static_cast<size_t>(libro.activa)].parte.isEmpty())
            elegida = &libro.hojas[static_cast<size_t>(libro.activa)];
        for (size_t i = 0; !elegida && i < libro.hojas.size(); ++i)
            if (!libro.hojas[i].parte.isEmpty()) elegida = &libro.hojas[i];
    }
    if (!elegida || elegida->parte.isEmpty())
        return hacer_fallo(clase_fallo::formato, QStringLiteral("El libro %1 no tiene ninguna hoja de cálculo").arg(archivo),
                           archivo);

    const relacion* r_textos = de_tipo(rels.valor(), QLatin1String("/sharedStrings"));
    const relacion* r_estilos = de_tipo(rels.valor(), QLatin1String("/styles"));
    auto est = lee_estilos(p, archivo, r_estilos ? resuelve(carpeta, r_estilos->destino) : QString());
    if (!est) return est.error();
    const QString parte_textos = r_textos ? resuelve(carpeta, r_textos->destino) : QString();
    QByteArray b_textos;
    if (!parte_textos.isEmpty() && p.tiene(parte_textos)) {
        auto b = p.parte(parte_textos);
        if (!b) return b.error();
        b_textos = std::move(b.valor());
    }
    auto b = p.parte(elegida->parte);
    if (!b) return b.error();

    // The sheet (in pieces, when it is large) and its shared texts are parsed
    // side by side; the zip is read before, since libzip wants one reader at a time.
    const std::vector<QByteArray> trozos = trozos_de(b.valor());
    // The tasks refer to locals declared above. A future from std::async waits for its task when
    // destroyed, and tareas is destroyed before those locals, so an early return leaves no task
    // with dangling references.
    std::vector<std::future<resultado<hoja_leida>>> tareas;
    for (const QByteArray& t : trozos)
        tareas.push_back(std::async(std::launch::async, [&, t] {
            return lee_hoja(t, archivo, elegida->parte, elegida->nombre, est.valor(), libro.base1904);
        }));
    // Runs on this thread while the tasks parse the sheet.
    auto textos = lee_textos(b_textos, archivo, parte_textos);
    std::vector<resultado<hoja_leida>> partes;
    // Collected in the order of trozos, whichever task ends first, as une requires.
    for (auto& t : tareas) partes.push_back(t.get());
    auto leida = une(std::move(partes));
    // A piece that did not parse alone, or a row that counts from the piece
    // before: the whole sheet again, as one, for the true answer.
    if (trozos.size() > 1 && (!leida || leida.valor().sin_numero))
        leida = lee_hoja(b.valor(), archivo, elegida->parte, elegida->nombre, est.valor(), libro.base1904);
    // The sheet's failure is reported before that of the texts. Since a cut sheet that failed was
    // read again whole, the line number in the detail refers to the real part and not to a piece.
    if (!leida) return leida.error();
    if (!textos) return textos.error();
    hoja_leida& l = leida.valor();
    for (const auto& [f, c] : l.compartidos) {
        celda& cel = l.h.filas[f].celdas[c].second;
        // Catches both the -1 of an unreadable index and one beyond the list, before the cast to
        // size_t.
        if (cel.numero < 0 || cel.numero >= static_cast<double>(textos.valor().size()))
            return no_es_libro(archivo, QStringLiteral("una celda de la hoja %1 apunta a un texto que no existe").arg(l.h.nombre));
        cel.texto = textos.valor()[static_cast<size_t>(cel.numero)];
        // The index has served its purpose; a text cell must not leave here with a number in it.
        cel.numero = 0;
    }
    // Sorting has to wait until the texts are in place, because moving rows or cells would make
    // the positions in compartidos wrong.
    if (!l.ordenada) l.h.ordena();
    // l is a reference into leida, so without the move the whole sheet would be copied.
    return std::move(l.h);
}

}  // namespace core
