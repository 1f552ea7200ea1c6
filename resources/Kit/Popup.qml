import QtQuick
import QtQuick.Layouts

// A card over a scrim: an `icon` on a medallion with perhaps a `badge`, a band with a `caption` and the `title`,
// a `text`, its children stacked below that, and a fixed `footer` for the buttons. What does not fit scrolls.
// With `closeUp` the medallion is a tile in which a camera draws, the item "CloseUp", in place of the icon.
// The buttons "Close" and "Share" appear once they have a handler.
Item {
    id: popup

    default property alias content: body.content
    property alias footer: foot.data
    property alias spacing: body.spacing
    property alias icon: medallion.icon
    property alias text: message.text
    property alias caption: overline.text
    property alias badge: medallionBadge.icon
    property string title
    property color tint: Theme.accent
    readonly property color ink: Theme.textOn(tint)
    property int iconSize: 48
    property bool titled: true
    property bool closeUp: false
    property bool scrim: true
    property bool docked: false
    property real appearance: 1
    readonly property bool modal: true

    readonly property int crest: icon || closeUp ? iconSize * 0.84 : 0
    readonly property real footRoom: foot.visibleChildren.length > 0 ? foot.height + Theme.margin + Theme.gap : 0

    opacity: appearance

    Blocker {}
    Rectangle {
        anchors.fill: parent
        visible: popup.scrim
        color: Theme.scrim
    }
    Item {
        id: card
        x: Math.round((popup.width - width) / 2)
        y: popup.docked ? popup.height - height + 48 * (1 - popup.appearance)
                        : Math.round((popup.height - height + popup.crest) / 2)
        width: popup.docked ? Math.min(popup.width, Theme.pageWidth) : Math.min(popup.width - 2 * Theme.margin, 420)
        height: body.y + body.height + popup.footRoom
        scale: popup.docked ? 1 : 1 - 0.1 * (1 - popup.appearance) ** 2

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            anchors.topMargin: 0
            anchors.bottomMargin: -9
            radius: 26
            color: "#26000000"
        }
        Banner {
            width: card.width
            height: body.y + 2 * radius
            radius: 20
            tint: popup.tint
        }
        Rectangle {
            y: body.y
            width: card.width
            height: card.height - y + (popup.docked ? radius : 0)
            radius: 20
            color: Theme.surface
        }
        Portrait {
            id: medallion
            visible: icon !== "" || popup.closeUp
            anchors.horizontalCenter: parent.horizontalCenter
            y: -popup.crest
            size: 2 * popup.crest
            // The frame over the picture's corners hides them only while its corners are no rounder than this.
            radius: popup.closeUp ? 12 : width / 2
            border.width: 4
            border.color: Theme.surface

            Item {
                objectName: "CloseUp"
                anchors.fill: parent
                anchors.margins: medallion.border.width
                visible: popup.closeUp
            }
            Rectangle {
                anchors.fill: parent
                visible: popup.closeUp
                radius: medallion.radius
                color: "transparent"
                border { width: medallion.border.width; color: medallion.border.color }
            }

            Portrait {
                id: medallionBadge
                visible: icon !== ""
                x: parent.width - 24
                y: parent.height - height + 2
                size: 36
                border.width: 2
                border.color: Theme.surface
            }
        }
        Column {
            id: titles
            anchors.horizontalCenter: parent.horizontalCenter
            y: popup.crest ? popup.crest + 8 : 17
            width: card.width - (popup.crest ? 2 * Theme.margin : 108)
            spacing: 2

            Label {
                id: overline
                width: parent.width
                visible: text !== ""
                color: popup.ink
                size: Theme.small
                bold: true
                centered: true
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.8
            }
            Label {
                readonly property bool isTitle: true
                width: parent.width
                text: popup.title
                color: popup.ink
                // On a short screen a title that would take two lines at full size takes one, and leaves the room
                // to the body.
                size: popup.title.length > 44 || Window.height < 700 && fullTitle.advanceWidth > width ? Theme.large
                                                                                                      : Theme.title
                weight: Font.ExtraBold
                centered: true
            }
        }
        TextMetrics {
            id: fullTitle
            font.family: overline.font.family
            font.pixelSize: Theme.title
            font.weight: Font.ExtraBold
            text: popup.title
        }
        IconButton {
            objectName: "Share"
            x: 8
            y: 8
            visible: tappable
            icon: "mdi:share-variant"
            ink: popup.ink
            tint: Qt.alpha(popup.ink, 0.18)
        }
        IconButton {
            objectName: "Close"
            x: card.width - width - 8
            y: 8
            visible: tappable
            icon: "mdi:close"
            ink: popup.ink
            tint: Qt.alpha(popup.ink, 0.18)
        }
        ScrollArea {
            id: body
            objectName: "Body"
            y: titles.y + titles.height + 16
            width: card.width
            // The most it may take; a picture in it gives up height to keep the rest in sight.
            readonly property real limit: Math.max(96, popup.height - 2 * Theme.margin - popup.crest - y - popup.footRoom)
            height: Math.min(implicitHeight, limit)
            padding: Theme.margin
            bottomPadding: popup.footRoom > 0 ? Theme.gap : Theme.margin
            stretch: false

            Label {
                id: message
                visible: text !== ""
                topPadding: 4
                bottomPadding: 4
                lineHeight: 1.15
                centered: true
            }
        }
        ColumnLayout {
            id: foot
            x: Theme.margin
            y: body.y + body.height + Theme.gap
            width: card.width - 2 * x
            spacing: Theme.gap
        }
    }
}
