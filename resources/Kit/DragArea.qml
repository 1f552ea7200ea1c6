import QtQuick
import Kit.Native

// Reports a finger's press, moves and release to Widget::OnDrag.
MouseArea {
    id: area

    property bool draggable: true

    preventStealing: true
    onPressed: Ui.dragged(area, 0, mouseX, mouseY)
    onPositionChanged: Ui.dragged(area, 1, mouseX, mouseY)
    onReleased: Ui.dragged(area, 2, mouseX, mouseY)
    onCanceled: Ui.dragged(area, 2, mouseX, mouseY)
}
