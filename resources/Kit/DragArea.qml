import QtQuick
import Kit.Native

// Reports a finger's press, moves and release to Widget::OnDrag. Each area follows a finger of its own, so that one
// thumb holds a pedal while the other steers; on a desktop the mouse is that finger.
MultiPointTouchArea {
    id: area

    property bool draggable: true
    property point last

    function report(phase, points) {
        if (points.length)
            last = Qt.point(points[0].x, points[0].y)
        Ui.dragged(area, phase, last.x, last.y)
    }

    mouseEnabled: true
    maximumTouchPoints: 1
    // The one finger is declared: without it Qt makes a touch point for each press of the mouse and never frees it.
    touchPoints: TouchPoint {}
    onPressed: points => report(0, points)
    onUpdated: points => report(1, points)
    onReleased: points => report(2, points)
    onCanceled: points => report(2, points)
    // A list or page around the area never takes over a drag that began in it.
    onGestureStarted: gesture => gesture.grab()
}
