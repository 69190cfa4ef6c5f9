-- the reading-report editor's document database (setting 331): reports line by line, the clinic's
-- page layout (empty: the editor's defaults) and a few phrases of the radiologist
CREATE TABLE IF NOT EXISTS report (rcode TEXT COLLATE RTRIM, rdate TEXT COLLATE RTRIM, rcnt INTEGER, rno INTEGER,
                                   rrow INTEGER, rname TEXT COLLATE RTRIM, ragesex TEXT COLLATE RTRIM,
                                   rtext TEXT COLLATE RTRIM, rfontname TEXT COLLATE RTRIM, rfontsize REAL,
                                   rfontitalic INTEGER, rfontbold INTEGER, rfontunderline INTEGER,
                                   rfontstrikethrough INTEGER);
CREATE UNIQUE INDEX IF NOT EXISTS report_line ON report (rcode, rdate, rcnt, rno, rrow);
CREATE TABLE IF NOT EXISTS ctltype (ctlno INTEGER, ctltext TEXT COLLATE RTRIM, ctlalign INTEGER,
                                    ctlfontname TEXT COLLATE RTRIM, ctlfontsize REAL, ctlfontitalic INTEGER,
                                    ctlfontbold INTEGER, ctlfontunderline INTEGER, ctlfontstrikethrough INTEGER);
CREATE TABLE IF NOT EXISTS selitem (sino INTEGER, sitext TEXT COLLATE RTRIM);
INSERT INTO selitem SELECT 1, '양측 폐야에 활동성 병변 없음.' WHERE NOT EXISTS (SELECT 1 FROM selitem);
INSERT INTO selitem SELECT 2, '심장 크기 정상.' WHERE NOT EXISTS (SELECT 1 FROM selitem WHERE sino = 2);
INSERT INTO selitem SELECT 3, '늑골 골절 소견 없음.' WHERE NOT EXISTS (SELECT 1 FROM selitem WHERE sino = 3);
INSERT INTO selitem SELECT 4, '양측 폐문부 기관지 음영 증가.' WHERE NOT EXISTS (SELECT 1 FROM selitem WHERE sino = 4);
INSERT INTO selitem SELECT 5, '2주 후 추적 검사 바랍니다.' WHERE NOT EXISTS (SELECT 1 FROM selitem WHERE sino = 5);
