-- the empty itemised-amount database of the install folder (c:\qel\clspr.mdb), from which the chart's
-- save makes each month's file of setting 272: the amounts the ledger's full receipt itemises
CREATE TABLE IF NOT EXISTS clspr (ChtNo TEXT COLLATE RTRIM, wdate TEXT COLLATE RTRIM, "rowid" INTEGER, value1 REAL,
                                  value2 REAL, value3 REAL);
CREATE UNIQUE INDEX IF NOT EXISTS "key" ON clspr (ChtNo, wdate, "rowid");
