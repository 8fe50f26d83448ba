// The module's entry point: finds the accessibility bus, hands ATK the application's root, starts
// the AT-SPI bridge and returns what the message loop runs when idle: the bus's pending calls
// (GLib's main context, never waited on), the actions they asked for, and the events of what
// changed since.
#include "access/AccessModule.h"

#include <cstdlib>

#include "AccessibleTree.h"

// After the class library's headers (AccessibleTree.h says why).
#include <atk-bridge.h>
#include <gio/gio.h>

namespace vcl::atk {

namespace {

// A screen reader's bus is there when the environment names it, or its launcher runs on the
// session bus. The launcher is asked about, never started.
bool AccessibilityBusRunning() {
  const char* address = std::getenv("AT_SPI_BUS_ADDRESS");
  if (address != nullptr && address[0] != '\0') return true;
  GError* error = nullptr;
  GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (session == nullptr) {
    g_clear_error(&error);
    return false;
  }
  GVariant* reply = g_dbus_connection_call_sync(session, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "NameHasOwner",
                                                g_variant_new("(s)", "org.a11y.Bus"), G_VARIANT_TYPE("(b)"),
                                                G_DBUS_CALL_FLAGS_NO_AUTO_START, 1000, nullptr, &error);
  gboolean owned = FALSE;
  if (reply != nullptr) {
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
  }
  g_clear_error(&error);
  g_object_unref(session);
  return owned == TRUE;
}

AtkObject* GetRoot() { return Tree::Get().Root(); }
const gchar* GetToolkitName() { return "VCL"; }
const gchar* GetToolkitVersion() { return "1.0"; }

// Bounded, so a flood of calls cannot keep the loop from its own messages.
constexpr int kMaxDispatchesPerIdle = 64;

void Idle() {
  for (int i = 0; i < kMaxDispatchesPerIdle && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
  Tree::Get().RunActions();
  Tree::Get().Refresh();
}

}  // namespace

}  // namespace vcl::atk

extern "C" __attribute__((visibility("default"))) vcl::access::IdleFunction vcl_access_module_start(
    bool forced) {
  using namespace vcl::atk;
  if (!forced && !AccessibilityBusRunning()) return nullptr;
  auto* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = GetRoot;
  util->get_toolkit_name = GetToolkitName;
  util->get_toolkit_version = GetToolkitVersion;
  if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) return nullptr;
  Tree::Get().Refresh();  // the first sighting sends no events
  return &Idle;
}
