import QtQuick
import QtQuick.Layouts
import Kit

// The home screen: who the character is, how they are, what has happened, and the ways to go on.
Item {
    id: main

    readonly property bool roomy: height >= 760
    readonly property real column: Math.min(width, Theme.pageWidth)
    readonly property real side: (width - column) / 2

    Rectangle { anchors.fill: parent; color: Theme.page }
    Banner { objectName: "Backdrop"; width: main.width; height: stats.y + stats.height / 2 + 20 }
    Rectangle { y: stats.y + stats.height / 2; width: main.width; height: 60; radius: 20; color: Theme.page }

    StoryPanel {
        objectName: "Story"
        x: main.side + 12
        y: stats.y + stats.height + Theme.gap
        width: main.column - 24
        height: bottomBar.y - y + 20
    }
    TopBar {
        id: topBar
        objectName: "TopBar"
        x: main.side + Theme.gap
        y: main.roomy ? Theme.gap : 2
        width: main.column - 2 * Theme.gap
    }
    CharacterPanel {
        id: hero
        objectName: "CharacterPanel"
        x: main.side + 12
        y: topBar.y + topBar.height + (main.roomy ? Theme.gap : 2)
        width: main.column - 24
        roomy: main.roomy
    }
    StatsPanel {
        id: stats
        objectName: "Stats"
        x: hero.x
        y: hero.y + hero.height + (main.roomy ? 12 : Theme.gap)
        width: hero.width
        roomy: main.roomy
    }
    BottomBar {
        id: bottomBar
        objectName: "BottomBar"
        y: main.height - height
        width: main.width
        column: main.column
        roomy: main.roomy
        prison: hero.prison
    }
    SharedPicture {
        objectName: "SharePicture"
        x: main.side + main.column - width - 2 * Theme.gap
        y: bottomBar.y - height - Theme.gap
    }
}
