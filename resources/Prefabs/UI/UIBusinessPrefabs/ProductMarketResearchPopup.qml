import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Market Research"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productMarketResearch"

    Rows {
        objectName: "Research"

        ListRow {
            id: research

            property real demand: 0
            property real competition: 0
            property color demandTint: Theme.good
            property color competitionTint: Theme.good

            // Demand on the outer ring, competition on the inner one, each tinted as its bar is; the view fills them.
            TwinRing {
                objectName: "Gauge"
                outerTint: research.demandTint
                innerTint: research.competitionTint
            }

            below: [
                Bar { Layout.fillWidth: true; thickness: 6; label: "Demand"; value: research.demand; tint: research.demandTint },
                Bar { Layout.fillWidth: true; thickness: 6; label: "Competition"; value: research.competition; tint: research.competitionTint }
            ]
        }
    }
    Label { objectName: "NoResearch"; visible: false; Layout.fillWidth: true; text: "There is no research for this market yet."; muted: true; centered: true }
    SharedPicture { objectName: "SharePicture" }
}
