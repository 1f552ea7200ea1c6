import QtQuick

// A popup that rises from the bottom edge.
Popup {
    docked: true
}
