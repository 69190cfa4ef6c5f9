-- the reading-report store beside the x-ray room's database: reports, the orders each covers, and the
-- phrase collection with a few phrases of the radiologist
CREATE TABLE IF NOT EXISTS Report (ChartNO_T TEXT, Nm_T TEXT, "No" INTEGER, Dr_T TEXT, Tx1 TEXT, Ymd_T TEXT,
                                   Ymd_Doc_T TEXT, Tm_T TEXT, Tm_Doc_T TEXT);
CREATE UNIQUE INDEX IF NOT EXISTS Report_Key ON Report (ChartNO_T, Ymd_T, "No");
CREATE TABLE IF NOT EXISTS OdList (ChartNO_T TEXT(15) NOT NULL DEFAULT ' ', Ymd_T TEXT(8) NOT NULL DEFAULT ' ',
                                   "No" INTEGER NOT NULL DEFAULT 0, Row_i INTEGER NOT NULL DEFAULT 0,
                                   Order_T TEXT(40) DEFAULT '', Dos INTEGER DEFAULT 0, Method TEXT(10) DEFAULT '');
CREATE UNIQUE INDEX IF NOT EXISTS PrimaryKey ON OdList (ChartNO_T, Ymd_T, "No", Row_i);
CREATE INDEX IF NOT EXISTS ChartNO_T ON OdList (ChartNO_T);
CREATE INDEX IF NOT EXISTS Ymd_T ON OdList (Ymd_T);
CREATE INDEX IF NOT EXISTS "No" ON OdList ("No");
CREATE TABLE IF NOT EXISTS Sel (gp TEXT, code TEXT, Title TEXT, value TEXT);
INSERT INTO Sel SELECT '*', '01', '정상 흉부', '양측 폐야에 활동성 병변 없음.
심장 크기 정상.' WHERE NOT EXISTS (SELECT 1 FROM Sel);
INSERT INTO Sel SELECT 'A', '01', '기관지염 의심', '양측 폐문부 기관지 음영 증가: 기관지염 의심.' WHERE NOT EXISTS (SELECT 1 FROM Sel WHERE gp = 'A');
INSERT INTO Sel SELECT 'A', '02', '추적 검사', '2주 후 추적 검사 바랍니다.' WHERE NOT EXISTS (SELECT 1 FROM Sel WHERE gp = 'A' AND code = '02');
