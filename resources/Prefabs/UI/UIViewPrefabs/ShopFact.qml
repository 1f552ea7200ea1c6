import QtQuick
import QtQuick.Layouts
import Kit

// One fact of an offer, its label over its value, in half of the card's width. A fact with a label shows even when
// its value is empty; one without is a row the card does not use.
Column {
    property alias label: name.text
    property alias text: value.text

    visible: label !== ""
    width: parent ? parent.width / 2 : 0

    Label { id: name; width: parent.width; size: Theme.small; muted: true }
    Label { id: value; width: parent.width; bold: true }
}
