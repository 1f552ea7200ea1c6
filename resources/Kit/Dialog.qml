import QtQuick
import QtQuick.Layouts

// The body of the confirm dialog's templates: a popup with the buttons "Negative", "Positive" and "Third".
Popup {
    id: dialog

    property int buttons: 2
    property bool hasIcon: false
    property bool hasClose: false
    property color positiveTint: "transparent"

    footer: ColumnLayout {
        objectName: "Buttons"
        spacing: Theme.gap

        ButtonRow {
            Button { objectName: "Negative"; visible: dialog.buttons > 1; quiet: true }
            Button { objectName: "Positive"; tint: dialog.positiveTint.a > 0 ? dialog.positiveTint : Theme.accent }
        }
        Button { objectName: "Third"; visible: dialog.buttons > 2; quiet: true }
    }
}
