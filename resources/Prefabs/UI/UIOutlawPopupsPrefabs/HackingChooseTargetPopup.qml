import Kit

CrimeChoicePopup { label1: "Security"; label2: "Gains"; label3: "Skill Required" }
