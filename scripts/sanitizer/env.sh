# Sourced before running tests built with -DVELMORA_SANITIZE=ON: every finding fails the run,
# and leak checking behaves the same on every machine (see lsan.supp for why).
sanitizer_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="use_tls=0:suppressions=$sanitizer_dir/lsan.supp:print_suppressions=0"
