import QtQuick
import Kit.Native

// An `icon`: a path of the icon table, "emoji:🎈", "mdi:name" or a PNG file. A `tint` colours an mdi symbol.
PictureItem {
    property int size: 32

    implicitWidth: size
    implicitHeight: size
    ink: Theme.link
}
