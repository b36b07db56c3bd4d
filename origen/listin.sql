-- Contacts directory: suppliers and other counterparts by taxpayer number.
CREATE TABLE listin (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    rif CHAR(12) NOT NULL DEFAULT '',
    nombre CHAR(100) NOT NULL DEFAULT '',
    contacto CHAR(50) NOT NULL DEFAULT '',
    telefonos CHAR(50) NOT NULL DEFAULT '',
    direccion CHAR(200) NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX listin_rif ON listin (rif);
CREATE INDEX listin_nombre ON listin (nombre);
