import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    id: popup

    // The foot's own children, not a layout of their own within it: two nested layouts that follow the heights of
    // wrapped answers go round more often than Qt's layouts allow.
    footer: [
        Label {
            objectName: "Question"
            bottomPadding: 4
            color: Theme.readable(popup.tint)
            bold: true
            centered: true
        },
        RowLayout {
            objectName: "NameEntry"
            visible: false
            spacing: Theme.gap

            TextField {
                objectName: "Name"
                placeholder: "First name"
                maxLength: 24
            }
            IconButton {
                objectName: "RandomName"
                icon: "emoji:🎲"
                size: 50
            }
        },
        Rows {
            objectName: "Answers"

            Button { tint: popup.tint }
        }
    ]

    PopupStage { id: stage }
    PopupTimer {}
    // A staged popup with terms below its text, such as an offer of a contract, sets the text at body size, so that
    // the picture, the terms and the buttons all stand in a phone's screen.
    Label {
        objectName: "MainText"
        size: text.length > 150 || popup.height < 700 || stage.visible && lines.visible ? Theme.body : Theme.large
        topPadding: 4
        lineHeight: 1.15
        centered: true
    }
    PopupStoryLog {}
    PopupLines { id: lines }
    PopupRings {}
    // The match's score keeps the body's width while it is hidden, for what is made in it to start at that width.
    ColumnLayout { objectName: "SportsBarSpawn"; visible: false; Layout.fillWidth: true; width: parent ? parent.width : 0 }
    ColumnLayout { objectName: "ProgressBarSpawn"; visible: false; Layout.fillWidth: true }
    PopupChoices { objectName: "Choices1" }
    // A mission names the first list only; the second holds its vehicles and arms.
    PopupChoices { objectName: "Choices2"; heading: "Assign Equipment:" }
    ColumnLayout { objectName: "UnitsSpawn1"; visible: false; Layout.fillWidth: true }
    ColumnLayout { objectName: "UnitsSpawn2"; visible: false; Layout.fillWidth: true }
    ColumnLayout { objectName: "SliderSpawn"; visible: false; Layout.fillWidth: true }
    Well {
        objectName: "Input"
        visible: false

        Label { objectName: "InputTitle"; bold: true; centered: true }
        Button { objectName: "InputButton"; quiet: true }
    }
}
