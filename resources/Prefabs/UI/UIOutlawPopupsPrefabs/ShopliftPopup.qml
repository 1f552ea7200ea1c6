import QtQuick
import QtQuick.Layouts
import Kit

// The shop on offer for shoplifting: how it is guarded, what its goods are worth, how busy it is and what it brings.
Popup {
    footer: Button { objectName: "Confirm" }

    Well {
        DetailLine { objectName: "Detail1"; label: "Security:" }
        DetailLine { objectName: "Detail2"; label: "Items Worth:" }
        DetailLine { objectName: "Detail3"; label: "Busy Level:" }
        DetailLine { objectName: "Detail4"; label: "Notoriety:" }
    }
    List { objectName: "Options"; visible: false; Layout.preferredHeight: 0 }
    SharedPicture { objectName: "SharePicture" }
}
