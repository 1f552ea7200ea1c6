import Kit

Screen {
    title: "Community"

    ListRow { objectName: "Instagram"; text: "Picora"; icon: "emoji:📸" }
    ListRow { objectName: "Twitter"; text: "Blurt"; icon: "emoji:💬" }
    ListRow { objectName: "Reddit"; text: "Threadly"; icon: "emoji:🗨️" }
}
