/*
 * Drives serve_app_request over the embedded fixture export. It checks which file each request
 * target ends up serving and with what content type. It checks the Content-Security-Policy header,
 * which only HTML responses carry, with per-page script hashes and fresh nonces. It also covers
 * the debug log of each fallback miss, serving from many threads at once, and the 500 and 404
 * answers for a broken or empty asset table.
 */
#include <array>
#include <regex>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "context/security_policy.hpp"
#include "src/assets/serving.hpp"
#include "tests/support/fixture_export.hpp"
#include "tests/support/log_capture.hpp"

namespace ruvo::platform {
namespace {

// Builds the context every test serves from: the embedded fixture assets and the deployment's base
// policy. Serving extends that policy per page.
context::AppContext fixture_context() {
  context::AppContext context;
  context.assets = context::embedded_assets();
  context.config.security.csp = context::content_security_policy(context::deployment());
  return context;
}

// Returns the first header whose name matches exactly, case-sensitively, or null when none does.
const std::string* header(const assets::ProtocolResponse& response, std::string_view name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return &value;
  }
  return nullptr;
}

TEST(ServeAppRequest, AnswersEveryPathFromTheTableThroughTheFallbackChain) {
  struct Case {
    std::string_view target;
    std::string_view served;
    std::string_view type;
  };
  // Each case names the request target, the key whose bytes must be served and the expected
  // content type. A target without an asset of its own falls back; for example, an /invite/ id
  // ends at /index.html.
  const Case cases[] = {
      {"/", "/index.html", "text/html"},
      {"", "/index.html", "text/html"},
      {"/index.html#top", "/index.html", "text/html"},
      {"/dashboard/settings", "/dashboard/settings/index.html", "text/html"},
      {"/dashboard/settings/", "/dashboard/settings/index.html", "text/html"},
      {"/dashboard/settings/?tab=security", "/dashboard/settings/index.html", "text/html"},
      {"//dashboard//settings//", "/dashboard/settings/index.html", "text/html"},
      {"/login", "/login/index.html", "text/html"},
      {"/404", "/404.html", "text/html"},
      {"/dashboard/settings/index.txt?x=1", "/dashboard/settings/index.txt", "text/plain"},
      {"/dashboard/settings/index.txt?_rsc=1#part", "/dashboard/settings/index.txt", "text/plain"},
      {"/invite/8c1f0e5a-4b7d-4e0f-9a53-2d6b7c1e9f20", "/index.html", "text/html"},
      {"/_next/static/chunks/missing.js", "/index.html", "text/html"},
      {"/%64ashboard/index.html", "/dashboard/index.html", "text/html"},
      {"/%64ashboard", "/dashboard/index.html", "text/html"},
      {"/dashboard%2Fsettings", "/dashboard/settings/index.html", "text/html"},
      {"/log%69n", "/login/index.html", "text/html"},
      {"/media/caf%C3%A9%20menu.txt", "/media/caf\xC3\xA9 menu.txt", "text/plain"},
      // "." and ".." are looked up as they are, so they never reach another file.
      {"/dashboard/../login/index.html", "/index.html", "text/html"},
      {"/../login", "/index.html", "text/html"},
      {"/./login/index.html", "/index.html", "text/html"},
      {"/login/.", "/index.html", "text/html"},
      // Invalid percent sequences and invalid UTF-8 are no error either.
      {"/log%zzin", "/index.html", "text/html"},
      {"/login%", "/index.html", "text/html"},
      {"/%FFlogin", "/index.html", "text/html"},
      {"/empty.txt", "/empty.txt", "text/plain"},
      {"/_next/static/chunks/a.js", "/_next/static/chunks/a.js", "text/javascript"},
      {"/icon-192.png", "/icon-192.png", "image/png"},
      {"/_next/static/media/inter.woff2", "/_next/static/media/inter.woff2", "font/woff2"},
      {"/audio/ruvo-studio/persona-calm.mp3", "/audio/ruvo-studio/persona-calm.mp3", "audio/mpeg"},
      {"/video/intro.mp4", "/video/intro.mp4", "video/mp4"},
      {"/guides/review-widget/wordpress.vtt", "/guides/review-widget/wordpress.vtt", "text/vtt"},
      {"/manifest.json", "/manifest.json", "application/json"},
      {"/icon.svg", "/icon.svg", "image/svg+xml"},
      {"/_next/static/css/app.css", "/_next/static/css/app.css", "text/css"},
  };
  // files maps each fixture key to its bytes, so the body is compared with the file itself rather
  // than with what the table returns.
  const auto files = test_support::fixture_files();
  const context::AppContext context = fixture_context();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target));
    const assets::ProtocolResponse response = assets::serve_app_request(context, c.target);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, files.at(std::string(c.served)));
    EXPECT_EQ(response.content_type, c.type);
    // Only responses served from an .html key carry the policy header; other assets carry none.
    EXPECT_EQ(header(response, "Content-Security-Policy") != nullptr, c.served.ends_with(".html"));
  }
}

