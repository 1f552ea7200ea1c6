import QtQuick
import QtQuick.Layouts

// One of a RowLayout of choices, of which one is `selected`.
Button {
    property bool selected: false

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    compact: true
    quiet: !selected
}
