import QtQuick
import QtQuick.Layouts
import Kit
import "../UIOutlawPopupsPrefabs"

// A terminal over the hacking keyboard. The target line types itself, then each command is typed and entered
// before its countdown runs out. The backdrop turns red at the first miss and stays so.
Screen {
    id: screen

    property bool isComingForHackingTrial: false

    title: "Terminal"
    subtitle: "Type each command, then ENTER"

    Rectangle {
        objectName: "GameView"
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 2 * Theme.gap + 4
        radius: Theme.radius
        color: Theme.well

        ColumnLayout {
            id: column
            x: Theme.gap + 2
            y: Theme.gap + 2
            width: parent.width - 2 * x
            spacing: Theme.gap + 4

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: terminal.implicitHeight + 32
                radius: 12
                color: Theme.ink

                ColumnLayout {
                    id: terminal
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: Theme.gap

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gap

                        Label {
                            text: "root@target:~$"
                            size: Theme.small
                            font.family: "monospace"
                            color: Theme.mix(Theme.ink, Theme.white, 0.72)
                        }
                        Label {
                            objectName: "Countdown_Text"
                            Layout.fillWidth: false
                            Layout.preferredWidth: 96
                            horizontalAlignment: Text.AlignRight
                            size: Theme.large
                            bold: true
                            font.family: "monospace"
                            color: Theme.white
                        }
                    }
                    Label {
                        objectName: "MessageText"
                        Layout.minimumHeight: 2 * 24
                        textFormat: Text.StyledText
                        size: Theme.large
                        bold: true
                        font.family: "monospace"
                        color: Theme.white
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.mix(Theme.ink, Theme.white, 0.25)
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gap

                        Label {
                            Layout.fillWidth: false
                            Layout.alignment: Qt.AlignTop
                            text: ">"
                            size: Theme.large
                            bold: true
                            font.family: "monospace"
                            color: Theme.gold
                        }
                        Label {
                            objectName: "InputTextfield"
                            Layout.minimumHeight: 24
                            size: Theme.large
                            font.family: "monospace"
                            color: Theme.gold
                        }
                    }
                }
            }

            HackingKeyboard {}
        }
    }
}
