import QtQuick
import Kit

Screen {
    title: "What's New"
    footer: Button {
        objectName: "Continue"
        text: "Let's play"
    }

    ListRow {
        icon: "emoji:🎂"
        text: "A whole life to live"
        subtitle: "One tap, one year: from your first word to your last will."
    }
    ListRow {
        icon: "emoji:🤔"
        text: "Choices that count"
        subtitle: "Every answer shapes who you become, and no question comes twice."
    }
    ListRow {
        icon: "emoji:👪"
        text: "Generations"
        subtitle: "When your story ends, carry on as your child."
    }
}
