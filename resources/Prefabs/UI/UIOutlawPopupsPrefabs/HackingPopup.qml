import QtQuick
import QtQuick.Layouts
import Kit

// A terminal over a keyboard of capitals, digits and signs. Type the command and press ENTER before the clock stops.
Screen {
    id: screen
    title: "Hacking"
    subtitle: "Type the command, then ENTER"

    component Key: Tappable {
        id: key

        property string label
        property int span: 1
        property bool strong: false

        Layout.fillWidth: true
        Layout.columnSpan: span
        Layout.preferredWidth: span
        implicitHeight: Theme.touch

        Slab {
            face: key.strong ? Theme.accent : Theme.surface
            down: key.down
            radius: 8
        }
        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -1
            width: parent.width
            centered: true
            size: key.label.length > 1 ? Theme.small : Theme.large
            bold: true
            color: key.strong ? Theme.textOn(Theme.accent) : Theme.text
            wrapMode: Text.NoWrap
            text: key.label
        }
    }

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

    GridLayout {
        Layout.fillWidth: true
        columns: 10
        rowSpacing: 6
        columnSpacing: 4

        Key { objectName: "Number_1"; label: "1" }
        Key { objectName: "Number_2"; label: "2" }
        Key { objectName: "Number_3"; label: "3" }
        Key { objectName: "Number_4"; label: "4" }
        Key { objectName: "Number_5"; label: "5" }
        Key { objectName: "Number_6"; label: "6" }
        Key { objectName: "Number_7"; label: "7" }
        Key { objectName: "Number_8"; label: "8" }
        Key { objectName: "Number_9"; label: "9" }
        Key { objectName: "Number_0"; label: "0" }

        Key { objectName: "Letter_Q"; label: "Q" }
        Key { objectName: "Letter_W"; label: "W" }
        Key { objectName: "Letter_E"; label: "E" }
        Key { objectName: "Letter_R"; label: "R" }
        Key { objectName: "Letter_T"; label: "T" }
        Key { objectName: "Letter_Y"; label: "Y" }
        Key { objectName: "Letter_U"; label: "U" }
        Key { objectName: "Letter_I"; label: "I" }
        Key { objectName: "Letter_O"; label: "O" }
        Key { objectName: "Letter_P"; label: "P" }

        Key { objectName: "Letter_A"; label: "A" }
        Key { objectName: "Letter_S"; label: "S" }
        Key { objectName: "Letter_D"; label: "D" }
        Key { objectName: "Letter_F"; label: "F" }
        Key { objectName: "Letter_G"; label: "G" }
        Key { objectName: "Letter_H"; label: "H" }
        Key { objectName: "Letter_J"; label: "J" }
        Key { objectName: "Letter_K"; label: "K" }
        Key { objectName: "Letter_L"; label: "L" }
        Key { objectName: "Sign_Colon"; label: ":" }

        Key { objectName: "Letter_Z"; label: "Z" }
        Key { objectName: "Letter_X"; label: "X" }
        Key { objectName: "Letter_C"; label: "C" }
        Key { objectName: "Letter_V"; label: "V" }
        Key { objectName: "Letter_B"; label: "B" }
        Key { objectName: "Letter_N"; label: "N" }
        Key { objectName: "Letter_M"; label: "M" }
        Key { objectName: "Sign_Comma"; label: "," }
        Key { objectName: "Sign_Dot"; label: "." }
        Key { objectName: "Sign_SlashForward"; label: "/" }

        Key { objectName: "Sign_Minus"; label: "-" }
        Key { objectName: "Sign_Plus"; label: "+" }
        Key { objectName: "Sign_CurlyLeft"; label: "{" }
        Key { objectName: "Sign_CurlyRight"; label: "}" }
        Key { objectName: "Sign_ArrowLeft"; label: "<" }
        Key { objectName: "Sign_ArrowRight"; label: ">" }
        Key { objectName: "Sign_Quotes"; label: "\"" }
        Key { objectName: "Sign_SlashBackward"; label: "\\" }
        Key { objectName: "Sign_QuestionMark"; label: "?" }
        Key { objectName: "Sign_SemiColon"; label: ";" }

        Key { objectName: "Sign_Ctrl"; label: "Ctrl" }
        Key { objectName: "Sign_Shift"; label: "Shift" }
        Key { objectName: "Sign_Equals"; label: "=" }
        Key { objectName: "Sign_Space"; label: "Space"; span: 3 }
        Key { objectName: "Main_Backspace"; label: "⌫"; span: 2 }
        Key { objectName: "Main_ENTER"; label: "ENTER"; span: 2; strong: true }
    }
}
