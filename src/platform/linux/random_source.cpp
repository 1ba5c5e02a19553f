/*
 * Fills buffers from getrandom, looping because one call may return fewer bytes than asked and
 * retrying after a signal interrupts it. system_random hands out one shared instance, created on
 * first use.
 */
#include "src/platform/linux/random_source.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

namespace ruvo::platform::linux {
namespace {

class SystemRandom final : public RandomSource {
 public:
  std::expected<void, std::string> fill(std::span<std::uint8_t> out) override {
    std::size_t done = 0;
    while (done < out.size()) {
      ssize_t n = getrandom(out.data() + done, out.size() - done, 0);
      if (n < 0) {
        if (errno == EINTR) continue;
        return std::unexpected(std::string("getrandom failed: ") + std::strerror(errno));
      }
      done += static_cast<std::size_t>(n);
    }
    return {};
  }
};

}  // namespace

RandomSource& system_random() {
  static SystemRandom random;
  return random;
}

}  // namespace ruvo::platform::linux
