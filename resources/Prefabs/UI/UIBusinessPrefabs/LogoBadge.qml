import QtQuick
import QtQuick.Layouts
import Kit

// A company's logo: its `icon` in `iconTint` over a `background`, and the `title` beneath in `titleColor`.
// `iconShown` false leaves the tile with its background and title alone.
Item {
    id: logo

    property string icon
    property bool iconShown: true
    property color iconTint: Theme.text
    property color background: "white"
    property string title
    property color titleColor: Theme.text
    property int size: 96

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: logo.size * 0.22
        color: logo.background
        border.width: 1
        border.color: Theme.line
    }
    Picture {
        visible: logo.iconShown && logo.icon !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: logo.size * 0.12
        size: logo.size * 0.5
        icon: logo.icon
        tint: logo.iconTint
    }
    Text {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: logo.size * 0.06 }
        height: logo.size * 0.28
        text: logo.title
        color: logo.titleColor
        textFormat: Text.PlainText
        font.family: "Inter"
        font.bold: true
        font.pixelSize: Math.max(9, logo.size * 0.13)
        fontSizeMode: Text.Fit
        minimumPixelSize: 7
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        wrapMode: Text.WordWrap
        maximumLineCount: 2
    }
}
