import Kit

CrimeChoicePopup { label1: "Buyer"; label2: "Price"; label3: "Risk"; emptyText: "Nobody is buying." }
