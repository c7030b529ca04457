// GoogleTest's Notification, made from a Win32 event. GoogleTest's own one
// needs std::mutex, which the win32-threads mingw compiler lacks; this
// header is read before GoogleTest's (forced in by CMakeLists.txt).
#ifndef TRELK_TESTS_GTEST_NOTIFICATION_WIN32_H
#define TRELK_TESTS_GTEST_NOTIFICATION_WIN32_H

#include <windows.h>

namespace testing {
namespace internal {

class Notification {
 public:
  Notification() : event_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;
  ~Notification() { CloseHandle(event_); }

  void Notify() { SetEvent(event_); }
  void WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

 private:
  HANDLE event_;
};

}  // namespace internal
}  // namespace testing

#endif  // TRELK_TESTS_GTEST_NOTIFICATION_WIN32_H
