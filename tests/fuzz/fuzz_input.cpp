/*
 * Compares text against GLib's UTF-8 check one zero-free piece at a time, and makes a failed
 * property abort so the fuzzer keeps the input.
 */
#include "tests/fuzz/fuzz_input.hpp"

#include <cstdio>
#include <cstdlib>

#include <glib.h>

namespace ruvo::fuzz {

bool glib_utf8_valid(std::string_view text) {
  // The `<=` also checks the empty piece after a trailing zero byte; begin passes size only after
  // the last piece.
  for (std::size_t begin = 0; begin <= text.size();) {
    auto end = text.find('\0', begin);
    if (end == std::string_view::npos) end = text.size();
    if (!g_utf8_validate_len(text.data() + begin, end - begin, nullptr)) return false;
    begin = end + 1;
  }
  return true;
}

void property_failed(const char* what) {
  std::fprintf(stderr, "property failed: %s\n", what);
  std::abort();
}

}  // namespace ruvo::fuzz
