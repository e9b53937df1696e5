#include "core/startup/appearance.h"

#include "core/startup/language.h"

namespace core {

platform::forms::PopupCaptions popup_captions() {
    if (APP_LANG == Language::zh_tw) {
        return {.ok = "確定", .yes = "是", .no = "否"};
    }
    return {.ok = "OK", .yes = "Yes", .no = "No"};
}

}  // namespace core
