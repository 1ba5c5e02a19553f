// check_and_install_updates against a loopback HTTPS update service, with packages signed by the
// minisign tool. The "running executable" is a copy of a stand-in program in a temporary folder.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sodium.h>

#include <chrono>
#include <thread>

#include "src/base/logging.hpp"
#include "src/platform/linux/http_client.hpp"
#include "src/platform/linux/random_source.hpp"
#include "src/platform/testing/process_fake.hpp"
#include "src/updater/update_commands.hpp"
#include "tests/updater/stand_in_process.hpp"
#include "tests/updater/update_test_env.hpp"
#include "tests/updater/updater_context.hpp"

namespace ruvo::updater::testing {
namespace {

using namespace std::string_literals;

// The check paths for each target at running version 1.0.40. offer() picks the platform key in the
// release by which of these it receives.
constexpr const char* kLinuxCheck = "/api/updates/linux-x86_64/1.0.40";
constexpr const char* kWindowsCheck = "/api/updates/windows-x86_64/1.0.40";
// One argument contains spaces, to check that it reaches both the new program and the Windows
// installers as a single argument.
const std::vector<std::string> kRunningArgs{"--minimized", "ruvo://open?page=a b"};

// Builds the expected stderr text: the level padded to five characters, so "WARN" becomes "WARN ",
// then the logger name and the message.
std::string logged(std::string_view level, std::string_view message) {
  std::string padded(level);
  padded.resize(5, ' ');
  return padded + " ruvo_desktop::updater] " + std::string(message) + "\n";
}

// Swaps the trusted comment of a Base64 signature file for another one, keeping everything else.
std::string with_trusted_comment(const std::string& signature_base64, const std::string& comment) {
  // The output buffer is the size of the Base64 text, which is never smaller than the decoded
  // bytes. length receives the actual decoded size.
  std::string file(signature_base64.size(), '\0');
  std::size_t length = 0;
  sodium_base642bin(reinterpret_cast<unsigned char*>(file.data()), file.size(), signature_base64.data(),
                    signature_base64.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
  file.resize(length);
  // The +1 steps past the newline, so start points at the "trusted comment: " line. end is that
  // line's own newline. The signature lines are kept, so only the check on the trusted comment can
  // fail.
  auto start = file.find("\ntrusted comment: ") + 1;
  auto end = file.find('\n', start);
  return base64(file.substr(0, start) + "trusted comment: " + comment + file.substr(end));
}

class UpdateInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(app_dir_);
    std::filesystem::copy_file(RUVO_TEST_APP_OLD, executable_);
    ::setenv("RUVO_TEST_MARKER_FILE", marker_.c_str(), 1);
    ::unsetenv("RUVO_RELAUNCHED");
    // Logging is set to info, so the info and warn lines of a run reach the captured stderr.
    base::log::init(std::string("info"), std::string("never"));
  }

  // These are the shipped settings aimed at the loopback server and key_'s public key, so packages
  // signed by key_ verify.
  base::Json settings() const {
    base::Json settings = shipped_updater_settings();
    settings["endpoints"] = {server_.base_url() + "/api/updates/{{target}}/{{current_version}}"};
    settings["pubkey"] = key_.pubkey_base64();
    return settings;
  }

  // Offers version 1.2.0 whose package is `package`, signed with `signature`, at /package.
  void offer(const std::string& package, const std::string& signature, const char* check_path = kLinuxCheck) {
    // The package is served at /package on the same server, and the signature is given as a string
    // in the release data.
    nlohmann::json release = {{"version", "1.2.0"},
                              {"notes", "New things"},
                              {"pub_date", "2026-12-01T10:00:00Z"},
                              {"platforms",
                               {{check_path == kLinuxCheck ? "linux-x86_64" : "windows-x86_64",
                                 {{"url", server_.base_url() + "/package"}, {"signature", signature}}}}}};
    server_.route(check_path, 200, release.dump());
    server_.route("/package", 200, package);
  }

