// Times start → the first screen a user sees, from outside the program and alike for any program: it starts
// the command and watches the X screen until it shows the screen the program settles on.
//
//   first-screen-watch capture REFERENCE SETTLE_MS -- COMMAND...
//       starts COMMAND, waits SETTLE_MS, keeps the screen's pixels in REFERENCE and ends COMMAND;
//   first-screen-watch watch REFERENCE TIMEOUT_MS -- COMMAND...
//       starts COMMAND and prints "first screen after N ms" as soon as the screen differs from REFERENCE in
//       at most one pixel in a thousand (a blinking caret stays below that; see far_apart for what differs),
//       then ends COMMAND.
//
// The screen is read through shared memory (MIT-SHM), a whole frame every few milliseconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class ScreenReader {
 public:
  bool open() {
    display_ = XOpenDisplay(nullptr);
    if (!display_ || !XShmQueryExtension(display_)) return false;
    int screen = DefaultScreen(display_);
    root_ = RootWindow(display_, screen);
    width_ = DisplayWidth(display_, screen);
    height_ = DisplayHeight(display_, screen);
    image_ = XShmCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen), ZPixmap,
                             nullptr, &shm_, width_, height_);
    if (!image_) return false;
    shm_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height_, IPC_CREAT | 0600);
    if (shm_.shmid < 0) return false;
    shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
    shm_.readOnly = False;
    if (!XShmAttach(display_, &shm_)) return false;
    XSync(display_, False);
    shmctl(shm_.shmid, IPC_RMID, nullptr);  // gone once both sides detach
    return true;
  }
  // One frame, as 32-bit pixels row after row.
  bool grab(std::vector<std::uint32_t>& pixels) {
    if (!XShmGetImage(display_, root_, image_, 0, 0, AllPlanes)) return false;
    pixels.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
      std::memcpy(&pixels[static_cast<std::size_t>(y) * width_],
                  image_->data + static_cast<std::size_t>(y) * image_->bytes_per_line,
                  static_cast<std::size_t>(width_) * 4);
    }
    return true;
  }
  std::size_t size() const { return static_cast<std::size_t>(width_) * height_; }

 private:
  Display* display_ = nullptr;
  Window root_ = 0;
  int width_ = 0, height_ = 0;
  XImage* image_ = nullptr;
  XShmSegmentInfo shm_{};
};

pid_t start(char** command) {
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    execvp(command[0], command);
    std::perror("exec");
    _exit(127);
  }
  return pid;
}

void end(pid_t pid) {
  kill(-pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(-pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// A pixel differs when one of its colours is off by more than a sixth of the range: text, pictures and a
// spinner do, a loading placeholder's faint shimmer does not.
bool far_apart(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int x = static_cast<int>((a >> shift) & 0xffu), y = static_cast<int>((b >> shift) & 0xffu);
    if (x - y > 42 || y - x > 42) return true;
  }
  return false;
}

std::size_t differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] && far_apart(a[i], b[i]);
  return n;
}

int usage(const char* self) {
  std::fprintf(stderr, "usage: %s capture|watch REFERENCE MILLISECONDS -- COMMAND...\n", self);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6 || std::strcmp(argv[4], "--") != 0) return usage(argv[0]);
  const std::string mode = argv[1];
  const std::string reference_path = argv[2];
  const auto limit = std::chrono::milliseconds(std::stol(argv[3]));
  char** command = argv + 5;
  ScreenReader screen;
  if (!screen.open()) {
    std::fprintf(stderr, "first-screen-watch: no X display with shared memory\n");
    return 1;
  }
  std::vector<std::uint32_t> frame;
  if (mode == "capture") {
    pid_t pid = start(command);
    std::this_thread::sleep_for(limit);
    bool grabbed = screen.grab(frame);
    end(pid);
    if (!grabbed) return 1;
    std::ofstream out(reference_path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size() * 4));
    return out ? 0 : 1;
  }
  if (mode != "watch") return usage(argv[0]);
  std::vector<std::uint32_t> reference(screen.size());
  std::ifstream in(reference_path, std::ios::binary);
  in.read(reinterpret_cast<char*>(reference.data()), static_cast<std::streamsize>(reference.size() * 4));
  if (!in) {
    std::fprintf(stderr, "first-screen-watch: %s is not a frame of this screen\n", reference_path.c_str());
    return 1;
  }
  const std::size_t allowed = reference.size() / 1000;
  const auto begin = Clock::now();
  pid_t pid = start(command);
  int status = 1;
  std::size_t closest = reference.size();
  while (Clock::now() - begin < limit) {
    if (!screen.grab(frame)) break;
    const std::size_t off = differing(frame, reference);
    closest = std::min(closest, off);
    if (off <= allowed) {
      auto ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
      std::printf("first screen after %.0f ms\n", ms);
      std::fflush(stdout);
      status = 0;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (status != 0) {
    // The last frame beside the reference, to see what differed.
    std::ofstream last(reference_path + ".last", std::ios::binary);
    last.write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size() * 4));
    std::fprintf(stderr,
                 "first-screen-watch: the screen did not settle on the reference in time (closest: %zu pixels "
                 "differed; last frame in %s.last)\n",
                 closest, reference_path.c_str());
  }
  end(pid);
  return status;
}
