import Kit

Label {
    size: Theme.title
    bold: true
    color: Theme.white
    style: Text.Outline
    styleColor: Theme.ink
}
