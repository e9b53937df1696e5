#include "core/operations/operation.h"

namespace core {

setter_result run_step(const operation& entry) {
    return guarded("", entry.func);
}

errors _apply_settings(const operations& steps) {
    errors failures;
    for (const auto& entry : steps) {
        if (const auto result = run_step(entry); !result.success) {
            failures.push_back(entry.description + ": " + result.msg);
        }
    }
    return failures;
}

}  // namespace core
