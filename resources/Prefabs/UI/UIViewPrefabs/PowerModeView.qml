import Kit

Popup {
    caption: "Power Mode"
    title: "Edit life of"
    tint: Theme.purple
    footer: [
        Button { objectName: "ChangeName"; text: "Change Name"; icon: "emoji:✏️"; quiet: true },
        Button { objectName: "ChangeStats"; text: "Change Stats"; icon: "emoji:📊"; quiet: true },
        Button { objectName: "ChangeLook"; text: "Change Look"; icon: "emoji:💇"; quiet: true },
        Button { objectName: "ChangeWantsFears"; text: "Wants & Fears"; icon: "emoji:💭"; quiet: true },
        Button { objectName: "PowerSave"; text: "Save"; icon: "emoji:💾"; quiet: true },
        Button { objectName: "SaveAttributesStats"; text: "Save & Close"; icon: "emoji:✅"; quiet: true }
    ]

    Portrait { objectName: "Portrait"; Layout.alignment: Qt.AlignHCenter; size: 96 }
    Label { objectName: "FullName"; size: Theme.large; bold: true; centered: true }
    Well {
        DetailLine { objectName: "Relation"; label: "Relation" }
        DetailLine { objectName: "Gender"; label: "Gender" }
        DetailLine { objectName: "Age"; label: "Age" }
        DetailLine { objectName: "Wants"; label: "Wants" }
    }
}
