-- Journal entry lines: positive amounts are debits, negative ones credits.
-- Purchase and sale entries carry the invoice on their type "1" line.
CREATE TABLE libror (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    numero CHAR(10) NOT NULL DEFAULT '',
    fecha DATE NOT NULL DEFAULT '',
    codigo CHAR(20) NOT NULL DEFAULT '',
    referencia CHAR(12) NOT NULL DEFAULT '',
    concepto CHAR(100) NOT NULL DEFAULT '',
    monto NUMERIC(15,2) NOT NULL DEFAULT 0,
    tipo CHAR(1) NOT NULL DEFAULT '',
    compra LOGICAL NOT NULL DEFAULT 0,
    venta LOGICAL NOT NULL DEFAULT 0,
    actual LOGICAL NOT NULL DEFAULT 0,
    cierre LOGICAL NOT NULL DEFAULT 0,
    presupu CHAR(20) NOT NULL DEFAULT '',
    fec_fis DATE NOT NULL DEFAULT '',
    rif_fis CHAR(12) NOT NULL DEFAULT '',
    raz_fis CHAR(100) NOT NULL DEFAULT '',
    dir_fis CHAR(100) NOT NULL DEFAULT '',
    maq_fis CHAR(10) NOT NULL DEFAULT '',
    con_fis CHAR(10) NOT NULL DEFAULT '',
    fac_fis CHAR(20) NOT NULL DEFAULT '',
    com_fis CHAR(10) NOT NULL DEFAULT '',
    ndeb_fis CHAR(10) NOT NULL DEFAULT '',
    ncre_fis CHAR(10) NOT NULL DEFAULT '',
    afe_fis CHAR(10) NOT NULL DEFAULT '',
    por_fis NUMERIC(6,2) NOT NULL DEFAULT 0,
    iva_fis CHAR(1) NOT NULL DEFAULT '',
    contribuye LOGICAL NOT NULL DEFAULT 0,
    zet_fis CHAR(10) NOT NULL DEFAULT '',
    fec_ret DATE NOT NULL DEFAULT ''
);
CREATE INDEX libror_asiento ON libror (fecha, numero);
CREATE INDEX libror_codigo ON libror (codigo, fecha);
-- The VAT books find their invoice lines by invoice date.
CREATE INDEX libror_factura ON libror (fec_fis) WHERE tipo = '1';
