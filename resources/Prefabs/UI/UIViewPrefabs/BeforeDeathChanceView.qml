import QtQuick
import Kit

Item {
    readonly property bool modal: true

    Blocker {}
    Rectangle { anchors.fill: parent; color: Theme.ink }
    Popup {
        objectName: "Content"
        anchors.fill: parent
        scrim: false
        icon: "emoji:💀"
        tint: Theme.bad

        Ring { objectName: "Chance"; size: 96 }
        Label { objectName: "Needed"; centered: true }
        Label { objectName: "Result"; bold: true; centered: true }
        Rectangle {
            objectName: "Verdict"
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            radius: 14
            color: Theme.ink

            Label { objectName: "SuccessOrFail"; anchors.centerIn: parent; size: Theme.title; bold: true }
        }

        footer: ButtonRow {
            objectName: "Buttons"
            Button { objectName: "GiveUp"; text: "Give up"; quiet: true }
            Button { objectName: "SaveLife"; text: "Save life"; tint: Theme.good }
        }
    }
}
