import QtQuick
import QtQuick.Layouts
import Kit.Native

// One line of input with a `placeholder`. A `numeric` one takes only digits. Read it with Widget::TypedText.
MouseArea {
    id: field

    property alias text: input.text
    property alias placeholder: hint.text
    property alias maxLength: input.maximumLength
    property bool numeric: false

    // Key by key, so that what a keyboard could not enter is refused here too.
    function type(keys) {
        input.clear()
        for (const key of keys)
            input.insert(input.length, key)
        Ui.changed(field)
    }

    Layout.fillWidth: true
    implicitWidth: 160
    implicitHeight: 50
    onPressed: input.forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: input.activeFocus ? Theme.surface : Theme.well
        border.width: 2
        border.color: input.activeFocus ? Theme.accent : Theme.line
    }
    Label {
        id: hint
        anchors.fill: input
        visible: input.length === 0
        size: Theme.large
        muted: true
        verticalAlignment: Text.AlignVCenter
    }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: Theme.large
        color: Theme.text
        selectionColor: Theme.accent
        selectedTextColor: Theme.textOn(Theme.accent)
        maximumLength: 40
        inputMethodHints: field.numeric ? Qt.ImhDigitsOnly : Qt.ImhNone
        validator: RegularExpressionValidator { regularExpression: field.numeric ? /[0-9]*/ : /.*/ }
        clip: true
        onTextEdited: if (activeFocus) Ui.changed(field)
        onAccepted: focus = false
    }
}