  // Writes `package` to a file and signs it with `key`.
  std::string signed_by(const MinisignKey& key, const std::string& package, bool legacy = false) {
    // Each call writes to a new numbered file, so signing one package never overwrites the input
    // of another signature.
    auto file = temp_.path() / ("package-" + std::to_string(++packages_));
    write_file(file, package);
    return key.sign(file, legacy);
  }

  struct Run {
    std::shared_ptr<RecordingResolver> resolver = std::make_shared<RecordingResolver>();
    std::string log;
  };

  // stderr is captured around the whole call, so the run's log can be searched. system_root is
  // where the Windows path finds msiexec, which the Windows test expects under
  // C:\Windows\System32.
  Run install(FakeAppHandle& app, platform::Process& process, Target target = Target::LinuxX86_64) {
    Run run;
    auto http = platform::linux::make_https_client();
    ::testing::internal::CaptureStderr();
    check_and_install_updates_using(UpdaterServices{.http = *http,
                                                    .process = process,
                                                    .random = platform::linux::system_random(),
                                                    .target = target,
                                                    .temp_dir = temp_.path(),
                                                    .system_root = std::string(R"(C:\Windows)")},
                                    app, run.resolver);
    run.log = ::testing::internal::GetCapturedStderr();
    return run;
  }

  Run install_here() {
    FakeAppHandle app(updater_context(settings()));
    StandInProcess process(executable_, kRunningArgs);
    auto run = install(app, process);
    EXPECT_EQ(app.run_pending(), 0) << "a failed install does not end the application";
    return run;
  }

