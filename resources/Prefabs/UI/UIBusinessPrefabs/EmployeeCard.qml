import QtQuick
import QtQuick.Layouts
import Kit

// A person of the staff, or a candidate: pay, efficiency, tiredness (a ring, and a bar for the staff) and skills, and a Hire button for a candidate.
ListRow {
    id: card

    property string salary
    property string efficiency
    property real tiredness: 0
    property color tirednessTint: Theme.good
    property bool hiring: false

    round: true
    chevron: !hiring
    below: [
        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            Badge { text: card.salary; tint: Theme.well }
            Badge { text: "⚡ " + card.efficiency; tint: Theme.well }
        },
        Bar { visible: !card.hiring; Layout.fillWidth: true; thickness: 6; value: card.tiredness; tint: card.tirednessTint },
        RowLayout {
            spacing: 4

            Ring { objectName: "TirednessRing"; value: card.tiredness; size: 32; beside: true; caption: "Tiredness"; Layout.fillWidth: false }
            Picture { objectName: "Skill0"; visible: icon !== ""; size: 20 }
            Picture { objectName: "Skill1"; visible: icon !== ""; size: 20 }
            Picture { objectName: "Skill2"; visible: icon !== ""; size: 20 }
            Picture { objectName: "Skill3"; visible: icon !== ""; size: 20 }
            Picture { objectName: "Skill4"; visible: icon !== ""; size: 20 }
        }
    ]

    Button { objectName: "Hire"; visible: card.hiring; text: "Hire"; compact: true }
}
