// The include order of the source folders, read from capas.txt: no file
// reaches a folder listed after its own. The library targets cannot show
// this alone: a header needs no link, and static libraries resolve
// whatever the link line brings in later.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <string>
#include <vector>

namespace {

// The folders of the list file, lowest first; blank lines and # comments skipped.
std::vector<QString> leer_capas(const QString& texto) {
    // Trimming also takes off a carriage return. A # counts just at the start of a line: after a
    // name it would become part of that name.
    std::vector<QString> capas;
    for (QString linea : texto.split(QLatin1Char('\n'))) {
        linea = linea.trimmed();
        if (!linea.isEmpty() && !linea.startsWith(QLatin1Char('#'))) capas.push_back(linea);
    }
    return capas;
}

// The position of the folder that holds a path: the longest listed folder
// it lies in; -1 when none does (tests, generated files).
int capa_de(const std::vector<QString>& capas, const QString& ruta) {
    // The length decides, not the place in the list: with the list in capas_prueba,
    // core/datos/tabla.h lies in core/datos (1) and in core (2), and the longer name gives 1. The
    // added slash keeps core from matching core2/x.h.
    int mejor = -1;
    for (int i = 0; i < static_cast<int>(capas.size()); ++i)
        if (ruta.startsWith(capas[i] + QLatin1Char('/')) &&
            (mejor < 0 || capas[i].size() > capas[mejor].size()))
            mejor = i;
    return mejor;
}

// Every fault of the tree under `raiz` against the folder list, one line each.
std::vector<std::string> revisar_capas(const QString& raiz, const QString& texto_capas) {
    std::vector<std::string> faltas;
    const std::vector<QString> capas = leer_capas(texto_capas);
    const QDir base(raiz);
    // Matches quoted names, with blanks allowed around the #; a name in angle brackets is passed
    // over. It reads single lines and knows nothing of conditions, so an include under an #if
    // counts as well.
    static const QRegularExpression inclusion(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));

    for (const QString& capa : capas) {
        if (!base.exists(capa)) {
            faltas.push_back(QStringLiteral("%1: listed folder does not exist").arg(capa).toStdString());
            continue;
        }
        QDirIterator it(base.filePath(capa), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = base.relativeFilePath(it.next());
            const int propia = capa_de(capas, ruta);
            // Names must be listed without a closing slash; written so, capa holds this file and
            // propia is not -1. Searching core also meets the files of core/datos, and without
            // this line their faults would be listed twice.
            if (capas[propia] != capa) continue;  // a sub-folder listed apart is read on its own turn
            QFile f(base.filePath(ruta));
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
                faltas.push_back(QStringLiteral("%1: cannot be read").arg(ruta).toStdString());
                continue;
            }
            QTextStream in(&f);
            for (int n = 1; !in.atEnd(); ++n) {
                const auto m = inclusion.match(in.readLine());
                if (!m.hasMatch()) continue;
                // A name beside the file is found there first, as the compiler does.
                const QString junto = QDir::cleanPath(QFileInfo(ruta).path() + QLatin1Char('/') + m.captured(1));
                // So bytes.h included from core/base/lector.cpp becomes core/base/bytes.h if that
                // exists; otherwise the name is read from the root of the tree. cleanPath folds
                // away a .. on the way, which capa_de could not follow.
                const QString destino = base.exists(junto) ? junto : QDir::cleanPath(m.captured(1));
                const int otra = capa_de(capas, destino);
                // Names in no listed folder, such as moc_b.cpp or a header of the tests, set no
                // order.
                if (otra < 0) continue;
                if (otra > propia)
                    faltas.push_back(QStringLiteral("%1:%2 includes %3 from %4, listed after %5")
                                         .arg(ruta)
                                         .arg(n)
                                         .arg(destino, capas[otra], capas[propia])
                                         .toStdString());
            }
        }
    }

    // Folders come in list order, but QDirIterator promises no order of files within one: a case
    // expecting two faults from different files of a folder could not count on theirs.
    return faltas;
}

struct archivo {
    const char* ruta;
    const char* texto;
};

