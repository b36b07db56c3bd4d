-- Accounting periods in the order they were made: the last row is the newest.
CREATE TABLE periodo (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    desde DATE NOT NULL DEFAULT '',
    hasta DATE NOT NULL DEFAULT '',
    cerrado LOGICAL NOT NULL DEFAULT 0
);
