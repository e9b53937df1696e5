#include "core/hotkeys/selected_adapter.h"

#include <mutex>
#include <utility>

namespace core {
namespace {

std::mutex selection_lock;
std::string CURRENT_SELECTED_GUID;
std::string CURRENT_INTERFACE_NAME;

}  // namespace

void select_adapter(SelectedAdapter adapter) {
    const std::scoped_lock lock(selection_lock);
    CURRENT_SELECTED_GUID = std::move(adapter.guid);
    CURRENT_INTERFACE_NAME = std::move(adapter.name);
}

SelectedAdapter selected_adapter() {
    const std::scoped_lock lock(selection_lock);
    return {CURRENT_SELECTED_GUID, CURRENT_INTERFACE_NAME};
}

}  // namespace core
