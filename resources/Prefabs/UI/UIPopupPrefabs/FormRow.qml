import QtQuick
import QtQuick.Layouts
import Kit

// Field `number` of the form: its title over a text field or a picker, whichever the popup shows. Untitled, it hides.
ColumnLayout {
    id: row

    property int number

    visible: title.text !== ""
    spacing: 4

    SectionHeader { id: title; objectName: "Title" + row.number; topPadding: 4 }
    TextField { objectName: "Input" + row.number; visible: false; maxLength: 24 }
    ListRow { objectName: "Picker" + row.number; visible: false; tint: Theme.well }
}
