#include "platform/keyboard.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <map>
#include <utility>

#include "platform/console.h"

namespace platform {
namespace {

// Windows waits a second at most before it repeats a key.
constexpr std::chrono::milliseconds LONGEST_REPEAT_DELAY{1200};

constexpr Modifiers MOVEMENT_MODIFIERS = CTRL_KEY | SHIFT_KEY;

// Tells a press from the repetitions of a key that is held. Neither source of knowledge does alone: a hook misses the
// key-ups on the lock screen and at an elevation prompt, and the system misses the keys that another program swallows.
class PressDetector {
public:
    bool is_press(const KeyEvent& event) {
        if (!event.down) {
            last_down_.erase(event.key);
            return false;
        }
        const auto last = last_down_.find(event.key);
        const bool repeats = last != last_down_.end() && event.time - last->second <= LONGEST_REPEAT_DELAY;
        last_down_[event.key] = event.time;
        return !repeats && !event.was_down;
    }

private:
    std::map<KeyCode, std::chrono::steady_clock::time_point> last_down_;
};

KeyboardHook::Handler on_each_press(std::function<void(KeyCombination)> react) {
    return [react = std::move(react), detector = PressDetector()](const KeyEvent& event) mutable {
        if (can_end_combination(event.key) && detector.is_press(event)) {
            react({event.modifiers, event.key});
        }
    };
}

// 0 when `pressed` does not fire `hotkey`; otherwise the higher, the more of the held modifiers the hotkey names.
int fit(KeyCombination hotkey, KeyCombination pressed) {
    const Modifiers missing = hotkey.modifiers & ~pressed.modifiers;
    const Modifiers unwanted = pressed.modifiers & ~hotkey.modifiers & ~MOVEMENT_MODIFIERS;
    return hotkey.key == pressed.key && missing == 0 && unwanted == 0 ? 1 + std::popcount(hotkey.modifiers) : 0;
}

}  // namespace

// Windows silently removes a hook that answers slowly, so the callbacks run elsewhere.
HotkeyListener::HotkeyListener() : worker_([this](const std::stop_token& stop) { run_callbacks(stop); }) {}

HotkeyListener::~HotkeyListener() {
    worker_.request_stop();
}

void HotkeyListener::add(std::string_view hotkey, Callback callback) {
    const auto combination = parse_combination(hotkey);
    if (!hook_) {
        hook_ =
            std::make_unique<KeyboardHook>(on_each_press([this](KeyCombination pressed) { queue_callbacks(pressed); }));
    }
    const std::scoped_lock lock(mutex_);
    bindings_.push_back({combination, std::move(callback)});
}

void HotkeyListener::remove_all() {
    {
        const std::scoped_lock lock(mutex_);
        bindings_.clear();
    }
    if (const auto hook = std::move(hook_)) {
        hook->remove();
    }
}

void HotkeyListener::queue_callbacks(KeyCombination pressed) {
    const std::scoped_lock lock(mutex_);
    int best_fit = 1;
    for (const auto& binding : bindings_) {
        best_fit = std::max(best_fit, fit(binding.combination, pressed));
    }
    for (const auto& binding : bindings_) {
        if (fit(binding.combination, pressed) == best_fit) {
            due_.push_back(binding.callback);
            became_due_.notify_one();
        }
    }
}

std::optional<HotkeyListener::Callback> HotkeyListener::next_callback(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    became_due_.wait(lock, stop, [this] { return !due_.empty(); });
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    auto callback = std::move(due_.front());
    due_.pop_front();
    return callback;
}

void HotkeyListener::run_callbacks(const std::stop_token& stop) {
    while (const auto callback = next_callback(stop)) {
        try {
            (*callback)();
        } catch (const std::exception& error) {
            print_line(std::string("執行快捷鍵時發生錯誤: ") + error.what());
        }
    }
}

std::optional<std::string> read_hotkey(const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any arrived;
    std::optional<KeyCombination> first;
    const KeyboardHook hook(on_each_press([&](KeyCombination pressed) {
        const std::scoped_lock lock(mutex);
        first = first.value_or(pressed);
        arrived.notify_one();
    }));

    std::unique_lock lock(mutex);
    arrived.wait(lock, stop, [&] { return first.has_value(); });
    return first ? std::optional(combination_text(*first)) : std::nullopt;
}

}  // namespace platform
