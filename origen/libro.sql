-- Journal entry headers: (numero, fecha) identifies an entry.
CREATE TABLE libro (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    numero CHAR(10) NOT NULL DEFAULT '',
    fecha DATE NOT NULL DEFAULT '',
    nombre CHAR(50) NOT NULL DEFAULT '',
    referencia CHAR(12) NOT NULL DEFAULT '',
    actual LOGICAL NOT NULL DEFAULT 0,
    compras LOGICAL NOT NULL DEFAULT 0,
    ventas LOGICAL NOT NULL DEFAULT 0,
    integra LOGICAL NOT NULL DEFAULT 0,
    cierre LOGICAL NOT NULL DEFAULT 0,
    debitos NUMERIC(17,2) NOT NULL DEFAULT 0,
    creditos NUMERIC(17,2) NOT NULL DEFAULT 0,
    ingresos CHAR(5) NOT NULL DEFAULT '',
    egresos CHAR(5) NOT NULL DEFAULT '',
    resultado CHAR(20) NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX libro_clave ON libro (fecha, numero);
CREATE INDEX libro_numero ON libro (numero);
