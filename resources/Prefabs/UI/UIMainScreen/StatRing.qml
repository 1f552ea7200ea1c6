import Kit

// One stat of the panel, with the button that offers to boost it for watching an advert.
Ring {
    id: ring

    property bool roomy: true

    size: roomy ? 54 : 42

    IconButton {
        objectName: "Boost"
        x: ring.width / 2 + ring.size / 2 - width / 2 - 2
        y: -14
        visible: false
        size: 26
        icon: "mdi:plus"
        tint: Theme.gold
        ink: Theme.ink
    }
}
