import QtQuick
import QtQuick.Layouts
import Kit

// Field `number` of the form: its title over a text field or a picker, whichever the popup shows, and a die that
// proposes a text when the popup gives it a handler. Untitled, it hides. A name or title typed here has no length
// limit of its own.
ColumnLayout {
    id: row

    property int number

    visible: title.text !== ""
    spacing: 4

    // A field's title is shown as the form words it ("First Name:"), not in the capitals of a section's heading.
    SectionHeader { id: title; objectName: "Title" + row.number; topPadding: 4; font.capitalization: Font.MixedCase }
    RowLayout {
        Layout.fillWidth: true
        spacing: 4

        TextField { id: input; objectName: "Input" + row.number; visible: false; maxLength: 32767; Layout.fillWidth: true }
        IconButton { objectName: "Dice" + row.number; visible: false; icon: "emoji:🎲" }
    }
    ListRow { objectName: "Picker" + row.number; visible: false; tint: Theme.well }
}
