// The Java VM takes faults on purpose, in its implicit null checks and safepoint polls, and its own handler must see
// them first. What it keeps to its end is its own affair.

extern "C" {

[[gnu::used]] const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }

[[gnu::used]] const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }
}
