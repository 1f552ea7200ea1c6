import QtQuick
import Kit

Screen {
    title: "Continue Life"
    subtitle: "Choose who carries on the family story"

    List {
        objectName: "Heirs"

        ListRow {
            round: true
            icon: "emoji:🙂"
            below: Label { objectName: "NetWorth"; size: Theme.small; bold: true; color: Theme.link }

            Ring { objectName: "Health"; Layout.fillWidth: false; size: 44; icon: "Icons/StatsIcons/health1" }
        }
    }
}
