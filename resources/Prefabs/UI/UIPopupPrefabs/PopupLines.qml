import QtQuick
import Kit

// The detail lines of a popup. A popup's type may show the block with no line in it: it then draws nothing and takes
// no height, so that the text and the rings keep their room.
Well {
    objectName: "Lines"
    visible: false
    implicitHeight: lineRows.count > 0 ? lineRows.implicitHeight + 24 : 0
    color: lineRows.count > 0 ? Theme.well : "transparent"

    Rows {
        id: lineRows
        objectName: "LineRows"

        DetailLine {}
    }
}
