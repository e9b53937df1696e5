#include "core/operations/wql.h"

#include "platform/text.h"

namespace core {

std::string wql_literal(std::string_view text) {
    return "'" + platform::replace_all(platform::replace_all(text, "\\", "\\\\"), "'", "\\'") + "'";
}

}  // namespace core
