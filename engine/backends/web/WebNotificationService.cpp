/*
 * Shows local notifications from a browser page with JavaScript timers. SendNotification takes the
 * id from the base class and starts a timer that is kept under that id in Module.snackNotes;
 * CancelNotification uses the same id to undo it.
 */
#include "engine/backends/web/WebNotificationService.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"

namespace engine::web {
namespace {
// clang-format off
// 0 not asked, 1 granted, 2 denied, -1 no Notification API in this browser.
EM_JS(int, snack_notification_permission, (), {
  if (typeof Notification === 'undefined') return -1;
  return Notification.permission === 'granted' ? 1 : Notification.permission === 'denied' ? 2 : 0;
});
// Both strings are copied at once, as the C pointers may be gone when the timer fires. Permission
// is read again at that moment, since the player can change it during the wait.
EM_JS(void, snack_notification_schedule, (int id, double delayMs, const char* title, const char* body), {
  const t = UTF8ToString(title);
  const b = UTF8ToString(body);
  Module.snackNotes = Module.snackNotes || {};
  Module.snackNotes[id] = { timer: setTimeout(() => {
    const note = Module.snackNotes[id];
    if (!note || typeof Notification === 'undefined' || Notification.permission !== 'granted') return;
    try { note.shown = new Notification(t, { body: b, tag: 'snack-' + id }); } catch (e) {}
  }, Math.max(0, delayMs)) };
});
EM_JS(void, snack_notification_cancel, (int id), {
  const note = Module.snackNotes && Module.snackNotes[id];
  if (!note) return;
  clearTimeout(note.timer);
  if (note.shown) { try { note.shown.close(); } catch (e) {} }
  delete Module.snackNotes[id];
});
// clang-format on
}  // namespace

PermissionRequest WebNotificationService::CreatePermissionRequest() {
  const int answer = snack_notification_permission();
  // A browser without the Notification API (-1) counts as Denied, like a refusal.
  return PermissionRequest(answer == 1   ? PermissionStatus::Allowed
                           : answer == 0 ? PermissionStatus::NotRequested
                                         : PermissionStatus::Denied);
}

int32_t WebNotificationService::SendNotification(const LocalNotification& notification, std::string_view channelId) {
  const int32_t id = LocalNotificationService::SendNotification(notification, channelId);
  // Seconds to milliseconds: a time 90 s ahead gives 90000, one already past gives 0.
  const double delayMs = std::max(0.0, notification.fireTimeUtc - Clock::UtcNowSeconds()) * 1000.0;
  snack_notification_schedule(id, delayMs, notification.title.c_str(), notification.text.c_str());
  return id;
}

void WebNotificationService::CancelNotification(int32_t id) {
  LocalNotificationService::CancelNotification(id);
  snack_notification_cancel(id);
}

}  // namespace engine::web
