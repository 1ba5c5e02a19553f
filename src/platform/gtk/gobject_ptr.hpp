// Owning pointers for GLib's reference-counted and allocated values: the holder gives its reference
// (or the memory) back when it goes, so no way out of a function forgets the release or does it twice.
#pragma once

#include <glib-object.h>

#include <memory>

namespace ruvo::platform::gtk {

// Calls `Release` on the pointer it is given; the deleter of the owning pointers below.
template <auto Release>
struct ReleaseWith {
  template <typename T>
  void operator()(T* value) const {
    Release(value);
  }
};

// Takes over one reference of a GObject: a newly made object, or one the caller has referenced.
template <typename T>
using GObjectPtr = std::unique_ptr<T, ReleaseWith<g_object_unref>>;
using GBytesPtr = std::unique_ptr<GBytes, ReleaseWith<g_bytes_unref>>;
using GVariantPtr = std::unique_ptr<GVariant, ReleaseWith<g_variant_unref>>;
using GHashTablePtr = std::unique_ptr<GHashTable, ReleaseWith<g_hash_table_unref>>;
using GErrorPtr = std::unique_ptr<GError, ReleaseWith<g_error_free>>;
// A string GLib allocated.
using GCharsPtr = std::unique_ptr<gchar, ReleaseWith<g_free>>;

}  // namespace ruvo::platform::gtk
