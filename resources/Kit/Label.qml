import QtQuick
import QtQuick.Layouts

// A text that wraps.
Text {
    property int size: Theme.body
    property bool bold: false
    property bool muted: false
    property bool centered: false

    Layout.fillWidth: true
    font.pixelSize: size
    font.weight: bold ? Font.Bold : Font.Normal
    color: muted ? Theme.mutedText : Theme.text
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    wrapMode: Text.Wrap
}
