import QtQuick
import Kit.Native

// A switch whose `value` is 0 or 1.
Tappable {
    id: toggle

    property real value: 0

    tappable: true
    implicitWidth: 52
    implicitHeight: Theme.touch
    onTapped: {
        value = value ? 0 : 1
        Ui.changed(toggle)
    }

    Rectangle {
        anchors.centerIn: parent
        width: 52
        height: 32
        radius: 16
        color: toggle.value ? Theme.good : Theme.mix(Theme.line, Theme.mutedText, 0.25)

        Rectangle {
            x: toggle.value ? 49 - width : 3
            y: 3
            width: toggle.down ? 31 : 26
            height: 26
            radius: 13
            color: Theme.white

            Behavior on x {
                enabled: Theme.animated
                NumberAnimation { duration: 110; easing.type: Easing.OutQuad }
            }
        }
    }
}
