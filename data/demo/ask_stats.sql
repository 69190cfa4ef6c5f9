-- A claim month of the demo clinic for the claim statistics window (the month before last): health
-- insurance of both co-payment kinds, medical aid of two districts, industrial-accident care-fee claims
-- and one after-effect claim (its stay in the ward database says so). {MONTH} is the month yyyymm; {P:n}, {N:n} and
-- {J:n} are the chart number, name and resident number of the demo's n-th patient taken for it. tn2 and
-- tn3 hold the visit's department and room as the claim run stores them (1 internal medicine; rooms 1, 2).
insert into ask_head (Key, code, YMD, Johap_Bun, Nae_Bun, Johap, Jong, Boho_Sung, YulYek, Tot, Cho, bu, Jang, tn2, tn3, tn4, tn5, tt1, Nm, Jumin, NaeWon) values
 ('{MONTH}{P:1}', '{P:1}', '{MONTH}03', 21, 1, '31000000', 0, '', 1, 45200, 31600, 13600, 0, 1, 1, 1, 2, 'J00', '{N:1}', '{J:1}', '3,17'),
 ('{MONTH}{P:2}', '{P:2}', '{MONTH}04', 21, 1, '31000000', 0, '', 1, 38100, 26700, 11400, 0, 1, 1, 1, 1, 'J06.9', '{N:2}', '{J:2}', '4'),
 ('{MONTH}{P:3}', '{P:3}', '{MONTH}05', 21, 1, '11100000000', 0, '', 21, 15800, 14300, 1500, 0, 1, 1, 1, 1, 'I10', '{N:3}', '{J:3}', '5'),
 ('{MONTH}{P:4}', '{P:4}', '{MONTH}06', 21, 1, '11100000000', 0, '', 1, 62400, 43700, 18700, 0, 1, 2, 1, 3, 'E11.9', '{N:4}', '{J:4}', '6,13,20'),
 ('{MONTH}{P:5}', '{P:5}', '{MONTH}07', 11, 1, '00000000000', 0, '', 1, 27300, 19100, 8200, 0, 1, 1, 1, 1, 'K29.7', '{N:5}', '{J:5}', '7'),
 ('{MONTH}{P:6}', '{P:6}', '{MONTH}10', 11, 1, '00000000000', 0, '', 22, 14900, 13400, 1500, 0, 1, 2, 1, 1, 'I10', '{N:6}', '{J:6}', '10'),
 ('{MONTH}{P:7}', '{P:7}', '{MONTH}11', 20, 1, '31000000', 0, '', 1, 412000, 329600, 82400, 0, 1, 1, 1, 4, 'J20.9', '{N:7}', '{J:7}', '11,12,13,14'),
 ('{MONTH}{P:8}', '{P:8}', '{MONTH}12', 32, 1, '1168000', 1, '', 3, 21500, 20500, 1000, 0, 1, 1, 2, 2, 'M54.5', '{N:8}', '{J:8}', '12,19'),
 ('{MONTH}{P:9}', '{P:9}', '{MONTH}13', 32, 1, '1168000', 2, '', 3, 18200, 16200, 2000, 0, 1, 1, 1, 1, 'R51', '{N:9}', '{J:9}', '13'),
 ('{MONTH}{P:10}', '{P:10}', '{MONTH}14', 33, 1, '1165000', 8, '', 3, 24800, 22300, 2000, 500, 1, 2, 1, 1, 'J03.9', '{N:10}', '{J:10}', '14'),
 ('{MONTH}{P:11}', '{P:11}', '{MONTH}15', 81, 1, '', 0, '큐엘정밀(주)', 0, 88000, 88000, 0, 0, 1, 1, 1, 5, 'M54.5', '{N:11}', '{J:11}', '{MONTH}01,{MONTH}28'),
 ('{MONTH}{P:12}', '{P:12}', '{MONTH}16', 80, 1, '', 0, '한강건설', 0, 1240000, 1240000, 0, 0, 1, 1, 1, 9, 'M54.5', '{N:12}', '{J:12}', '{MONTH}05,{MONTH}13'),
 ('{MONTH}{P:13}', '{P:13}', '{MONTH}17', 81, 1, '', 0, '가나상사', 0, 56000, 56000, 0, 0, 1, 1, 1, 3, 'M54.5', '{N:13}', '{J:13}', '{MONTH}02,{MONTH}23');
