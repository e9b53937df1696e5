#pragma once

#include <functional>
#include <future>
#include <memory>
#include <utility>

// wxWidgets lives on the main thread. Every other thread hands its work over through these.
namespace platform::forms {

// The UI thread takes work for as long as one of these exists.
class UiThreadScope {
public:
    UiThreadScope();
    ~UiThreadScope();
    UiThreadScope(const UiThreadScope&) = delete;
    UiThreadScope& operator=(const UiThreadScope&) = delete;
};

// Queues `work`, or drops it when there is no UI thread.
void post_to_ui_thread(const std::function<void()>& work);

// Waits for `work`, and gives its result or throws what it threw. Throws too when there is no UI thread.
template <typename Work>
auto on_ui_thread(Work work) {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    post_to_ui_thread([task = std::move(task)] { (*task)(); });
    return result.get();
}

}  // namespace platform::forms
