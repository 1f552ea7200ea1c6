import QtQuick
import QtQuick.Layouts
import Kit

// A crime's choice: whom to act against, what is known of the ticked one, and the button that commits it.
Popup {
    id: popup

    property string label1
    property string label2
    property string label3
    property bool showsChance: false
    property string emptyText: "There is nobody to choose."

    footer: Button { objectName: "Confirm" }

    Well {
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.margin

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: Theme.gap

                DetailLine { objectName: "Detail1"; label: popup.label1; visible: popup.label1 !== "" }
                DetailLine { objectName: "Detail2"; label: popup.label2; visible: popup.label2 !== "" }
                DetailLine { objectName: "Detail3"; label: popup.label3; visible: popup.label3 !== "" }
            }
            Ring {
                objectName: "Chance"
                visible: popup.showsChance
                Layout.fillWidth: false
                caption: "Success"
                text: "---"
            }
        }
    }
    List {
        objectName: "Options"
        emptyText: popup.emptyText
        Layout.preferredHeight: Math.min(Math.max(96, count * 79 - Theme.gap), popup.height - 330, 460)

        ListRow { objectName: "Option"; selectable: true; round: true }
    }
    SharedPicture { objectName: "SharePicture" }
}
