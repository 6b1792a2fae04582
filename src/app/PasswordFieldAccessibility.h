#pragma once

namespace vantorel {

// Every text field that hides what is typed (a password or passphrase) tells screen readers
// and any other accessibility client what it asks for and how many characters it holds, never
// the characters. Process-wide; installing it again changes nothing.
void installPasswordFieldAccessibility();

} // namespace vantorel
