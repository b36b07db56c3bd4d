-- VAT rates in percent by date from which they apply, one row per date.
CREATE TABLE xivas (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    fecha DATE NOT NULL DEFAULT '',
    iva_a NUMERIC(6,2) NOT NULL DEFAULT 0,
    iva_b NUMERIC(6,2) NOT NULL DEFAULT 0,
    iva_c NUMERIC(6,2) NOT NULL DEFAULT 0,
    iva_d NUMERIC(6,2) NOT NULL DEFAULT 0
);
CREATE INDEX xivas_fecha ON xivas (fecha);
