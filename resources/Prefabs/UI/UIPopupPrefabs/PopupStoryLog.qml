import QtQuick
import QtQuick.Layouts
import Kit

// What happens in a fight, line by line, in place of the popup's texts.
Well {
    objectName: "StoryLog"
    visible: false

    ScrollArea {
        objectName: "StoryLogScroll"
        Layout.preferredHeight: 112
        spacing: 4

        Rows {
            objectName: "StoryLogLines"
            spacing: 4

            Label { size: Theme.body; centered: true }
        }
    }
}
