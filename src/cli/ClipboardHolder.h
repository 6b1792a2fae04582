#pragma once

#include <QString>

#include <optional>

namespace vantorel::ClipboardHolder {

// The holder answers "1" on this file descriptor once it owns the clipboard.
inline constexpr int readyDescriptor = 3;

// The holder beside the running vantorel-cli, found from its own executable: never through
// PATH or the current folder.
QString program();
// The holder for a vantorel-cli in that folder: where it is installed relative to the
// command line, which the build tree's layout repeats.
QString programFrom(const QString &cliFolder);

// Why the holder program cannot be started, in a sentence; none when it can.
std::optional<QString> problem(const QString &program);

// Puts the text on the clipboard through the holder program (vantorel-clipboard-holder), which
// stays until the delay runs out or another program takes the clipboard. Answers once the
// holder owns the clipboard; false when it could not (no display, the process failed). The
// text travels through a pipe, never the command line.
bool start(const QString &program, const QString &text, double clearAfterSeconds);

// Whether the session has a display to copy to.
bool hasDisplay();

} // namespace vantorel::ClipboardHolder
