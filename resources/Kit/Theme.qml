pragma Singleton
import QtQuick
import Kit.Native

// Every colour and measure of the game. The kit's own colours follow from the game's blue and from dark mode; the
// player's colour theme is `main` and `mainText`, which only the main screen's backgrounds, icons and labels take.
QtObject {
    readonly property bool dark: Ui.dark
    readonly property bool animated: Ui.animated

    // The main screen's theme colour and the labels on it.
    readonly property color main: Ui.mainColor
    readonly property color mainText: Ui.labelColor
    // The game's blue, whatever the theme: a button's fill, as ink, and as a pale wash.
    readonly property color accent: Qt.rgba(0.3176, 0.4745, 0.9529, 1)
    readonly property color link: dark ? mix(accent, white, 0.5) : mix(accent, ink, isLight(accent) ? 0.64 : 0.25)
    readonly property color wash: mix(surface, accent, dark ? 0.22 : 0.16)

    readonly property color page: mix(dark ? "#12141d" : "#f6f7fb", accent, 0.05)
    readonly property color surface: dark ? "#232736" : "#ffffff"
    readonly property color well: dark ? "#191c28" : "#eef1f8"
    readonly property color line: dark ? "#363c52" : "#dde2ef"
    readonly property color lip: dark ? "#0b0d14" : mix("#dde1ec", accent, 0.1)
    readonly property color scrim: "#a60d1124"
    readonly property color text: dark ? "#f3f5fc" : ink
    readonly property color mutedText: dark ? "#a9b1c9" : "#5c6582"

    // Fills. For text in such a colour use `readable(Theme.good)`.
    readonly property color good: "#13884a"
    readonly property color bad: "#dc3545"
    readonly property color warning: "#ff9f1c"
    readonly property color gold: "#ffc933"
    // The occupation and assets tabs' cards: the paths on offer and the things owned, and a status that leads nowhere.
    readonly property color cardYellow: Qt.rgba(254 / 255, 254 / 255, 3 / 255, 1)
    readonly property color cardGrey: Qt.rgba(190 / 255, 190 / 255, 190 / 255, 1)
    readonly property color purple: "#8450e8"
    readonly property color pink: "#d6307f"
    readonly property color teal: "#0a8391"
    readonly property color ink: "#1c2340"
    readonly property color white: "#ffffff"

    readonly property int small: 13
    readonly property int body: 15
    readonly property int large: 17
    readonly property int title: 22

    readonly property int gap: 8
    readonly property int margin: 16
    readonly property int radius: 16
    readonly property int touch: 44
    readonly property int pageWidth: 600

    function mix(from: color, to: color, share: real): color {
        return Qt.tint(from, Qt.rgba(to.r, to.g, to.b, share))
    }
    function brightness(fill: color): real {
        return 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b
    }
    function isLight(fill: color): bool {
        return brightness(fill) > 0.555
    }
    function textOn(fill: color): color {
        return isLight(fill) ? ink : white
    }
    function lighter(fill: color): color {
        return mix(fill, white, 0.16)
    }
    function darker(fill: color): color {
        return mix(fill, ink, 0.3)
    }
    function readable(fill: color): color {
        return dark ? mix(fill, white, 0.45) : mix(fill, ink, isLight(fill) ? 0.55 : 0.12)
    }
}
