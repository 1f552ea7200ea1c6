import QtQuick
import QtQuick.Layouts
import Kit

// The note that the game is fiction, laid for a moment over the oldest lines of the story log. It takes no touches,
// so the main screen works while it shows. It fades out whole, its ground with its words.
Rectangle {
    id: notice
    objectName: "Disclaimer"

    // The story's own ground, which a dark look paints over.
    readonly property color ground: parent && parent.color !== undefined ? parent.color : Theme.surface

    width: parent ? parent.width : 0
    implicitHeight: card.height + 2 * Theme.gap
    radius: Theme.radius
    color: ground

    // Square below, where the story runs on under a short fade.
    Rectangle { y: Theme.radius; width: parent.width; height: parent.height - y; color: notice.ground }
    Rectangle {
        y: parent.height
        width: parent.width
        height: 16
        gradient: Gradient {
            GradientStop { position: 0; color: notice.ground }
            GradientStop { position: 1; color: Qt.alpha(notice.ground, 0) }
        }
    }
    Rectangle {
        id: card
        objectName: "Card"
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        height: note.implicitHeight + 24
        radius: 12
        color: Theme.wash
        border.color: Theme.mix(Theme.wash, Theme.accent, 0.3)

        RowLayout {
            id: note
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 12

            Picture { Layout.alignment: Qt.AlignTop; size: 28; icon: "emoji:🎭" }
            Label {
                size: Theme.small
                text: "This game is a work of fiction. Its people, companies and events are invented, and nothing in it is advice. Please live your real life more carefully."
            }
        }
    }
}
