import QtQuick
import QtQuick.Layouts
import Kit

// The seconds left for an answer, as a number and a draining bar.
RowLayout {
    objectName: "Timer"
    visible: false
    spacing: Theme.gap
    Layout.fillWidth: true

    Label {
        objectName: "TimerText"
        text: "0"
        size: Theme.title
        bold: true
        Layout.preferredWidth: 36
    }
    Bar {
        objectName: "TimerBar"
        Layout.fillWidth: true
    }
}
