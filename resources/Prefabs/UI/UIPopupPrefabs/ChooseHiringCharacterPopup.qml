import QtQuick
import Kit

Popup {
    icon: "Icons/Interactions/icon_interaction_warlord_recruitment"
    title: "Hire Personnel"

    Bar { objectName: "Loading"; Layout.topMargin: 24; Layout.bottomMargin: 24; visible: false; label: "Looking for candidates..."; thickness: 16 }

    Rows {
        objectName: "Candidates"

        Card {
            Portrait { objectName: "Portrait"; size: 64 }
            Label { objectName: "Name"; size: Theme.large; bold: true }
            Label { objectName: "Story"; muted: true }
            DetailLine { objectName: "Role"; label: "Role:" }
            DetailLine { objectName: "Age"; label: "Age:" }
            DetailLine { objectName: "Gender"; label: "Gender:" }
            DetailLine { objectName: "Loyalty"; label: "Loyalty:" }
            DetailLine { objectName: "Skill"; label: "Skill:" }
            DetailLine { objectName: "Salary"; label: "Salary:" }
        }
    }
    Label { objectName: "Balance"; centered: true }

    footer: Button { objectName: "Hire"; text: "Hire" }
}
