import QtQuick

// The trial of the terminal game: the first shuffle keeps three commands, and only those come back.
HackingMiniGame {
    isComingForHackingTrial: true
    subtitle: "Trial: three commands to master"
}
