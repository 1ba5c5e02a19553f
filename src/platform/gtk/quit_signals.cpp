/*
 * Turns SIGTERM, SIGINT and SIGHUP into calls of the quit callback on the GLib main loop, through
 * one source per kSignals entry that the destructor removes.
 */
#include "src/platform/gtk/quit_signals.hpp"

#include <glib-unix.h>

#include <csignal>
#include <string>

#include "src/base/logging.hpp"

namespace ruvo::platform::gtk {
namespace {

struct Handled {
  int number;
  const char* name;
};

constexpr Handled kSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

struct Received {
  QuitSignals* self;
  const Handled* signal;
};

}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit) : quit_(std::move(quit)) {
  for (const Handled& handled : kSignals) {
    // Each source gets its own heap Received pointing at this object and at the table entry. The
    // destroy notify deletes it when the source goes.
    sources_.push_back(g_unix_signal_add_full(
        G_PRIORITY_DEFAULT, handled.number,
        [](gpointer data) -> gboolean {
          auto* received = static_cast<Received*>(data);
          base::log::info(base::log::kShell, std::string("ending on ") + received->signal->name);
          received->self->quit_();
          // Keeping the source means a repeated signal calls quit_ again.
          return G_SOURCE_CONTINUE;
        },
        new Received{this, &handled}, [](gpointer data) { delete static_cast<Received*>(data); }));
  }
}

QuitSignals::~QuitSignals() {
  for (unsigned source : sources_) g_source_remove(source);
}

}  // namespace ruvo::platform::gtk
