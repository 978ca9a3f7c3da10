#pragma once
// What the leak checker of sanitized builds is told to leave alone: memory
// that system libraries keep for the life of the process on purpose (SDL's
// D-Bus link, Mesa's one-time set-up, fontconfig's configuration under
// PLplot's cairo driver). Include it in a source of each program that loads
// such a library; the copies are merged into one at link time.

#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((used)) inline const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:_dri.so\nleak:libfontconfig.so\n";
}
// The list of what was left alone is not news at every exit.
extern "C" __attribute__((used)) inline const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
