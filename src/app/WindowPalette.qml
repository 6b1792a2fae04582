import QtQuick

// A window's colours for its scheme, with the accent as the highlight every control and
// every accent drawing takes.
Palette {
    property bool isDark: false
    property color accent: "#007aff"

    window: isDark ? "#1e1e1e" : "#ececec"
    windowText: isDark ? "#f2f2f2" : "#1d1d1f"
    base: isDark ? "#2a2a2a" : "#ffffff"
    alternateBase: isDark ? "#323232" : "#f5f5f5"
    text: isDark ? "#f2f2f2" : "#1d1d1f"
    button: isDark ? "#3a3a3c" : "#fbfbfb"
    buttonText: isDark ? "#f2f2f2" : "#1d1d1f"
    brightText: "#ffffff"
    placeholderText: isDark ? "#8e8e93" : "#8e8e93"
    highlight: accent
    highlightedText: accent.hslLightness > 0.7 ? "#1d1d1f" : "#ffffff"
    toolTipBase: isDark ? "#3a3a3c" : "#ffffff"
    toolTipText: isDark ? "#f2f2f2" : "#1d1d1f"
    light: isDark ? "#505050" : "#ffffff"
    midlight: isDark ? "#404040" : "#e3e3e3"
    mid: isDark ? "#303030" : "#c8c8c8"
    dark: isDark ? "#202020" : "#a0a0a0"
    shadow: "#000000"
    link: accent
}
