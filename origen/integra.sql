-- Integration templates: one journal entry per template and day of a run.
CREATE TABLE integra (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    numero CHAR(10) NOT NULL DEFAULT '',
    nombre CHAR(30) NOT NULL DEFAULT '',
    referencia CHAR(12) NOT NULL DEFAULT ''
);
CREATE INDEX integra_numero ON integra (numero);
