import QtQuick
import QtQuick.Layouts

// The terminal keyboard of the hacking games: capitals, digits and every sign their commands use, with
// Backspace and ENTER in the last row. Each key is found by its objectName.
GridLayout {
    Layout.fillWidth: true
    columns: 10
    rowSpacing: 6
    columnSpacing: 4

    HackingKey { objectName: "Number_1"; label: "1" }
    HackingKey { objectName: "Number_2"; label: "2" }
    HackingKey { objectName: "Number_3"; label: "3" }
    HackingKey { objectName: "Number_4"; label: "4" }
    HackingKey { objectName: "Number_5"; label: "5" }
    HackingKey { objectName: "Number_6"; label: "6" }
    HackingKey { objectName: "Number_7"; label: "7" }
    HackingKey { objectName: "Number_8"; label: "8" }
    HackingKey { objectName: "Number_9"; label: "9" }
    HackingKey { objectName: "Number_0"; label: "0" }

    HackingKey { objectName: "Letter_Q"; label: "Q" }
    HackingKey { objectName: "Letter_W"; label: "W" }
    HackingKey { objectName: "Letter_E"; label: "E" }
    HackingKey { objectName: "Letter_R"; label: "R" }
    HackingKey { objectName: "Letter_T"; label: "T" }
    HackingKey { objectName: "Letter_Y"; label: "Y" }
    HackingKey { objectName: "Letter_U"; label: "U" }
    HackingKey { objectName: "Letter_I"; label: "I" }
    HackingKey { objectName: "Letter_O"; label: "O" }
    HackingKey { objectName: "Letter_P"; label: "P" }

    HackingKey { objectName: "Letter_A"; label: "A" }
    HackingKey { objectName: "Letter_S"; label: "S" }
    HackingKey { objectName: "Letter_D"; label: "D" }
    HackingKey { objectName: "Letter_F"; label: "F" }
    HackingKey { objectName: "Letter_G"; label: "G" }
    HackingKey { objectName: "Letter_H"; label: "H" }
    HackingKey { objectName: "Letter_J"; label: "J" }
    HackingKey { objectName: "Letter_K"; label: "K" }
    HackingKey { objectName: "Letter_L"; label: "L" }
    HackingKey { objectName: "Sign_Colon"; label: ":" }

    HackingKey { objectName: "Letter_Z"; label: "Z" }
    HackingKey { objectName: "Letter_X"; label: "X" }
    HackingKey { objectName: "Letter_C"; label: "C" }
    HackingKey { objectName: "Letter_V"; label: "V" }
    HackingKey { objectName: "Letter_B"; label: "B" }
    HackingKey { objectName: "Letter_N"; label: "N" }
    HackingKey { objectName: "Letter_M"; label: "M" }
    HackingKey { objectName: "Sign_Comma"; label: "," }
    HackingKey { objectName: "Sign_Dot"; label: "." }
    HackingKey { objectName: "Sign_SlashForward"; label: "/" }

    HackingKey { objectName: "Sign_Minus"; label: "-" }
    HackingKey { objectName: "Sign_Plus"; label: "+" }
    HackingKey { objectName: "Sign_CurlyLeft"; label: "{" }
    HackingKey { objectName: "Sign_CurlyRight"; label: "}" }
    HackingKey { objectName: "Sign_ArrowLeft"; label: "<" }
    HackingKey { objectName: "Sign_ArrowRight"; label: ">" }
    HackingKey { objectName: "Sign_Quotes"; label: "\"" }
    HackingKey { objectName: "Sign_SlashBackward"; label: "\\" }
    HackingKey { objectName: "Sign_QuestionMark"; label: "?" }
    HackingKey { objectName: "Sign_SemiColon"; label: ";" }

    HackingKey { objectName: "Sign_Ctrl"; label: "Ctrl" }
    HackingKey { objectName: "Sign_Shift"; label: "Shift" }
    HackingKey { objectName: "Sign_Equals"; label: "=" }
    HackingKey { objectName: "Sign_Space"; label: "Space"; span: 3 }
    HackingKey { objectName: "Main_Backspace"; label: "⌫"; span: 2 }
    HackingKey { objectName: "Main_ENTER"; label: "ENTER"; span: 2; strong: true }
}
