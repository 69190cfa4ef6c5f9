-- the drug review's test drugs: the combination drug's ingredient and the age drug's limit (under 12 years)
UPDATE medi SET sungbun5 = '6490ATB' WHERE code = '649011';
UPDATE medi SET sungbun5 = '6491ATB', durage5 = 12, duragesw5 = 3 WHERE code = '649012';
-- the drug not to combine with the combination drug (the ingredient list's kind 2 lists it), marked for review
UPDATE medi SET sungbun5 = '6440ATB', dursw5 = 'Y' WHERE code = '644005';
UPDATE medi SET dursw5 = 'Y' WHERE code IN ('649011', '649012');
