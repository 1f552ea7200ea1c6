import Kit

Screen {
    title: "Community"

    ListRow { objectName: "Instagram"; text: "Instagram"; icon: "emoji:📸" }
    ListRow { objectName: "Twitter"; text: "Twitter"; icon: "emoji:💬" }
    ListRow { objectName: "Reddit"; text: "Reddit"; icon: "emoji:🗨️" }
}
