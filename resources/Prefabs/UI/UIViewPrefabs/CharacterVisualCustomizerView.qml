import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    id: editor

    // A hair, beard or colour panel is open, and over the sliders the figure steps back to make room for it.
    property bool panelOpen: false
    readonly property bool sliders: baseSliders.visible || faceSliders.visible

    stretch: true
    spacing: Theme.gap
    footer: ButtonRow {
        Button { objectName: "Randomize"; text: "Randomize"; icon: "emoji:🎲"; quiet: true }
        Button { objectName: "GoBackFaceCustomizer"; text: "Back to Body"; icon: "mdi:reply"; quiet: true; visible: false }
        Button { objectName: "Save"; text: "Save"; icon: "mdi:check" }
    }

    Backdrop {
        implicitHeight: Math.round((editor.height - 240) * (editor.panelOpen && editor.sliders ? 0.4 : 0.52))

        Row {
            x: parent.width - width - Theme.gap
            y: Theme.gap
            spacing: 6

            Label { text: "Detail"; size: Theme.small; bold: true; anchors.verticalCenter: parent.verticalCenter }
            EditorChip { objectName: "DetailDown"; text: "−"; width: 44 }
            EditorChip { objectName: "Detail"; width: 44 }
            EditorChip { objectName: "DetailUp"; text: "+"; width: 44 }
        }
        Column {
            x: Theme.gap
            y: parent.height - height - Theme.gap
            spacing: 4

            EditorChip { objectName: "LoadFromFile"; text: "Load"; width: 72 }
            EditorChip { objectName: "ClearFromFile"; text: "Clear"; width: 72 }
        }
        SharedPicture { objectName: "SharePicture"; x: Theme.gap; y: Theme.gap }
    }
    // The face's and the hair's groups of tabs share a line, each as wide as its tabs; the colours' tabs are the other
    // group, under them.
    Item {
        id: tabLine
        objectName: "TabLine"

        readonly property int columns: (faceTabs.visible ? faceTabs.columns : 0) + (hairTabs.visible ? hairTabs.columns : 0)
        readonly property real column: (width + 4) / Math.max(1, columns)

        Layout.fillWidth: true
        implicitHeight: Math.max(faceTabs.implicitHeight, hairTabs.implicitHeight)

        Rows {
            id: faceTabs
            objectName: "FaceTabs"
            width: tabLine.column * columns - 4
            spacing: 4
            EditorChip {}
        }
        Rows {
            id: hairTabs
            objectName: "HairTabs"
            x: faceTabs.visible ? faceTabs.width + 4 : 0
            width: tabLine.column * columns - 4
            spacing: 4
            EditorChip {}
        }
    }
    Rows { objectName: "OtherTabs"; spacing: 4; EditorChip {} }
    Label { objectName: "PanelName"; size: Theme.small; bold: true; muted: true }
    // Of the styles' panels only the hair of the person's gender, and a man's beards, are filled.
    StylePanel { objectName: "HairPanelMale"; besideSliders: editor.sliders; small: editor.height < 800 }
    StylePanel { objectName: "HairPanelFemale"; besideSliders: editor.sliders; small: editor.height < 800 }
    StylePanel { objectName: "BeardPanel"; besideSliders: editor.sliders; small: editor.height < 800 }
    ColorPanel { objectName: "SkinColorPanel"; small: editor.height < 800 }
    ColorPanel { objectName: "EyeColorPanel"; small: editor.height < 800 }
    ColorPanel { objectName: "HairColorPanel"; small: editor.height < 800 }
    ColorPanel { objectName: "UnderpantsColorPanel"; small: editor.height < 800 }
    SliderPanel { id: baseSliders; objectName: "BaseEditPanel" }
    SliderPanel { id: faceSliders; objectName: "FaceEditPanel" }
}
