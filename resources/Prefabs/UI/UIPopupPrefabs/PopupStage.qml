import QtQuick
import QtQuick.Layouts
import Kit

// The window onto the 3D stage. Its frame rounds the picture's corners. On a short screen, or above many answers, it
// gives up height, down to 96 (84 on a phone shorter than 700), so that the popup's text and rings are still in sight
// above the answers.
Item {
    id: stage
    objectName: "Stage"
    visible: false
    clip: true
    Layout.fillWidth: true
    // A stage with no text to make room for, as in a fight, keeps its height.
    property bool roomy: false
    // The width that it takes once shown, hidden or not.
    readonly property real shownWidth: parent ? parent.width : 0

    readonly property int least: Window.height < 700 ? 84 : 96
    readonly property real full: Math.min(implicitHeight, Math.max(least, Math.round((Window.height - 480) * 0.7)))
    // The popup's body, whose height has a limit.
    readonly property Item area: {
        let item = parent
        while (item && item.limit === undefined)
            item = item.parent
        return item
    }
    // What the rest of the body would lack beside the picture at its full height. Read from the other rows alone,
    // never from the laid-out column, whose height follows the picture's.
    readonly property real lacking: {
        if (!area || !parent)
            return 0
        let rest = area.padding + area.bottomPadding
        for (let at = 0; at < parent.children.length; ++at) {
            const row = parent.children[at]
            if (row !== stage && row.visible)
                rest += row.implicitHeight + parent.spacing
        }
        return rest + full - area.limit
    }

    Layout.preferredHeight: roomy ? implicitHeight : Math.max(Math.min(least, full), full - Math.max(0, lacking))

    Rectangle {
        anchors.fill: parent
        color: Theme.wash
    }
    Item {
        objectName: "Picture"
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -Theme.gap
        radius: Theme.radius + Theme.gap
        color: "transparent"
        border.width: Theme.gap
        border.color: Theme.surface
    }
}