// One invented tree and the exact lines it must give. A folder of capas_prueba that archivos does
// not create adds a line of its own, hence the empty headers.
struct caso {
    const char* nombre;
    std::vector<archivo> archivos;
    std::vector<std::string> faltas;
};

// core stands after its two sub-folders, so a loose file such as core/inicio.cpp may include from
// them but not the reverse. The comment and the blank line put leer_capas to work too.
const char* const capas_prueba = "# lowest first\ncore/base\ncore/datos\ncore\n\nformkit\nledger\n";

const caso casos[] = {
    {"en orden",
     {{"core/base/valor.h", "#pragma once\n"},
      {"core/datos/tabla.cpp", "#include \"core/datos/tabla.h\"\n#include <QString>\n#include \"core/base/valor.h\"\n"},
      {"core/datos/tabla.h", "#include \"core/base/valor.h\"\n"},
      {"core/inicio.cpp", "#include \"core/datos/tabla.h\"\n"},
      {"ledger/libro.cpp", "#include \"formkit/kit.h\"\n#include \"core/inicio.h\"\n"},
      {"formkit/kit.h", ""}},
     {}},
    {"capa posterior dentro de core",
     {{"core/base/valor.h", "#pragma once\n\n#include \"core/datos/tabla.h\"\n"}, {"core/datos/tabla.h", ""}, {"formkit/kit.h", ""}, {"ledger/l.h", ""}},
     {"core/base/valor.h:3 includes core/datos/tabla.h from core/datos, listed after core/base"}},
    {"archivo suelto de core desde una sub-carpeta",
     {{"core/datos/tabla.cpp", "  #  include \"core/inicio.h\"\n"}, {"core/base/b.h", ""}, {"formkit/kit.h", ""}, {"ledger/l.h", ""}},
     {"core/datos/tabla.cpp:1 includes core/inicio.h from core, listed after core/datos"}},
    {"subsistema posterior",
     {{"formkit/kit.cpp", "#include \"formkit/kit.h\"\n#include \"ledger/libro.h\"\n"}, {"formkit/kit.h", ""},
      {"core/base/b.h", ""}, {"core/datos/d.h", ""}, {"ledger/libro.h", ""}},
     {"formkit/kit.cpp:2 includes ledger/libro.h from ledger, listed after formkit"}},
    {"nombre junto al archivo",
     {{"core/base/lector.cpp", "#include \"bytes.h\"\n"}, {"core/base/bytes.h", ""}, {"core/datos/d.h", ""},
      {"formkit/kit.h", ""}, {"ledger/l.h", ""}},
     {}},
    {"carpeta fuera de la lista",
     {{"core/base/b.h", "#include \"tests/apoyo/fixture.h\"\n#include \"moc_b.cpp\"\n"}, {"core/datos/d.h", ""},
      {"formkit/kit.h", ""}, {"ledger/l.h", ""}},
     {}},
    {"carpeta listada que falta",
     {{"core/base/b.h", ""}, {"core/datos/d.h", ""}, {"formkit/kit.h", ""}},
     {"ledger: listed folder does not exist"}},
};

TEST(capas, arbol_inventado) {
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const archivo& a : c.archivos) {
            const QString ruta = dir.filePath(QLatin1String(a.ruta));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta).path()));
            // f closes at the end of each turn, which puts the text on disk before revisar_capas
            // reads it.
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(a.texto);
        }
        EXPECT_EQ(revisar_capas(dir.path(), QLatin1String(capas_prueba)), c.faltas);
    }
}

TEST(capas, fuentes_del_programa) {
    const QString raiz = QStringLiteral(TARVO_FUENTE);
    QFile lista(raiz + QStringLiteral("/capas.txt"));
    ASSERT_TRUE(lista.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString texto = QString::fromUtf8(lista.readAll());
    // With an empty list revisar_capas reads no file and returns no faults, so the test would pass
    // having looked at nothing.
    ASSERT_FALSE(leer_capas(texto).empty());
    EXPECT_EQ(revisar_capas(raiz, texto), std::vector<std::string>{});
}

}  // namespace
