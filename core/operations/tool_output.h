#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/process.h"

namespace core {

// Without the white space around it; empty when the text begins with a blank line.
std::string first_line(std::string_view text);

// Without the white space around its two texts.
platform::ToolResult trimmed(const platform::ToolResult& result);

// Why a tool failed, trimmed: its standard error, else the first line of its standard output that is not blank (netsh
// gives its reason there, with a page of usage after it), else `fallback`.
std::string failure_detail(const platform::ToolResult& result, std::string_view fallback);

// Runs a tool and gives its trimmed result. Any error becomes the exit status -1, with its text as standard error.
platform::ToolResult attempt(const std::function<platform::ToolResult()>& run);

// The rest is for searching what a tool printed. `std::regex` will not do for that: it recurses for each character that
// a repetition takes, so one long line overflows the stack.

// In lower case, with one blank between words and none around a colon: "Start Port   : 1" is "start port:1".
std::string normalized(std::string_view text);

bool contains_any(std::string_view text, std::initializer_list<std::string_view> parts);

bool contains_in_order(std::string_view text, std::string_view first, std::string_view second);

// Not as a part of a longer word. Both are in lower case.
bool contains_word(std::string_view low, std::string_view word);

// The run of `characters` after the first `label` that has one; empty when none has.
std::string_view run_after(std::string_view text, std::string_view label, std::string_view characters);

inline constexpr std::string_view DIGITS = "0123456789";
inline constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz";

}  // namespace core
