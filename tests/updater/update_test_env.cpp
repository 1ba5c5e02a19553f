/*
 * Test peers backed by real programs: a loopback HTTPS update server run as a Python child
 * process, and minisign keys made and used through the minisign command line. UpdateServer makes a
 * self-signed certificate with openssl, points SSL_CERT_FILE at it, starts the script through
 * popen with its stdout sent to a port file, and polls that file for the port. The server is
 * driven only through files in its folder: routes.json holds the route table, numbered body files
 * hold the bodies, and requests.jsonl logs what it served. If setup fails, ADD_FAILURE is reported
 * and port_ stays 0.
 */
#include "tests/updater/update_test_env.hpp"

#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace ruvo::updater::testing {

std::optional<std::string> wait_for_file(const std::filesystem::path& path) {
  // 200 tries of 25 ms give the five seconds. The file is read as soon as it exists, so the writer
  // must create it whole.
  for (int i = 0; i < 200; ++i) {
    if (std::filesystem::exists(path)) return read_file(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return std::nullopt;
}

std::string base64(std::string_view bytes) {
  std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating zero
  return out;
}

UpdateServer::UpdateServer(const std::filesystem::path& folder) : root_(folder / "server") {
  std::filesystem::create_directories(root_);
  certificate_ = root_ / "cert.pem";
  auto key = root_ / "key.pem";
  int made = run_command(
                 "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "
                 "/CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                 key.string() + "' -out '" + certificate_.string() + "' 2>/dev/null")
                 .status;
  // Returning early skips starting the server: process_ stays null, so the destructor does
  // nothing, and port_ stays 0.
  if (made != 0) {
    ADD_FAILURE() << "openssl could not make a test certificate";
    return;
  }
  ::setenv("SSL_CERT_FILE", certificate_.c_str(), 1);
  auto port_file = root_ / "port";
  // exec makes the Python server the shell's own process, so the popen pipe leads straight to its
  // stdin.
  std::string command = "exec '" + std::string(RUVO_TEST_PYTHON3) + "' '" + std::string(RUVO_UPDATE_SERVER_SCRIPT) +
                        "' --root '" + root_.string() + "' --cert '" + certificate_.string() + "' --key '" +
                        key.string() + "' > '" + port_file.string() + "'";
  process_ = ::popen(command.c_str(), "w");
  // A port counts only once its line ends in a newline, so a half-written number is never parsed.
  // atoi of anything unreadable gives 0, which keeps the loop going.
  for (int i = 0; i < 600 && port_ == 0; ++i) {  // up to 30 s on a busy machine
    std::string text = read_file(port_file);
    if (!text.empty() && text.back() == '\n') port_ = std::atoi(text.c_str());
    if (port_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (port_ == 0) ADD_FAILURE() << "the update server did not start";
}

UpdateServer::~UpdateServer() {
  if (process_) ::pclose(process_);  // closing its input stops the server
}

std::string UpdateServer::base_url() const { return "https://127.0.0.1:" + std::to_string(port_); }

void UpdateServer::route(const std::string& path, int status, std::optional<std::string> body) {
  nlohmann::json entry = {{"status", status}};
  if (body) {
    // Each body gets a new numbered file (body-1, body-2, ...), so routing a path again never
    // rewrites an earlier body file. With no body the entry has no file and the reply is empty.
    std::string name = "body-" + std::to_string(++files_);
    write_file(root_ / name, *body);
    entry["file"] = name;
  }
  set_route(path, entry);
}

void UpdateServer::route_file(const std::string& path, int status, const std::string& file, nlohmann::json headers) {
  // The file is named relative to the server folder and sent unchanged, as with a pre-gzipped body
  // sent with a Content-Encoding header.
  set_route(path, {{"status", status}, {"file", file}, {"headers", std::move(headers)}});
}

void UpdateServer::redirect(const std::string& path, const std::string& location) {
  set_route(path, {{"status", 302}, {"headers", {{"Location", location}}}});
}

void UpdateServer::set_route(const std::string& path, nlohmann::json entry) {
  // A later route for the same path replaces the earlier one, and the whole table is written out
  // again on every call.
  routes_[path] = std::move(entry);
  // Written whole and renamed, so the server never reads a half-written table.
  write_file(root_ / "routes.json.new", routes_.dump());
  std::filesystem::rename(root_ / "routes.json.new", root_ / "routes.json");
}

std::vector<nlohmann::json> UpdateServer::requests() const {
  std::vector<nlohmann::json> out;
  std::ifstream in(root_ / "requests.jsonl");
  // Each log line is parsed as one JSON object. A missing log gives an empty list, and a malformed
  // line makes parse throw.
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

MinisignKey::MinisignKey(const std::filesystem::path& folder, const std::string& name)
    : public_key_(folder / (name + ".pub")), secret_key_(folder / (name + ".key")) {
  // -W makes the secret key without a password, so signing needs no prompt, and -f overwrites
  // existing key files.
  int made =
      run_command("minisign -G -W -f -p '" + public_key_.string() + "' -s '" + secret_key_.string() + "' >/dev/null")
          .status;
  if (made != 0) ADD_FAILURE() << "minisign could not make a key";
}

std::string MinisignKey::pubkey_base64() const { return base64(read_file(public_key_)); }

std::string MinisignKey::sign(const std::filesystem::path& file, bool legacy,
                              const std::string& trusted_comment) const {
  auto signature = file.string() + ".minisig";
  // -l selects minisign's legacy signature format, and -t sets the trusted comment that the
  // signature covers.
  int signed_ok =
      run_command("minisign -S " + std::string(legacy ? "-l " : "") + "-s '" + secret_key_.string() + "' -m '" +
                  file.string() + "' -x '" + signature + "' -t '" + trusted_comment + "' >/dev/null")
          .status;
  // Even on failure, the function still returns the Base64 of whatever the signature path then
  // holds.
  if (signed_ok != 0) ADD_FAILURE() << "minisign could not sign " << file;
  return base64(read_file(signature));
}

}  // namespace ruvo::updater::testing
