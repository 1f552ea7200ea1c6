import QtQuick
import Kit

CutscenePopup {
    footer: ButtonRow {
        objectName: "Answers"

        Button { objectName: "Answer0" }
        Button { objectName: "Answer1" }
    }
}
