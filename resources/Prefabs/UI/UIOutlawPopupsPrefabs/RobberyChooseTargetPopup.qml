import Kit

CrimeChoicePopup { label1: "Awareness"; label2: "Gains"; label3: "Weapon" }
