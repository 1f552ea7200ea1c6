import Kit

CrimeChoicePopup { label1: "Weapon"; label2: "Awareness" }
