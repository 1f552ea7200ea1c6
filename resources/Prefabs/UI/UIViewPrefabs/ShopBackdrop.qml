import QtQuick
import QtQuick.Layouts
import Kit

// The coloured ground on which an offer's picture stands.
Rectangle {
    id: backdrop

    property color hue

    radius: 12
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.mix(Theme.surface, backdrop.hue, Theme.dark ? 0.25 : 0.08) }
        GradientStop { position: 1; color: Theme.mix(Theme.surface, backdrop.hue, Theme.dark ? 0.5 : 0.28) }
    }
}
