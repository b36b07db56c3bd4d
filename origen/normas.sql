-- Integration rules: which outside table file becomes journal lines, on
-- which account, with which date, condition, amount, reference and concept.
-- The expression columns are unbounded: a valid expression cut to a width
-- would be a broken rule.
CREATE TABLE normas (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    numero CHAR(5) NOT NULL DEFAULT '',
    nombre CHAR(50) NOT NULL DEFAULT '',
    codigo CHAR(20) NOT NULL DEFAULT '',
    origen CHAR(254) NOT NULL DEFAULT '',
    fecha TEXT NOT NULL DEFAULT '',
    campo TEXT NOT NULL DEFAULT '',
    referencia TEXT NOT NULL DEFAULT '',
    condicion TEXT NOT NULL DEFAULT '',
    concepto TEXT NOT NULL DEFAULT '',
    anexo1 CHAR(254) NOT NULL DEFAULT '',
    anexo2 CHAR(254) NOT NULL DEFAULT ''
);
CREATE INDEX normas_numero ON normas (numero);
