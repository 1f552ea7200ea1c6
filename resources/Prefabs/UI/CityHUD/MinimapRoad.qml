import QtQuick

// A road of the minimap.
Rectangle {
    color: "#F4F1EA"
}
