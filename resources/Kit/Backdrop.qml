import QtQuick
import QtQuick.Layouts

// A softly lit wall for a figure to stand before. A camera draws into "Figure".
Rectangle {
    Layout.fillWidth: true
    radius: 20
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.mix(Theme.surface, Theme.accent, 0.3) }
        GradientStop { position: 0.65; color: Theme.mix(Theme.surface, Theme.gold, 0.2) }
        GradientStop { position: 1; color: Theme.mix(Theme.surface, Theme.pink, 0.25) }
    }

    Item { objectName: "Figure"; anchors.fill: parent }
}
