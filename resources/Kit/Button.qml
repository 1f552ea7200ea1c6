import QtQuick
import QtQuick.Layouts

// A button with a `text` and perhaps an `icon`. A `quiet` one is the lesser of a pair.
Tappable {
    id: button

    property string text
    property string icon
    property bool quiet: false
    property bool compact: false
    property color tint: quiet ? Theme.wash : Theme.accent
    readonly property color ink: quiet ? Theme.link : Theme.textOn(tint)
    readonly property int iconRoom: icon ? 30 : 0

    Layout.fillWidth: !compact
    implicitWidth: Math.max(72, label.fullWidth + iconRoom + 2 * Theme.margin)
    implicitHeight: Math.max(compact ? Theme.touch : 52, label.height + 24)

    Slab {
        id: slab
        face: button.tint
        color: button.quiet ? Theme.mix(button.tint, Theme.dark ? "black" : Theme.link, 0.22) : Theme.darker(button.tint)
        glossy: !button.quiet
        down: button.down
        depth: 4
    }
    Picture {
        visible: button.icon !== ""
        x: label.x + (label.width - label.contentWidth) / 2 - button.iconRoom
        anchors.verticalCenter: label.verticalCenter
        size: 24
        icon: button.icon
        tint: button.ink
    }
    Label {
        id: label
        x: 12 + button.iconRoom
        y: Math.round((button.height - slab.depth - height) / 2) + slab.sink
        width: button.width - x - 12
        text: button.text
        color: button.ink
        bold: true
        centered: true
        // A word too wide for a narrow tab even when drawn smaller runs into the padding rather than breaking in two.
        wrapMode: Text.WordWrap
    }
}
