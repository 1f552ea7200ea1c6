import Kit

Screen {
    id: shop

    // Homes and vehicles get a wide shop window; smaller goods a picture beside their name.
    property bool showcased: false

    title: "Shop"

    Item {
        Layout.fillWidth: true
        implicitHeight: 32

        Picture { anchors.verticalCenter: parent.verticalCenter; icon: "emoji:💰"; size: 28 }
        Label { anchors.verticalCenter: parent.verticalCenter; x: 36; text: "Bank Account"; bold: true }
        Badge { objectName: "BankAccount"; anchors.right: parent.right; height: 32; width: implicitWidth + 8 }
    }
    List {
        objectName: "Offers"
        spacing: 12

        Card {
            id: card

            property string text
            property string icon
            property string secondIcon
            property string summaryLabel
            property string summary
            property string price
            property string paint
            property int place: 0
            readonly property color hue: [Theme.teal, Theme.warning, Theme.purple, Theme.good, Theme.pink][place % 5]

            // A card of a set height keeps a little less margin, so that its usual content fits that height.
            padding: minimumHeight > 0 ? 10 : 12

            ShopBackdrop {
                visible: shop.showcased
                Layout.fillWidth: true
                implicitHeight: 120
                hue: card.hue

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: card.paint ? 100 : 94
                    width: card.paint ? 196 : 124
                    height: 10
                    radius: 5
                    color: Qt.alpha(Theme.ink, 0.12)
                }
                Picture { visible: !card.paint; anchors.horizontalCenter: parent.horizontalCenter; y: 8; size: 96; icon: card.icon }
                Loader {
                    active: card.paint !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 16
                    sourceComponent: CarProfile { style: card.summary; paint: card.paint }
                }
                Rectangle {
                    visible: card.secondIcon !== ""
                    anchors { right: parent.right; top: parent.top; margins: Theme.gap }
                    width: 48
                    height: 48
                    radius: 12
                    color: Theme.surface

                    Picture { anchors.centerIn: parent; size: 34; icon: card.secondIcon }
                }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(words.height, thumbnail.visible ? thumbnail.height : 0)

                ShopBackdrop {
                    id: thumbnail
                    visible: !shop.showcased
                    width: 88
                    height: 88
                    hue: card.hue

                    Picture { anchors.centerIn: parent; size: 60; icon: card.icon }
                }
                Column {
                    id: words
                    anchors.verticalCenter: parent.verticalCenter
                    x: shop.showcased ? 4 : thumbnail.width + 12
                    width: parent.width - x - 4
                    spacing: 4

                    Label { width: parent.width; text: card.text; size: Theme.large; bold: true }
                    Label { width: parent.width; text: card.summaryLabel + " " + card.summary; size: Theme.small; muted: true }
                    Grid {
                        width: parent.width
                        columns: 2
                        rowSpacing: 4

                        ShopFact { objectName: "Fact0" }
                        ShopFact { objectName: "Fact1" }
                        ShopFact { objectName: "Fact2" }
                        ShopFact { objectName: "Fact3" }
                    }
                }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(tag.height, buy.height)

                Column {
                    id: tag
                    x: 4
                    width: buy.x - 12

                    Label { width: parent.width; text: "Selling Price:"; size: Theme.small; muted: true }
                    Label {
                        width: parent.width
                        text: card.price
                        size: Theme.title
                        bold: true
                        color: Theme.readable(Theme.good)
                    }
                }
                Button {
                    id: buy
                    objectName: "Buy"
                    text: "Buy"
                    anchors { right: parent.right; bottom: parent.bottom }
                    width: 104
                    compact: true
                }
            }
        }
    }
}
