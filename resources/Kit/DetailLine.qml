import QtQuick
import QtQuick.Layouts

// A `label` on the left and its value, the `text`, on the right.
Item {
    property alias label: name.text
    property alias text: value.text
    property alias tint: value.color
    property alias labelTint: name.color

    Layout.fillWidth: true
    implicitHeight: Math.max(name.height, value.height)

    // Measured apart, since the implicit width of a wrapping label can change with its width, and at the labels' full
    // size: a label drawn smaller while its column was narrow would otherwise keep the narrow width it measured then.
    TextMetrics { id: nameSize; font.family: name.font.family; font.pixelSize: name.size; font.weight: name.weight; text: name.text }
    TextMetrics { id: valueSize; font.family: value.font.family; font.pixelSize: value.size; font.weight: value.weight; text: value.text }
    Label {
        id: name
        width: Math.min(Math.ceil(nameSize.advanceWidth) + 1, Math.max(parent.width / 2, parent.width - valueSize.advanceWidth - 14))
        muted: true
    }
    Label {
        id: value
        x: name.width + 12
        width: parent.width - x
        weight: Font.DemiBold
        horizontalAlignment: Text.AlignRight
    }
}
