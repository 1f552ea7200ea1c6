import Kit

CrimeChoicePopup { label1: "Car"; label2: "Value"; label3: "Risk"; emptyText: "No car is left unwatched." }
