-- Chart of accounts: a code ending in "." is a group account, any other a
-- detail account. Balances are kept by the balance run for the selected period.
CREATE TABLE cuenta (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    codigo CHAR(20) NOT NULL DEFAULT '',
    nombre CHAR(100) NOT NULL DEFAULT '',
    saldo NUMERIC(17,2) NOT NULL DEFAULT 0,
    debe NUMERIC(17,2) NOT NULL DEFAULT 0,
    haber NUMERIC(17,2) NOT NULL DEFAULT 0,
    detalle LOGICAL NOT NULL DEFAULT 0,
    nivel NUMERIC(2,0) NOT NULL DEFAULT 0
);
CREATE INDEX cuenta_codigo ON cuenta (codigo);
