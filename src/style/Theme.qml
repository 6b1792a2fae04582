pragma Singleton
import QtQuick

// The one type scale and the few fixed metrics every view shares.
QtObject {
    readonly property font largeTitle: Qt.font({ pixelSize: 26 })
    readonly property font title2: Qt.font({ pixelSize: 19 })
    readonly property font title3: Qt.font({ pixelSize: 16 })
    readonly property font headline: Qt.font({ pixelSize: 13, weight: Font.DemiBold })
    readonly property font body: Qt.font({ pixelSize: 13 })
    readonly property font subheadline: Qt.font({ pixelSize: 12 })
    readonly property font caption: Qt.font({ pixelSize: 11 })
    readonly property font caption2: Qt.font({ pixelSize: 10 })
    readonly property string monospaceFamily: "DejaVu Sans Mono"

    // What the views call standard spacing and padding.
    readonly property real spacing: 8
    readonly property real padding: 16

    // Colours derived from a window's palette (its text and window colours).
    function secondary(palette) { return Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.55) }
    function separator(palette) { return Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.5) }
    function quaternaryFill(palette) { return Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.06) }
    function withOpacity(color, opacity) { return Qt.rgba(color.r, color.g, color.b, opacity) }
    function isDark(palette) { return palette.window.hslLightness < 0.5 }
    // The red of destructive actions and of errors, in the scheme's own shade.
    function destructive(palette) { return isDark(palette) ? "#ff453a" : "#ff3b30" }
    // Something due soon: orange, dark enough in the light scheme to read as text.
    function warning(palette) { return isDark(palette) ? "#ff9f0a" : "#b25000" }
    // The ultra-thin material of the glass fallback: a thin veil of the window colour.
    function material(palette) { return isDark(palette) ? Qt.rgba(0.16, 0.16, 0.17, 0.55) : Qt.rgba(1, 1, 1, 0.5) }
    readonly property color outline: Qt.rgba(1, 1, 1, 0.14)
    // Text and symbols drawn on an accent fill: white, or near-black on a light accent
    // (the monochrome accent of the dark scheme), so they never vanish.
    function contentOn(color) { return color.hslLightness > 0.7 ? "#1d1d1f" : "#ffffff" }
}
