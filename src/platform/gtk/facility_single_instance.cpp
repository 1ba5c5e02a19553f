#include "src/platform/gtk/facility_single_instance.hpp"

#include <fcntl.h>
#include <glib-unix.h>
#include <glib.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <list>
#include <thread>

#include "src/base/logging.hpp"
#include "src/base/whole_file.hpp"
#include "src/desktop/relaunch.hpp"
#include "src/desktop/single_instance.hpp"

namespace ruvo::platform::gtk {
namespace {

constexpr std::size_t kMaxPayloadBytes = 8 * 1024 * 1024;
constexpr int kAnswerWaitMs = 5000;
constexpr std::chrono::milliseconds kLockRetryInterval{50};
constexpr char kAnswer = '1';

std::string errno_text() { return std::strerror(errno); }

// $XDG_RUNTIME_DIR, else a folder of this user's own.
std::string runtime_dir() {
  std::string dir = g_get_user_runtime_dir();
  (void)base::create_folders(dir);
  return dir;
}

base::Result<sockaddr_un> socket_address(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return std::unexpected(path + ": path too long for a socket");
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool same_user(int fd) {
  ucred peer{};
  socklen_t length = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

class SingleInstanceFacility final : public Facility {
 public:
  explicit SingleInstanceFacility(SecondInstanceHandler handler) : handler_(std::move(handler)) {}

  ~SingleInstanceFacility() override {
    for (auto& connection : connections_) close_connection(*connection);
    if (listen_source_) g_source_remove(listen_source_);
    if (listen_fd_ >= 0) {
      ::close(listen_fd_);
      ::unlink(socket_path_.c_str());
    }
    if (lock_fd_ >= 0) ::close(lock_fd_);
  }

  std::string_view name() const override { return "single-instance"; }

  base::Result<> setup(AppHandle& app, const base::Json&) override {
    app_ = &app;
    const auto names = desktop::single_instance_names(app.context().config.identifier);
    const std::string dir = runtime_dir();
    const std::string lock_path = dir + "/" + names.lock;
    socket_path_ = dir + "/" + names.window_class;

    // Read once: the mark speaks of this start only, not of the programs this one starts.
    const char* marker = std::getenv(desktop::kRelaunchMarkerVariable);
    const bool relaunched = marker && std::string_view(marker) == desktop::kRelaunchMarkerValue;
    ::unsetenv(desktop::kRelaunchMarkerVariable);

    lock_fd_ = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_fd_ < 0) {
      base::log::warn(base::log::kShell, "ruvo single-instance lock unavailable: " + lock_path + ": " + errno_text());
      return {};
    }
    if (take_lock(relaunched)) {
      if (auto listening = listen(); !listening) {
        base::log::warn(base::log::kShell, "ruvo single-instance listener failed: " + listening.error());
      }
      return {};
    }
    hand_over_or_run_on(app);
    return {};
  }

 private:
  struct Connection {
    int fd = -1;
    guint source = 0;
    std::string received;
  };

  bool try_lock() { return ::flock(lock_fd_, LOCK_EX | LOCK_NB) == 0; }

  // A relaunched process waits for the instance that started it to end; any other start looks once.
  bool take_lock(bool relaunched) {
    if (try_lock()) return true;
    if (!relaunched) return false;
    const auto deadline = std::chrono::steady_clock::now() + desktop::kRelaunchLockWait;
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(kLockRetryInterval);
      if (try_lock()) return true;
    }
    return false;
  }

  base::Result<> listen() {
    auto address = socket_address(socket_path_);
    if (!address) return std::unexpected(address.error());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return std::unexpected(errno_text());
    // Holding the lock, this process owns the name: a socket left there was left by a process gone.
    ::unlink(socket_path_.c_str());
    const mode_t old_mask = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    ::umask(old_mask);
    if (!bound || ::listen(fd, 16) != 0) {
      std::string error = socket_path_ + ": " + errno_text();
      ::close(fd);
      return std::unexpected(error);
    }
    listen_fd_ = fd;
    listen_source_ = g_unix_fd_add(fd, G_IO_IN, on_incoming, this);
    return {};
  }

  void hand_over_or_run_on(AppHandle& app) {
    auto address = socket_address(socket_path_);
    if (!address) return;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
      ::close(fd);
      return;  // the lock is held but nobody listens: this start runs as a normal instance
    }
    std::error_code ec;
    std::string working_dir = std::filesystem::current_path(ec).string();
    timeval timeout{.tv_sec = kAnswerWaitMs / 1000, .tv_usec = 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (write_all(fd, desktop::encode_second_start(working_dir, app.args()))) {
      ::shutdown(fd, SHUT_WR);
      pollfd answer{.fd = fd, .events = POLLIN, .revents = 0};
      char byte = 0;
      if (::poll(&answer, 1, kAnswerWaitMs) > 0) (void)::recv(fd, &byte, 1, 0);
    }
    ::close(fd);
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(0);
  }

  static gboolean on_incoming(gint fd, GIOCondition, gpointer data) {
    auto* self = static_cast<SingleInstanceFacility*>(data);
    while (true) {
      int client = ::accept4(fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (client < 0) break;
      if (!same_user(client)) {
        ::close(client);
        continue;
      }
      auto& connection = self->connections_.emplace_back(std::make_unique<Connection>());
      connection->fd = client;
      connection->source = g_unix_fd_add(client, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), on_readable, self);
    }
    return G_SOURCE_CONTINUE;
  }

  static gboolean on_readable(gint fd, GIOCondition, gpointer data) {
    auto* self = static_cast<SingleInstanceFacility*>(data);
    auto it =
        std::find_if(self->connections_.begin(), self->connections_.end(), [fd](const auto& c) { return c->fd == fd; });
    if (it == self->connections_.end()) return G_SOURCE_REMOVE;
    Connection& connection = **it;
    char buffer[4096];
    bool complete = false, broken = false;
    while (true) {
      ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n > 0) {
        connection.received.append(buffer, static_cast<std::size_t>(n));
        if (std::memchr(buffer, '\0', static_cast<std::size_t>(n))) complete = true;
        if (connection.received.size() > kMaxPayloadBytes) broken = true;
        if (complete || broken) break;
        continue;
      }
      if (n == 0) {
        complete = true;  // the sender finished without the zero byte: take what came
      } else if (errno == EINTR) {
        continue;
      } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
        broken = true;
      }
      break;
    }
    if (!complete && !broken) return G_SOURCE_CONTINUE;
    connection.source = 0;  // removed by the return below
    if (complete && !broken) {
      desktop::SecondStart start = desktop::decode_second_start(connection.received);
      (void)write_all(fd, std::string_view(&kAnswer, 1));
      if (self->handler_) self->handler_(*self->app_, std::move(start.args), std::move(start.working_dir));
    }
    self->close_connection(connection);
    self->connections_.erase(it);
    return G_SOURCE_REMOVE;
  }

  void close_connection(Connection& connection) {
    if (connection.source) g_source_remove(connection.source);
    connection.source = 0;
    if (connection.fd >= 0) ::close(connection.fd);
    connection.fd = -1;
  }

  SecondInstanceHandler handler_;
  AppHandle* app_ = nullptr;
  std::string socket_path_;
  int lock_fd_ = -1;
  int listen_fd_ = -1;
  guint listen_source_ = 0;
  std::list<std::unique_ptr<Connection>> connections_;
};

}  // namespace

std::unique_ptr<Facility> make_single_instance_facility(SecondInstanceHandler on_second_instance) {
  return std::make_unique<SingleInstanceFacility>(std::move(on_second_instance));
}

}  // namespace ruvo::platform::gtk
