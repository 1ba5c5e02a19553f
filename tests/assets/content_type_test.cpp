/*
 * Checks content_type_for against a table of asset keys and leading bytes. A recognised byte
 * signature decides the type. Without one, the key's extension decides, compared
 * case-insensitively. Anything unknown becomes application/octet-stream.
 */
#include <gtest/gtest.h>

#include "src/assets/content_type.hpp"

namespace ruvo::platform {
namespace {

TEST(ContentTypeFor, TrustsKnownSignaturesThenTheExtension) {
  using namespace std::string_view_literals;
  // Byte strings use the sv suffix so that embedded zero bytes stay part of the view; a plain
  // literal would end at the first zero. The MP4 strings are split after \x18 and \x20 because a
  // following hex letter such as f would continue the escape.
  const struct {
    std::string_view key;
    std::string_view bytes;
    std::string_view type;
  } cases[] = {
      {"/index.html", "<!DOCTYPE html>", "text/html"},
      {"/_next/static/chunks/app.js", "(self.webpackChunk", "text/javascript"},
      {"/_next/static/css/app.css", ":root{}", "text/css"},
      {"/manifest.json", "{}", "application/json"},
      {"/icon.svg", "<svg", "image/svg+xml"},
      {"/login/index.txt", "0:[", "text/plain"},
      {"/guides/review-widget/wix.vtt", "WEBVTT", "text/vtt"},
      {"/font.woff2", "wOF2\0\1"sv, "font/woff2"},
      {"/font.bin", "wOF2\0\1"sv, "font/woff2"},
      {"/icon-512.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv, "image/png"},
      {"/poster", "\x89PNG\r\n\x1a\n"sv, "image/png"},
      {"/photo.png", "\xFF\xD8\xFF\xE0"sv, "image/jpeg"},  // the bytes win over the name
      {"/a.gif", "GIF89a", "image/gif"},
      {"/a.webp", "RIFF\x10\0\0\0WEBPVP8 "sv, "image/webp"},
      {"/voice.mp3", "ID3\4\0\0\0\0\0\0"sv, "audio/mpeg"},
      {"/voice", "\xFF\xFB\x90\x64"sv, "audio/mpeg"},
      {"/voice", "\xFF\xF3\x90\x64"sv, "audio/mpeg"},
      {"/clip.aac", "\xFF\xF1\x50\x80"sv, "application/octet-stream"},  // ADTS is not MPEG audio
      {"/intro.mp4",
       "\0\0\0\x18"
       "ftypmp42\0\0\0\0"sv,
       "video/mp4"},
      {"/intro",
       "\0\0\0\x20"
       "ftypisom\0\0\0\0"sv,
       "video/mp4"},
      {"/note.m4a",
       "\0\0\0\x20"
       "ftypM4A \0\0\0\0"sv,
       "audio/mp4"},
      {"/a.webm", "\x1A\x45\xDF\xA3"sv, "video/webm"},
      {"/a.ogg", "OggS", "audio/ogg"},
      {"/a.wasm", "\0asm\1\0\0\0"sv, "application/wasm"},
      {"/UPPER.PNG", "", "image/png"},
      {"/a.JS", "", "text/javascript"},
      {"/favicon.ico", "\0\0\1\0"sv, "image/x-icon"},
      {"/LICENSE", "MIT", "application/octet-stream"},
      {"/archive.tar.unknown", "", "application/octet-stream"},
      {"/dir.d/file", "", "application/octet-stream"},
  };
  // Every case runs and reports its key, so one failing case does not hide the others.
  for (const auto& c : cases) {
    EXPECT_EQ(assets::content_type_for(c.key, c.bytes), c.type) << "key: " << c.key;
  }
}

}  // namespace
}  // namespace ruvo::platform
