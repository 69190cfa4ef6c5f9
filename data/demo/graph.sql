-- the pictures of the visits (the chart's picture page and the past chart view)
CREATE TABLE IF NOT EXISTS capture (Key TEXT, code TEXT, YMD TEXT, picno INTEGER, picnm TEXT, picmm TEXT,
  tn1 INTEGER DEFAULT 0, tn3 REAL DEFAULT 0, Tt1 TEXT, Tt2 TEXT);
CREATE INDEX IF NOT EXISTS "key" ON capture (Key);
