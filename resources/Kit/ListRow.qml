import QtQuick
import QtQuick.Layouts

// An `icon`, a `text` over a `subtitle`, and a `detail` at the end. Children go at the end, `below` under the texts.
// A `selectable` row has a tick; a `muted` one looks unavailable but still answers. A row with `lines` shows at most
// that many lines of its text, the last cut with an ellipsis, for texts that players type. A row whose end is
// crowded can leave its `detail` out of it (`detailAtEnd`) and show it among the lines below.
Tappable {
    id: row

    default property alias trailing: end.data
    property alias below: lines.data
    property alias icon: picture.icon
    property alias text: title.text
    property alias subtitle: second.text
    property alias detail: value.text
    property alias detailColor: value.color
    property bool round: false
    property bool muted: false
    property bool selectable: false
    property bool selected: false
    property int lines: 0
    property bool detailAtEnd: true
    property bool chevron: tappable && !selectable && end.visibleChildren.length === 0
    property color tint: selected ? Theme.wash : muted || selectable ? Theme.well : Theme.surface
    readonly property real middle: (height - slab.depth) / 2 + slab.sink

    Layout.fillWidth: true
    implicitHeight: Math.max(icon ? 48 : 30, lines.implicitHeight, end.implicitHeight) + 20 + slab.depth

    Slab {
        id: slab
        face: row.tint
        outline: row.selected ? Theme.accent : "transparent"
        down: row.down
    }
    Portrait {
        id: picture
        visible: icon !== ""
        x: 10
        y: Math.round(row.middle - height / 2)
        size: 48
        radius: row.round ? 24 : 13
        opacity: row.muted ? 0.45 : 1
    }
    ColumnLayout {
        id: lines
        x: row.icon ? 70 : Theme.margin
        y: Math.round(row.middle - height / 2)
        width: end.x - x - Theme.gap
        spacing: 3

        Label {
            id: title
            weight: Font.DemiBold
            muted: row.muted
            maximumLineCount: row.lines > 0 ? row.lines : 1000
            elide: row.lines > 0 ? Text.ElideRight : Text.ElideNone
        }
        Label { id: second; visible: text !== ""; size: Theme.small; muted: true }
    }
    RowLayout {
        id: end
        x: row.width - width - (mark.icon ? 40 : 12)
        y: Math.round(row.middle - height / 2)
        width: visibleChildren.length > 0 ? implicitWidth : 0
        spacing: Theme.gap

        Label {
            id: value
            Layout.maximumWidth: row.width * 0.4
            visible: text !== "" && row.detailAtEnd
            bold: true
            color: Theme.link
            horizontalAlignment: Text.AlignRight
        }
    }
    Picture {
        id: mark
        visible: icon !== ""
        x: row.width - 36
        y: Math.round(row.middle - height / 2)
        size: 24
        icon: row.selectable ? (row.selected ? "mdi:check-circle" : "mdi:checkbox-blank-circle-outline")
                             : row.chevron ? "mdi:chevron-right" : ""
        tint: row.selected ? Theme.link : Theme.mutedText
    }
}
