-- This machine: an ordinary installation or a station of a server.
CREATE TABLE zestacion (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    tipo LOGICAL NOT NULL DEFAULT 0,
    carpeta CHAR(100) NOT NULL DEFAULT '',
    numero NUMERIC(3,0) NOT NULL DEFAULT 0,
    nombre CHAR(20) NOT NULL DEFAULT ''
);
INSERT INTO zestacion (tipo, carpeta, numero, nombre) VALUES (0, '', 0, '');
