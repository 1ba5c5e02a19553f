// Real peers for the updater tests: a loopback HTTPS update server with a
// certificate made for the test, and minisign keys made and used by the minisign tool itself.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/command.hpp"
#include "tests/support/files.hpp"
#include "tests/support/temp_dir.hpp"

namespace ruvo::updater::testing {

using test_support::read_file;
using test_support::run_command;
using test_support::TempDir;
using test_support::write_file;

std::string base64(std::string_view bytes);
// The content of a file that another process writes whole, once it exists; none after five seconds.
std::optional<std::string> wait_for_file(const std::filesystem::path& path);

class UpdateServer {
 public:
  // Makes a certificate for 127.0.0.1 in `folder`, trusts only it through SSL_CERT_FILE, and starts the server.
  explicit UpdateServer(const std::filesystem::path& folder);
  ~UpdateServer();

  std::string base_url() const;  // https://127.0.0.1:<port>
  const std::filesystem::path& certificate() const { return certificate_; }
  // Answers GET `path` with `status` and `body` (none: an empty body).
  void route(const std::string& path, int status, std::optional<std::string> body = std::nullopt);
  // Answers GET `path` with the file `file` of the server's folder as it is, sent with `headers`.
  void route_file(const std::string& path, int status, const std::string& file, nlohmann::json headers);
  const std::filesystem::path& folder() const { return root_; }
  // Answers GET `path` with a redirect to `location`.
  void redirect(const std::string& path, const std::string& location);
  // The requests served so far, as {"path", "headers"} objects.
  std::vector<nlohmann::json> requests() const;

 private:
  void set_route(const std::string& path, nlohmann::json entry);

  std::filesystem::path root_;
  std::filesystem::path certificate_;
  FILE* process_ = nullptr;
  int port_ = 0;
  nlohmann::json routes_ = nlohmann::json::object();
  int files_ = 0;
};

class MinisignKey {
 public:
  MinisignKey(const std::filesystem::path& folder, const std::string& name);
  // Base64 of the public-key file, as the updater settings carry it.
  std::string pubkey_base64() const;
  // Signs `file` and returns Base64 of the signature file.
  std::string sign(const std::filesystem::path& file, bool legacy = false,
                   const std::string& trusted_comment = "timestamp:1 file:package") const;

 private:
  std::filesystem::path public_key_;
  std::filesystem::path secret_key_;
};

}  // namespace ruvo::updater::testing
