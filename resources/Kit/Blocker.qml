import QtQuick

// Keeps touches from whatever lies behind.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
