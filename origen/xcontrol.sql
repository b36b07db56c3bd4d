-- Companies of the installation: record n is company n.
CREATE TABLE xcontrol (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    rif CHAR(12) NOT NULL DEFAULT '',
    nombre CHAR(100) NOT NULL DEFAULT '',
    direccion TEXT NOT NULL DEFAULT '',
    telefonos CHAR(60) NOT NULL DEFAULT '',
    correo CHAR(60) NOT NULL DEFAULT '',
    contribuye LOGICAL NOT NULL DEFAULT 0,
    alicuota1 NUMERIC(6,2) NOT NULL DEFAULT 0,
    porcen1 NUMERIC(6,2) NOT NULL DEFAULT 0
);
INSERT INTO xcontrol (recno, rif, nombre, direccion, alicuota1, porcen1) VALUES (1, 'J-00000000-0', 'EMPRESA DE DEMOSTRACION', '', 16, 75);
