import Kit

CrimeChoicePopup { label1: "Awareness"; label2: "Tools"; showsChance: true }
