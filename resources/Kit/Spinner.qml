import QtQuick
import Kit.Native

// A part of a ring, for a LoadingCircle to turn.
ArcItem {
    implicitWidth: 44
    implicitHeight: 44
    value: 0.3
    thickness: 5
    tint: Theme.accent
    track: Qt.alpha(tint, 0.2)
}
