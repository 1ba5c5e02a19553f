/*
 * Assembles the script injected into application pages: a strict-mode function that returns early
 * outside the application origin, then the IPC bridge, the optional page APIs and a link
 * interceptor. The bridge's invoke registers a one-shot success callback and a one-shot error
 * callback. It POSTs the command to the IPC address with both callback ids and the invoke key in
 * headers, and runs one of the two according to a response header. If fetch itself fails, the
 * bridge switches for good to the engine's message channel and resends there. Callback tables live
 * in the top document when that document has a bridge, so scripts the shell runs there also reach
 * same-origin frames.
 */
#include "src/ipc/page_bridge.hpp"

#include "src/assets/app_origin.hpp"
#include "src/ipc/reply.hpp"
#include "src/ipc/request.hpp"

namespace ruvo::ipc {
namespace {

// The bridge and the public object. `@CONFIG@` becomes a JSON object with the key, the IPC address,
// the message handler's name and the header names; `@POST_MESSAGE@` the engine's function that sends a
// message to the shell.
constexpr std::string_view kBridge = R"js(
  var config = @CONFIG@;
  var callbacks = new Map();
  var useMessages = false;

  // Callbacks live in the top document when it is ours, so that answers the shell runs there (the
  // message channel, events) also reach the pages of same-origin frames.
  function table() {
    try {
      if (window.top !== window && window.top.__RUVO_IPC__) return window.top.__RUVO_IPC__.callbacks;
    } catch (e) {}
    return callbacks;
  }
  function transformCallback(fn, once) {
    var t = table(), id, buf = new Uint32Array(1);
    do { crypto.getRandomValues(buf); id = buf[0]; } while (id === 0 || t.has(String(id)));
    t.set(String(id), { fn: fn, once: !!once });
    return id;
  }
  function unregisterCallback(id) { table().delete(String(id)); }
  function runCallback(id, value) {
    var t = table(), entry = t.get(String(id));
    if (!entry) return;
    if (entry.once) t.delete(String(id));
    entry.fn(value);
  }
  function isBytes(args) { return args instanceof ArrayBuffer || ArrayBuffer.isView(args); }
  function bytesOf(args) {
    return args instanceof ArrayBuffer ? new Uint8Array(args)
                                       : new Uint8Array(args.buffer, args.byteOffset, args.byteLength);
  }
  // The shell answers a message through the engine's reply: the JSON text [ok, value]. A refused message
  // settles as a failure without a value, like a refused POST.
  function postMessage(cmd, args, callback, error) {
    var binary = isBytes(args);
    @POST_MESSAGE@({
      cmd: cmd, callback: String(callback), error: String(error), invokeKey: config.key,
      contentType: binary ? 'application/octet-stream' : 'application/json',
      payload: binary ? Array.from(bytesOf(args)) : JSON.stringify(args)
    }).then(function (text) {
      var reply = JSON.parse(text);
      runCallback(reply[0] ? callback : error, reply[1]);
    }, function () { runCallback(error, null); });
  }
  function send(cmd, args, callback, error) {
    if (useMessages) return postMessage(cmd, args, callback, error);
    var binary = isBytes(args), headers = {};
    headers['Content-Type'] = binary ? 'application/octet-stream' : 'application/json';
    headers[config.headers.callback] = String(callback);
    headers[config.headers.error] = String(error);
    headers[config.headers.key] = config.key;
    window.fetch(config.url + encodeURIComponent(cmd), {
      method: 'POST', body: binary ? args : JSON.stringify(args), headers: headers
    }).then(function (response) {
      var kind = response.headers.get(config.headers.response);
      return response.text().then(function (text) {
        var value = null;
        try { value = text ? JSON.parse(text) : null; } catch (e) { value = text; }
        runCallback(kind === 'ok' ? callback : error, value);
      });
    }, function () {
      useMessages = true;
      postMessage(cmd, args, callback, error);
    });
  }
  function invoke(cmd, args) {
    return new Promise(function (resolve, reject) {
      var callback = transformCallback(function (value) { unregisterCallback(error); resolve(value); }, true);
      var error = transformCallback(function (e) { unregisterCallback(callback); reject(e); }, true);
      send(String(cmd), args === undefined ? {} : args, callback, error);
    });
  }

