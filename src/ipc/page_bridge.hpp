// The shell's page objects, injected at document start into every document of the application origin
// (main frame and same-origin subframes), before any page script, and never into another origin's.
//
// window.__RUVO_IPC__   the internal bridge; its presence alone tells a page that it runs in the shell.
//   .invoke(cmd, args, options) -> Promise   same as __RUVO__.core.invoke
//   .transformCallback(fn, once) -> id       registers a page callback the shell can run
//   .unregisterCallback(id)
//   .runCallback(id, value)                  what the shell runs to answer (message channel, events)
// window.__RUVO__       the public global object:
//   .core.invoke(cmd, args) -> Promise   `cmd` is a shell command ("store_dashboard_session") or a
//                                         facility command ("plugin:window|show"); `args` is a JSON object,
//                                         or an ArrayBuffer / typed array sent as raw bytes. The promise
//                                         resolves with the command's JSON value and rejects with the
//                                         plain error text.
//   .event.listen(name, handler) -> Promise<unlisten fn>   handler receives {event, id, payload}
//   .event.unlisten(name, eventId), .event.emit(name, payload), .event.emitTo(label, name, payload)
//   .deepLink.getCurrent() -> Promise<string[] | null>, .deepLink.onOpenUrl(handler(urls)) -> Promise<unlisten>
//   .notification.isPermissionGranted(), .requestPermission() -> "granted" | "denied",
//                .sendNotification(title | {title, body, icon, extra, autoCancel, actionTypeId, …}),
//                .onAction(handler({actionId, notification: {id, title, body, extra}})) -> Promise<unlisten>,
//                .registerActionTypes(types), .cancel(ids), .getActive(), .removeActive(ids),
//                .getPending(), .createChannel(channel), .removeChannel(id), .channels()
//   .shell.open(url) -> Promise          hands an http(s), mailto: or tel: address to the system
//   .updater.check(), .download(), .install(), .downloadAndInstall()
//
// Transport: a POST to ipc://localhost/<command>, the arguments in the body, and the headers
// Content-Type, Ruvo-Callback, Ruvo-Error and Ruvo-Invoke-Key. Once such a POST fails in a page, every
// later call of that page goes as a message to the engine's message channel (the handler
// named kMessageHandlerName) with the same fields; the shell answers through the engine's reply to that
// message and the bridge runs the callback in the page.
//
// Two more scripts ride along: links with target "_blank" to http(s), mailto: or tel: addresses open
// through the shell facility instead of navigating, and `Notification` is replaced by one that goes
// through the notification facility (its `permission` is read-only).
#pragma once

#include <string>
#include <string_view>

#include "context/app_config.hpp"

namespace ruvo::ipc {

// `post_message` is the one engine-specific piece: a script expression for the function that sends a
// message object to the shell's handler named `config.handler` and returns the promise of its reply text
// (on WebKitGTK `window.webkit.messageHandlers[config.handler].postMessage`).
std::string page_script(std::string_view invoke_key, const context::PageScripts& enabled,
                        std::string_view post_message);

}  // namespace ruvo::ipc
