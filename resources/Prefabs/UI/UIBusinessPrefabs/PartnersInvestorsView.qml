import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Find Partners/Investors"

    Rows {
        objectName: "Partners"

        ListRow {
            id: partner

            property string share
            property string investment
            property string dividends
            property bool current: false
            // The row's own button, apart from the Deal button inside it: shut, it looks unavailable and takes no
            // tap, and the Deal button still answers.
            property bool ownButtonEnabled: true

            muted: !ownButtonEnabled
            acceptedButtons: tappable && ownButtonEnabled ? Qt.LeftButton : Qt.NoButton

            below: Label {
                Layout.fillWidth: true
                text: "Share " + partner.share + " · Invested " + partner.investment + " · Dividends " + partner.dividends
                size: Theme.small
            }

            Button { objectName: "Deal"; text: "Deal"; compact: true }
            Badge { visible: partner.current; text: "Partner"; tint: Theme.gold }
        }
    }
    SharedPicture { objectName: "SharePicture" }
}
