-- the outside stock program's database (setting 35): movements per drug and supplier, and the suppliers
CREATE TABLE IF NOT EXISTS stocklist (mcode TEXT COLLATE RTRIM, hcode TEXT COLLATE RTRIM, ymd TEXT, cnt REAL DEFAULT 0,
  hal REAL DEFAULT 0, muse REAL DEFAULT 0, ause REAL DEFAULT 0);
CREATE TABLE IF NOT EXISTS stockhead (code TEXT COLLATE RTRIM, Nm TEXT, ant TEXT, tel TEXT);
CREATE UNIQUE INDEX IF NOT EXISTS stockhead_code ON stockhead (code);
INSERT INTO stockhead VALUES ('H01', '한빛제약', '김영업', '02-555-1100'), ('H02', '대한약품', '이담당', '031-777-2200');
-- the deliveries; the use of the demo's month is recorded from its own order pages when the demo is made
INSERT INTO stocklist VALUES ('640001', 'H01', '20261101', 1000, 0, 0, 0), ('640001', 'H01', '20261201', 500, 0, 0, 0),
  ('643004', 'H02', '20261105', 300, 10, 0, 0), ('644005', 'H01', '20261110', 200, 0, 0, 0),
  ('644005', 'H02', '20261120', 100, 0, 0, 0), ('646007', 'H02', '20261115', 50, 0, 0, 0);
