import QtQuick
import Kit

// The story log as a timeline. A row is one line, under the heading of its year when it is that year's first.
// A year in which nothing was told keeps its heading without an empty line.
Rectangle {
    id: panel

    property bool anchoredToBottom: false

    radius: Theme.radius
    color: Theme.surface

    // The scroll view's own background, clear unless a theme paints it.
    Rectangle {
        objectName: "LinesBackground"
        y: 4
        width: panel.width
        height: panel.height - 24
        color: "transparent"
    }

    List {
        id: list
        objectName: "Lines"
        y: 4
        width: panel.width
        height: panel.height - 24
        spacing: 0
        footer: Item { height: 52 }
        onHeightChanged: positionViewAtEnd()
        transform: Translate { y: panel.anchoredToBottom ? Math.max(0, list.height - list.contentHeight) : 0 }

        Item {
            id: line

            property alias heading: year.text
            property alias text: words.text
            property int age: 0
            readonly property color tint: [Theme.accent, Theme.pink, Theme.teal, Theme.purple, Theme.good][(age % 5 + 5) % 5]
            readonly property int headroom: heading ? 36 : 0
            readonly property bool told: words.text !== ""

            implicitHeight: headroom + (told ? Math.max(36, words.height + 12) : 4)

            Rectangle { x: 27; width: 2; height: line.height; color: Theme.line }
            Badge { id: year; x: 12; y: 10; visible: text !== ""; tint: line.tint }
            Rectangle {
                visible: line.told
                x: 28 - width / 2
                y: line.headroom + 17 - width / 2
                width: picture.visible ? 30 : 10
                height: width
                radius: width / 2
                color: picture.visible ? Theme.mix(Theme.surface, line.tint, 0.15) : line.tint
            }
            Picture { id: picture; objectName: "Icon"; x: 18; y: line.headroom + 7; size: 20 }
            Label { id: words; x: 52; y: line.headroom + 8; width: line.width - x - 14; lineHeight: 1.05 }
        }
    }
}
