import Kit

// Darkness with one lit rectangle, and a note on its roomier side. A tap anywhere moves the tour on; until there is a
// text the cover only takes the touches.
Item {
    id: tour

    property real litX
    property real litY
    property real litWidth
    property real litHeight
    readonly property bool modal: true
    readonly property int halo: 4

    Tappable { objectName: "Cover"; anchors.fill: parent }

    // The darkness is a border so wide that it reaches every edge of the window.
    Rectangle {
        readonly property int reach: Math.max(tour.width, tour.height)

        visible: note.visible
        anchors.fill: frame
        anchors.margins: -reach
        radius: reach + frame.radius
        color: "transparent"
        border.width: reach
        border.color: Theme.scrim
    }

    Rectangle {
        id: frame
        visible: note.visible
        x: tour.litX - tour.halo
        y: tour.litY - tour.halo
        width: tour.litWidth + 2 * tour.halo
        height: tour.litHeight + 2 * tour.halo
        radius: width < 140 ? width / 2 : 20
        color: "transparent"
        border.width: 3
        border.color: Theme.gold
    }

    Card {
        id: note
        visible: explanation.text !== ""
        x: Math.round((tour.width - width) / 2)
        y: frame.y > tour.height - frame.y - frame.height ? Math.max(Theme.gap, frame.y - height - 12) : frame.y + frame.height + 12
        width: Math.min(tour.width - 2 * Theme.margin, 420)

        Label { id: explanation; objectName: "Explanation"; size: Theme.large }
    }
}
