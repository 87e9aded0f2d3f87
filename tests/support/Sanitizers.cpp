// The sanitizers' defaults for every program that tests the game. The graphics driver is not built with them: it keeps
// memory until exit, and its threads synchronise in ways that they cannot see. Nor is the HTTP library under the
// loopback server, whose threads hand each other requests in the same unseen way, nor the SVG library and GLib under
// it, which the content build's picture threads share.
//
// The leak checker leaves thread-local blocks unscanned: at exit it now and then read the graphics driver's block of
// the main thread over a range that it had recorded wrongly, and crashed. The system libraries that keep memory only
// there (the loader, the window library, the crypto and the GLib ones) would then seem to leak it, so their leaks are
// let be; the game's own thread-local data holds no pointers.

extern "C" {

const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libgallium\n"
           "leak:_dl_map_object_deps\nleak:add_to_global_resize\nleak:_dlerror_run\n"
           "leak:libSDL2\nleak:libcrypto\nleak:libglib\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0:use_tls=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __tsan_default_options() {
    return "halt_on_error=1";
}

const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\nrace:_dri.so\nrace:libgallium\nmutex:_dri.so\nrace:libcpp-httplib.so\n"
           "race:libglib\nrace:librsvg\n";
}

}  // extern "C"
