import QtQuick
import QtQuick.Layouts
import Kit

// A tab of the bottom bar. Too young for it, its icon and label take the bar's grey for a closed tab: a colour emoji
// takes no tint, so the icon is dimmed instead. In prison its icon and label take the cell's grey that the theme
// switcher gives them; the tab is faded as well, since a colour emoji takes no tint and would keep its colours
// (engine layer: the icons are emoji where the tab's sprite would be tinted).
Tappable {
    id: tab

    property alias icon: picture.icon
    property alias text: caption.text
    property color tint: Theme.mainText
    property bool tooYoung: false
    property color youngTint: tint
    property bool prison: false
    property bool roomy: true
    readonly property bool locked: prison && !enabled && objectName !== "Occupation"
    readonly property color ink: tooYoung ? youngTint : tint

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    opacity: locked ? 0.55 : 1

    Picture {
        id: picture
        objectName: "TabIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        size: tab.roomy ? 32 : 26
        scale: tab.down ? 0.85 : 1
        opacity: tab.tooYoung ? 0.45 : 1
        tint: tab.ink

        Item { objectName: "Alerts"; x: picture.width; y: 4 }
    }
    Label {
        id: caption
        objectName: "TabText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: picture.y + picture.height + 2
        color: tab.ink
        size: Theme.small
        weight: Font.DemiBold
    }
}
