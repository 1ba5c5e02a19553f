// The running process on Linux: /proc for the executable and arguments, posix_spawn to start programs.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>

#include "src/platform/linux/process.hpp"
#include "src/platform/process.hpp"

extern char** environ;

namespace ruvo::platform::linux {
namespace {

std::string errno_text(std::string_view what, int error) { return std::string(what) + ": " + std::strerror(error); }

// The environment for a child: this process's, with the extra variables replacing any of the same name.
std::vector<std::string> child_environment(const std::vector<std::pair<std::string, std::string>>& extra) {
  std::vector<std::string> env;
  for (char** entry = environ; entry && *entry; ++entry) {
    std::string_view text(*entry);
    bool replaced = false;
    for (const auto& [name, value] : extra) {
      if (text.size() > name.size() && text.starts_with(name) && text[name.size()] == '=') replaced = true;
    }
    if (!replaced) env.emplace_back(text);
  }
  for (const auto& [name, value] : extra) env.push_back(name + "=" + value);
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& text : texts) out.push_back(text.data());
  out.push_back(nullptr);
  return out;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace

std::expected<std::filesystem::path, std::string> PosixProcess::executable_path() const {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::unexpected("cannot determine the executable's path: " + error.message());
  // Once the file has been replaced, the link names the old one as deleted; the path itself now holds
  // the new program, which is the one to start.
  constexpr std::string_view kDeleted = " (deleted)";
  if (std::string text = path.string(); text.ends_with(kDeleted)) {
    text.resize(text.size() - kDeleted.size());
    path = text;
  }
  return path;
}

std::vector<std::string> PosixProcess::arguments() const {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\0', start);
    if (end == std::string::npos) end = all.size();
    args.emplace_back(all, start, end - start);
    start = end + 1;
  }
  if (!args.empty()) args.erase(args.begin());
  return args;
}

std::expected<void, std::string> PosixProcess::start_detached(const LaunchCommand& command) {
  std::vector<std::string> argv_texts{command.program.string()};
  argv_texts.insert(argv_texts.end(), command.args.begin(), command.args.end());
  std::vector<std::string> env_texts = child_environment(command.extra_env);
  auto argv = pointers(argv_texts);
  auto envp = pointers(env_texts);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  // Nothing but the three standard streams crosses over: an inherited copy of the single-instance
  // lock would keep it held after this process is gone.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  sigdelset(&all, SIGKILL);
  sigdelset(&all, SIGSTOP);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);

  pid_t pid = 0;
  int error = posix_spawn(&pid, argv_texts.front().c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) return std::unexpected(errno_text("cannot start " + command.program.string(), error));
  return {};
}

std::expected<void, std::string> PosixProcess::shell_open(const ShellOpenCommand& command) {
  return std::unexpected("cannot start " + command.program + ": installers of this kind run only on Windows");
}

std::expected<void, std::string> PosixProcess::replace_executable(const std::filesystem::path& target,
                                                                  std::span<const std::byte> image) {
  const std::filesystem::path folder = target.parent_path();
  std::string temp = (folder / ("." + target.filename().string() + ".update-XXXXXX")).string();
  FileDescriptor fd(::mkstemp(temp.data()));
  if (fd.get() < 0) return std::unexpected(errno_text("cannot create a file in " + folder.string(), errno));

  auto fail = [&](std::string_view what) {
    int error = errno;
    ::unlink(temp.c_str());
    return std::unexpected(errno_text(what, error));
  };
  std::size_t written = 0;
  while (written < image.size()) {
    ssize_t n = ::write(fd.get(), image.data() + written, image.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail("cannot write the new executable");
    written += static_cast<std::size_t>(n);
  }
  // The new program keeps the old one's permissions, and is at least executable by its owner.
  struct stat old_stat {};
  mode_t mode = ::stat(target.c_str(), &old_stat) == 0 ? (old_stat.st_mode & 07777) : 0755;
  if (::fchmod(fd.get(), mode | S_IRUSR | S_IXUSR) != 0) return fail("cannot make the new executable runnable");
  if (::fsync(fd.get()) != 0) return fail("cannot write the new executable");
  if (::close(fd.release()) != 0) return fail("cannot write the new executable");
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace " + target.string());
  // The rename itself must reach the disk before the old program is gone.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return {};
}

std::unique_ptr<Process> make_process() { return std::make_unique<PosixProcess>(); }

}  // namespace ruvo::platform::linux
