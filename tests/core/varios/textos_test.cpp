#include <gtest/gtest.h>

#include "core/varios/busqueda.h"
#include "core/varios/codigos.h"
#include "core/varios/etiquetas.h"

namespace {

struct caso_saca {
    const char* nombre;
    const char* clave;
    const char* etiqueta;
    const char* esperado;
};

constexpr caso_saca casos_saca[] = {
    {"valor simple", "<ALIAS ", "<ALIAS loscampos>", "loscampos"},
    {"primera aparicion aun dentro de otra clave", "<TITULO ", "<TITULO BUSCAR Nombre de la Cuenta>",
     "BUSCAR Nombre de la Cuenta"},
    {"sin cierre llega al final", "<TITULO ", "<NUEVO><TITULO Cuentas", "Cuentas"},
    {"clave en minusculas no se lee", "<ALIAS ", "<alias t_cc>", ""},
    {"blancos exteriores se conservan", "<TITULO ", "<TITULO  Contable >", " Contable "},
    {"la primera repeticion gana", "<ARCHIVO ", "<ARCHIVO cuenta><ARCHIVO presupuesto>", "cuenta"},
    {"valor vacio", "<FILTRO ", "<FILTRO >", ""},
    {"clave ausente", "<ORDENADO ", "<CAMPOS codigo,nombre>", ""},
};

TEST(etiquetas, f_saca) {
    for (const auto& c : casos_saca) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(core::f_saca(QString::fromUtf8(c.clave), QString::fromUtf8(c.etiqueta)).toStdString(), c.esperado);
    }
}

TEST(etiquetas, bandera_con_corchetes) {
    EXPECT_TRUE(core::tiene_bandera(QStringLiteral("<NUEVO><TITULO x>"), QStringLiteral("NUEVO")));
    EXPECT_FALSE(core::tiene_bandera(QStringLiteral("<NUEVOS>"), QStringLiteral("NUEVO")));
}

struct caso_proximo {
    const char* de;
    const char* a;
};

constexpr caso_proximo casos_proximo[] = {
    {"00001", "00002"}, {"00009", "00010"}, {"00099", "00100"}, {"AZ9", "BA0"},   {"12-9", "13-0"},
    {"CIE-2026", "CIE-2027"}, {"999", "000"}, {"", ""}, {"ABZ", "ACA"}, {"a1", "a2"},
    {"1a", "2a"}, {" 9", " 0"}, {"ZZ", "AA"}, {"0000000001", "0000000002"},
};

TEST(codigos, proximo) {
    for (const auto& c : casos_proximo) {
        SCOPED_TRACE(c.de);
        const QString r = core::proximo(QString::fromUtf8(c.de));
        EXPECT_EQ(r.toStdString(), c.a);
        EXPECT_EQ(r.size(), QString::fromUtf8(c.de).size());
    }
}

struct caso_compara {
    const char* buscado;
    const char* destino;
    bool esperado;
};

constexpr caso_compara casos_compara[] = {
    {"caja banco", "BANCO CAJA", true}, {"AB AB", "AB", false}, {"AB XY", "XABY", true},
    {"", "lo que sea", true},           {"caja", "Caja Chica", true}, {"banco", "CAJA", false},
    {"a  b", "AB", true},
};

TEST(busqueda, f_compara) {
    for (const auto& c : casos_compara) {
        SCOPED_TRACE(std::string(c.buscado) + " / " + c.destino);
        EXPECT_EQ(core::f_compara(QString::fromUtf8(c.buscado), QString::fromUtf8(c.destino)), c.esperado);
    }
}

}  // namespace
