// The thread sanitizer's defaults for the content build. Its libraries are not built with the sanitizers, and they
// synchronise where it cannot see: glib and librsvg wait on futexes, cairo hands contexts between threads through a
// pool of atomics, which it then frees from our own frames, and libinstpatch, under FluidSynth, unlocks its glib
// mutexes on threads other than the one that locked them.

extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:librsvg-2.so\ncalled_from_lib:libcairo.so\ncalled_from_lib:libglib-2.0.so\n"
           "called_from_lib:libfluidsynth.so\ncalled_from_lib:libinstpatch-1.0.so\nrace:librsvg-2.so\n"
           "race:libcairo.so\nrace:libglib-2.0.so\nrace:libfluidsynth.so\nmutex:libinstpatch-1.0.so\n"
           "race:content::Drawing::Render\n";
}
