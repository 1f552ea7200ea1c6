import Kit

Screen {
    title: "Menu"

    SectionHeader { objectName: "MainHeader" }
    MenuRows { objectName: "MainRows" }
    SectionHeader { objectName: "AboutHeader" }
    MenuRows { objectName: "AboutRows" }
    SectionHeader { objectName: "SettingsHeader" }
    MenuRows { objectName: "SettingsRows" }
}
