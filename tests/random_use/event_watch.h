#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace velmora::random_use {

// Watches the event being played from outside it. A crash, or an event that never comes back
// (an endless loop, a modal window no one answers), cannot report itself: the watch then writes
// which event of which seed it was on to the error output, and a hang ends the program.
class EventWatch {
 public:
  explicit EventWatch(double hangSeconds);
  ~EventWatch();
  EventWatch(const EventWatch&) = delete;
  EventWatch& operator=(const EventWatch&) = delete;

  void started(const std::string& what);
  void ended();

 private:
  void watch();

  const std::chrono::duration<double> hang_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::chrono::steady_clock::time_point startedAt_{};
  bool playing_ = false;
  std::thread thread_;
};

}  // namespace velmora::random_use
