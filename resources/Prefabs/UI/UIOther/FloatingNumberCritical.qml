import Kit

Label {
    size: Theme.title * 1.5
    bold: true
    color: Theme.gold
    style: Text.Outline
    styleColor: Theme.ink
}
