// Links a start carries: the URL reading and the argument rule. A link taken is an absolute URL of one of
// the schemes, and reading it again gives itself.
#include "src/desktop/deep_link.hpp"
#include "tests/fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::vector<std::string> schemes{"ruvo", "ruvo-dev"};
  std::vector<std::string> args{"/usr/bin/ruvo-desktop"};
  for (auto& arg : ruvo::fuzz::strings(input, 3, 512)) args.push_back(std::move(arg));

  for (const auto& arg : args) {
    if (auto url = ruvo::desktop::parse_absolute_url(arg)) {
      RUVO_FUZZ_CHECK(url->find(':') != std::string::npos);
      RUVO_FUZZ_CHECK(ruvo::desktop::parse_absolute_url(*url) == url);
    }
  }
  if (auto link = ruvo::desktop::link_from_args(args, schemes)) {
    RUVO_FUZZ_CHECK(args.size() == 2);
    RUVO_FUZZ_CHECK(link->starts_with("ruvo:") || link->starts_with("ruvo-dev:"));
  }
  return 0;
}
