// The platform targets the update service knows: the name that goes into the update address and
// keys the release data's `platforms`.
#pragma once

#include <string_view>

namespace ruvo::updater {

enum class Target { LinuxX86_64, WindowsX86_64 };

constexpr std::string_view target_name(Target target) {
  switch (target) {
    case Target::LinuxX86_64: return "linux-x86_64";
    case Target::WindowsX86_64: return "windows-x86_64";
  }
  return "";
}

// The target this program was built for.
constexpr Target build_target() {
#if defined(_WIN32)
  return Target::WindowsX86_64;
#else
  return Target::LinuxX86_64;
#endif
}

}  // namespace ruvo::updater
