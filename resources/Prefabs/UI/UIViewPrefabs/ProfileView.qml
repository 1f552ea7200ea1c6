import Kit

Screen {
    title: "Profile"
    footer: Button { objectName: "ShowAttributes"; text: "Attributes"; icon: "emoji:📊" }

    Portrait { objectName: "Portrait"; Layout.alignment: Qt.AlignHCenter; size: 104 }
    Label { objectName: "FullName"; size: Theme.title; bold: true; centered: true }
    Card {
        Rows { objectName: "Lines"; spacing: 12; DetailLine {} }
    }
}
