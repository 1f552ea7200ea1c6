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
            objectName: "commandToTypeTxt"
            text: "..."
            size: Theme.large
            bold: true
            font.family: "monospace"
        }
        Label {
            objectName: "terminalTxt"
            text: ">"
            size: Theme.large
            font.family: "monospace"
            color: Theme.link
        }
        Label {
            objectName: "outputResultTxt"
            text: ":"
            property string outcome
            // Green, red and white are the theme's good, bad and plain text, which read on light and dark alike.
            font.family: "monospace"
            bold: true
            color: outcome === "success" ? Theme.readable(Theme.good) : outcome === "fail" ? Theme.readable(Theme.bad)
                                                                                           : Theme.text
        }
        RowLayout {
            objectName: "timerHolder"
            visible: false
            Layout.fillWidth: true
            spacing: Theme.gap

            Bar { objectName: "timerBar"; value: 1; tint: Theme.warning; Layout.alignment: Qt.AlignVCenter }
            Label {
                objectName: "timerCountdownText"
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
