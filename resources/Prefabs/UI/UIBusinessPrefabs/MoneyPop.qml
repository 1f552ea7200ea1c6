import Kit

// "+$7.5 (3)" over a customer who paid.
Label {
    size: Theme.title
    bold: true
    color: "#2bd46b"
    style: Text.Outline
    styleColor: Theme.ink
}
