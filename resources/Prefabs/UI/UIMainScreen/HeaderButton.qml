import Kit

// A round button of the top bar: a pane in the colour of the labels beside it.
IconButton {
    property color labels: Theme.mainText

    size: 38
    ink: labels
    tint: Qt.alpha(labels, 0.18)
}
