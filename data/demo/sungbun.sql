-- ingredient names of the drug review's reference (c:\qel\sungbun.mdb)
CREATE TABLE IF NOT EXISTS sungbun (code TEXT COLLATE RTRIM, nm TEXT);
CREATE INDEX IF NOT EXISTS sungbun_code ON sungbun (code);
INSERT INTO sungbun VALUES ('6490ATB', 'DUR 시험 병용성분'), ('6491ATB', 'DUR 시험 연령성분'), ('6440ATB', '암로디핀');
