-- Line types offered per book: "C" purchases, "V" sales, "N" other entries.
-- The first character of tipo is the code a line stores; the VAT books rely on
-- codes 1 to 5 of purchases and sales.
CREATE TABLE xtipos (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    tipo CHAR(30) NOT NULL DEFAULT '',
    modo CHAR(1) NOT NULL DEFAULT ''
);
CREATE INDEX xtipos_modo ON xtipos (modo, tipo);
INSERT INTO xtipos (tipo, modo) VALUES ('1. FACTURA', 'C');
INSERT INTO xtipos (tipo, modo) VALUES ('2. BASE IMPONIBLE', 'C');
INSERT INTO xtipos (tipo, modo) VALUES ('3. I.V.A.', 'C');
INSERT INTO xtipos (tipo, modo) VALUES ('4. MONTO EXENTO', 'C');
INSERT INTO xtipos (tipo, modo) VALUES ('5. I.V.A. RETENIDO', 'C');
INSERT INTO xtipos (tipo, modo) VALUES ('1. FACTURA', 'V');
INSERT INTO xtipos (tipo, modo) VALUES ('2. BASE IMPONIBLE', 'V');
INSERT INTO xtipos (tipo, modo) VALUES ('3. I.V.A.', 'V');
INSERT INTO xtipos (tipo, modo) VALUES ('4. MONTO EXENTO', 'V');
INSERT INTO xtipos (tipo, modo) VALUES ('5. I.V.A. RETENIDO', 'V');
INSERT INTO xtipos (tipo, modo) VALUES ('0. GENERAL', 'N');
