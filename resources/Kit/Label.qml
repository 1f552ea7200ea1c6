import QtQuick
import QtQuick.Layouts
import Kit.Native

// A text that wraps between its words. A word too wide for its line, such as a long name in a narrow column, is drawn
// smaller, down to `smallest`, rather than broken in two; only a word too wide even then is broken where it must be.
Text {
    property int size: Theme.body
    property bool bold: false
    property bool muted: false
    property bool centered: false
    property int weight: bold ? Font.Bold : Font.Normal
    property int smallest: Math.min(size, Theme.small - 2)

    // Set by the kit as the window lays out: the size drawn, below `size` while a word is too wide for its line, and
    // whether one is too wide even at the smallest.
    property int fitted: size
    property bool breaksWords: false
    // The width of the text on one line at its full size, which a layout goes on giving it while it is drawn smaller,
    // and which a part that sizes itself by its text reads in place of the implicit width.
    property real wholeWidth: 0
    readonly property real fullWidth: fitted < size ? wholeWidth : implicitWidth

    Layout.fillWidth: true
    Layout.preferredWidth: fitted < size ? wholeWidth : -1
    font.pixelSize: fitted
    font.weight: weight
    color: muted ? Theme.mutedText : Theme.text
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    wrapMode: breaksWords ? Text.Wrap : Text.WordWrap

    onWidthChanged: Ui.fitWords(this)
    onTextChanged: Ui.fitWordsNow(this)
    onSizeChanged: Ui.fitWords(this)
    onWeightChanged: Ui.fitWords(this)
}
