// The sanitizers' defaults for every program that tests the game. The graphics driver is not built with them: it keeps
// memory until exit, and its threads synchronise in ways that they cannot see. Nor is the HTTP library under the
// loopback server, whose threads hand each other requests in the same unseen way.

extern "C" {

const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libgallium\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __tsan_default_options() {
    return "halt_on_error=1";
}

const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\nrace:_dri.so\nrace:libgallium\nmutex:_dri.so\nrace:libcpp-httplib.so\n";
}

}  // extern "C"
