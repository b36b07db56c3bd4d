-- Users of the company. A password is kept as a 16-byte salt (hex) and the
-- hex Argon2id hash over salt and password; clave only holds the plain
-- password of rows stored before hashing, and is blank otherwise.
CREATE TABLE usuario (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    nombre CHAR(30) NOT NULL DEFAULT '',
    clave CHAR(10) NOT NULL DEFAULT '',
    clave_sal CHAR(32) NOT NULL DEFAULT '',
    clave_hash CHAR(128) NOT NULL DEFAULT '',
    negadas TEXT NOT NULL DEFAULT '',
    limitado LOGICAL NOT NULL DEFAULT 0
);
CREATE INDEX usuario_nombre ON usuario (nombre);
