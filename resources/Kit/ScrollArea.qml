import QtQuick
import QtQuick.Layouts

// Stacks its children and scrolls when they do not fit. With a List among them, that takes the spare height.
Flickable {
    id: area

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: 0
    property int bottomPadding: padding
    property bool stretch: Array.from(column.children).some(child => child.stretches === true && child.visible)
    readonly property real range: Math.max(0, contentHeight - height)
    readonly property bool scrollable: range > 0.5
    readonly property real fraction: scrollable ? contentY / range : 1

    function scrollTo(fraction) {
        contentY = fraction * range
    }
    function reveal(item) {
        contentY = Math.max(0, Math.min(range, item.mapToItem(contentItem, 0, item.height / 2).y - height / 2))
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: column.implicitHeight + padding + bottomPadding
    contentHeight: column.height + padding + bottomPadding
    interactive: scrollable
    boundsBehavior: Theme.animated ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column
        x: area.padding
        y: area.padding
        width: area.width - 2 * area.padding
        height: Math.max(implicitHeight, area.stretch ? area.height - area.padding - area.bottomPadding : 0)
        spacing: 12
    }
    ScrollMark { view: area }
}
