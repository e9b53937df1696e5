#include "core/operations/tool_output.h"

#include <algorithm>
#include <exception>

#include "platform/text.h"

namespace core {
namespace {

constexpr auto NOWHERE = std::string_view::npos;

}  // namespace

std::string first_line(std::string_view text) {
    return platform::trim(text.substr(0, text.find('\n')));
}

platform::ToolResult trimmed(const platform::ToolResult& result) {
    return {result.exit_code, platform::trim(result.out), platform::trim(result.err)};
}

std::string failure_detail(const platform::ToolResult& result, std::string_view fallback) {
    const auto said = trimmed(result);
    if (!said.err.empty()) {
        return said.err;
    }
    return said.out.empty() ? std::string(fallback) : first_line(said.out);
}

platform::ToolResult attempt(const std::function<platform::ToolResult()>& run) {
    try {
        return trimmed(run());
    } catch (const std::exception& error) {
        return {-1, "", error.what()};
    }
}

std::string normalized(std::string_view text) {
    auto result = platform::join(platform::split_words(platform::to_lower(text)), " ");
    for (const std::string_view colon : {"：", " :", ": "}) {
        result = platform::replace_all(result, colon, ":");
    }
    return result;
}

bool contains_any(std::string_view text, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts, [&](std::string_view part) { return platform::contains(text, part); });
}

bool contains_in_order(std::string_view text, std::string_view first, std::string_view second) {
    const auto start = text.find(first);
    return start != NOWHERE && platform::contains(text.substr(start + first.size()), second);
}

bool contains_word(std::string_view low, std::string_view word) {
    const auto continues_word = [&](std::size_t at) {
        return at < low.size() &&
               (LETTERS.find(low[at]) != NOWHERE || DIGITS.find(low[at]) != NOWHERE || low[at] == '_');
    };
    for (auto at = low.find(word); at != NOWHERE; at = low.find(word, at + 1)) {
        if ((at == 0 || !continues_word(at - 1)) && !continues_word(at + word.size())) {
            return true;
        }
    }
    return false;
}

std::string_view run_after(std::string_view text, std::string_view label, std::string_view characters) {
    for (auto at = text.find(label); at != NOWHERE; at = text.find(label, at + 1)) {
        const auto rest = text.substr(at + label.size());
        if (const auto run = rest.substr(0, rest.find_first_not_of(characters)); !run.empty()) {
            return run;
        }
    }
    return {};
}

}  // namespace core
