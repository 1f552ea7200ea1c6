import QtQuick
import QtQuick.Layouts
import Kit

// A unit in a strip: picture, name and kind over its health or condition and two values. A cover over it says
// what became of it. The values never wrap: a percent sign alone on a line reads as a fault.
Card {
    id: card

    implicitWidth: 148
    Layout.fillWidth: false
    spacing: 4

    Portrait { objectName: "Picture"; size: 48; Layout.alignment: Qt.AlignHCenter }
    Label { objectName: "Name"; centered: true; bold: true; size: Theme.small; Layout.fillWidth: true }
    Label { objectName: "Kind"; centered: true; muted: true; size: Theme.small; Layout.fillWidth: true }
    Bar { objectName: "Condition"; thickness: 8 }
    RowLayout {
        objectName: "Values"
        spacing: 4
        Layout.alignment: Qt.AlignHCenter

        Picture { objectName: "Icon1"; size: 18 }
        Label { objectName: "Value1"; size: Theme.small; bold: true; wrapMode: Text.NoWrap; Layout.fillWidth: false }
        Picture { objectName: "Icon2"; size: 18 }
        Label { objectName: "Value2"; size: Theme.small; bold: true; wrapMode: Text.NoWrap; Layout.fillWidth: false }
    }
    Item {
        objectName: "Cover"
        visible: false
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 56
        implicitHeight: 56

        Rectangle { objectName: "Shade"; anchors.fill: parent; radius: 28; color: Theme.well }
        Picture { objectName: "CoverIcon"; anchors.centerIn: parent; size: 40 }
    }
}
