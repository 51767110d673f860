// The graphics driver never frees its global tables. Were it unloaded with the last window, the leak checker would lose
// sight of them and report them, with no names in their stacks. So a test program unloads nothing.
extern "C" int dlclose(void* /*handle*/) noexcept { return 0; }
