-- Fiscal printer settings: one row.
CREATE TABLE ximpresora (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    tipo CHAR(1) NOT NULL DEFAULT '1',
    modelo CHAR(1) NOT NULL DEFAULT '2',
    puerto CHAR(10) NOT NULL DEFAULT '',
    pie1 CHAR(50) NOT NULL DEFAULT '',
    pie2 CHAR(50) NOT NULL DEFAULT '',
    pie3 CHAR(50) NOT NULL DEFAULT '',
    maquina CHAR(10) NOT NULL DEFAULT '',
    ip CHAR(15) NOT NULL DEFAULT '',
    puerta CHAR(8) NOT NULL DEFAULT '',
    bits32 LOGICAL NOT NULL DEFAULT 0
);
INSERT INTO ximpresora (tipo, modelo, puerto) VALUES ('1', '2', 'COM1');
