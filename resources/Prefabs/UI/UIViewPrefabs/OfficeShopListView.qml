import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Offices & Shops"
    subtitle: "Premises to rent"

    List {
        objectName: "Places"
        spacing: 12

        Card {
            id: place

            property string text
            property string exterior
            property string interior

            padding: 12

            ShopBackdrop {
                Layout.fillWidth: true
                implicitHeight: 104
                hue: Theme.teal

                Picture { anchors.verticalCenter: parent.verticalCenter; x: parent.width / 4 - 40; size: 80; icon: place.exterior }
                Picture { anchors.verticalCenter: parent.verticalCenter; x: parent.width * 3 / 4 - 40; size: 80; icon: place.interior }
            }
            Label { Layout.fillWidth: true; text: place.text; size: Theme.large; bold: true }
            Grid {
                Layout.fillWidth: true
                columns: 2
                rowSpacing: 4

                ShopFact { objectName: "Fact0" }
                ShopFact { objectName: "Fact1" }
                ShopFact { objectName: "Fact2" }
                ShopFact { objectName: "Fact3" }
                ShopFact { objectName: "Fact4" }
                ShopFact { objectName: "Fact5" }
                ShopFact { objectName: "Fact6" }
                ShopFact { objectName: "Fact7" }
                ShopFact { objectName: "Fact8" }
                ShopFact { objectName: "Fact9" }
                ShopFact { objectName: "Fact10" }
                ShopFact { objectName: "Fact11" }
            }
            Button {
                objectName: "Inquire"
                Layout.alignment: Qt.AlignRight
                Layout.preferredWidth: 112
                compact: true
                text: "Inquire"
            }
        }
    }
}
