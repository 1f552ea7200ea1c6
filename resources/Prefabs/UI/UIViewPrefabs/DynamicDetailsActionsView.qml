import Kit
import "../UIPopupPrefabs"

Screen {
    id: screen

    // Set, a person's screen offers no "Unfriend"; this layout leaves it offered.
    property bool showingCharacterRelationships: false

    actions: IconButton {
        objectName: "AddQuickAction"
        icon: "mdi:flash"
        ink: screen.ink
        tint: Qt.alpha(screen.ink, 0.18)
    }

    Card {
        spacing: 12

        PopupStage {}
        RowLayout {
            spacing: Theme.margin

            Portrait {
                property bool round: false

                objectName: "Icon"
                size: 72
                radius: round ? size / 2 : 20
            }
            // A person's or a pet's holder while the screen stands over the town.
            Portrait {
                property bool round: false

                objectName: "AvatarDynamic"
                visible: false
                size: 72
                radius: round ? size / 2 : 20
            }
            Portrait {
                objectName: "SubIcon"
                visible: false
                size: 44
                radius: 14
            }
            Label {
                objectName: "Title"
                Layout.fillWidth: true
                size: text.length > 32 ? Theme.large : Theme.title
                weight: Font.ExtraBold
            }
        }
        Rows { objectName: "Lines"; spacing: 4; DetailLine {} }
        Rows { objectName: "Rings"; Layout.leftMargin: -14; Layout.rightMargin: -14; spacing: 0; Ring {} }
    }
    SectionHeader { objectName: "ActionsHeader"; text: "Actions" }
    Rows { objectName: "Cells"; columns: 2; ActionTile {} }
    SharedPicture { objectName: "SharePicture" }
}
