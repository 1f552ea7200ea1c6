import Kit

// Over an employee: the `text` of their name and job, the `icon` of what they carry, and while `working` the
// progress of the order as `value`.
Column {
    id: tag

    property string text
    property string icon
    property real value: 0
    property bool working: false

    spacing: 2

    Picture { visible: tag.icon !== ""; icon: tag.icon; size: 30; anchors.horizontalCenter: parent.horizontalCenter }
    Bar { visible: tag.working; width: 64; thickness: 7; value: tag.value; tint: Theme.good; anchors.horizontalCenter: parent.horizontalCenter }
    Rectangle {
        visible: tag.text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        width: name.width + 12
        height: name.height + 6
        radius: 10
        color: Theme.scrim

        Label { id: name; x: 6; y: 3; text: tag.text; size: Theme.small; color: Theme.white }
    }
}
