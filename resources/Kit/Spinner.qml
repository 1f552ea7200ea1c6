import QtQuick
import Kit.Native

// A part of a ring, for a LoadingCircle to turn.
ArcItem {
    implicitWidth: 44
    implicitHeight: 44
    value: 0.3
    thickness: 5
    // Both from the theme: the item tells of any change of its own with one signal, so a track read from its own
    // tint would be worked out again whenever it was set.
    tint: Theme.accent
    track: Qt.alpha(Theme.accent, 0.2)
}
