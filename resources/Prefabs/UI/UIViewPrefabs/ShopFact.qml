import QtQuick
import QtQuick.Layouts
import Kit

// One fact of an offer, its label over its value, in half of the card's width.
Column {
    property alias label: name.text
    property alias text: value.text

    visible: text !== ""
    width: parent ? parent.width / 2 : 0

    Label { id: name; width: parent.width; size: Theme.small; muted: true }
    Label { id: value; width: parent.width; bold: true }
}
