import Kit

CrimeChoicePopup { emptyText: "Nobody wants to fight tonight." }
