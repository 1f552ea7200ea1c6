import Kit

Popup {
    title: "Daily Reward"
    icon: "emoji:🎁"
    tint: Theme.purple
    text: "One of these is yours today."
    footer: Button { objectName: "Claim"; text: "Claim"; tint: enabled ? Theme.gold : Theme.mutedText }

    Rows {
        objectName: "Cells"
        columns: 3

        Tile {
            id: cell

            property string amount
            property string picture
            property bool covered: false
            property bool chosen: false

            icon: covered ? "emoji:🎁" : picture
            subtitle: covered ? "?" : amount
            tint: !selected ? Theme.well : Theme.mix(Theme.surface, chosen ? Theme.good : Theme.gold, chosen ? 0.2 : 0.6)
        }
    }
}