  var bridge = Object.freeze({
    invoke: invoke, transformCallback: transformCallback, unregisterCallback: unregisterCallback,
    runCallback: runCallback, callbacks: callbacks
  });
  Object.defineProperty(window, '__RUVO_IPC__', { value: bridge });

  function unlisten(name, eventId) {
    var handler = handlers.get(eventId);
    if (handler !== undefined) { unregisterCallback(handler); handlers.delete(eventId); }
    return invoke('plugin:event|unlisten', { event: name, eventId: eventId });
  }
  var handlers = new Map();
  function listen(name, handler) {
    var id = transformCallback(handler, false);
    return invoke('plugin:event|listen', { event: name, handler: id }).then(function (eventId) {
      handlers.set(eventId, id);
      return function () { return unlisten(name, eventId); };
    }, function (e) { unregisterCallback(id); throw e; });
  }
  var api = {
    core: Object.freeze({ invoke: invoke, transformCallback: transformCallback }),
    event: Object.freeze({
      listen: listen, unlisten: unlisten,
      emit: function (name, payload) { return invoke('plugin:event|emit', { event: name, payload: payload }); },
      emitTo: function (target, name, payload) {
        return invoke('plugin:event|emit_to', { target: target, event: name, payload: payload });
      }
    })
  };
)js";

constexpr std::string_view kDeepLinkApi = R"js(
  api.deepLink = Object.freeze({
    getCurrent: function () { return invoke('plugin:deep-link|get_current'); },
    onOpenUrl: function (handler) {
      return listen('deep-link://new-url', function (e) { handler(e.payload); });
    }
  });
)js";

// Forwards the path unchanged; the page makes no check of its own.
constexpr std::string_view kShellApi = R"js(
  api.shell = Object.freeze({
    open: function (path) { return invoke('plugin:shell|open', { path: path }); }
  });
)js";

// Each updater call sends its options, or {} when they are omitted or falsy.
constexpr std::string_view kUpdaterApi = R"js(
  api.updater = Object.freeze({
    check: function (options) { return invoke('plugin:updater|check', options || {}); },
    download: function (options) { return invoke('plugin:updater|download', options || {}); },
    install: function (options) { return invoke('plugin:updater|install', options || {}); },
    downloadAndInstall: function (options) { return invoke('plugin:updater|download_and_install', options || {}); }
  });
)js";

// Besides the facility object, this defines window.Notification as a non-writable,
// non-configurable constructor that sends through the facility. Its permission starts as 'default'
// and turns 'granted' once is_permission_granted answers true; otherwise it changes only through
// requestPermission. onAction first registers with the facility, then listens for the action
// event, and the stop function it yields undoes both.
constexpr std::string_view kNotificationApi = R"js(
  function notificationCommand(name) {
    return function (args) { return invoke('plugin:notification|' + name, args || {}); };
  }
  api.notification = Object.freeze({
    isPermissionGranted: notificationCommand('is_permission_granted'),
    requestPermission: notificationCommand('request_permission'),
    sendNotification: function (options) {
      if (typeof options === 'string') options = { title: options };
      return invoke('plugin:notification|notify', { options: options });
    },
    registerActionTypes: function (types) {
      return invoke('plugin:notification|register_action_types', { types: types });
    },
    onAction: function (handler) {
      return invoke('plugin:notification|register_listener', { event: 'actionPerformed' }).then(function (listenerId) {
        return listen('notification://action-performed', function (e) { handler(e.payload); }).then(function (stop) {
          return function () {
            return Promise.all([stop(), invoke('plugin:notification|remove_listener', { id: listenerId })]);
          };
        });
      });
    },
    cancel: function (ids) { return invoke('plugin:notification|cancel', { notifications: ids }); },
    getActive: notificationCommand('get_active'),
    removeActive: function (ids) { return invoke('plugin:notification|remove_active', { notifications: ids }); },
    getPending: notificationCommand('get_pending'),
    createChannel: function (channel) { return invoke('plugin:notification|create_channel', channel); },
    removeChannel: function (id) { return invoke('plugin:notification|delete_channel', { id: id }); },
    channels: notificationCommand('list_channels')
  });

  // The page's standard notification object, sent through the facility.
  (function (facility) {
    var permission = 'default';
    function Notification(title, options) {
      if (!(this instanceof Notification)) {
        throw new TypeError("Failed to construct 'Notification': Please use the 'new' operator.");
      }
      var opts = Object.assign({}, options || {}, { title: String(title) });
      Object.defineProperty(this, 'title', { value: opts.title, enumerable: true });
      Object.defineProperty(this, 'body', { value: opts.body === undefined ? '' : String(opts.body), enumerable: true });
      facility.sendNotification(opts).catch(function () {});
    }
    Notification.requestPermission = function (callback) {
      return facility.requestPermission().then(function (answer) {
        permission = answer;
        if (typeof callback === 'function') callback(answer);
        return answer;
      });
    };
    Object.defineProperty(Notification, 'permission', { get: function () { return permission; }, enumerable: true });
    Object.defineProperty(window, 'Notification', { value: Notification, writable: false, configurable: false });
    facility.isPermissionGranted().then(function (granted) { if (granted) permission = 'granted'; }, function () {});
  })(api.notification);
)js";

