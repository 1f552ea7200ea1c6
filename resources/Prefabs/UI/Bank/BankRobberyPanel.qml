import QtQuick
import QtQuick.Layouts
import Kit

// The heist over the HUD: what has been carried off and, once the alarm rings, when the police arrive; and, while
// the player hides in the toilet, how long until the staff have gone.
Item {
    // Low on the left, above where the stick comes up, so that the hall and the vault ahead stay in sight.
    Card {
        objectName: "BankRobberyPanel"
        x: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40 + 150 + Theme.gap
        width: 132
        spacing: 2

        Label { text: "Stolen"; size: Theme.small; muted: true }
        Label { objectName: "MoneyStolenText"; Layout.fillWidth: true; text: "---"; bold: true; color: Theme.good; elide: Text.ElideRight }
        Label { text: "Police"; size: Theme.small; muted: true }
        Label { objectName: "PoliceTimeText"; Layout.fillWidth: true; text: "--:--"; bold: true; color: Theme.bad }
    }
    Card {
        objectName: "HideTimer"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 260
        width: 220
        visible: false

        Label { objectName: "HideDisplayText"; Layout.fillWidth: true; centered: true; text: "Hiding..."; bold: true }
        Label { objectName: "HideCountdownText"; Layout.fillWidth: true; centered: true; text: ""; size: Theme.large; bold: true }
        Bar { objectName: "HideTimerBar"; Layout.fillWidth: true; thickness: 8 }
    }
}
