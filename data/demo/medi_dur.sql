-- the drug review's test drugs: the combination drug's ingredient and the age drug's limit (under 12 years)
UPDATE medi SET sungbun5 = '6490ATB' WHERE code = '649011';
UPDATE medi SET sungbun5 = '6491ATB', durage5 = 12, duragesw5 = 3 WHERE code = '649012';
