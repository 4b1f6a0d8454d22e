// The sanitizers' defaults for every program of a sanitizer build; ASAN_OPTIONS and LSAN_OPTIONS still win.

// What the leak check passes over, all of it memory that libraries keep for the life of the process:
// - the software graphics driver keeps some memory of compiled programs where the checker cannot see it, and the
//   checker would blame it on every program that draws with more than one program; the engine deletes each program
//   and texture that it makes, and the tests check that no engine object outlives them;
// - Fontconfig keeps its configuration, and Pango starts it on a thread of its own, so it cannot be torn down safely
//   at exit.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libfontconfig.so\n";
}

extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The sanitizer's record of thread-local blocks misreads some of those that the driver's and the fonts' libraries make
// at run time, and the leak check then crashes at exit in a program that has drawn; without the record it reads the
// threads' memory as the system lays it out.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
