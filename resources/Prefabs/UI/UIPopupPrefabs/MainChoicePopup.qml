import Kit

Popup {
    footer: [
        Button { objectName: "Confirm" },
        Button { objectName: "AskParents"; text: "Ask parents for help"; quiet: true; visible: false }
    ]

    Rows {
        objectName: "SkillLines"
        visible: false
        spacing: 2

        Label { centered: true }
    }
    Rows {
        objectName: "Options"

        ListRow { objectName: "Option"; selectable: true }
    }
    Ring { objectName: "ProgressBar"; visible: false; Layout.alignment: Qt.AlignHCenter }
    Well {
        objectName: "DetailLines"
        visible: false

        Label { objectName: "DetailLine1" }
        Label { objectName: "DetailLine2" }
    }
    SharedPicture { objectName: "SharePicture" }
}
