import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Product Reviews"

    Rows {
        objectName: "Reviews"

        Card {
            id: review

            property int stars: 5
            property alias text: words.text

            Layout.fillWidth: true

            Label { Layout.fillWidth: true; text: "★".repeat(review.stars) + "☆".repeat(5 - review.stars); color: Theme.gold; size: Theme.large }
            Label { id: words; Layout.fillWidth: true }
        }
    }
    SharedPicture { objectName: "SharePicture" }
}
