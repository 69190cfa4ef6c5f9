-- the x-ray room's copy of the orders it sends to the imaging system; one row per accession number
CREATE TABLE IF NOT EXISTS pacs (key TEXT NOT NULL, code TEXT, ymd TEXT, nm TEXT, nme TEXT DEFAULT '', birth TEXT, mf TEXT,
  modality TEXT, gumcode TEXT, gumname TEXT, orderdrname TEXT, kwa TEXT, orderdate TEXT, gumdate TEXT, tn1 INTEGER DEFAULT 0);
CREATE UNIQUE INDEX IF NOT EXISTS "Key" ON pacs (key);
