import QtQuick
import QtQuick.Layouts
import Kit

// The two teams and the score, over the sway of the match: the fill in the first team's colour, the track in the
// second's, and the sport's ball riding where they meet.
Well {
    id: holder

    property real value: 0.5
    property alias icon: marker.icon

    // Made while the popup is on show, it starts at the width that it will have, not at that of its score row: names
    // fitted to the one and then to the other take the popup's layout round more often than Qt's layouts allow.
    width: parent ? parent.width : 0

    // The score keeps to one line between the crests, however long the names.
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Portrait { objectName: "Icon1"; size: 40 }
        Item { Layout.fillWidth: true }
        Label { objectName: "Score"; Layout.fillWidth: false; size: Theme.title; bold: true; wrapMode: Text.NoWrap; text: "0:0" }
        Item { Layout.fillWidth: true }
        Portrait { objectName: "Icon2"; size: 40 }
    }
    // Each name has half the width under its crest and wraps between its words; one word too long for its half is
    // drawn a little smaller instead of being broken. Both start at the top, whatever height the other takes.
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Label {
            objectName: "Team1"
            Layout.preferredWidth: 100
            Layout.alignment: Qt.AlignTop
            bold: true
        }
        Label {
            objectName: "Team2"
            Layout.preferredWidth: 100
            Layout.alignment: Qt.AlignTop
            bold: true
            horizontalAlignment: Text.AlignRight
        }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: marker.height

        Rectangle {
            id: track
            objectName: "Colour2"
            property color tint: Theme.line
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 16
            radius: 8
            color: tint
            border.width: 1
            border.color: Theme.line

            Rectangle {
                objectName: "Colour1"
                property color tint: Theme.accent
                width: Math.max(height, Math.min(1, holder.value) * track.width)
                height: parent.height
                radius: 8
                color: tint
            }
        }
        Portrait {
            id: marker
            objectName: "Marker"
            visible: icon !== ""
            x: Math.max(0, Math.min(1, holder.value)) * (parent.width - width)
            size: 36
        }
    }
}
