import QtQuick
import QtQuick3D

// The soft, vertex-coloured look of every model, lit from the sky above and the ground below.
CustomMaterial {
    property color tint: "white"
    property real glow: 0
    property real gloss: 0
    property real swell: 0
    property real plain: 0
    property color skyLight
    property color groundLight

    vertexShader: "pastel.vert"
    fragmentShader: "pastel.frag"
}
