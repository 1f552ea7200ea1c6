import QtQuick
import QtQuick.Layouts
import Kit.Native

// A scrolling list that creates only the rows in sight; its one child is the row. Fill it with Widget::SetRows.
// A `horizontal` one is a strip: give it an implicitHeight, and its row an implicitWidth.
ListView {
    id: list

    default property Component row
    property bool horizontal: false
    property string emptyText
    readonly property bool stretches: !horizontal
    readonly property real page: horizontal ? width : height
    readonly property real range: Math.max(0, (horizontal ? contentWidth : contentHeight) - page)
    readonly property real position: horizontal ? contentX - originX : contentY - originY
    readonly property bool scrollable: range > 0.5
    readonly property real fraction: scrollable ? position / range : 1

    function moveTo(target) {
        const bounded = Math.max(0, Math.min(range, target))
        if (horizontal)
            contentX = originX + bounded
        else
            contentY = originY + bounded
    }
    function setRows(rowCount) {
        const kept = position
        rows.reset(rowCount)
        if (kept > 0)
            moveTo(kept)
    }
    function addRows(rowCount) {
        rows.extend(rowCount)
    }
    function scrollToRow(index) {
        positionViewAtIndex(index, ListView.Contain)
    }
    function scrollTo(fraction) {
        if (fraction <= 0)
            positionViewAtBeginning()
        else if (fraction >= 1)
            positionViewAtEnd()
        else
            moveTo(fraction * range)
    }
    function reveal(item) {
        const center = item.mapToItem(list, item.width / 2, item.height / 2)
        moveTo(position + (horizontal ? center.x : center.y) - page / 2)
    }
    function turnPage() {
        const more = page > 0 && position < range - 1
        moveTo(position + page)
        return more
    }

    Layout.fillWidth: true
    Layout.fillHeight: !horizontal
    implicitHeight: 200
    orientation: horizontal ? ListView.Horizontal : ListView.Vertical
    spacing: Theme.gap
    interactive: scrollable
    boundsBehavior: Theme.animated ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
    currentIndex: -1
    cacheBuffer: 0
    clip: true
    model: RowsModel { id: rows }

    delegate: Loader {
        required property int index

        // The row is loaded once it has its size: nested layouts cope badly with the other order.
        onLoaded: Ui.rowCreated(list, item, index)
        Component.onCompleted: {
            if (list.horizontal)
                height = Qt.binding(() => list.height)
            else
                width = Qt.binding(() => list.width)
            sourceComponent = list.row
        }
    }

    // Not children in the usual way, since the child of a list is its row.
    readonly property Item emptyNote: Label {
        parent: list
        visible: list.count === 0 && text !== ""
        y: 32
        width: list.width
        text: list.emptyText
        muted: true
        centered: true
    }
    readonly property Item mark: ScrollMark { view: list }
    // A mouse's wheel turns one way only: over a strip it scrolls across, as it scrolls a list down.
    readonly property Item wheelAcross: Item {
        parent: list
        visible: list.horizontal
        anchors.fill: parent
        WheelHandler {
            enabled: list.scrollable
            orientation: Qt.Vertical
            target: null
            onWheel: event => list.moveTo(list.position - event.angleDelta.y / 2)
        }
    }
}
