import QtQuick
import QtQuick3D

// The ink line round a figure: its back faces, pushed out along their normals.
CustomMaterial {
    property color tint
    property real glow: 1
    property real gloss: 0
    property real plain: 1
    property real swell: 0
    property real recede: 0
    property color skyLight
    property color groundLight
    // The figure's corners come already bent by the processor, and the outline follows them without bones.
    property bool posed: false

    vertexShader: posed ? "outline_posed.vert" : "outline.vert"
    fragmentShader: "pastel.frag"
    cullMode: Material.FrontFaceCulling
}
