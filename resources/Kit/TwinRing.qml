import QtQuick
import QtQuick.Layouts
import Kit.Native

// Two values from 0 to 1 as rings, one inside the other: `outer` on the outer ring, `inner` on the inner one.
Item {
    id: twin

    property real outer: 0
    property real inner: 0
    property color outerTint: Theme.good
    property color innerTint: Theme.good
    property int size: 44

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignVCenter

    ArcItem {
        anchors.fill: parent
        thickness: Math.round(twin.size / 9)
        value: twin.outer
        tint: Theme.dark ? Theme.mix(twin.outerTint, Theme.white, 0.25) : twin.outerTint
        track: Qt.alpha(Theme.text, 0.11)
    }
    ArcItem {
        anchors.fill: parent
        anchors.margins: Math.round(twin.size / 5)
        thickness: Math.round(twin.size / 9)
        value: twin.inner
        tint: Theme.dark ? Theme.mix(twin.innerTint, Theme.white, 0.25) : twin.innerTint
        track: Qt.alpha(Theme.text, 0.11)
    }
}
