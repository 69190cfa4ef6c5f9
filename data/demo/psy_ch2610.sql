-- Visit pages of the psychiatric claim month 2026-10 (the chart database made empty by @schema first):
-- two leave days ("22.정신과외박") of the inpatient {P:1}, a prescription day and a day with the
-- special case "10.정신질환자" of the outpatient {P:3}.
INSERT INTO slip ("Key", code, YMD, No, gb2, gb3, code1) VALUES
 ('20261010{P:1}^01', '{P:1}', '20261010', '01', 0, 22, ''),
 ('20261011{P:1}^01', '{P:1}', '20261011', '01', 0, 22, ''),
 ('20261002{P:3}^01', '{P:3}', '20261002', '01', 0, 0, '640001'),
 ('20261009{P:3}^01', '{P:3}', '20261009', '01', 17, 10, '');
