/*
 * Builds whole workbooks in memory from small pieces that the caller supplies, and returns them as
 * bytes. For XLSX, xlsx_de writes each part as XML text into a map and zip_de turns the map into
 * an archive. For XLS, the bytes grow from the inside out: le_n lays out numbers, reg puts type
 * and length before the data, libro_biff joins records into one stream and works out the sheet
 * offsets, and xls_de stores that stream. No state is kept between calls. Pieces go in without
 * escaping or validation, so a caller can also produce a malformed workbook.
 */
#pragma once
// Workbooks written by tests and benchmarks: XLSX parts zipped with libzip,
// XLS records put into a compound file with libgsf.
#include <QByteArray>
#include <QString>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-utils.h>
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace prueba {

// A zip of the given parts, as bytes.
inline QByteArray zip_de(const std::map<std::string, std::string>& partes) {
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &e);
    // The archive takes over one reference to the source and drops it in zip_close; this extra one
    // keeps the written bytes readable afterwards.
    zip_source_keep(src);
    zip_t* z = zip_open_from_source(src, ZIP_TRUNCATE, &e);
    for (const auto& [nombre, texto] : partes) {
        // libzip reads the buffer as late as zip_close and then releases it with free(), so it has
        // to come from malloc. The extra byte keeps the request above zero for an empty part.
        void* copia = std::malloc(texto.size() + 1);
        std::memcpy(copia, texto.data(), texto.size());
        zip_source_t* s = zip_source_buffer(z, copia, texto.size(), 1);
        zip_file_add(z, nombre.c_str(), s, ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    QByteArray b;
    // The source holds the finished archive only after zip_close, so reading starts here. The loop
    // below ends on 0 at the end and on -1 for an error.
    zip_source_open(src);
    char buf[65536];
    zip_int64_t n;
    while ((n = zip_source_read(src, buf, sizeof buf)) > 0) b.append(buf, static_cast<qsizetype>(n));
    zip_source_close(src);
    zip_source_free(src);
    zip_error_fini(&e);
    return b;
}

struct hoja_xlsx {
    std::string nombre;
    // Also the key of the part in the archive, so two sheets with the same value would leave one
    // part.
    std::string parte;  // as the workbook's relationships name it, below xl/
    std::string xml;    // the <sheetData> content
};

// A workbook with those sheets, shared strings and extra cell formats.
inline QByteArray xlsx_de(const std::vector<hoja_xlsx>& hojas, const std::vector<std::string>& textos = {},
                          const std::string& formatos = {}, const std::string& xfs = "<xf numFmtId=\"0\"/>",
                          int activa = 0) {
    std::map<std::string, std::string> p;
    p["[Content_Types].xml"] = "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
    p["_rels/.rels"] =
        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"xl/workbook.xml\"/></Relationships>";
    std::string wb = "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><bookViews><workbookView activeTab=\"" +
                     std::to_string(activa) + "\"/></bookViews><sheets>";
    // One target is relative to xl/ and the other is absolute from the package root, so a reader
    // has to resolve both forms.
    std::string rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                       "<Relationship Id=\"rS\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                       "<Relationship Id=\"rE\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"/xl/styles.xml\"/>";
    int i = 0;
    for (const hoja_xlsx& h : hojas) {
        const std::string id = "rH" + std::to_string(++i);
        wb += "<sheet name=\"" + h.nombre + "\" sheetId=\"" + std::to_string(i) + "\" r:id=\"" + id + "\"/>";
        rels += "<Relationship Id=\"" + id + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"" +
                h.parte + "\"/>";
        // A target may climb out of xl/ and back in.
        const std::string zona = h.parte.rfind("../xl/", 0) == 0 ? h.parte.substr(3) : "xl/" + h.parte;
        p[zona] = "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
                             h.xml + "</sheetData></worksheet>";
    }
    p["xl/workbook.xml"] = wb + "</sheets></workbook>";
    p["xl/_rels/workbook.xml.rels"] = rels + "</Relationships>";
    std::string sst = "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    // A text that begins with "<" is taken as ready markup for the <si>, such as rich runs;
    // anything else is wrapped in <t>.
    for (const std::string& t : textos) sst += t.rfind("<", 0) == 0 ? "<si>" + t + "</si>" : "<si><t>" + t + "</t></si>";
    p["xl/sharedStrings.xml"] = sst + "</sst>";
    // The style XF with date format 14 is a decoy: cells index cellXfs, and a reader that counted
    // cellStyleXfs too would turn s="0" into a date.
    p["xl/styles.xml"] = "<?xml version=\"1.0\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts>" +
                         formatos + "</numFmts><cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs><cellXfs>" + xfs +
                         "</cellXfs></styleSheet>";
    return zip_de(p);
}

// BIFF8 records.
inline std::string le_n(std::uint64_t v, int n) {
    std::string s;
    // Low byte first, whatever the host's order: le_n(0x0600, 2) gives 00 06. Bytes above n are
    // dropped, and n may not pass 8.
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
    return s;
}
inline std::string reg(std::uint16_t tipo, const std::string& datos) {
    // The length counts the data without these four header bytes and has 16 bits. Longer data is
    // not split here; the caller writes the CONTINUE records.
    return le_n(tipo, 2) + le_n(datos.size(), 2) + datos;
}
// Six bytes that open a cell record. Row and column count from 0 here, while the readers' results
// count from 1.
inline std::string celda_xls(int fila, int col, int xf) { return le_n(static_cast<std::uint64_t>(fila), 2) + le_n(static_cast<std::uint64_t>(col), 2) + le_n(static_cast<std::uint64_t>(xf), 2); }
inline std::string doble_xls(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return le_n(b, 8);
}
// A BIFF8 string of Latin-1 characters with a 16-bit count.
inline std::string cadena_xls(const std::string& latin1) { return le_n(latin1.size(), 2) + std::string(1, '\0') + latin1; }

struct hoja_xls {
    // Latin-1, at most 255 bytes, because its length is stored in one byte.
    std::string nombre;
    std::string registros;  // the cell records between BOF and EOF
};

// A Workbook stream: globals (formats, XFs, the given SST records, sheets), then each sheet.
inline std::string libro_biff(const std::vector<hoja_xls>& hojas, const std::string& sst, const std::string& formatos,
                              const std::string& xfs, int activa = 0) {
    const std::string bof_libro = reg(0x0809, le_n(0x0600, 2) + le_n(0x0005, 2) + std::string(12, '\0'));
    const std::string window1 = reg(0x003D, std::string(10, '\0') + le_n(static_cast<std::uint64_t>(activa), 2) + std::string(6, '\0'));
    std::string cuerpo = window1 + formatos + xfs;
    size_t largo_hojas = 0;
    // A sheet entry is 4 bytes of header, 8 fixed bytes and the name. The sum is needed first,
    // since each entry holds an offset that lies beyond all the entries.
    for (const hoja_xls& h : hojas) largo_hojas += 4 + 8 + h.nombre.size();
    // Offset of the first sheet's BOF from the start of the stream; the last 4 are the EOF of the
    // globals. One sheet "H", no SST and 432 bytes of XFs give 20 + 22 + 432 + 13 + 0 + 4 = 491.
    size_t pos = bof_libro.size() + cuerpo.size() + largo_hojas + sst.size() + 4;
    std::string bounds, sub;
    for (const hoja_xls& h : hojas) {
        bounds += reg(0x0085, le_n(pos, 4) + std::string(2, '\0') + le_n(h.nombre.size(), 1) + std::string(1, '\0') + h.nombre);
        const std::string s = reg(0x0809, le_n(0x0600, 2) + le_n(0x0010, 2) + std::string(12, '\0')) + h.registros + reg(0x000A, "");
        sub += s;
        pos += s.size();
    }
    // This order has to match the sum behind pos, or the sheet entries point to the wrong bytes.
    return bof_libro + cuerpo + bounds + sst + reg(0x000A, "") + sub;
}

// The stream put into a compound file, as an XLS file holds it.
inline QByteArray xls_de(const std::string& flujo) {
    gsf_init();
    GsfOutput* mem = gsf_output_memory_new();
    GsfOutfile* ole = gsf_outfile_msole_new(mem);
    GsfOutput* libro = gsf_outfile_new_child(GSF_OUTFILE(ole), "Workbook", FALSE);
    gsf_output_write(libro, flujo.size(), reinterpret_cast<const guint8*>(flujo.data()));
    gsf_output_close(libro);
    g_object_unref(libro);
    // Closing the container writes its directory and allocation tables, so the stream is closed
    // before it and the memory is read after it.
    gsf_output_close(GSF_OUTPUT(ole));
    g_object_unref(ole);
    // Copies the bytes, which belong to mem and go away with it.
    const QByteArray b(reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(mem))),
                       static_cast<qsizetype>(gsf_output_size(mem)));
    g_object_unref(mem);
    return b;
}

}  // namespace prueba
