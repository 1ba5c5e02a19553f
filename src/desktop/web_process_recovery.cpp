/*
 * Decides what a window does when its rendering process ends and supplies the page shown when it
 * does not reload. on_ended compares each end with the one recorded in last_end_ and always
 * records the new one, so the window is chosen against the previous end only.
 * web_process_error_page gives a self-contained page whose button reloads the address still in the
 * view.
 */
#include "src/desktop/web_process_recovery.hpp"

namespace ruvo::desktop {

// Ends at 0 s, 50 s and 200 s give Reload (no earlier end), ShowErrorPage (50 s apart) and Reload
// (150 s apart).
WebProcessRecovery::Step WebProcessRecovery::on_ended(Clock::time_point now) {
  const bool again = last_end_ && now - *last_end_ < kRepeatWindow;
  last_end_ = now;
  return again ? Step::ShowErrorPage : Step::Reload;
}

// location.replace reloads the same address without adding a history entry; the policy allows only
// the page's own inline style and script.
std::string web_process_error_page() {
  // Shown in place of the page whose address stays in the view, so a reload loads that page again.
  return R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'">
<title>Ruvo</title>
<style>
body { margin: 0; min-height: 100vh; display: flex; align-items: center; justify-content: center;
       background: #0A0F1E; color: #E8E4DA; font: 16px/1.5 system-ui, sans-serif; }
main { max-width: 28rem; padding: 2rem; text-align: center; }
h1 { font-size: 1.5rem; font-weight: 600; margin: 0 0 0.5rem; }
p { margin: 0 0 1.5rem; }
button { font: inherit; padding: 0.5rem 1.5rem; border: 0; border-radius: 0.5rem; background: #C9A45C;
         color: #0A0F1E; cursor: pointer; }
</style>
</head>
<body>
<main>
<h1>Ruvo stopped working</h1>
<p>The dashboard stopped twice in a short time, so it was not reloaded again by itself.</p>
<button type="button" id="reload" autofocus onclick="location.replace(location.href)">Reload</button>
</main>
</body>
</html>
)html";
}

}  // namespace ruvo::desktop
