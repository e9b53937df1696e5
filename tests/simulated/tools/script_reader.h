#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simulated {

// Reads a PowerShell script against patterns. Quoted strings end where PowerShell would end them, so a value that
// breaks out of its quotes leaves a script that no pattern fits.
//
// In a pattern "%s" is a quoted string, "%l" several with commas between them, and "%w" a word or number. A blank
// stands for any white space or none; every other character stands for itself.
class ScriptReader {
public:
    using Values = std::vector<std::string>;

    explicit ScriptReader(std::string_view script) : rest_(script) {}

    // Moves past the text that fits and gives its values, or stays where it is.
    std::optional<Values> read(std::string_view pattern);

    // Moves past semicolons and line ends, and tells whether a statement follows.
    bool next_statement();

private:
    bool read_value(char kind, Values& values);
    bool read_string(Values& values);
    bool read_word(Values& values);
    bool take(std::string_view text);
    std::string_view take_one_of(const std::vector<std::string_view>& texts);
    void skip(std::string_view characters);

    std::string_view rest_;
};

}  // namespace simulated
