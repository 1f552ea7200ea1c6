import QtQuick

// A car from the side, facing right, in a `paint` and a body `style` such as "Sedan" or "Pickup".
Item {
    id: car

    property string style
    property color paint

    // The body's length and height, the cabin's start, length, height and roundness, and the wheels' size.
    readonly property var shapes: ({
        Hatchback:   { length: 148, body: 32, from: 6,  cabin: 108, roof: 30, round: 26, wheel: 32 },
        Sedan:       { length: 184, body: 30, from: 34, cabin: 106, roof: 28, round: 28, wheel: 32 },
        Wagon:       { length: 184, body: 30, from: 4,  cabin: 138, roof: 28, round: 18, wheel: 32 },
        SUV:         { length: 176, body: 38, from: 2,  cabin: 130, roof: 30, round: 14, wheel: 40 },
        Pickup:      { length: 188, body: 36, from: 76, cabin: 68,  roof: 30, round: 14, wheel: 40 },
        Van:         { length: 176, body: 40, from: 0,  cabin: 162, roof: 34, round: 18, wheel: 34 },
        Coupe:       { length: 180, body: 28, from: 26, cabin: 102, roof: 24, round: 36, wheel: 34 },
        Supercar:    { length: 192, body: 24, from: 46, cabin: 98,  roof: 19, round: 36, wheel: 34 },
        Convertible: { length: 176, body: 30, from: 0,  cabin: 0,   roof: 0,  round: 0,  wheel: 32 }
    })
    readonly property var shape: shapes[style] || shapes.Sedan
    readonly property color glass: Theme.mix(Theme.white, Theme.teal, 0.2)

    implicitWidth: shape.length
    implicitHeight: 90

    Rectangle {
        visible: car.shape.cabin > 0
        x: car.shape.from
        y: body.y - car.shape.roof
        width: car.shape.cabin
        height: car.shape.roof + body.height - 2
        radius: car.shape.round
        color: car.paint

        Rectangle { anchors.fill: parent; anchors.margins: 5; radius: parent.radius - 5; color: car.glass }
        Rectangle { x: parent.width / 2 - 3; width: 5; height: parent.height; color: car.paint }
    }
    Item {
        visible: car.shape.cabin === 0
        y: body.y

        Rectangle { x: 112; y: -22; width: 6; height: 28; radius: 3; rotation: -28; color: Theme.darker(car.glass) }
        Rectangle { x: 66; y: -14; width: 12; height: 22; radius: 5; rotation: -12; color: Theme.darker(car.paint) }
    }
    Rectangle {
        visible: car.style === "Supercar"
        y: body.y - 11
        width: 28
        height: 5
        radius: 2
        color: Theme.darker(car.paint)

        Rectangle { x: 14; width: 4; height: 14; color: parent.color }
    }
    Rectangle {
        id: body
        y: car.height - car.shape.wheel / 3 - height
        width: car.width
        height: car.shape.body
        radius: 11
        gradient: Gradient {
            GradientStop { position: 0; color: car.paint }
            GradientStop { position: 0.6; color: car.paint }
            GradientStop { position: 1; color: Theme.darker(car.paint) }
        }

        Rectangle { x: parent.width - 13; y: 7; width: 12; height: 7; radius: 3; color: Theme.mix(Theme.gold, Theme.white, 0.6) }
        Rectangle { x: 1; y: 7; width: 7; height: 7; radius: 3; color: Theme.bad }
        Rectangle { x: parent.width / 2 - 4; y: 7; width: 11; height: 3; radius: 1; color: Theme.darker(car.paint) }
    }
    Repeater {
        model: [0.21, 0.79]

        Rectangle {
            required property real modelData

            x: car.width * modelData - width / 2
            y: car.height - height
            width: car.shape.wheel
            height: width
            radius: width / 2
            color: Theme.ink

            Rectangle { anchors.fill: parent; anchors.margins: 8; radius: width / 2; color: Theme.mix(Theme.white, Theme.ink, 0.18) }
        }
    }
}
