-- Calculator history: each expression "=" evaluated, in order of evaluation.
CREATE TABLE calculadora (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    calculo CHAR(200) NOT NULL DEFAULT ''
);
