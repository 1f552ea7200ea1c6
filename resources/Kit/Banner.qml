import QtQuick

// The coloured backdrop of a header, with a few soft bubbles.
Rectangle {
    id: banner

    property color tint: Theme.accent

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.lighter(banner.tint) }
        GradientStop { position: 1; color: banner.tint }
    }

    // Bubbles at fractions of the width, with their tops and sizes in points.
    Repeater {
        model: [[0.14, 24, 34], [0.28, 9, 14], [0.7, 6, 48], [0.64, 42, 12]]

        Rectangle {
            required property var modelData

            x: banner.width * modelData[0]
            y: modelData[1]
            width: modelData[2]
            height: width
            radius: width / 2
            color: Theme.white
            opacity: 0.11
        }
    }
}
