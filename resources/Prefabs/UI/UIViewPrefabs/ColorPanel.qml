import QtQuick
import QtQuick.Layouts
import Kit

// A colour panel of the look editor: the preview, and the palette that the finger picks from.
ScrollArea {
    id: panel

    // Smaller swatches on a small screen.
    property bool small: false

    visible: false
    Layout.fillHeight: false
    spacing: Theme.gap

    Rectangle {
        objectName: "ColorPreview"
        Layout.fillWidth: true
        implicitHeight: 12
        radius: 6
        color: Theme.well
    }
    DragArea {
        objectName: "Palette"
        Layout.fillWidth: true
        implicitHeight: swatches.implicitHeight

        Rows {
            id: swatches
            objectName: "Swatches"
            width: parent.width
            columns: 8
            spacing: 3

            Rectangle { implicitHeight: panel.small ? 20 : 28; radius: 8 }
        }
        Rectangle {
            objectName: "PickerIcon"
            visible: false
            width: 28
            height: 28
            x: -width / 2
            y: -height / 2
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: Theme.surface
        }
    }
}
