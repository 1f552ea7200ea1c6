import QtQuick
import QtQuick.Layouts
import Kit

Card {
    id: panel

    property bool roomy: true

    padding: roomy ? 10 : 6

    RowLayout {
        Layout.leftMargin: -4
        Layout.rightMargin: -4
        spacing: 0

        StatRing { objectName: "Happiness"; caption: "Happiness"; roomy: panel.roomy }
        StatRing { objectName: "Health"; caption: "Health"; roomy: panel.roomy }
        StatRing { objectName: "Intellect"; caption: "Intellect"; roomy: panel.roomy }
        StatRing { objectName: "Looks"; caption: "Looks"; roomy: panel.roomy }
        StatRing { objectName: "Fame"; caption: "Fame"; icon: "emoji:🌟"; tint: Theme.purple; visible: false; roomy: panel.roomy }
    }
}