// The expected header is rebuilt from hashes computed outside the serving code. The global script
// hashes, then the page's own inline script hashes, are appended to the base policy's script-src
// directive.
TEST(ServeAppRequest, PagePolicyListsEveryScriptFileThenThePagesInlineScripts) {
  const context::AppContext context = fixture_context();
  const test_support::IndependentHashes independent = test_support::independent_hashes();
  ASSERT_EQ(independent.global.size(), 3u);
  const std::string script_src = std::string("script-src 'self' 'unsafe-inline' 'unsafe-eval' ipc: ") +
                                 std::string(context::deployment().ipc_origin);
  // The directive must be followed directly by a semicolon, so the hashes are known to be inserted
  // at the end of its sources.
  ASSERT_NE(context.config.security.csp.find(script_src + ";"), std::string::npos);

  // /invite/abc expects the policy of /index.html, the page its fallback serves.
  for (const auto& [target, page] : {std::pair{"/", "/index.html"}, std::pair{"/login", "/login/index.html"},
                                     std::pair{"/dashboard/settings/", "/dashboard/settings/index.html"},
                                     std::pair{"/404", "/404.html"}, std::pair{"/invite/abc", "/index.html"}}) {
    SCOPED_TRACE(target);
    std::vector<std::string> expected = independent.global;
    const auto& own = independent.pages.at(page);
    expected.insert(expected.end(), own.begin(), own.end());
    std::string sources;
    for (const std::string& hash : expected) {
      // Every hash is checked for one fixed length before it joins the expected sources.
      EXPECT_EQ(hash.size(), 53u);
      sources += " " + hash;
    }
    std::string policy = context.config.security.csp;
    // The hashes are spliced in right after the directive's fixed sources, at its first
    // occurrence.
    policy.replace(policy.find(script_src), script_src.size(), script_src + sources);

    const assets::ProtocolResponse response = assets::serve_app_request(context, target);
    const std::string* csp = header(response, "Content-Security-Policy");
    ASSERT_NE(csp, nullptr);
    EXPECT_EQ(*csp, policy);
    // The policy is the only header on these HTML responses.
    EXPECT_EQ(response.headers.size(), 1u);
  }
}

// Each miss logs one debug line naming the key just missed and the key tried next. A hit logs
// nothing, so / adds no lines at all.
TEST(ServeAppRequest, LogsEachMissWithTheNextFallbackAtDebugLevel) {
  std::vector<std::string> messages;
  {
    // The capture lives in its own block and ends there, so the comparison below runs on the
    // collected messages only.
    test_support::LogCapture log(base::log::kShell);
    const context::AppContext context = fixture_context();

    assets::serve_app_request(context, "/login/");
    assets::serve_app_request(context, "/invite/t0k3n");
    assets::serve_app_request(context, "/");
    messages = log.take();
  }

  // /invite/t0k3n walks the full chain: the exact key, .html, /index.html, then _ and
  // __placeholder for the last component, and finally the root page.
  const std::vector<std::string> expected = {
      "debug no asset at /login, trying /login.html",
      "debug no asset at /login.html, trying /login/index.html",
      "debug no asset at /invite/t0k3n, trying /invite/t0k3n.html",
      "debug no asset at /invite/t0k3n.html, trying /invite/t0k3n/index.html",
      "debug no asset at /invite/t0k3n/index.html, trying /invite/_/index.html",
      "debug no asset at /invite/_/index.html, trying /invite/__placeholder/index.html",
      "debug no asset at /invite/__placeholder/index.html, trying /index.html",
  };
  EXPECT_EQ(messages, expected);
}

