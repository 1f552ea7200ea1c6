import QtQuick
import Kit

// The look editor's sliders of the body or of the face, each row a caption and its slider.
List {
    visible: false
    implicitHeight: 100
    spacing: 0

    Item {
        property alias text: caption.text
        property alias name: slider.objectName

        implicitHeight: Math.max(Theme.touch, caption.height)

        Label { id: caption; anchors.verticalCenter: parent.verticalCenter; width: 120 }
        Slider { id: slider; x: 128; width: parent.width - x - 12 }
    }
}
