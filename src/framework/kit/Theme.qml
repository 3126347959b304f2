pragma Singleton
import QtQuick

// A tone is the three shades of one glossy colour.
QtObject {
    readonly property var red: tone("#FF7B86", "#F0364E", "#A81733")
    readonly property var violet: tone("#B583FF", "#7C3AE8", "#4C1DA6")
    readonly property var pink: tone("#FFD0EC", "#FF93CF", "#CC559C")
    readonly property var blue: tone("#7FD6FF", "#22A0F5", "#0E63B8")
    readonly property var orange: tone("#FFC070", "#FF8A1F", "#BF5405")
    readonly property var yellow: tone("#FFF59E", "#FFDC32", "#C99C00")
    readonly property var green: tone("#7CEBA0", "#1FB866", "#0C7544")
    readonly property var grey: tone("#DAD6E8", "#A59FBE", "#6B6488")
    readonly property var cream: tone("#FFFBF0", "#FFEBC8", "#E0A860")
    readonly property var mint: tone("#E9FFD9", "#B4F0A2", "#4FB45E")
    readonly property var night: tone("#6C55E8", "#2B1C78", "#1C1250")

    readonly property color ink: "#2B1C5E"
    // Text on cream, and the wells sunk into it.
    readonly property color cocoa: "#70431C"
    readonly property color sand: "#F6DBA9"
    readonly property color accent: "#6C4BE8"
    readonly property color dimmer: "#C8120A32"

    readonly property string fontFamily: "Dosis"

    function tone(light: color, base: color, lip: color): var {
        return { light: light, base: base, lip: lip };
    }
}
