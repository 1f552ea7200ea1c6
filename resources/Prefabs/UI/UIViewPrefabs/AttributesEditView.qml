import Kit

Screen {
    id: editor

    property bool editing: false

    title: "Attributes"
    footer: ButtonRow {
        visible: editor.editing

        Button { objectName: "Reset"; text: "Reset"; quiet: true }
        Button { objectName: "Save"; text: "Save" }
    }

    List {
        objectName: "Attributes"

        Card {
            id: cell

            property string stat

            padding: 12
            spacing: 4

            RowLayout {
                spacing: 12

                Portrait { objectName: "Icon"; size: 44; radius: 13 }
                ColumnLayout {
                    spacing: 0

                    Label { text: cell.stat; bold: true }
                    Label { objectName: "Level"; size: Theme.small; color: Theme.link; weight: Font.DemiBold }
                }
                Label { objectName: "Percent"; Layout.fillWidth: false; size: Theme.large; bold: true; wrapMode: Text.NoWrap }
            }
            Label { objectName: "Description"; size: Theme.small; muted: true }
            // Read only, the slider takes no input and shows no handle: what is left of it is its track, the kit's bar.
            Slider { id: slider; objectName: cell.stat + "Slider"; visible: editor.editing; to: 100; step: 1 }
            Bar { visible: !editor.editing; Layout.topMargin: 4; value: slider.value / 100 }
        }
    }
}
