// The JSON records the two update commands answer with, keys in declared order.
#pragma once

#include <optional>
#include <string>

#include "src/platform/window_shell.hpp"

namespace ruvo::updater {

struct UpdateCheck {
  bool available = false;
  std::optional<std::string> version;
  std::optional<std::string> notes;
};

struct UpdateOutcome {
  bool available = false;
  bool installed = false;
  std::optional<std::string> version;
  std::optional<std::string> error;
};

base::Json to_json(const UpdateCheck& check);
base::Json to_json(const UpdateOutcome& outcome);

}  // namespace ruvo::updater
