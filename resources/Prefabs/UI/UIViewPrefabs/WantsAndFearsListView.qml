import Kit

Screen {
    title: "Wants & Fears"

    Label { text: "Nothing is on your mind right now."; topPadding: 32; muted: true; centered: true }
}
