import QtQuick
import QtQuick.Layouts
import Kit

// A video to watch: its picture with a play button, its title and views, the channel it plays on, the four
// reactions, and below them what the player has done. The channel picker rises over the whole screen.
Screen {
    id: screen

    title: "Videos"
    subtitle: "Watch, react and subscribe"

    Card {
        Rectangle {
            objectName: "VideoView"
            Layout.fillWidth: true
            implicitHeight: Math.round(width * 9 / 16)
            radius: 12
            color: Theme.ink

            Picture {
                objectName: "VideoImage"
                anchors.centerIn: parent
                visible: false
                size: Math.round(parent.height * 0.55)
            }
            IconButton {
                objectName: "playBtn"
                anchors.centerIn: parent
                size: 72
                icon: "mdi:play"
                ink: Theme.white
                tint: Theme.bad
            }
        }
        Label {
            objectName: "VideoTitleText"
            size: Theme.large
            bold: true
        }
        Label {
            objectName: "VideoViewsText"
            muted: true
        }
        Button {
            objectName: "pickChannelBtn"
            quiet: true
            icon: "mdi:television"
            text: "Pick a channel"
        }
    }

    ButtonRow {
        Button { objectName: "likeBtn"; quiet: true; text: "Like" }
        Button { objectName: "unlikeBtn"; quiet: true; text: "Dislike" }
        Button { objectName: "commentBtn"; quiet: true; text: "Comment" }
    }
    Button {
        objectName: "subscribeBtn"
        tint: Theme.bad
        icon: "mdi:bell-ring"
        text: "Subscribe"
    }

    SectionHeader { text: "Your activity" }
    Label {
        visible: activity.count === 0
        muted: true
        text: "Likes, comments and subscriptions show here."
    }
    Rows {
        id: activity
        objectName: "TableView"
        spacing: 6

        ListRow { icon: "mdi:history"; chevron: false }
    }

    Popup {
        objectName: "Popup"
        parent: screen
        anchors.fill: parent
        visible: false
        docked: true
        title: "Pick a channel"

        Rows {
            objectName: "ChannelTableView"
            spacing: 6

            ListRow { icon: "mdi:account-circle"; selectable: true }
        }

        footer: ButtonRow {
            Button { objectName: "closePopupBtn"; quiet: true; text: "Close" }
            Button { objectName: "continuePopupBtn"; text: "Continue"; enabled: false }
        }
    }
}
