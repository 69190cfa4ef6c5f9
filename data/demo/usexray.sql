-- the x-ray room's extra-use lists: the word list (t1) and, per group heading, the named uses with
-- their adult (f3 1) and child (f3 2) lists of item numbers and quantities (t2)
CREATE TABLE IF NOT EXISTS t1 (f1 INTEGER, f2 TEXT);
CREATE INDEX IF NOT EXISTS "key" ON t1 (f1);
CREATE TABLE IF NOT EXISTS t2 (f1 TEXT, f2 TEXT, f3 INTEGER, f4 TEXT, f5 REAL, f6 TEXT);
CREATE INDEX IF NOT EXISTS t2_key ON t2 (f1, f2, f3, f4);
INSERT INTO t1 VALUES (1, '좌'), (2, '우'), (3, '양측');
INSERT INTO t2 VALUES ('0', '2매 촬영', 1, '1', 2, '흉부'), ('0', '2매 촬영', 2, '1', 1, '흉부');
