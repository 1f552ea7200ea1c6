import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    objectName: "CityHappeningList"
    title: "Happenings"
    subtitle: "What is going on here"

    List {
        objectName: "Happenings"

        ListRow {
            icon: "emoji:🎪"

            // The difficulty's mark, tinted by how hard it is; a won happening shows its tick in its place.
            Picture {
                objectName: "DifficultyGroup"
                size: 28
                icon: "mdi:speedometer"
            }
            Ring {
                objectName: "Difficulty"
                Layout.fillWidth: false
                Layout.preferredWidth: 76
                size: 44
                caption: "Difficulty"
            }
            Picture {
                objectName: "Finished"
                size: 28
                icon: "mdi:check-circle"
                tint: Theme.good
                visible: false
            }
        }
    }
}
