import QtQuick
import QtQuick3D

// The pastel look under the sun and its fill light, shaded at the corners: the same light as Pastel, which a software
// renderer works out at every pixel and this at every corner, for a fraction of the frame. Without shadows, a lamp or
// more than a faint sheen the two look alike.
CustomMaterial {
    property color tint: "white"
    property real glow: 0
    property real gloss: 0
    property real swell: 0
    property real plain: 0
    property color skyLight
    property color groundLight
    property vector3d towardSun
    property vector3d sunLight
    property vector3d towardFill
    property vector3d fillLight

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "matte.vert"
    fragmentShader: "matte.frag"
}
