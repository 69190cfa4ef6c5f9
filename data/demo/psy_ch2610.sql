-- Visit pages of the psychiatric claim month 2026-10 (the chart database made empty by @schema first):
-- two leave days ("22.정신과외박") of the inpatient 90001, a prescription day and a day with the
-- special case "10.정신질환자" of the outpatient 90003.
INSERT INTO slip ("Key", code, YMD, No, gb2, gb3, code1) VALUES
 ('2026101090001^01', '90001', '20261010', '01', 0, 22, ''),
 ('2026101190001^01', '90001', '20261011', '01', 0, 22, ''),
 ('2026100290003^01', '90003', '20261002', '01', 0, 0, '640001'),
 ('2026100990003^01', '90003', '20261009', '01', 17, 10, '');
