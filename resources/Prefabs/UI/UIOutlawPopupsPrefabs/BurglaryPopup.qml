import Kit

CrimeChoicePopup { label1: "House"; label2: "Worth"; label3: "Risk"; emptyText: "No house is marked for a break-in yet." }
