-- Budget accounts an accounting account's lines may be charged to; the same
-- pair may be stored twice, so the key is not unique.
CREATE TABLE conta_presu (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    codigo CHAR(20) NOT NULL DEFAULT '',
    presupu CHAR(20) NOT NULL DEFAULT '',
    nombre CHAR(100) NOT NULL DEFAULT ''
);
CREATE INDEX conta_presu_codigo ON conta_presu (codigo);
