import Kit

Screen {
    // What is worn in one place, or a pale `emptyIcon`.
    component Slot: Tappable {
        id: slot

        property string icon
        property string emptyIcon
        property alias text: title.text

        Layout.fillHeight: true
        Layout.maximumHeight: 112
        implicitWidth: 84
        implicitHeight: Math.max(88, lines.height + 12)

        Slab { id: slab; down: slot.down }
        Column {
            id: lines
            x: 3
            y: Math.round((slot.height - slab.depth - height) / 2) + slab.sink
            width: slot.width - 2 * x
            spacing: 2

            Picture { width: parent.width; size: 32; icon: slot.icon || slot.emptyIcon; opacity: slot.icon ? 1 : 0.25 }
            Label { id: title; width: parent.width; size: Theme.small; centered: true; bold: slot.icon !== ""; muted: !bold }
        }
    }

    title: "Wardrobe"
    stretch: true
    footer: Button { objectName: "Inventory"; text: "Inventory"; icon: "emoji:🎒" }

    RowLayout {
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: false
            spacing: Theme.gap

            Slot { objectName: "Head"; emptyIcon: "emoji:🧢" }
            Slot { objectName: "Torso"; emptyIcon: "emoji:👕" }
            Slot { objectName: "Legs"; emptyIcon: "emoji:👖" }
            Slot { objectName: "Feet"; emptyIcon: "emoji:👟" }
        }
        Backdrop {
            Layout.fillHeight: true
            Layout.maximumHeight: 472

            Picture { objectName: "Flag"; x: Theme.gap; y: Theme.gap; size: 24 }
        }
        ColumnLayout {
            Layout.fillWidth: false
            spacing: Theme.gap

            Slot { objectName: "AccessoryOne"; emptyIcon: "emoji:👓" }
            Slot { objectName: "AccessoryTwo"; emptyIcon: "emoji:⌚" }
            Slot { objectName: "LeftHand"; emptyIcon: "emoji:🤚" }
            Slot { objectName: "RightHand"; emptyIcon: "emoji:✋" }
        }
    }
}
