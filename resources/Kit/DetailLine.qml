import QtQuick
import QtQuick.Layouts

// A `label` on the left and its value, the `text`, on the right.
Item {
    property alias label: name.text
    property alias text: value.text
    property alias tint: value.color

    Layout.fillWidth: true
    implicitHeight: Math.max(name.height, value.height)

    Label {
        id: name
        width: Math.min(Math.ceil(implicitWidth), Math.max(parent.width / 2, parent.width - value.implicitWidth - 13))
        muted: true
    }
    Label {
        id: value
        x: name.width + 12
        width: parent.width - x
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignRight
    }
}
