-- Budgeted amounts of a budget detail account per date range; the amount is
-- edited with 15 integer digits, hence the wider column.
CREATE TABLE periodo_pre (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    presupu CHAR(20) NOT NULL DEFAULT '',
    desde DATE NOT NULL DEFAULT '',
    hasta DATE NOT NULL DEFAULT '',
    monto NUMERIC(19,2) NOT NULL DEFAULT 0
);
CREATE INDEX periodo_pre_presupu ON periodo_pre (presupu);
