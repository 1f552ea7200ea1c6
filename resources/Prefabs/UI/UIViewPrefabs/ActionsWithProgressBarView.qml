import Kit

Screen {
    id: screen

    title: "Actions"
    actions: IconButton {
        objectName: "AddQuickAction"
        visible: false
        icon: "mdi:flash"
        ink: screen.ink
        tint: Qt.alpha(screen.ink, 0.18)
    }

    ColumnLayout { objectName: "Notoriety"; Layout.fillWidth: true }
    SectionHeader { objectName: "MainHeader"; visible: false }
    Rows { objectName: "MainCells"; columns: 2; ActionTile {} }
    SectionHeader { objectName: "MenuHeader"; visible: false }
    Rows { objectName: "MenuCells"; columns: 2; ActionTile {} }
}
