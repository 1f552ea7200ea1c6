import QtQuick

// The coloured backdrop of a header, with a few soft bubbles.
Rectangle {
    id: banner

    property color tint: Theme.main

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.lighter(banner.tint) }
        GradientStop { position: 1; color: banner.tint }
    }

    component Bubble: Rectangle {
        height: width
        radius: width / 2
        color: Theme.white
        opacity: 0.11
    }

    Bubble { x: banner.width * 0.14; y: 24; width: 34 }
    Bubble { x: banner.width * 0.28; y: 9; width: 14 }
    Bubble { x: banner.width * 0.7; y: 6; width: 48 }
    Bubble { x: banner.width * 0.64; y: 42; width: 12 }
}
