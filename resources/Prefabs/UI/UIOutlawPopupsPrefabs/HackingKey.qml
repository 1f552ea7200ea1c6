import QtQuick
import QtQuick.Layouts
import Kit

// A key of the terminal's keyboard; a strong one, such as ENTER, in the accent colour.
Tappable {
    id: key

    property string label
    property int span: 1
    property bool strong: false

    Layout.fillWidth: true
    Layout.columnSpan: span
    Layout.preferredWidth: span
    implicitHeight: Theme.touch

    Slab {
        face: key.strong ? Theme.accent : Theme.surface
        down: key.down
        radius: 8
    }
    Label {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -1
        width: parent.width
        centered: true
        size: key.label.length > 1 ? Theme.small : Theme.large
        bold: true
        color: key.strong ? Theme.textOn(Theme.accent) : Theme.text
        wrapMode: Text.NoWrap
        text: key.label
    }
}
