import QtQuick
import Kit

Popup {
    footer: Button {
        objectName: "Ok"
        text: "OK"
    }

    PopupLines {}
    PopupRings {}
}
