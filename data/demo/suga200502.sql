-- the fee classes the claim-file viewer's fee check reads: 2 marks an item under the institution
-- surcharge, 1 one without it
CREATE TABLE IF NOT EXISTS SugaAll ("코드" TEXT COLLATE RTRIM, "I/II구분" INTEGER);
CREATE INDEX IF NOT EXISTS "코드" ON SugaAll ("코드");
DELETE FROM SugaAll;
INSERT INTO SugaAll VALUES ('AA154', 2), ('AA254', 2), ('KK010', 2), ('KK020', 2), ('B1010', 2), ('B2570', 2),
  ('C3750', 2), ('B0001', 2), ('G2101', 2), ('E6541', 2), ('MM010', 2), ('LA321', 2), ('640001', 1), ('641002', 1),
  ('642003', 1), ('643004', 1), ('644005', 1), ('645006', 1), ('646007', 1), ('647008', 1);
