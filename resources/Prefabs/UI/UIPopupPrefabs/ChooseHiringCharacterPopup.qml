import QtQuick
import Kit

Popup {
    icon: "Icons/Interactions/icon_interaction_warlord_recruitment"
    title: "Hire Personnel"

    Bar { objectName: "Loading"; Layout.topMargin: 24; Layout.bottomMargin: 24; visible: false; label: "Looking for candidates..."; thickness: 16 }

    Rows {
        objectName: "Candidates"

        // The chosen candidate's card is green and the other's grey: every word takes the ink that reads on its card.
        Card {
            id: candidate

            readonly property color ink: Theme.textOn(tint)

            Portrait { objectName: "Portrait"; size: 64 }
            Label { objectName: "Name"; size: Theme.large; bold: true; color: candidate.ink }
            Label { objectName: "Story"; color: candidate.ink }
            DetailLine { objectName: "Role"; label: "Role:"; labelTint: candidate.ink; tint: candidate.ink }
            DetailLine { objectName: "Age"; label: "Age:"; labelTint: candidate.ink; tint: candidate.ink }
            DetailLine { objectName: "Gender"; label: "Gender:"; labelTint: candidate.ink; tint: candidate.ink }
            DetailLine { objectName: "Loyalty"; label: "Loyalty:"; labelTint: candidate.ink; tint: candidate.ink }
            DetailLine { objectName: "Skill"; label: "Skill:"; labelTint: candidate.ink; tint: candidate.ink }
            DetailLine { objectName: "Salary"; label: "Salary:"; labelTint: candidate.ink; tint: candidate.ink }
        }
    }
    Label { objectName: "Balance"; centered: true }

    footer: Button { objectName: "Hire"; text: "Hire" }
}
