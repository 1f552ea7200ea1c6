import Kit

CrimeChoicePopup { label1: "Target"; label2: "Ransom"; label3: "Risk"; emptyText: "Nobody worth a ransom is around." }
