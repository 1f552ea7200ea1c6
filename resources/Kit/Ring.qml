import QtQuick
import QtQuick.Layouts
import Kit.Native

// A `value` from 0 to 1 around an `icon`, with its percentage (the `text`) and a `caption` below it, or `beside` it
// where height is short.
Item {
    id: ring

    property real value: 0
    property string text: Math.floor(value * 100 + 0.001) + "%"
    property alias icon: picture.icon
    property alias caption: name.text
    property color tint: Theme.good
    // A colour the whole ring wears faintly, arc or no arc, where the ring stands for a level in bands.
    property color trackTint: "transparent"
    property color ink: Theme.text
    property int size: 56
    property bool beside: false
    // Where the arc stands within the ring's width: the ring, or the ring and its words, are centred.
    readonly property real arcX: Math.round((width - (beside ? besideWidth : size)) / 2)
    readonly property real besideWidth: Math.min(width, size + Theme.gap
                                                 + Math.ceil(Math.max(percentage.implicitWidth, caption ? measure.advanceWidth : 0)))

    Layout.fillWidth: true
    Layout.preferredWidth: beside ? besideWidth : size
    Layout.alignment: Qt.AlignTop
    implicitWidth: beside ? besideWidth : size
    readonly property real words: percentage.height + (caption ? name.height : 0)
    implicitHeight: beside ? Math.max(size, words) : name.y + (caption ? name.height : 0)

    ArcItem {
        id: arc
        x: ring.arcX
        width: ring.size
        height: ring.size
        thickness: Math.round(ring.size / 10)
        value: ring.value
        tint: Theme.dark ? Theme.mix(ring.tint, Theme.white, 0.25) : ring.tint
        track: ring.trackTint.a > 0 ? Qt.alpha(ring.trackTint, 0.3) : Qt.alpha(ring.ink, 0.11)
    }
    Picture {
        id: picture
        anchors.centerIn: arc
        size: ring.size / 2
    }
    // Inside the arc the percentage keeps clear of it, and "100%" in a small ring is set a little smaller.
    readonly property bool inside: !beside && !icon
    readonly property real inset: arc.thickness + 3
    Label {
        id: percentage
        x: ring.beside ? ring.arcX + ring.size + Theme.gap : ring.inside ? ring.arcX + ring.inset : 0
        y: ring.beside ? Math.max(0, Math.round((ring.size - ring.words) / 2))
                       : ring.icon ? ring.size + 2 : Math.round((ring.size - height) / 2)
        width: ring.beside ? implicitWidth : ring.inside ? ring.size - 2 * ring.inset : ring.width
        text: ring.text
        color: ring.ink
        size: Theme.small
        bold: true
        centered: !ring.beside
        wrapMode: Text.NoWrap
        fontSizeMode: ring.inside ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: 9
    }
    Label {
        id: name
        x: ring.beside ? percentage.x : 0
        y: ring.icon || ring.beside ? percentage.y + percentage.height : ring.size + 2
        width: ring.beside ? Math.max(0, ring.width - x) : ring.width
        color: ring.ink
        opacity: 0.75
        size: Theme.small
        centered: !ring.beside
    }
    // The caption's width on one line, read apart from the label, whose width follows it.
    TextMetrics {
        id: measure
        font: name.font
        text: ring.caption
    }
}
