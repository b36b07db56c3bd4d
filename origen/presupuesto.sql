-- Budget chart: the columns of cuenta in the same order, so rows copy column
-- for column; saldo holds pre_ini less pre_eje for the selected period.
CREATE TABLE presupuesto (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    codigo CHAR(20) NOT NULL DEFAULT '',
    nombre CHAR(100) NOT NULL DEFAULT '',
    saldo NUMERIC(17,2) NOT NULL DEFAULT 0,
    debe NUMERIC(17,2) NOT NULL DEFAULT 0,
    haber NUMERIC(17,2) NOT NULL DEFAULT 0,
    detalle LOGICAL NOT NULL DEFAULT 0,
    nivel NUMERIC(2,0) NOT NULL DEFAULT 0,
    pre_eje NUMERIC(17,2) NOT NULL DEFAULT 0,
    pre_ini NUMERIC(17,2) NOT NULL DEFAULT 0
);
CREATE INDEX presupuesto_codigo ON presupuesto (codigo);
