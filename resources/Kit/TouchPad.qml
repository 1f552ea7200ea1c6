import QtQuick
import Kit.Native

// A field of a live 3D picture that reports fingers to Widget::OnTouch: one finger as a press, moves and a release;
// two as a pinch and a twist. On a desktop the wheel pinches and a right drag twists.
MouseArea {
    id: pad

    property bool draggable: true
    property bool touchable: true
    property real lastScale: 1
    property real lastRotation: 0
    property real twistFrom: 0

    acceptedButtons: Qt.LeftButton | Qt.RightButton
    onPressed: mouse => {
        if (mouse.button === Qt.RightButton)
            twistFrom = mouse.x
        else
            Ui.touched(pad, 0, mouse.x, mouse.y, 0)
    }
    onPositionChanged: mouse => {
        if (pressedButtons & Qt.RightButton) {
            Ui.touched(pad, 5, mouse.x, mouse.y, (mouse.x - twistFrom) * 0.5)
            twistFrom = mouse.x
        } else {
            Ui.touched(pad, 1, mouse.x, mouse.y, 0)
        }
    }
    onReleased: mouse => Ui.touched(pad, mouse.button === Qt.RightButton ? 6 : 2, mouse.x, mouse.y, 0)
    onCanceled: Ui.touched(pad, 3, 0, 0, 0)
    onWheel: wheel => {
        Ui.touched(pad, 4, wheel.x, wheel.y, Math.pow(1.0015, wheel.angleDelta.y))
        Ui.touched(pad, 6, wheel.x, wheel.y, 0)
    }

    PinchHandler {
        id: pinch

        target: null
        onActiveChanged: {
            pad.lastScale = 1
            pad.lastRotation = 0
            if (!active)
                Ui.touched(pad, 6, centroid.position.x, centroid.position.y, 0)
        }
        onScaleChanged: {
            if (!active || scale <= 0)
                return
            Ui.touched(pad, 4, centroid.position.x, centroid.position.y, scale / pad.lastScale)
            pad.lastScale = scale
        }
        onRotationChanged: {
            if (!active)
                return
            Ui.touched(pad, 5, centroid.position.x, centroid.position.y, rotation - pad.lastRotation)
            pad.lastRotation = rotation
        }
    }
}
