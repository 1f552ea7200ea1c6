import Kit

// Stands in for a rewarded advert: it counts down, and cannot be closed early.
Popup {
    icon: "emoji:🎁"
    caption: "Advert break"
    title: "Your reward is on its way"
    text: "No advert today, just a deep breath."

    Label { objectName: "Seconds"; size: Theme.title; bold: true; centered: true }
    Bar { objectName: "Progress" }
}
