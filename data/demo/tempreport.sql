-- the workstation's print work database: table imsi, the texts a report layout prints page by page
CREATE TABLE IF NOT EXISTS imsi (str01 TEXT, str02 TEXT, str03 TEXT, Page INTEGER, Memo01 TEXT, Memo02 TEXT);
