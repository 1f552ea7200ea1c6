import QtQuick
import QtQuick.Layouts

// The terminal keyboard of the hacking games: capitals, digits and every sign their commands use, with
// Backspace and ENTER in the last row. Each key is found by its objectName.
GridLayout {
    Layout.fillWidth: true
    columns: 10
    rowSpacing: 6
    columnSpacing: 4

    HackingKey { objectName: "Number_1_Btn"; label: "1" }
    HackingKey { objectName: "Number_2_Btn"; label: "2" }
    HackingKey { objectName: "Number_3_Btn"; label: "3" }
    HackingKey { objectName: "Number_4_Btn"; label: "4" }
    HackingKey { objectName: "Number_5_Btn"; label: "5" }
    HackingKey { objectName: "Number_6_Btn"; label: "6" }
    HackingKey { objectName: "Number_7_Btn"; label: "7" }
    HackingKey { objectName: "Number_8_Btn"; label: "8" }
    HackingKey { objectName: "Number_9_Btn"; label: "9" }
    HackingKey { objectName: "Number_0_Btn"; label: "0" }

    HackingKey { objectName: "Letter_Q_Btn"; label: "Q" }
    HackingKey { objectName: "Letter_W_Btn"; label: "W" }
    HackingKey { objectName: "Letter_E_Btn"; label: "E" }
    HackingKey { objectName: "Letter_R_Btn"; label: "R" }
    HackingKey { objectName: "Letter_T_Btn"; label: "T" }
    HackingKey { objectName: "Letter_Y_Btn"; label: "Y" }
    HackingKey { objectName: "Letter_U_Btn"; label: "U" }
    HackingKey { objectName: "Letter_I_Btn"; label: "I" }
    HackingKey { objectName: "Letter_O_Btn"; label: "O" }
    HackingKey { objectName: "Letter_P_Btn"; label: "P" }

    HackingKey { objectName: "Letter_A_Btn"; label: "A" }
    HackingKey { objectName: "Letter_S_Btn"; label: "S" }
    HackingKey { objectName: "Letter_D_Btn"; label: "D" }
    HackingKey { objectName: "Letter_F_Btn"; label: "F" }
    HackingKey { objectName: "Letter_G_Btn"; label: "G" }
    HackingKey { objectName: "Letter_H_Btn"; label: "H" }
    HackingKey { objectName: "Letter_J_Btn"; label: "J" }
    HackingKey { objectName: "Letter_K_Btn"; label: "K" }
    HackingKey { objectName: "Letter_L_Btn"; label: "L" }
    HackingKey { objectName: "Sign_Colon_Btn"; label: ":" }

    HackingKey { objectName: "Letter_Z_Btn"; label: "Z" }
    HackingKey { objectName: "Letter_X_Btn"; label: "X" }
    HackingKey { objectName: "Letter_C_Btn"; label: "C" }
    HackingKey { objectName: "Letter_V_Btn"; label: "V" }
    HackingKey { objectName: "Letter_B_Btn"; label: "B" }
    HackingKey { objectName: "Letter_N_Btn"; label: "N" }
    HackingKey { objectName: "Letter_M_Btn"; label: "M" }
    HackingKey { objectName: "Sign_Comma_Btn"; label: "," }
    HackingKey { objectName: "Sign_Dot_Btn"; label: "." }
    HackingKey { objectName: "Sign_SlashForward_Btn"; label: "/" }

    HackingKey { objectName: "Sign_Minus_Btn"; label: "-" }
    HackingKey { objectName: "Sign_Plus_Btn"; label: "+" }
    HackingKey { objectName: "Sign_CurlyLeft_Btn"; label: "{" }
    HackingKey { objectName: "Sign_CurlyRight_Btn"; label: "}" }
    HackingKey { objectName: "Sign_ArrowLeft_Btn"; label: "<" }
    HackingKey { objectName: "Sign_ArrowRight_Btn"; label: ">" }
    HackingKey { objectName: "Sign_Quotes_Btn"; label: "\"" }
    HackingKey { objectName: "Sign_SlashBackward_Btn"; label: "\\" }
    HackingKey { objectName: "Sign_QuestionMark_Btn"; label: "?" }
    HackingKey { objectName: "Sign_SemiColon_Btn"; label: ";" }

    HackingKey { objectName: "Sign_Ctrl_Btn"; label: "CTRL" }
    HackingKey { objectName: "Sign_Shift_Btn"; label: "SHIFT" }
    HackingKey { objectName: "Sign_Equals_Btn"; label: "=" }
    HackingKey { objectName: "Sign_Space_Btn"; label: "SPACE"; span: 3 }
    HackingKey { objectName: "Main_Backspace_Btn"; label: "⌫"; span: 2 }
    HackingKey { objectName: "Main_ENTER_Btn"; label: "ENTER"; span: 2; strong: true }
}
