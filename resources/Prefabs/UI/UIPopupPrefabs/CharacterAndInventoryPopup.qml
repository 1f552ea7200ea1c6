import Kit

Screen {
    title: "Wardrobe"
    stretch: true
    footer: Button { objectName: "Inventory"; text: "Inventory"; icon: "emoji:🎒" }

    RowLayout {
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: false
            spacing: Theme.gap

            WardrobeSlot { objectName: "Head"; emptyIcon: "emoji:🧢" }
            WardrobeSlot { objectName: "Torso"; emptyIcon: "emoji:👕" }
            WardrobeSlot { objectName: "Legs"; emptyIcon: "emoji:👖" }
            WardrobeSlot { objectName: "Feet"; emptyIcon: "emoji:👟" }
        }
        Backdrop {
            Layout.fillHeight: true
            Layout.maximumHeight: 472

            Picture { objectName: "Flag"; x: Theme.gap; y: Theme.gap; size: 24 }
            Row {
                x: parent.width - width - Theme.gap
                y: Theme.gap
                spacing: 4
                visible: age.text !== ""

                Label { text: "Age"; muted: true; y: age.baselineOffset - baselineOffset }
                Label { id: age; objectName: "Age"; size: Theme.large; bold: true }
            }
            SharedPicture { objectName: "SharePicture"; x: Theme.gap; y: parent.height - height - Theme.gap }
        }
        ColumnLayout {
            Layout.fillWidth: false
            spacing: Theme.gap

            WardrobeSlot { objectName: "AccessoryOne"; emptyIcon: "emoji:👓" }
            WardrobeSlot { objectName: "AccessoryTwo"; emptyIcon: "emoji:⌚" }
            WardrobeSlot { objectName: "LeftHand"; emptyIcon: "emoji:🤚" }
            WardrobeSlot { objectName: "RightHand"; emptyIcon: "emoji:✋" }
        }
    }
}
