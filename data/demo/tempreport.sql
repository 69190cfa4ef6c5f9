-- the workstation's print work database: table imsi, the texts a report layout prints page by page
CREATE TABLE IF NOT EXISTS imsi (str01 TEXT, str02 TEXT, str03 TEXT, str04 TEXT, Page INTEGER, Sep INTEGER, Val20 INTEGER,
                                 Memo01 TEXT, Memo02 TEXT);
