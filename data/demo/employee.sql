-- the staff register (c:\qel\db\Employee.mdb): the receptionist who is the operator of the insurer's
-- eligibility queries; written once, the clinic's own edits are kept
CREATE TABLE IF NOT EXISTS Employee (EmpID INTEGER, EmpName VARCHAR(20) COLLATE RTRIM, EmpJuminNo VARCHAR(13) COLLATE RTRIM);
INSERT INTO Employee (EmpID, EmpName, EmpJuminNo)
  SELECT 1, '박접수', '8503122345677' WHERE NOT EXISTS (SELECT 1 FROM Employee);