// Links that leave the application in a new window go to the system's handler instead.
constexpr std::string_view kLinkInterceptor = R"js(
  document.addEventListener('click', function (e) {
    if (e.defaultPrevented || !(e.target instanceof Element)) return;
    var link = e.target.closest('a[href], area[href]');
    if (!link || link.target !== '_blank') return;
    var href = link.href;
    if (!href || !/^(https?:\/\/|mailto:|tel:)/.test(href)) return;
    e.preventDefault();
    invoke('plugin:shell|open', { path: href }).catch(function () {});
  });
)js";

// The values the bridge reads from `config`: the invoke key, the IPC address with a trailing slash
// so the command name can be appended, and the header names.
std::string config_json(std::string_view invoke_key) {
  base::Json config = {
      {"key", std::string(invoke_key)},
      {"url", std::string(kIpcOrigin) + "/"},
      {"handler", std::string(kMessageHandlerName)},
      {"headers",
       {{"key", std::string(kHeaderInvokeKey)},
        {"callback", std::string(kHeaderCallback)},
        {"error", std::string(kHeaderError)},
        {"response", std::string(kHeaderResponse)}}},
  };
  // Written with json_for_script, the same writer page_script uses for the origin literal.
  return json_for_script(config);
}

}  // namespace

std::string page_script(std::string_view invoke_key, const context::PageScripts& enabled,
                        std::string_view post_message) {
  // The wrapper function gives the origin check something to return from and keeps the bridge's
  // variables out of the page's globals.
  std::string script = "(function () {\n  'use strict';\n";
  // Only documents of the application origin receive the page objects. The address alone is not
  // enough: a sandboxed frame of an application address has an opaque origin of its own.
  const std::string app = json_for_script(base::Json(std::string(assets::kAppOrigin)));
  // Both origins must equal the application's. A document that already has __RUVO_IPC__ also
  // returns, so a second run of the script in one document leaves the first bridge in place.
  script +=
      "  if (window.location.origin !== " + app + " || window.origin !== " + app + " || window.__RUVO_IPC__) return;\n";
  std::string bridge(kBridge);
  // The counts are the lengths of "@CONFIG@" and "@POST_MESSAGE@". Each placeholder appears once
  // in kBridge, so replacing the first match fills it.
  bridge.replace(bridge.find("@CONFIG@"), 8, config_json(invoke_key));
  // post_message is pasted as raw script text. It must be something the bridge can call with one
  // object that returns a promise of the reply text, which the bridge then parses as JSON.
  bridge.replace(bridge.find("@POST_MESSAGE@"), 14, post_message);
  script += bridge;
  if (enabled.deep_link_api) script += kDeepLinkApi;
  // With notification_api off, window.Notification is left as the engine provides it.
  if (enabled.notification_api) script += kNotificationApi;
  if (enabled.shell_api) script += kShellApi;
  if (enabled.updater_api) script += kUpdaterApi;
  // Without global_object the page APIs are built but no global name exposes them. The bridge is
  // still reachable as __RUVO_IPC__, and an enabled notification fragment still defines
  // window.Notification.
  if (enabled.global_object) {
    script += "  Object.defineProperty(window, '__RUVO__', { value: Object.freeze(api) });\n";
  }
  // Added whatever `enabled` holds. Clicks on _blank links to http(s), mailto or tel addresses are
  // cancelled and sent to plugin:shell|open, with failures swallowed.
  script += kLinkInterceptor;
  // Closes and calls the wrapper opened at the start.
  script += "})();\n";
  return script;
}

}  // namespace ruvo::ipc
