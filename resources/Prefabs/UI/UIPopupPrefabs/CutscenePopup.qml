import QtQuick
import Kit

Popup {
    PopupStage {}
    Label {
        objectName: "MainText"
        topPadding: 4
        lineHeight: 1.15
        centered: true
    }
}
