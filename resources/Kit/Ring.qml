import QtQuick
import QtQuick.Layouts
import Kit.Native

// A `value` from 0 to 1 around an `icon`, with its percentage (the `text`) and a `caption`.
Item {
    id: ring

    property real value: 0
    property string text: Math.floor(value * 100 + 0.001) + "%"
    property alias icon: picture.icon
    property alias caption: name.text
    property color tint: Theme.good
    property color ink: Theme.text
    property int size: 56

    Layout.fillWidth: true
    Layout.preferredWidth: size
    Layout.alignment: Qt.AlignTop
    implicitWidth: size
    implicitHeight: name.y + (caption ? name.height : 0)

    ArcItem {
        id: arc
        anchors.horizontalCenter: parent.horizontalCenter
        width: ring.size
        height: ring.size
        thickness: Math.round(ring.size / 10)
        value: ring.value
        tint: Theme.dark ? Theme.mix(ring.tint, Theme.white, 0.25) : ring.tint
        track: Qt.alpha(ring.ink, 0.11)
    }
    Picture {
        id: picture
        anchors.centerIn: arc
        size: ring.size / 2
    }
    Label {
        id: percentage
        y: ring.icon ? ring.size + 2 : Math.round((ring.size - height) / 2)
        width: ring.width
        text: ring.text
        color: ring.ink
        size: Theme.small
        bold: true
        centered: true
        wrapMode: Text.NoWrap
    }
    Label {
        id: name
        y: ring.icon ? percentage.y + percentage.height : ring.size + 2
        width: ring.width
        color: ring.ink
        opacity: 0.75
        size: Theme.small
        centered: true
    }
}
