import QtQuick
import QtQuick.Layouts

// A full page: a header with the `title`, its children stacked in a scrolling column, and a fixed `footer`.
// The buttons "Close" and "Share" appear once they have a handler; `actions` adds more beside them.
Item {
    id: screen

    default property alias content: body.content
    property alias footer: foot.data
    property alias actions: extras.data
    property alias spacing: body.spacing
    property alias stretch: body.stretch
    property string title
    property string subtitle
    property color tint: Theme.accent
    readonly property color ink: Theme.textOn(tint)
    readonly property bool modal: true
    readonly property bool opaque: true
    property bool titled: true

    Blocker {}
    Banner {
        width: screen.width
        height: page.y + page.radius
        tint: screen.tint
    }
    Item {
        id: header
        anchors.horizontalCenter: parent.horizontalCenter
        width: body.width
        height: Math.max(76, titles.height + 24)

        IconButton {
            objectName: "Close"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: tappable
            icon: "mdi:close"
            ink: screen.ink
            tint: Qt.alpha(screen.ink, 0.18)
        }
        Column {
            id: titles
            anchors.centerIn: parent
            width: parent.width - 2 * Math.max(60, extras.width + 16)

            // A title too long for one line between the header's buttons steps down a size before it wraps, so that
            // a narrow phone shows it on one line or two, not as a column of words.
            Label {
                readonly property bool isTitle: true
                width: parent.width
                text: screen.title
                color: screen.ink
                size: oneLine.advanceWidth > width ? Theme.large : Theme.title
                weight: Font.ExtraBold
                centered: true
            }
            TextMetrics {
                id: oneLine
                font.pixelSize: Theme.title
                font.weight: Font.ExtraBold
                text: screen.title
            }
            Label {
                width: parent.width
                visible: text !== ""
                text: screen.subtitle
                color: screen.ink
                size: Theme.small
                centered: true
            }
        }
        Row {
            id: extras
            x: parent.width - width - 12
            anchors.verticalCenter: parent.verticalCenter
            layoutDirection: Qt.RightToLeft

            IconButton {
                objectName: "Share"
                visible: tappable
                icon: "mdi:share-variant"
                ink: screen.ink
                tint: Qt.alpha(screen.ink, 0.18)
            }
        }
    }
    Rectangle {
        id: page
        y: header.height
        width: screen.width
        height: screen.height - y + radius
        radius: 20
        color: Theme.page
    }
    ScrollArea {
        id: body
        objectName: "Body"
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.y
        width: Math.min(screen.width, Theme.pageWidth)
        height: foot.y - y - (foot.visibleChildren.length > 0 ? Theme.gap : 0)
        padding: Theme.margin
    }
    ColumnLayout {
        id: foot
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height - (visibleChildren.length > 0 ? height + Theme.margin : 0)
        width: body.width - 2 * Theme.margin
        spacing: Theme.gap
    }
    TutorialOverlay { objectName: "TutorialOverlay" }
}
