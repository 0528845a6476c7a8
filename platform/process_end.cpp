/*
 * Flushes the C streams, runs the leak check in an address-sanitizer build, then leaves through
 * _Exit, which need not flush them itself.
 */
#include "platform/process_end.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define TIDEPOP_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIDEPOP_LEAK_CHECK 1
#endif
#endif

#ifdef TIDEPOP_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace plat {

void EndProcess(int code) {
  std::fflush(nullptr);
#ifdef TIDEPOP_LEAK_CHECK
  __lsan_do_leak_check();
#endif
  std::_Exit(code);
}

}  // namespace plat
