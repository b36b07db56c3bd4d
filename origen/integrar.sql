-- Lines of the integration templates, in the order they were stored: each
-- applies one rule with a sign and default reference and concept.
CREATE TABLE integrar (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    numero CHAR(10) NOT NULL DEFAULT '',
    nnorma CHAR(5) NOT NULL DEFAULT '',
    referencia CHAR(10) NOT NULL DEFAULT '',
    concepto CHAR(30) NOT NULL DEFAULT '',
    signo CHAR(1) NOT NULL DEFAULT ''
);
CREATE INDEX integrar_numero ON integrar (numero);
