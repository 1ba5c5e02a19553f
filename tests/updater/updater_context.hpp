// Application contexts for updater tests: the application's configuration with the given updater settings.
#pragma once

#include <optional>

#include "src/platform/testing/fake_app_handle.hpp"
#include "src/platform/testing/recording_resolver.hpp"
#include "src/platform/window_shell.hpp"

namespace ruvo::updater::testing {

using platform::testing::FakeAppHandle;
using platform::testing::RecordingResolver;

// The updater settings the application ships with, for tests to start from.
base::Json shipped_updater_settings();

context::AppContext updater_context(base::Json updater_settings);

// The value the command resolved with, or the error it rejected with; none for the other outcome.
std::optional<base::Json> resolved(const RecordingResolver& resolver);
std::optional<base::Json> rejected(const RecordingResolver& resolver);

}  // namespace ruvo::updater::testing
