-- Help texts by window key, shared by all companies. Deliberately left out of
-- the catalogue: its mere presence turns on the help buttons.
CREATE TABLE ayuda (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    formato CHAR(30) NOT NULL DEFAULT '',
    ayuda TEXT NOT NULL DEFAULT ''
);
CREATE INDEX ayuda_formato ON ayuda (formato);
