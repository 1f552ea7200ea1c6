import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    icon: "emoji:🌍"
    title: "Choose your character"
    text: "This is who you will grow up to be."

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        StartingCandidate { objectName: "Candidate1" }
        StartingCandidate { objectName: "Candidate2" }
        StartingCandidate { objectName: "Candidate3" }
    }

    footer: Button { objectName: "StartLife"; text: "Start Life" }
}
