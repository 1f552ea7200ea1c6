import QtQuick
import QtQuick.Layouts
import Kit

// One of the three candidates for the first life: portrait, flag, name and tick.
Tappable {
    id: candidate

    property alias text: name.text
    property color tint: Theme.well

    Layout.fillWidth: true
    implicitHeight: 88

    Slab { id: slab; face: candidate.tint; color: Theme.darker(candidate.tint); glossy: true; down: candidate.down }
    Portrait { id: face; objectName: "Portrait"; x: 10; y: 8 + slab.sink; size: 68; tint: Theme.white; icon: "emoji:👤" }
    Picture { objectName: "Flag"; x: 58; y: 52 + slab.sink; size: 28 }
    Label {
        id: name
        x: 96
        anchors.verticalCenter: face.verticalCenter
        width: tick.x - x - 4
        color: Theme.textOn(candidate.tint)
        size: Theme.large
        bold: true
    }
    Picture {
        id: tick
        objectName: "Tick"
        x: candidate.width - 40
        anchors.verticalCenter: face.verticalCenter
        visible: false
        size: 28
        icon: "mdi:check-circle"
        tint: Theme.white
    }
}
