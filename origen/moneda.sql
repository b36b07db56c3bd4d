-- Exchange rates: from one currency to another, by date and time (seconds
-- since midnight).
CREATE TABLE moneda (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    fecha DATE NOT NULL DEFAULT '',
    hora NUMERIC(5,0) NOT NULL DEFAULT 0,
    moneda CHAR(3) NOT NULL DEFAULT '',
    cambio CHAR(3) NOT NULL DEFAULT '',
    factor NUMERIC(17,5) NOT NULL DEFAULT 0,
    operacion CHAR(1) NOT NULL DEFAULT ''
);
CREATE INDEX moneda_fecha ON moneda (fecha);
