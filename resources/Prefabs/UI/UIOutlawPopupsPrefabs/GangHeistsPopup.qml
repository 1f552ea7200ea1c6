import Kit

CrimeChoicePopup { label1: "Gang"; label2: "Share"; label3: "Risk"; emptyText: "No gang has a heist planned." }
