import QtQuick
import QtQuick.Layouts
import Kit

// A terminal over a keyboard of capitals, digits and signs. Type the command and press ENTER before the clock stops.
Screen {
    id: screen
    title: "Hacking"
    subtitle: "Type the command, then ENTER"

    Well {
        Label { text: "Command to type"; size: Theme.small; muted: true }
        Label {
            objectName: "Command"
            text: "..."
            size: Theme.large
            bold: true
            font.family: "monospace"
        }
        Label {
            objectName: "Terminal"
            size: Theme.large
            font.family: "monospace"
            color: Theme.link
        }
        Label {
            objectName: "Result"
            property string outcome
            font.family: "monospace"
            bold: true
            color: outcome === "success" ? Theme.readable(Theme.good) : outcome === "fail" ? Theme.readable(Theme.bad)
                                                                                           : Theme.text
        }
        RowLayout {
            objectName: "Timer"
            Layout.fillWidth: true
            spacing: Theme.gap

            Bar { objectName: "TimeLeft"; value: 1; tint: Theme.warning; Layout.alignment: Qt.AlignVCenter }
            Label {
                objectName: "Countdown"
                Layout.fillWidth: false
                Layout.preferredWidth: 28
                horizontalAlignment: Text.AlignRight
                bold: true
            }
        }
    }

    HackingKeyboard {}
    SharedPicture { objectName: "SharePicture" }
}
