-- A psychiatric medical-aid claim month for tab 4 of the claim statistics window ("정신과 보호 청구",
-- 2026년 10월): two inpatient stays (one with two leave days, one crossing day 180) and three
-- outpatient statements, one of them without a psychiatric diagnosis. Loaded by qel_demo into the
-- claim database it makes with its tables; {P:n}, {N:n} and {J:n} are the chart number, name and
-- resident number of the demo's n-th patient taken for it.
INSERT INTO ask_head ("Key", code, YMD, Johap_Bun, Nae_Bun, Johap, Jong, Boho_Sung, Jumin, Tot, Cho, tt1, Nm, PNm, NaeWon, TuYak, tn5) VALUES
 ('20261001{P:1}', '{P:1}', '20260701', 30, 9, '1168000', 1, '', '{J:1}', 1457000, 1457000, 'F20.0', '{N:1}', '{N:1}',
  '20261001-20261031', '1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1', 31),
 ('20261001{P:2}', '{P:2}', '20260415', 31, 9, '1165000', 2, '', '{J:2}', 1457000, 1238450, 'F32.9', '{N:2}', '이영수',
  '20261001-20261031', '1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1', 31),
 ('20261002{P:3}', '{P:3}', '20261002', 32, 9, '1168000', 1, '', '{J:3}', 11080, 11080, 'G40.9', '{N:3}', '{N:3}',
  '02,09,16,23', '0,0,0,0,0,0,0,0,7,0,0,0,0,0,0,7,0,0,0,0,0,0,7', 4),
 ('20261005{P:4}', '{P:4}', '20261005', 33, 9, '1165000', 2, '', '{J:4}', 5540, 4710, 'F32.9', '{N:4}', '최부모',
  '05,19', '', 2),
 ('20261007{P:5}', '{P:5}', '20261007', 32, 1, '1168000', 1, '', '{J:5}', 12000, 12000, 'J00', '{N:5}', '{N:5}',
  '07', '', 1);
