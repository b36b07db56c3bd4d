-- Sales invoices of the companion sales program, which may share this table:
-- only the fields the rate reassignment reads and writes.
CREATE TABLE facturas (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    fecha DATE NOT NULL DEFAULT '',
    tasa NUMERIC(12,2) NOT NULL DEFAULT 0,
    cambio NUMERIC(12,2) NOT NULL DEFAULT 0
);
CREATE INDEX facturas_fecha ON facturas (fecha);
