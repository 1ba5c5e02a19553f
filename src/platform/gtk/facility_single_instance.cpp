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

// A second start's arguments are small; a connection that sends more, or lingers, is dropped, and only
// so many are served at once, so that idle or endless connections cannot use up memory or descriptors.
constexpr std::size_t kMaxPayloadBytes = 256 * 1024;
constexpr std::size_t kMaxConnections = 32;
constexpr guint kIdleSeconds = 3;
// While the process has no descriptor left, the listener rests this long instead of waking at once.
constexpr guint kAcceptPauseMs = 500;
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

// A folder of this user's own directly in /tmp, for when the runtime folder's path is too long for a
// socket address: every start picks the same one, so two instances never miss each other. Empty when
// it cannot be made safely (something else is there).
std::string short_runtime_dir(std::string_view identifier) {
  std::string dir = "/tmp/" + std::string(identifier) + "-" + std::to_string(::getuid());
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat info {};
  if (::lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
      (info.st_mode & 0077) != 0) {
    return {};
  }
  return dir;
}

// The folder of the lock and the socket: the runtime folder, or the short one when a socket's address
// there would not fit.
std::string instance_dir(std::string_view identifier, std::string_view longest_name) {
  std::string dir = runtime_dir();
  if (dir.size() + 1 + longest_name.size() < sizeof(sockaddr_un::sun_path)) return dir;
  std::string shorter = short_runtime_dir(identifier);
  if (shorter.empty()) {
    base::log::warn(base::log::kShell, "ruvo single-instance socket path too long and no short folder: " + dir);
    return dir;
  }
  return shorter;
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
    if (resume_source_) g_source_remove(resume_source_);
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
    const std::string dir = instance_dir(app.context().config.identifier, names.window_class);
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
    SingleInstanceFacility* owner = nullptr;
    int fd = -1;
    guint source = 0;
    guint idle_timer = 0;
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
    watch_listener();
    return {};
  }

  void watch_listener() {
    if (!listen_source_ && listen_fd_ >= 0) listen_source_ = g_unix_fd_add(listen_fd_, G_IO_IN, on_incoming, this);
  }

  // Stops watching the listener; new connections wait in its queue. With `pause_ms`, watching resumes
  // after that time; without, when a connection is done.
  void rest_listener(guint pause_ms) {
    if (listen_source_) g_source_remove(listen_source_);
    listen_source_ = 0;
    if (pause_ms == 0 || resume_source_) return;
    resume_source_ = g_timeout_add(
        pause_ms,
        +[](gpointer data) -> gboolean {
          auto* self = static_cast<SingleInstanceFacility*>(data);
          self->resume_source_ = 0;
          if (self->connections_.size() < kMaxConnections) self->watch_listener();
          return G_SOURCE_REMOVE;
        },
        this);
  }

  void hand_over_or_run_on(AppHandle& app) {
    auto address = socket_address(socket_path_);
    if (!address) return;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    // Before connecting: a listener whose queue is full must not hold this start for long.
    timeval timeout{.tv_sec = kAnswerWaitMs / 1000, .tv_usec = 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
      ::close(fd);
      return;  // the lock is held but nobody listens: this start runs as a normal instance
    }
    std::error_code ec;
    std::string working_dir = std::filesystem::current_path(ec).string();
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
      if (self->connections_.size() >= kMaxConnections) {
        self->listen_source_ = 0;  // removed by the return below
        self->rest_listener(0);
        return G_SOURCE_REMOVE;
      }
      int client = ::accept4(fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (client < 0) {
        if (errno == EINTR) continue;
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
          // The connection stays queued and the listener stays readable: watching it now would spin.
          base::log::warn(base::log::kShell, "ruvo single-instance listener paused: " + errno_text());
          self->listen_source_ = 0;
          self->rest_listener(kAcceptPauseMs);
          return G_SOURCE_REMOVE;
        }
        break;
      }
      if (!same_user(client)) {
        ::close(client);
        continue;
      }
      auto& connection = self->connections_.emplace_back(std::make_unique<Connection>());
      connection->owner = self;
      connection->fd = client;
      connection->source = g_unix_fd_add(client, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), on_readable, self);
      connection->idle_timer = g_timeout_add_seconds(kIdleSeconds, on_idle, connection.get());
    }
    return G_SOURCE_CONTINUE;
  }

  // A connection that has not finished its message in time is closed.
  static gboolean on_idle(gpointer data) {
    auto* connection = static_cast<Connection*>(data);
    connection->idle_timer = 0;  // removed by the return below
    connection->owner->drop(connection);
    return G_SOURCE_REMOVE;
  }

  void drop(Connection* connection) {
    auto it = std::find_if(connections_.begin(), connections_.end(),
                           [connection](const auto& c) { return c.get() == connection; });
    if (it == connections_.end()) return;
    close_connection(**it);
    connections_.erase(it);
    if (connections_.size() < kMaxConnections && !resume_source_) watch_listener();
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
    self->drop(&connection);
    return G_SOURCE_REMOVE;
  }

  void close_connection(Connection& connection) {
    if (connection.source) g_source_remove(connection.source);
    connection.source = 0;
    if (connection.idle_timer) g_source_remove(connection.idle_timer);
    connection.idle_timer = 0;
    if (connection.fd >= 0) ::close(connection.fd);
    connection.fd = -1;
  }

  SecondInstanceHandler handler_;
  AppHandle* app_ = nullptr;
  std::string socket_path_;
  int lock_fd_ = -1;
  int listen_fd_ = -1;
  guint listen_source_ = 0;
  guint resume_source_ = 0;
  std::list<std::unique_ptr<Connection>> connections_;
};

}  // namespace

std::unique_ptr<Facility> make_single_instance_facility(SecondInstanceHandler on_second_instance) {
  return std::make_unique<SingleInstanceFacility>(std::move(on_second_instance));
}

}  // namespace ruvo::platform::gtk
