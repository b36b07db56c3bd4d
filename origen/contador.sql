-- Document counters of the company: one row, shipped here, never inserted by
-- the program. com_ret is the last VAT withholding voucher number.
CREATE TABLE contador (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    com_ret CHAR(10) NOT NULL DEFAULT '',
    factura CHAR(10) NOT NULL DEFAULT '',
    cotiza CHAR(10) NOT NULL DEFAULT '',
    ncredito CHAR(10) NOT NULL DEFAULT '',
    ffiscal CHAR(10) NOT NULL DEFAULT '',
    ncfiscal CHAR(10) NOT NULL DEFAULT '',
    pedido CHAR(10) NOT NULL DEFAULT '',
    zeta CHAR(6) NOT NULL DEFAULT ''
);
INSERT INTO contador (com_ret) VALUES ('');
