import Kit

Screen {
    id: editor

    // Narrower than a Tab, so that five fit side by side.
    component Chip: Tappable {
        id: chip

        property alias text: label.text
        property bool selected: false
        property color swatch: "transparent"

        implicitHeight: Math.max(Theme.touch, lines.height + 16)

        Slab { id: slab; face: chip.selected ? Theme.accent : Theme.surface; radius: 12; down: chip.down }
        Column {
            id: lines
            x: 2
            y: Math.round((chip.height - slab.depth - height) / 2) + slab.sink
            width: chip.width - 2 * x

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: chip.swatch.a > 0
                width: 22
                height: 22
                radius: 11
                color: chip.swatch
                border { width: 2; color: Theme.line }
            }
            Label {
                id: label
                width: parent.width
                size: Theme.small
                font.weight: Font.DemiBold
                color: chip.selected ? Theme.textOn(Theme.accent) : Theme.text
                centered: true
            }
        }
    }

    stretch: true
    spacing: Theme.gap
    footer: ButtonRow {
        Button { objectName: "Randomize"; text: "Randomize"; icon: "emoji:🎲"; quiet: true }
        Button { objectName: "Save"; text: "Save"; icon: "mdi:check" }
    }

    Backdrop {
        implicitHeight: Math.round((editor.height - 240) * 0.52)

        DragArea { objectName: "Turntable"; anchors.fill: parent }
        Chip { objectName: "Detail"; x: parent.width - width - Theme.gap; y: Theme.gap; width: 56; text: "LOD 0" }
    }
    Rows { objectName: "Tabs"; spacing: 4; Chip {} }
    Label { objectName: "PanelName"; size: Theme.small; bold: true; muted: true }
    List {
        objectName: "Dials"
        implicitHeight: 100
        spacing: 0

        Item {
            property alias text: caption.text
            property alias name: slider.objectName

            implicitHeight: Math.max(Theme.touch, caption.height)

            Label { id: caption; anchors.verticalCenter: parent.verticalCenter; width: 120 }
            Slider { id: slider; x: 128; width: parent.width - x - 12 }
        }
    }
    ScrollArea {
        objectName: "Styles"
        implicitHeight: 100

        Rows { objectName: "StyleGrid"; columns: 3; Chip {} }
    }
    Rows { objectName: "ColorTabs"; spacing: 4; Chip {} }
    ScrollArea {
        objectName: "Colors"
        implicitHeight: 100
        spacing: Theme.gap

        DragArea {
            objectName: "Palette"
            Layout.fillWidth: true
            implicitHeight: swatches.implicitHeight

            Rows {
                id: swatches
                objectName: "Swatches"
                width: parent.width
                columns: 8
                spacing: 3

                Rectangle { implicitHeight: editor.height < 800 ? 20 : 44; radius: 8 }
            }
        }
    }
}
