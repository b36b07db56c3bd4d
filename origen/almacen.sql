-- Articles of the companion sales program, which may share this table: only
-- the fields the price recalculation reads and writes.
CREATE TABLE almacen (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    costo_act NUMERIC(16,2) NOT NULL DEFAULT 0,
    moneda CHAR(3) NOT NULL DEFAULT '',
    cambio CHAR(3) NOT NULL DEFAULT '',
    f_gprecio NUMERIC(7,2) NOT NULL DEFAULT 0,
    iva CHAR(1) NOT NULL DEFAULT '',
    promocion NUMERIC(7,2) NOT NULL DEFAULT 0,
    recalc LOGICAL NOT NULL DEFAULT 0,
    precio NUMERIC(16,2) NOT NULL DEFAULT 0
);
