import QtQuick
import QtQuick.Layouts
import Kit

// A panel of the look editor's hair or beard styles, three to a row.
ScrollArea {
    // Beside the sliders the panel is given less room, and less still on a small screen.
    property bool besideSliders: false
    property bool small: false

    visible: false
    implicitHeight: 100
    Layout.maximumHeight: !besideSliders ? Infinity : small ? 96 : 148

    Rows { objectName: "StyleGrid"; columns: 3; EditorChip {} }
}
