import "../UIMainScreen"

// Covers the screen between two scenes.
TitleCard {}
