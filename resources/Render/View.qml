import QtQuick
import QtQuick3D

// The picture of one camera. The engine fills it with the nodes below and keeps them in step with the scene.
View3D {
    id: view

    property color background: "transparent"
    property color skyLight
    property color groundLight
    property bool smoothEdges: true
    // Edges are smoothed by a filter over the finished picture instead of by samples.
    property bool filterEdges: false
    readonly property bool smoothed: smoothEdges && edgeQuality > 0
    // The graphics quality's levels, from 0 to 3: the samples that smooth edges, and the size of the sun's shadow map.
    property int edgeQuality: 2
    property int shadowQuality: 2
    // The light that matte models are shaded by at their corners, while the scene's lights allow it.
    property bool matteLight: false
    property vector3d towardSun
    property vector3d sunLight
    property vector3d towardFill
    property vector3d fillLight

    function create(kind) {
        return ({ model, joint, sun, lamp })[kind].createObject(scene);
    }

    // Beside the window at the size that its holder will have, drawn before anyone sees it.
    function rehearse(width, height) {
        anchors.fill = undefined;
        view.width = width;
        view.height = height;
        x = -width - 64;
    }

    // Into the holder, which it now fills.
    function enter() {
        x = 0;
        anchors.fill = parent;
    }

    // Beside the window while it waits, emptied, to be deleted or kept for the next picture: still drawn, so that Qt
    // lets go of its meshes.
    function park() {
        anchors.fill = undefined;
        width = 1;
        height = 1;
        x = -64;
    }

    anchors.fill: parent
    z: -1
    camera: lens
    environment: SceneEnvironment {
        backgroundMode: view.background.a > 0 ? SceneEnvironment.Color : SceneEnvironment.Transparent
        clearColor: view.background
        antialiasingMode: view.smoothed && !view.filterEdges ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        antialiasingQuality: [SceneEnvironment.Medium, SceneEnvironment.Medium, SceneEnvironment.High,
                              SceneEnvironment.VeryHigh][view.edgeQuality]
    }

    // The view's picture drawn into the window through the filter, over the picture as the view itself draws it:
    // opaque, it hides that from the window's drawing, which passes over every pixel of it once and for nothing
    // else. An effect of the view's own would cost a whole pass more. Made only for a view that filters its edges,
    // the town's and the office's.
    readonly property bool filtersEdges: smoothed && filterEdges
    property Item edgeFilter: null
    onFiltersEdgesChanged: {
        if (filtersEdges && !edgeFilter)
            edgeFilter = edgeFilterKind.createObject(view);
    }

    Component {
        id: edgeFilterKind

        ShaderEffect {
            objectName: "EdgeFilter"
            anchors.fill: parent
            visible: view.filtersEdges
            blending: view.background.a < 1
            property variant picture: view
            property size size: Qt.size(view.width, view.height)
            property real upsideDown: GraphicsInfo.api === GraphicsInfo.OpenGL ? 1 : 0
            fragmentShader: "qrc:/Render/edge_filter.frag.qsb"
        }
    }

    PerspectiveCamera { id: lens }

    Component {
        id: model

        Model {
            id: body

            property color tint: "white"
            property real glow: 0
            property real gloss: 0
            property bool twoSided: false
            property real outlineWidth: 0
            property color outlineColor
            // The outline drawn without width, hidden inside the figure, so that its shader is made with the view.
            property bool primesOutline: false
            readonly property Skin bones: Skin {}

            // Bent by its bones on the renderer, copied, or with more than a faint sheen, a model is lit at every pixel.
            readonly property bool matte: view.matteLight && body.gloss <= 0.2 && !body.skin && !body.instancing

            materials: body.matte ? [matteLook] : [pastelLook]

            Pastel {
                id: pastelLook
                tint: body.tint
                glow: body.glow
                gloss: body.gloss
                skyLight: view.skyLight
                groundLight: view.groundLight
                cullMode: body.twoSided ? Material.NoCulling : Material.BackFaceCulling
                sourceBlend: body.tint.a < 1 ? CustomMaterial.One : CustomMaterial.NoBlend
                destinationBlend: body.tint.a < 1 ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
            }

            Matte {
                id: matteLook
                tint: body.tint
                glow: body.glow
                gloss: body.gloss
                skyLight: view.skyLight
                groundLight: view.groundLight
                towardSun: view.towardSun
                sunLight: view.sunLight
                towardFill: view.towardFill
                fillLight: view.fillLight
                cullMode: pastelLook.cullMode
                sourceBlend: pastelLook.sourceBlend
                destinationBlend: pastelLook.destinationBlend
            }

            // The outline, drawn round the figure alone.
            Model {
                visible: body.outlineWidth > 0 || body.primesOutline
                geometry: body.geometry
                skin: body.skin
                castsShadows: false
                materials: Outline {
                    tint: body.outlineColor
                    swell: body.outlineWidth
                    recede: 5 * body.outlineWidth
                    posed: !body.skin
                }
            }
        }
    }

    Component {
        id: joint

        Node {}
    }

    Component {
        id: sun

        DirectionalLight {
            shadowFactor: 85
            shadowFilter: 4
            shadowBias: -0.002
            shadowMapQuality: [Light.ShadowMapQualityLow, Light.ShadowMapQualityMedium, Light.ShadowMapQualityHigh,
                               Light.ShadowMapQualityVeryHigh][view.shadowQuality]
        }
    }

    Component {
        id: lamp

        PointLight {}
    }
}
