import QtQuick
import QtQuick.Layouts
import Kit

// The office's own strip under the player's card: the sales day's clock, the company's bank, today's customers
// (all time in brackets) and the door; the virality badge and its countdown come and go above it.
Item {
    id: hud

    anchors.fill: parent

    Card {
        id: stats
        objectName: "StatsPanel"
        x: Theme.gap
        y: 118
        // As wide as the player's card above it, clear of the round buttons down the right edge.
        width: Math.min(hud.width - 2 * Theme.gap - 56, 374)
        // A little closer to its edges than a card's rule, and each picture beside its figure, so that the figures
        // stay whole on a narrow phone.
        padding: 10

        // One line while the four fit; else the clock and the bank over the customers and the door, so that a
        // large account or crowd is read whole rather than cut short.
        GridLayout {
            readonly property real need: clock.implicitWidth + bank.implicitWidth + people.implicitWidth
                                         + door.implicitWidth + 3 * columnSpacing
            Layout.fillWidth: true
            columns: need <= stats.width - 2 * stats.padding ? 4 : 2
            columnSpacing: 5
            rowSpacing: 6

            Badge { id: clock; objectName: "Clock"; text: "05:00"; tint: Theme.accent }
            RowLayout {
                id: bank
                Layout.fillWidth: true
                spacing: 2

                Picture { icon: "emoji:🏦"; size: 16 }
                Label { objectName: "Bank"; Layout.fillWidth: true; bold: true; color: Theme.good; size: Theme.small; maximumLineCount: 1 }
            }
            RowLayout {
                id: people
                spacing: 2

                Picture { icon: "emoji:🧍"; size: 16 }
                Label { objectName: "Customers"; size: Theme.small; bold: true; maximumLineCount: 1 }
            }
            Badge { id: door; objectName: "Door"; text: "Closed"; tint: text === "Open" ? Theme.good : Theme.bad; Layout.alignment: Qt.AlignRight }
        }
    }

    // The fire and its words blink while the countdown runs beside them; the card goes with them rather than stand
    // empty by the countdown, and each keeps its room, so that nothing moves.
    Row {
        id: viralPanel
        objectName: "ViralPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(176, stats.y + stats.height + Theme.gap)
        spacing: Theme.gap
        visible: false

        Card {
            objectName: "ViralCard"
            anchors.verticalCenter: parent.verticalCenter
            // A card takes its width from its place; this one stands alone and is as wide as its row.
            width: viralRow.implicitWidth + 2 * padding
            opacity: viralIcon.visible || viralText.visible ? 1 : 0

            RowLayout {
                id: viralRow
                spacing: Theme.gap

                Item {
                    implicitWidth: viralIcon.implicitWidth
                    implicitHeight: viralIcon.implicitHeight
                    // Hidden until a beat of the pulse shows it: each beat opens with a hidden second.
                    Picture { id: viralIcon; objectName: "ViralIcon"; icon: "emoji:🔥"; size: 28; visible: false }
                }
                Item {
                    implicitWidth: viralText.implicitWidth
                    implicitHeight: viralText.implicitHeight
                    Label { id: viralText; objectName: "ViralText"; text: "Gone viral!"; bold: true; visible: false; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
        Badge { objectName: "ViralTimer"; anchors.verticalCenter: parent.verticalCenter; text: "15"; tint: Theme.warning }
    }

    // A software company's product: the level and what it still needs, one slot per kind with bugs last.
    Card {
        id: requirementsPanel
        objectName: "RequirementsPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(176, stats.y + stats.height + Theme.gap)
        width: Math.max(slots.implicitWidth, 96) + 2 * padding
        padding: Theme.gap
        visible: false

        ColumnLayout {
            spacing: 4

            Label { objectName: "RequirementsLevel"; text: "Level: 0"; bold: true; size: Theme.small; Layout.alignment: Qt.AlignHCenter }
            Row {
                id: slots
                spacing: 4

            Item {
                objectName: "Requirement0"
                property int pops: 0
                width: 36
                height: 48
                visible: false
                onPopsChanged: popping2.restart()

                Picture { id: picture0; objectName: "RequirementIcon0"; anchors.horizontalCenter: parent.horizontalCenter; size: 26 }
                Label { objectName: "RequirementCount0"; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: picture0.bottom; size: 12; bold: true }
                SequentialAnimation on scale {
                    id: popping2
                    running: false
                    NumberAnimation { to: 1.3; duration: 120 }
                    NumberAnimation { to: 1; duration: 160 }
                }
            }
            Item {
                objectName: "Requirement1"
                property int pops: 0
                width: 36
                height: 48
                visible: false
                onPopsChanged: popping3.restart()

                Picture { id: picture1; objectName: "RequirementIcon1"; anchors.horizontalCenter: parent.horizontalCenter; size: 26 }
                Label { objectName: "RequirementCount1"; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: picture1.bottom; size: 12; bold: true }
                SequentialAnimation on scale {
                    id: popping3
                    running: false
                    NumberAnimation { to: 1.3; duration: 120 }
                    NumberAnimation { to: 1; duration: 160 }
                }
            }
            Item {
                objectName: "Requirement2"
                property int pops: 0
                width: 36
                height: 48
                visible: false
                onPopsChanged: popping4.restart()

                Picture { id: picture2; objectName: "RequirementIcon2"; anchors.horizontalCenter: parent.horizontalCenter; size: 26 }
                Label { objectName: "RequirementCount2"; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: picture2.bottom; size: 12; bold: true }
                SequentialAnimation on scale {
                    id: popping4
                    running: false
                    NumberAnimation { to: 1.3; duration: 120 }
                    NumberAnimation { to: 1; duration: 160 }
                }
            }
            Item {
                objectName: "Requirement3"
                property int pops: 0
                width: 36
                height: 48
                visible: false
                onPopsChanged: popping5.restart()

                Picture { id: picture3; objectName: "RequirementIcon3"; anchors.horizontalCenter: parent.horizontalCenter; size: 26 }
                Label { objectName: "RequirementCount3"; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: picture3.bottom; size: 12; bold: true }
                SequentialAnimation on scale {
                    id: popping5
                    running: false
                    NumberAnimation { to: 1.3; duration: 120 }
                    NumberAnimation { to: 1; duration: 160 }
                }
            }
            Item {
                objectName: "Requirement4"
                property int pops: 0
                width: 36
                height: 48
                visible: false
                onPopsChanged: popping6.restart()

                Picture { id: picture4; objectName: "RequirementIcon4"; anchors.horizontalCenter: parent.horizontalCenter; size: 26 }
                Label { objectName: "RequirementCount4"; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: picture4.bottom; size: 12; bold: true }
                SequentialAnimation on scale {
                    id: popping6
                    running: false
                    NumberAnimation { to: 1.3; duration: 120 }
                    NumberAnimation { to: 1; duration: 160 }
                }
            }
            Item {
                objectName: "Requirement5"
                property int pops: 0
                width: 36
                height: 48
                visible: false
                onPopsChanged: popping7.restart()

                Picture { id: picture5; objectName: "RequirementIcon5"; anchors.horizontalCenter: parent.horizontalCenter; size: 26 }
                Label { objectName: "RequirementCount5"; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: picture5.bottom; size: 12; bold: true }
                SequentialAnimation on scale {
                    id: popping7
                    running: false
                    NumberAnimation { to: 1.3; duration: 120 }
                    NumberAnimation { to: 1; duration: 160 }
                }
            }
            Item {
                objectName: "Requirement6"
                property int pops: 0
                width: 36
                height: 48
                visible: false
                onPopsChanged: popping8.restart()

                Picture { id: picture6; objectName: "RequirementIcon6"; anchors.horizontalCenter: parent.horizontalCenter; size: 26 }
                Label { objectName: "RequirementCount6"; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: picture6.bottom; size: 12; bold: true }
                SequentialAnimation on scale {
                    id: popping8
                    running: false
                    NumberAnimation { to: 1.3; duration: 120 }
                    NumberAnimation { to: 1; duration: 160 }
                }
            }
            Item {
                objectName: "Requirement7"
                property int pops: 0
                width: 36
                height: 48
                visible: false
                onPopsChanged: popping9.restart()

                Picture { id: picture7; objectName: "RequirementIcon7"; anchors.horizontalCenter: parent.horizontalCenter; size: 26 }
                Label { objectName: "RequirementCount7"; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: picture7.bottom; size: 12; bold: true }
                SequentialAnimation on scale {
                    id: popping9
                    running: false
                    NumberAnimation { to: 1.3; duration: 120 }
                    NumberAnimation { to: 1; duration: 160 }
                }
            }
            Item {
                objectName: "Requirement8"
                property int pops: 0
                width: 36
                height: 48
                visible: false
                onPopsChanged: popping10.restart()

                Picture { id: picture8; objectName: "RequirementIcon8"; anchors.horizontalCenter: parent.horizontalCenter; size: 26 }
                Label { objectName: "RequirementCount8"; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: picture8.bottom; size: 12; bold: true }
                SequentialAnimation on scale {
                    id: popping10
                    running: false
                    NumberAnimation { to: 1.3; duration: 120 }
                    NumberAnimation { to: 1; duration: 160 }
                }
            }
            }
        }
    }

    Rectangle {
        objectName: "Checklist"

        // The header and its gaps.
        readonly property real headerHeight: steps.y + 44 + steps.spacing
        // The shell's menu and design buttons stand 196 points above the bottom, about a hundred high: on a short
        // window the list ends above them with its last whole task. It never takes more than the next few tasks'
        // height (five at 390 x 844), so that the floor where the player has just put a piece stays in sight; the rest
        // follow as the first are done.
        readonly property real room: Math.min(hud.height - 300 - y, 260)
        // A task wraps onto a second line rather than lose its words, so the tasks that fit are measured as laid out.
        readonly property real wholeTasksBottom: {
            let bottom = headerHeight - steps.spacing
            let first = true
            const cells = quests.cells.children
            for (let i = 0; i < cells.length; ++i) {
                const cell = cells[i]
                if (!cell.item)
                    continue
                const end = steps.y + quests.y + cell.y + cell.height
                if (first || end + 8 <= room)
                    bottom = Math.max(bottom, end)
                first = false
            }
            return bottom
        }

        x: Theme.gap
        // Below the virality badge or a product's needs while one shows, which stand in the middle at the same height.
        y: Math.max(176, stats.y + stats.height + Theme.gap, viralPanel.visible ? viralPanel.y + viralPanel.height + Theme.gap : 0,
                    requirementsPanel.visible ? requirementsPanel.y + requirementsPanel.height + Theme.gap : 0)
        width: Math.min(hud.width * 0.5, 200)
        // A list that fits its room is shown whole; only a longer one ends with its last whole task. The tasks' places
        // are read as they are laid out, and a list made anew can be read before its last rows have been placed: a
        // list that fits is then never cut on that reading.
        height: steps.height + 8 <= room ? steps.height + 16 : Math.min(steps.height + 16, wholeTasksBottom + 8)
        clip: true
        radius: 14
        color: Theme.scrim
        visible: false

        Column {
            id: steps

            x: 10
            y: 8
            width: parent.width - 20
            spacing: 4

            // The company's name; a tap offers to stop the tutorial.
            Tappable {
                objectName: "ChecklistHeader"
                width: parent.width
                height: 44

                Label { objectName: "ChecklistTitle"; anchors.verticalCenter: parent.verticalCenter; width: parent.width; bold: true; size: Theme.small; color: Theme.white; elide: Text.ElideRight; maximumLineCount: 1 }
            }
            // A task: its icon, then its text.
            Rows {
                id: quests

                objectName: "Quests"
                width: parent.width

                Row {
                    width: parent ? parent.width : 180
                    spacing: 6

                    Picture { objectName: "TaskIcon"; size: 16; visible: icon !== "" }
                    Label { objectName: "TaskText"; width: parent.width - 22; size: 12; color: Theme.white }
                }
            }
            Label { objectName: "ChecklistMore"; visible: text !== ""; size: 12; color: Theme.white; opacity: 0.8 }
        }
    }

    // The floor under the finger, all but the strip at the foot where the town's Return button, the editor's way out,
    // stands.
    DragArea {
        objectName: "EditPad"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 104
        visible: false
    }

    Row {
        objectName: "EditButtons"
        x: 0
        y: 0
        spacing: Theme.gap
        visible: false

        IconButton {
            objectName: "MoveItem"
            size: 48
            icon: "mdi:cursor-move"
            tint: Theme.accent
            ink: Theme.white

            DragArea { objectName: "MoveItemPad"; anchors.fill: parent }
        }
        IconButton { objectName: "RotateItem"; size: 48; icon: "mdi:rotate-right"; tint: Theme.accent; ink: Theme.white }
        IconButton { objectName: "PlaceItem"; size: 48; icon: "mdi:check"; tint: Theme.good; ink: Theme.white }
        IconButton { objectName: "DeleteItem"; size: 48; icon: "mdi:delete"; tint: Theme.bad; ink: Theme.white }
    }

    // The editor's short messages, over its bar: a line of text alone that fades in, stays a while and fades out,
    // drawn round so that it reads over the room. It can stand for a button of the room, which takes a tap only while
    // it has a handler.
    Tappable {
        objectName: "InfoBanner"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 168
        width: Math.min(parent.width - 2 * Theme.margin, 300)
        height: info.height

        Label {
            id: info
            objectName: "InfoText"
            width: parent.width
            visible: false
            centered: true
            bold: true
            color: Theme.white
            style: Text.Outline
            styleColor: Theme.ink
        }
    }

    // Over the town's Return button, which is the editor's way out.
    Row {
        objectName: "EditBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 108
        spacing: Theme.gap
        visible: false

        Button { objectName: "AddItem"; text: "Add Item"; icon: "mdi:plus" }
    }

    // The income pop: the money icon and the takings beside it, shown and hidden together.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        spacing: 4

        Picture { objectName: "MoneyIcon"; icon: "emoji:💰"; size: 28; visible: false; anchors.verticalCenter: parent.verticalCenter }
        Label {
            objectName: "MoneyPopHud"
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            size: Theme.title
            bold: true
            color: Theme.good
            style: Text.Outline
            styleColor: Theme.white
        }
    }
}
