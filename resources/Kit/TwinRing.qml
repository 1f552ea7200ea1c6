import QtQuick
import QtQuick.Layouts
import Kit.Native

// Two values from 0 to 1 as rings, one inside the other: `outer` on the outer ring, `inner` on the inner one. A
// gauge that fills them over time finds them as "OuterRing" and "InnerRing", each with its `value` and the `text` of
// its target; the rings are too small to print that text.
Item {
    id: twin

    property alias outer: outerRing.value
    property alias inner: innerRing.value
    property color outerTint: Theme.good
    property color innerTint: Theme.good
    property int size: 44

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignVCenter

    ArcItem {
        id: outerRing
        objectName: "OuterRing"
        property string text
        anchors.fill: parent
        thickness: Math.round(twin.size / 9)
        value: 0
        tint: Theme.dark ? Theme.mix(twin.outerTint, Theme.white, 0.25) : twin.outerTint
        track: Qt.alpha(Theme.text, 0.11)
    }
    ArcItem {
        id: innerRing
        objectName: "InnerRing"
        property string text
        anchors.fill: parent
        anchors.margins: Math.round(twin.size / 5)
        thickness: Math.round(twin.size / 9)
        value: 0
        tint: Theme.dark ? Theme.mix(twin.innerTint, Theme.white, 0.25) : twin.innerTint
        track: Qt.alpha(Theme.text, 0.11)
    }
}
