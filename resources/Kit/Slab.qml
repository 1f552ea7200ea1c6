import QtQuick

// A raised face on a darker lip, which sinks when pressed: the body of cards, rows and buttons.
Rectangle {
    id: slab

    property color face: Theme.surface
    property color outline: "transparent"
    property bool glossy: false
    property bool down: false
    property int depth: 3
    readonly property int sink: down ? depth - 1 : 0

    anchors.fill: parent
    anchors.topMargin: sink
    radius: Theme.radius
    color: Theme.lip

    Rectangle {
        width: slab.width
        height: slab.height + slab.sink - slab.depth
        radius: slab.radius
        color: slab.down ? Theme.mix(slab.face, Theme.ink, 0.06) : slab.face
        border.color: slab.outline
        border.width: slab.outline.a > 0 ? 2 : 0
        gradient: slab.glossy && !slab.down ? gloss : null

        Gradient {
            id: gloss
            GradientStop { position: 0; color: slab.glossy ? Theme.lighter(slab.face) : slab.face }
            GradientStop { position: 0.7; color: slab.face }
        }
    }
}
