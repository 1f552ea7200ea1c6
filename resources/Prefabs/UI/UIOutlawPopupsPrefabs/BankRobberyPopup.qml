import QtQuick
import QtQuick.Layouts
import Kit

// The bank on offer for a heist: how it is guarded, the money in its vault, how its staff feel and what it brings,
// over the five plans to pick from.
Popup {
    id: popup

    footer: Button { objectName: "Confirm" }

    Well {
        DetailLine { objectName: "Detail1"; label: "Security:" }
        DetailLine { objectName: "Detail2"; label: "In The Vault:" }
        DetailLine { objectName: "Detail3"; label: "Staff Morale:" }
        DetailLine { objectName: "Detail4"; label: "Notoriety:" }
    }
    List {
        objectName: "Options"
        Layout.preferredHeight: Math.min(Math.max(96, count * 79 - Theme.gap), popup.height - 360, 460)

        ListRow { objectName: "Option"; selectable: true; round: true }
    }
    SharedPicture { objectName: "SharePicture" }
}
