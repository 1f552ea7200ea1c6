import QtQuick

// The heading over a group of rows or cards.
Label {
    size: Theme.small
    bold: true
    color: Theme.link
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.8
    topPadding: Theme.gap
    leftPadding: 4
}
