import Kit

Banner {
    readonly property bool modal: true

    Blocker {}
    Card {
        anchors.centerIn: parent
        width: 280
        spacing: Theme.margin

        Picture { Layout.alignment: Qt.AlignHCenter; icon: "emoji:🌍"; size: 72 }
        Bar { objectName: "Progress"; label: "Loading" }
    }
}
