import QtQuick
import QtQuick.Layouts
import Kit

// A row of a company list: the heading of its section when it is the first of it, and the cell with its facts,
// a marker and a ring at its end.
ColumnLayout {
    id: entry

    property string facts
    property string marker
    property color markerTint: Theme.bad
    property bool dot: false
    property color dotTint: Theme.good
    property bool background: false
    property color backgroundTint: Theme.surface

    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap
        visible: heading.text !== ""

        Picture { objectName: "HeadingIcon"; size: 20; visible: icon !== ""; Layout.alignment: Qt.AlignBottom }
        SectionHeader { id: heading; objectName: "Heading"; Layout.fillWidth: true }
    }
    ListRow {
        id: cell

        objectName: "Cell"
        // A section with nothing in it is its heading alone.
        visible: text !== ""
        // A background of its own shows as given on a light page; on a dark one it is laid faintly over the surface,
        // since the light text there would not read on a bright fill.
        tint: entry.background ? (Theme.dark ? Theme.mix(Theme.surface, entry.backgroundTint, 0.3) : entry.backgroundTint)
                               : selected ? Theme.wash : muted || selectable ? Theme.well : Theme.surface
        // Beside a ring the sum goes under the name, which would otherwise be squeezed a word to a line.
        detailAtEnd: !ring.visible
        below: [
            Label { Layout.fillWidth: true; visible: !cell.detailAtEnd && text !== ""; text: cell.detail; bold: true; color: Theme.link },
            Label { Layout.fillWidth: true; visible: text !== ""; text: entry.facts; size: Theme.small; muted: true },
            RowLayout {
                spacing: Theme.gap
                visible: entry.marker !== "" || entry.dot

                Badge { visible: entry.dot; tint: entry.dotTint }
                Badge { visible: entry.marker !== ""; text: entry.marker; tint: entry.markerTint }
            }
        ]

        Ring { id: ring; objectName: "Ring"; size: 48; Layout.fillWidth: false; Layout.preferredWidth: 72 }
    }
}
