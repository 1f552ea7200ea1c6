import QtQuick
import QtQuick.Layouts
import Kit.Native

// A `value` between `from` and `to`, in multiples of `step` unless that is 0.
MouseArea {
    id: slider

    property real value: from
    property real from: 0
    property real to: 1
    property real step: 0
    property color tint: Theme.accent
    readonly property bool draggable: true
    readonly property real share: to === from ? 0 : Math.max(0, Math.min(1, (value - from) / (to - from)))

    function follow() {
        const reached = Math.max(0, Math.min(1, (mouseX - knob.width / 2) / (width - knob.width))) * (to - from)
        const next = from + (step > 0 ? Math.min(to - from, Math.round(reached / step) * step) : reached)
        if (next !== value) {
            value = next
            Ui.changed(slider)
        }
    }

    Layout.fillWidth: true
    implicitWidth: 160
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : 0.5
    preventStealing: true
    onPressed: follow()
    onPositionChanged: follow()

    Bar {
        anchors.verticalCenter: parent.verticalCenter
        width: slider.width
        value: (knob.x + knob.width / 2) / Math.max(1, width)
        tint: slider.tint
    }
    Rectangle {
        id: knob
        x: slider.share * (slider.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        radius: 14
        scale: slider.pressed ? 1.15 : 1
        color: Theme.white
        border.width: 4
        border.color: slider.tint
    }
}
