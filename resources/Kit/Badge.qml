import QtQuick

// A small pill with a `text`; without one, a dot.
Rectangle {
    id: badge

    property alias text: label.text
    property color tint: Theme.bad

    implicitWidth: text ? Math.max(implicitHeight, label.fullWidth + 16) : 12
    implicitHeight: text ? 22 : 12
    radius: height / 2
    color: tint

    Label {
        id: label
        anchors.centerIn: parent
        color: Theme.textOn(badge.tint)
        size: Theme.small
        bold: true
    }
}
