import QtQuick
import QtQuick.Layouts

// A `value` from 0 to 1, under an optional `label` and `text`; the fill is `tint` on a `track`.
Item {
    id: bar

    property real value: 0
    property alias label: name.text
    property alias text: amount.text
    property color tint: Theme.accent
    property color track: Theme.line
    property int thickness: 10

    Layout.fillWidth: true
    implicitWidth: 80
    implicitHeight: track.y + thickness

    Label { id: name; width: bar.width - amount.width - Theme.gap; size: Theme.small; muted: true }
    Label { id: amount; anchors.right: parent.right; size: Theme.small; bold: true }
    Rectangle {
        id: track
        y: bar.label || bar.text ? name.height + 4 : 0
        width: bar.width
        height: bar.thickness
        radius: height / 2
        color: bar.track

        Rectangle {
            visible: bar.value > 0
            width: Math.max(height, Math.min(1, bar.value) * track.width)
            height: track.height
            radius: track.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.lighter(bar.tint) }
                GradientStop { position: 1; color: bar.tint }
            }
        }
    }
}
