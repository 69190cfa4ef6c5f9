-- A psychiatric medical-aid claim month for tab 4 of the claim statistics window ("정신과 보호 청구",
-- 2026년 10월): two inpatient stays (one with two leave days, one crossing day 180) and three
-- outpatient statements, one of them without a psychiatric diagnosis.
CREATE TABLE ask_head ("Key" TEXT COLLATE RTRIM, code TEXT COLLATE RTRIM, YMD TEXT COLLATE RTRIM, Johap_Bun INTEGER,
  Nae_Bun INTEGER, Johap TEXT COLLATE RTRIM, Jong INTEGER, Boho_Sung TEXT COLLATE RTRIM, Jumin TEXT COLLATE RTRIM,
  YulYek INTEGER DEFAULT 0, he2 INTEGER DEFAULT 0, he3 INTEGER DEFAULT 0, i2 REAL DEFAULT 0, i3 REAL DEFAULT 0,
  Tot REAL DEFAULT 0, bu REAL DEFAULT 0, Jang REAL DEFAULT 0, Dae REAL DEFAULT 0, Cho REAL DEFAULT 0,
  tn1 INTEGER DEFAULT 0, tn2 INTEGER DEFAULT 0, tn3 INTEGER DEFAULT 0, tn4 INTEGER DEFAULT 0, tn5 INTEGER DEFAULT 0,
  tt1 TEXT COLLATE RTRIM, tt2 TEXT COLLATE RTRIM, tt3 TEXT COLLATE RTRIM, tt4 TEXT COLLATE RTRIM, tt5 TEXT COLLATE RTRIM,
  Nm TEXT COLLATE RTRIM, PNm TEXT COLLATE RTRIM, NaeWon TEXT COLLATE RTRIM, TuYak TEXT COLLATE RTRIM,
  tx1 TEXT, tx2 TEXT, tx3 TEXT, tx4 TEXT, tx5 TEXT, ju INTEGER DEFAULT 0);
INSERT INTO ask_head ("Key", code, YMD, Johap_Bun, Nae_Bun, Johap, Jong, Boho_Sung, Jumin, Tot, Cho, tt1, Nm, PNm, NaeWon, TuYak, tn5) VALUES
 ('2026100190001', '90001', '20260701', 30, 9, '1168000', 1, '', '7003031234561', 1457000, 1457000, 'F20.0', '김정신', '김정신',
  '20261001-20261031', '1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1', 31),
 ('2026100190002', '90002', '20260415', 31, 9, '1165000', 2, '', '6511112234562', 1457000, 1238450, 'F32.9', '이우울', '이영수',
  '20261001-20261031', '1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1', 31),
 ('2026100290003', '90003', '20261002', 32, 9, '1168000', 1, '', '8805051234563', 11080, 11080, 'G40.9', '박뇌전', '박뇌전',
  '02,09,16,23', '0,0,0,0,0,0,0,0,7,0,0,0,0,0,0,7,0,0,0,0,0,0,7', 4),
 ('2026100590004', '90004', '20261005', 33, 9, '1165000', 2, '', '9209092234564', 5540, 4710, 'F32.9', '최불안', '최부모',
  '05,19', '', 2),
 ('2026100790005', '90005', '20261007', 32, 1, '1168000', 1, '', '7507071234565', 12000, 12000, 'J00', '정감기', '정감기',
  '07', '', 1);