// Two requests to the nonce page must each replace every __RUVO_ placeholder and use one
// 24-character base64 nonce per tag kind. Both nonces must appear in the policy's script-src and
// style-src, and no nonce may repeat across responses.
TEST(ServeAppRequest, ReplacesNoncePlaceholdersWithFreshNoncesThatThePolicyAllows) {
  const context::AppContext context = fixture_context();
  std::set<std::string> seen;
  for (int i = 0; i < 2; ++i) {
    const assets::ProtocolResponse response = assets::serve_app_request(context, "/nonce/");
    EXPECT_EQ(response.body.find("__RUVO_"), std::string::npos);
    // Captures the element name and the nonce value of each nonced script or style tag.
    const std::regex nonce_attribute("<(script|style) nonce=\"([A-Za-z0-9+/=]{24})\">");
    std::map<std::string, std::set<std::string>> nonces;
    for (std::sregex_iterator it(response.body.begin(), response.body.end(), nonce_attribute), end; it != end; ++it) {
      nonces[(*it)[1]].insert((*it)[2]);
    }
    // Every script tag shares one nonce, and every style tag shares another.
    ASSERT_EQ(nonces["script"].size(), 1u);  // one nonce per response and kind
    ASSERT_EQ(nonces["style"].size(), 1u);
    const std::string script_nonce = *nonces["script"].begin();
    const std::string style_nonce = *nonces["style"].begin();
    const std::string csp = *header(response, "Content-Security-Policy");
    EXPECT_NE(csp.find("'nonce-" + script_nonce + "'; style-src 'self' 'unsafe-inline' 'nonce-" + style_nonce + "'"),
              std::string::npos)
        << csp;
    // insert reports false for a value already seen, so any reuse between the two responses fails
    // here.
    EXPECT_TRUE(seen.insert(script_nonce).second);
    EXPECT_TRUE(seen.insert(style_nonce).second);
  }
  // A page without placeholders gets no nonce.
  EXPECT_EQ(assets::serve_app_request(context, "/").body.find("nonce"), std::string::npos);
}

// Eight threads each serve every fixture file fifty times and count the bodies that differ from
// the file. Each thread writes only its own counter, so the vector needs no lock.
TEST(ServeAppRequest, AnswersFromManyThreadsAtOnceWithoutSharingBuffers) {
  const context::AppContext context = fixture_context();
  const auto files = test_support::fixture_files();
  std::vector<int> mismatches(8, 0);
  {
    // The jthreads join when this block ends, so every count is final before the check below.
    std::vector<std::jthread> threads;
    for (int t = 0; t < 8; ++t) {
      threads.emplace_back([&, t] {
        for (int round = 0; round < 50; ++round) {
          for (const auto& [key, bytes] : files) {
            if (key.starts_with("/nonce/")) continue;  // its nonces are fresh each time
            mismatches[t] += assets::serve_app_request(context, key).body != bytes;
          }
        }
      });
    }
  }
  // All counts at zero means no response ever carried bytes from another request.
  EXPECT_EQ(mismatches, std::vector<int>(8, 0));
}

// A one-entry table whose entry cannot be served gives a 500 text/plain response without headers.
// A context with no assets answers 404 instead.
TEST(ServeAppRequest, FailsClearlyWhenTheTableCannotAnswer) {
  const std::array<std::uint8_t, 4> garbage = {0xde, 0xad, 0xbe, 0xef};
  const std::array<context::AssetEntry, 1> entries = {context::AssetEntry{"/index.html", garbage, 100}};
  std::array<std::uint32_t, 2> slots{};
  // With two slots, the key's hash masked with 1 picks the slot the lookup probes; that slot is
  // set and the other stays 0.
  slots[context::asset_key_hash("/index.html") & 1] = 1;
  context::AppContext corrupt;
  corrupt.assets.assets = context::AssetTable({entries, slots});

  const assets::ProtocolResponse broken = assets::serve_app_request(corrupt, "/");
  EXPECT_EQ(broken.status, 500);
  EXPECT_EQ(broken.content_type, "text/plain");
  EXPECT_TRUE(broken.headers.empty());

  // A default-constructed context has no assets, so even / finds nothing.
  const assets::ProtocolResponse empty = assets::serve_app_request(context::AppContext{}, "/");
  EXPECT_EQ(empty.status, 404);
}

}  // namespace
}  // namespace ruvo::platform
