import QtQuick
import QtQuick.Layouts
import Kit

// The developers' console: one person's record, as it was when it opened, beside a free log text.
Popup {
    objectName: "mainPrefabContainerObj"
    title: "Debug console"
    caption: "Developer tools"

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.margin

        Portrait {
            objectName: "avatarImg"
            size: 72
            icon: "emoji:🧑"
        }
        Label {
            objectName: "fullNameTxt"
            Layout.alignment: Qt.AlignVCenter
            size: Theme.title
            bold: true
        }
    }

    Well {
        DetailLine { objectName: "lineDetailValueTxt_01"; label: "Age" }
        DetailLine { objectName: "lineDetailValueTxt_02"; label: "Gender" }
        DetailLine { objectName: "lineDetailValueTxt_03"; label: "Relation" }
        DetailLine { objectName: "lineDetailValueTxt_05"; label: "Money goals" }
        DetailLine { objectName: "lineDetailValueTxt_06"; label: "Fears" }
    }

    SectionHeader { text: "Log" }
    Well {
        Label {
            objectName: "lineDetailValueTxt_04"
            font.family: "monospace"
            size: Theme.small
        }
    }

    SectionHeader { text: "Stats" }
    Well {
        GridLayout {
            Layout.fillWidth: true
            columns: 1
            columnSpacing: Theme.margin
            rowSpacing: Theme.gap

            DetailLine { objectName: "_healthValue"; label: "Health" }
            DetailLine { objectName: "_happinessValue"; label: "Happiness" }
            DetailLine { objectName: "_intellectValue"; label: "Intellect" }
            DetailLine { objectName: "_looksValue"; label: "Looks" }
            DetailLine { objectName: "_athleticismValue"; label: "Athleticism" }
            DetailLine { objectName: "_disciplineValue"; label: "Discipline" }
            DetailLine { objectName: "_fertilityValue"; label: "Fertility" }
            DetailLine { objectName: "_karmaValue"; label: "Karma" }
            DetailLine { objectName: "_willpowerValue"; label: "Willpower" }
            DetailLine { objectName: "_religiousnessValue"; label: "Religiousness" }
            DetailLine { objectName: "_generosityValue"; label: "Generosity" }
            DetailLine { objectName: "_crazinessValue"; label: "Craziness" }
            DetailLine { objectName: "_kindnessValue"; label: "Kindness" }
            DetailLine { objectName: "_professionalismValue"; label: "Professionalism" }
            DetailLine { objectName: "_honestyValue"; label: "Honesty"; text: "n/a" }
            DetailLine { objectName: "_courageValue"; label: "Courage" }
            DetailLine { objectName: "_loyaltyValue"; label: "Loyalty" }
            DetailLine { objectName: "_integrityValue"; label: "Integrity" }
            DetailLine { objectName: "_ambitionValue"; label: "Ambition" }
            DetailLine { objectName: "_responsibilityValue"; label: "Responsibility" }
        }
        DetailLine { objectName: "_relationshipWithMainCharacterValue"; label: "Relationship" }
    }
}