  // Members are built in order: temp_ first, then the server and the key, which both use its path.
  TempDir temp_;
  UpdateServer server_{temp_.path()};
  MinisignKey key_{temp_.path(), "update"};
  std::filesystem::path app_dir_ = temp_.path() / "app";
  std::filesystem::path executable_ = app_dir_ / "ruvo-desktop";
  std::filesystem::path marker_ = temp_.path() / "started";
  int packages_ = 0;
};

TEST_F(UpdateInstall, ASignedExecutableReplacesTheRunningOneAndStartsWithItsArguments) {
  const std::string package = read_file(RUVO_TEST_APP_NEW);
  // Both signature forms the signing helper offers must install: the pre-hashed one and the legacy
  // one.
  for (bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "legacy signature" : "pre-hashed signature");
    // The marker and the executable are reset, so the second pass also starts from the old version
    // and waits for a new marker.
    std::filesystem::remove(marker_);
    std::filesystem::copy_file(RUVO_TEST_APP_OLD, executable_, std::filesystem::copy_options::overwrite_existing);
    offer(package, signed_by(key_, package, legacy));
    // This process holds a lock the way the single instance does; the new program must not inherit it.
    int lock = ::open((temp_.path() / "lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    ::setenv("RUVO_TEST_LOCK_FD", std::to_string(lock).c_str(), 1);

    FakeAppHandle app(updater_context(settings()));
    StandInProcess process(executable_, kRunningArgs);
    auto run = install(app, process);
    ::unsetenv("RUVO_TEST_LOCK_FD");
    ::close(lock);

    // A started install does not answer the command; the application exits instead.
    EXPECT_EQ(run.resolver->reply_count(), 0) << "a started install sends no reply";
    auto started = wait_for_file(marker_);
    ASSERT_TRUE(started) << "the new program did not start";
    // The arguments arrive in order and unsplit, the relaunch mark is 1, and the single-instance
    // lock was not passed on.
    EXPECT_EQ(*started, "version 1.2.0\narg --minimized\narg ruvo://open?page=a b\nrelaunched 1\nlock inherited no\n");
    EXPECT_EQ(read_file(executable_), package);
    struct stat st {};
    ASSERT_EQ(::stat(executable_.c_str(), &st), 0);
    // The new file must keep the owner's execute bit, or the next launch would fail.
    EXPECT_TRUE(st.st_mode & S_IXUSR);
    // Only the executable is left in app/, so any temporary file used for the swap has been
    // renamed or removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app_dir_), {}), 1) << "no temporary file is left";

    // The application ends through its normal exit, with code 0, on the main thread.
    EXPECT_FALSE(app.exit_code());
    // The exit is posted to the main thread and not done inline. There is no exit code until the
    // one queued task runs, and then the code is 0.
    ASSERT_EQ(app.run_pending(), 1);
    EXPECT_EQ(app.exit_code(), 0);

    EXPECT_NE(run.log.find(logged("INFO", "update available: 1.2.0 -- installing")), std::string::npos) << run.log;
    auto requests = server_.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back()["path"], "/package");
    // The package request is the last one the server saw, and it must ask for a raw byte stream.
    EXPECT_EQ(requests.back()["headers"]["Accept"], "application/octet-stream");
  }
}

TEST_F(UpdateInstall, APackageThatFailsIsNeitherInstalledNorStarted) {
  const std::string package = read_file(RUVO_TEST_APP_NEW);
  std::string tampered = package;
  // Flipping the lowest bit of the middle byte keeps the length the same but changes the content,
  // so only the signature check can catch it.
  tampered[tampered.size() / 2] ^= 0x01;
  MinisignKey other(temp_.path(), "other");
  const std::string good_signature = signed_by(key_, package);

  struct Case {
    std::string name;
    std::string served;
    std::string signature;
    int status;
    std::string error;  // the whole error, or its start when it ends in "…"
  } cases[] = {
      {"signed by another key", package, signed_by(other, package), 200,
       "install failed: the package was signed with key …"},
      {"tampered package", tampered, good_signature, 200,
       "install failed: the package signature does not match its content"},
      {"tampered trusted comment", package, with_trusted_comment(good_signature, "timestamp:2 file:other"), 200,
       "install failed: the package signature's trusted comment has been altered"},
      {"four bytes of garbage", "abcd", signed_by(key_, "abcd"), 200, "install failed: invalid updater binary format"},
      {"a Windows installer on Linux", "MZ\x90\x00rest"s, signed_by(key_, "MZ\x90\x00rest"s), 200,
       "install failed: invalid updater binary format"},
      {"signature that is not minisign", package, base64("hello"), 200,
       "install failed: the package signature is not a minisign signature"},
      {"missing package", package, good_signature, 404, "install failed: Download request failed with status: 404"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    offer(c.served, c.signature);
    // offer() routes /package with status 200. This route applies the case's own status instead,
    // for example 404 for the missing package.
    server_.route("/package", c.status, c.served);
    auto run = install_here();

    ASSERT_TRUE(resolved(*run.resolver));
    const base::Json reply = *resolved(*run.resolver);
    EXPECT_TRUE(reply.dump().starts_with(R"({"available":true,"installed":false,"version":"1.2.0","error":)"))
        << reply.dump();
    std::string error = reply["error"].get<std::string>();
    // A case ending in "…" is compared by prefix only, because the key part of that message is not
    // fixed in advance. "…" is several UTF-8 bytes, so its byte length is what gets removed.
    if (c.error.ends_with("…")) {
      EXPECT_TRUE(error.starts_with(c.error.substr(0, c.error.size() - std::string("…").size()))) << error;
    } else {
      EXPECT_EQ(error, c.error);
    }
    EXPECT_EQ(read_file(executable_), read_file(RUVO_TEST_APP_OLD)) << "the running executable is untouched";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app_dir_), {}), 1);
    // Nothing named ruvo-desktop-update-… may be left in the temp dir after a failure.
    for (const auto& entry : std::filesystem::directory_iterator(temp_.path())) {
      EXPECT_FALSE(entry.path().filename().string().starts_with("ruvo-desktop-update-")) << "left behind: " << entry;
    }
    // This gives any program that was wrongly started time to write the marker before the test
    // checks that it is absent.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(marker_)) << "nothing was started";
    // substr(16) removes the 16 characters of "install failed: ". The warning logs the same reason
    // after "update install failed: ".
    EXPECT_NE(run.log.find(logged("WARN", "update install failed: " + error.substr(16))), std::string::npos) << run.log;
  }
}

