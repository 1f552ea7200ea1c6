import QtQuick
import Kit

// The detail lines of a popup.
Well {
    objectName: "Lines"
    visible: false

    Rows {
        objectName: "LineRows"

        DetailLine {}
    }
}
