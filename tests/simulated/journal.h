#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace simulated {

// What the program did, in order. Any thread may add to it while a test reads.
template <typename Entry>
class Journal {
public:
    void add(Entry entry) {
        const std::scoped_lock lock(mutex_);
        entries_.push_back(std::move(entry));
    }

    [[nodiscard]] std::vector<Entry> all() const {
        const std::scoped_lock lock(mutex_);
        return entries_;
    }

    // Gives the entries and starts afresh.
    std::vector<Entry> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(entries_, {});
    }

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace simulated