TEST_F(UpdateInstall, ThePackageTravelsOverHttpsOnly) {
  const std::string package = read_file(RUVO_TEST_APP_NEW);
  offer(package, signed_by(key_, package));
  server_.route("/package-here", 200, package);

  // Followed to an https address, refused to any other.
  server_.redirect("/package", "http://127.0.0.1:1/package-here");
  auto refused = install_here();
  ASSERT_TRUE(resolved(*refused.resolver));
  auto error = (*resolved(*refused.resolver))["error"].get<std::string>();
  EXPECT_EQ(error, R"(install failed: http request failed: Protocol "http" not supported or disabled in libcurl)");
  EXPECT_EQ(read_file(executable_), read_file(RUVO_TEST_APP_OLD));

  // The same redirect aimed at https is followed, and the install completes: no reply, the new
  // executable, and a started program.
  server_.redirect("/package", server_.base_url() + "/package-here");
  FakeAppHandle app(updater_context(settings()));
  StandInProcess process(executable_, kRunningArgs);
  auto followed = install(app, process);
  EXPECT_EQ(followed.resolver->reply_count(), 0);
  EXPECT_EQ(read_file(executable_), package);
  EXPECT_TRUE(wait_for_file(marker_));
}

TEST_F(UpdateInstall, EveryOutcomeBeforeTheDownloadIsAnsweredAndLogged) {
  struct Case {
    std::string name;
    int status;
    std::optional<base::Json> settings;
    std::string reply;
    std::string log;
  } cases[] = {
      {"no update", 204, std::nullopt, R"({"available":false,"installed":false,"version":null,"error":null})",
       logged("INFO", "no update available")},
      {"service failure", 503, std::nullopt,
       R"({"available":false,"installed":false,"version":null,"error":"update check failed: update endpoint did not respond with a successful status code"})",
       logged("WARN", "update check failed: update endpoint did not respond with a successful status code")},
      {"not configured", 204, base::Json{{"active", true}, {"endpoints", base::Json::array()}, {"pubkey", "x"}},
       R"({"available":false,"installed":false,"version":null,"error":"updater not configured: no update endpoint is configured"})",
       logged("WARN", "updater not configured: no update endpoint is configured")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server_.route(kLinuxCheck, c.status);
    FakeAppHandle app(updater_context(c.settings.value_or(settings())));
    StandInProcess process(executable_, kRunningArgs);
    auto run = install(app, process);
    ASSERT_TRUE(resolved(*run.resolver));
    EXPECT_EQ(resolved(*run.resolver)->dump(), c.reply);
    EXPECT_NE(run.log.find(c.log), std::string::npos) << run.log;
    EXPECT_EQ(app.run_pending(), 0);
  }
}

// The Windows packages, written to a temporary file and handed to the shell's "open" verb.
TEST_F(UpdateInstall, WindowsPackagesStartTheirInstallerWithTheRunningArguments) {
  // An MSI package: the eight signature bytes from the package-kind test, followed by filler.
  const std::string msi = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "windows installer";
  const std::string setup = "MZ\x90\x00 installer executable"s;
  auto zip_file = temp_.path() / "update.zip";
  write_file(temp_.path() / "setup.bin", setup);
  // Python's zipfile builds a deflated archive that holds a readme and the setup executable under
  // an upper-case .EXE name. The test expects the extracted installer to end in ".exe".
  ASSERT_EQ(run_command("'" + std::string(RUVO_TEST_PYTHON3) +
                        "' -c \"import sys, zipfile\n"
                        "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                        "    z.writestr('readme.txt', 'read me')\n"
                        "    z.write(sys.argv[2], 'Ruvo_1.2.0_x64-setup.EXE')\n\" '" +
                        zip_file.string() + "' '" + (temp_.path() / "setup.bin").string() + "'")
                .status,
            0);
  const std::string zip = read_file(zip_file);

  struct Case {
    std::string name;
    std::string package;
    std::string installer;  // what the started program's file holds
    std::string extension;
    std::string parameters;  // with <path> for the installer's path
  } cases[] = {
      {"msi", msi, msi, ".msi",
       R"(/i "<path>" /passive /promptrestart AUTOLAUNCHAPP=True LAUNCHAPPARGS="--minimized ""ruvo://open?page=a b""")"},
      {"exe", setup, setup, ".exe", R"(/P /R /UPDATE /ARGS --minimized "ruvo://open?page=a b")"},
      {"zip with an exe", zip, setup, ".exe", R"(/P /R /UPDATE /ARGS --minimized "ruvo://open?page=a b")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    offer(c.package, signed_by(key_, c.package), kWindowsCheck);
    FakeAppHandle app(updater_context(settings()));
    // A fake process records shell opens and replacements, so the Windows path can run on this
    // machine.
    platform::testing::FakeProcess process(R"(C:\Program Files\Ruvo\Ruvo.exe)", kRunningArgs);
    auto run = install(app, process, Target::WindowsX86_64);

    EXPECT_EQ(run.resolver->reply_count(), 0);
    ASSERT_EQ(process.shell_opened().size(), 1u);
    const auto opened = process.shell_opened()[0];
    // For an MSI the installer's path is the quoted text that starts at offset 4, after `/i "`, in
    // the parameters. For the other kinds it is the program that was opened.
    std::filesystem::path installer =
        c.name == "msi" ? std::filesystem::path(opened.parameters.substr(4, opened.parameters.find('"', 4) - 4))
                        : std::filesystem::path(opened.program);
    EXPECT_EQ(installer.extension(), c.extension);
    // The installer lies in a folder directly under the temp dir, hence the two parent_path steps.
    EXPECT_EQ(installer.parent_path().parent_path(), temp_.path());
    EXPECT_EQ(read_file(installer), c.installer);
    EXPECT_EQ(opened.program, c.name == "msi" ? R"(C:\Windows\System32\msiexec.exe)" : installer.string());
    std::string parameters = c.parameters;
    // "<path>" is 6 characters long and is replaced with the installer's real path.
    if (auto at = parameters.find("<path>"); at != std::string::npos) parameters.replace(at, 6, installer.string());
    EXPECT_EQ(opened.parameters, parameters);
    // On Windows the running executable is not replaced; the installer does that work.
    EXPECT_TRUE(process.replaced().empty());
    // One exit task is posted, and its code is 0.
    EXPECT_EQ(app.run_pending(), 1);
    EXPECT_EQ(app.exit_code(), 0);
  }
}

TEST_F(UpdateInstall, AnInstallerThatCannotStartLeavesTheApplicationRunning) {
  const std::string msi = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "windows installer";
  offer(msi, signed_by(key_, msi), kWindowsCheck);
  FakeAppHandle app(updater_context(settings()));
  platform::testing::FakeProcess process(R"(C:\Program Files\Ruvo\Ruvo.exe)", kRunningArgs);
  // Every start through the fake now fails with this text, which reaches the reply after "install
  // failed: ".
  process.fail_starts("cannot start msiexec.exe: access denied");
  auto run = install(app, process, Target::WindowsX86_64);
  ASSERT_TRUE(resolved(*run.resolver));
  EXPECT_EQ(
      resolved(*run.resolver)->dump(),
      R"({"available":true,"installed":false,"version":"1.2.0","error":"install failed: cannot start msiexec.exe: access denied"})");
  // The package that was not installed does not stay behind.
  for (const auto& entry : std::filesystem::directory_iterator(temp_.path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("ruvo-desktop-update-")) << entry.path();
  }
  // Because the start failed, nothing is posted, so the application keeps running.
  EXPECT_EQ(app.run_pending(), 0);
}

}  // namespace
}  // namespace ruvo::updater::testing
