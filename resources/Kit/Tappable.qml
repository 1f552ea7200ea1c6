import QtQuick
import Kit.Native

// The base of all that can be tapped. It takes touches only while the game has a handler on it.
MouseArea {
    id: area

    property bool tappable: false
    // Raised through a screen's TutorialOverlay, which leaves it in sight and in reach.
    property bool lifted: false
    readonly property bool down: containsPress
    readonly property bool dimmed: !enabled || (parent !== null && !parent.enabled && canvasStage.enabled)

    signal tapped

    acceptedButtons: tappable ? Qt.LeftButton : Qt.NoButton
    opacity: dimmed ? 0.5 : 1
    onClicked: {
        tapped()
        Ui.tapped(area)
    }
}
