-- the drug review's reference of ingredients that must not be combined (c:\qel\dur.mdb)
CREATE TABLE IF NOT EXISTS dur ("금기주성분_1" TEXT COLLATE RTRIM, "금기주성분명_1" TEXT, "금기주성분_2" TEXT COLLATE RTRIM,
  "금기주성분명_2" TEXT);
INSERT INTO dur VALUES ('6490', 'DUR 시험 병용성분', '6440', '암로디핀'), ('6440', '암로디핀', '6490', 'DUR 시험 병용성분');
