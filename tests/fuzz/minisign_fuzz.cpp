// Minisign public keys and signatures from the update settings and the release data. Whatever the
// texts, the check answers, and a signature never verifies data it was not made for.
#include "src/updater/minisign.hpp"
#include "tests/fuzz/fuzz_input.hpp"

namespace {

// The key the tests' packages are signed with, so that valid signatures are within the fuzzer's reach.
constexpr std::string_view kPubkey =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgREE4RjQ4ODI1NThCNEUwOQpSV1FKVG90VmdraVAybVVhN2FCUW5rbEl6"
    "TFZJK1hZcFRmUUg3NGFVQzNpR3hPRnhMVjVqeklSZgo=";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool own_key = input.ConsumeBool();
  const std::string pubkey = own_key ? std::string(kPubkey) : input.ConsumeRandomLengthString(256);
  const std::string signature = input.ConsumeRandomLengthString(1024);
  const std::string package = input.ConsumeRemainingBytesAsString();
  (void)ruvo::updater::check_minisign_public_key(pubkey);
  auto bytes = std::as_bytes(std::span(package));
  if (ruvo::updater::verify_minisign(bytes, signature, pubkey) && !package.empty()) {
    std::string changed = package;
    changed[0] = static_cast<char>(changed[0] ^ 1);
    RUVO_FUZZ_CHECK(!ruvo::updater::verify_minisign(std::as_bytes(std::span(changed)), signature, pubkey));
  }
  return 0;
}
