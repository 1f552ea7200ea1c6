import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Product Reviews"

    Rows {
        objectName: "Reviews"

        Card {
            id: review

            property alias text: words.text

            Layout.fillWidth: true

            // Five stars; the view hides those past the review's count.
            Row {
                Repeater {
                    model: 5

                    Label { objectName: "Star" + index; text: "★"; color: Theme.gold; size: Theme.large }
                }
            }
            Label { id: words; Layout.fillWidth: true }
        }
    }
    SharedPicture { objectName: "SharePicture" }
}
