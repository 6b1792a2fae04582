#pragma once

#include <QString>

namespace vantorel::ClipboardHolder {

// The argument that makes vantorel-cli the holder process.
inline constexpr char holdArgument[] = "--hold-clipboard";

// Puts the text on the clipboard from a process of its own, which stays, as a clipboard
// owner must on X11 and Wayland, until the delay runs out (then it clears the clipboard if the text is
// still there) or another program takes the clipboard. Answers once the holder owns the
// clipboard; false when it could not (no display, the process failed). The text travels
// through a pipe, never the command line.
bool start(const QString &program, const QString &text, double clearAfterSeconds);

// The holder process: reads the text from standard input, answers on file descriptor 3.
int run(int argc, char **argv);

// Whether the session has a display to copy to.
bool hasDisplay();

} // namespace vantorel::ClipboardHolder
