import QtQuick
import Kit

// The mark on a tab that has something new, centred on the point where it is put.
Badge {
    x: -width / 2
    y: -height / 2
    text: "!"
    border.width: 2
    border.color: Theme.white
}
