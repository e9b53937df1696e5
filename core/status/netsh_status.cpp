/*
 * Runs netsh for the global TCP settings and turns its printed lines into a status record. Each
 * line is matched against English and Traditional Chinese labels, since the tool's output follows
 * the system's language. A matching line sets the fields of one setting; settings that no line
 * mentions keep their initial values. A failed run or an absent tool gives an untouched record.
 */
#include "core/status/netsh_status.h"

#include <array>

#include "core/operations/tool_output.h"
#include "platform/error.h"
#include "platform/process.h"
#include "platform/text.h"

namespace core {
namespace {

using platform::contains;

constexpr auto NOWHERE = std::string_view::npos;

bool _is_enabled(std::string_view line_raw, std::string_view line_lower) {
    if (contains(line_lower, "enabled") || contains(line_raw, "已啟用")) {
        return true;
    }
    // "啟用" also occurs inside the negative "未啟用", so it counts only when no negative word is in
    // the line.
    return contains(line_raw, "啟用") && !contains_any(line_raw, {"未", "停用"});
}

std::string tuning_level(std::string_view low) {
    struct Level {
        std::string_view english;
        std::string_view chinese;
    };
    // A name that contains another comes before it.
    static constexpr std::array<Level, 5> LEVELS{{
        {"disabled", "停用"},
        {"highlyrestricted", "高度受限制"},
        {"restricted", "受限制"},
        {"experimental", "實驗"},
        {"normal", "正常"},
    }};

    // Under an English label the word is taken as it stands, even when the table lacks it.
    if (const auto word = run_after(low, "level:", LETTERS); !word.empty()) {
        return std::string(word);
    }
    // Under a Chinese label the level may be in either language.
    for (const auto& level : LEVELS) {
        if (contains_any(low, {level.english, level.chinese})) {
            // Chinese levels are given back in English, so callers compare one set of names:
            // "高度受限制" yields "highlyrestricted". Tested after "受限制", it would come out as
            // "restricted".
            return std::string(level.english);
        }
    }
    return "unknown";
}

bool is_nonsack_line(std::string_view low) {
    // "sack" alone is not enough, as a line on plain SACK would match too; "non sack rtt
    // resiliency" passes by "non" and "rtt".
    return contains(low, "sack") &&
           ((contains(low, "non") && contains_any(low, {"rtt", "resil"})) || contains(low, "非"));
}

bool is_max_syn_line(std::string_view line, std::string_view low) {
    // The capital "SYN" is searched in the raw line, since the lowered one no longer has it.
    return contains_any(low, {"max syn retransmissions", "maximum syn retransmissions"}) ||
           (contains(line, "最大") && contains(line, "SYN") && contains_any(line, {"重傳", "重新傳送"}));
}

bool is_congestion_line(std::string_view low) {
    return contains_any(low, {"congestion provider", "congestionprovider", "congestion control provider",
                              "congestion controlprovider", "擁塞"});
}

void read_fast_open(std::string_view line, std::string_view low, netsh_status& status) {
    // The line on the fallback repeats this label. However it is translated, it comes second.
    if (!status.fast_open && !contains(low, "fallback")) {
        status.fast_open = _is_enabled(line, low);
    }
}

void read_max_syn(std::string_view line, netsh_status& status) {
    // A line without a number leaves the value as it was.
    if (const auto number = run_after(line, "", DIGITS); !number.empty()) {
        status.max_syn = platform::parse_integer(number);
    }
}

void read_congestion_provider(std::string_view line, netsh_status& status) {
    // Nothing is stored when the line ends at the colon. As `line` is trimmed, characters after
    // the colon include a non-blank one, so the stored name is never empty: "Provider : cubic"
    // gives "cubic".
    if (const auto colon = line.find(':'); colon != NOWHERE && colon + 1 < line.size()) {
        status.congestion_provider = platform::trim(line.substr(colon + 1));
    }
}

// `line` is trimmed. The first rule that knows it decides.
void read_line(std::string_view line, netsh_status& status) {
    // English labels are compared in the normalized text, so their capitals do not matter.
    const auto low = normalized(line);
    // The Chinese label is recognised by two words that may stand apart. A line with both ends
    // here, whatever later rules would say, so a new rule's place in the chain matters.
    if (contains_any(low, {"receive-side scaling", "receive side scaling"}) ||
        (contains(line, "接收") && contains(line, "縮放"))) {
        status.rss = _is_enabled(line, low);
    } else if (contains(low, "receive segment coalescing") || contains_in_order(line, "接收", "合併")) {
        status.rsc = _is_enabled(line, low);
    } else if (contains_any(low, {"chimney offload", "煙囪"})) {
        status.chimney = _is_enabled(line, low);
    } else if (contains_any(low, {"auto-tuning", "auto tuning", "自動調整"})) {
        status.auto_tuning_level = tuning_level(low);
        // True for the level "disabled" and false for others, "unknown" included; the flags set
        // through _is_enabled() run the other way.
        status.auto_tuning = status.auto_tuning_level == "disabled";
    } else if (contains_word(low, "ecn") || contains_any(low, {"ecn capability", "ecn 功能"})) {
        // Matched as a whole word, because three letters could also turn up inside a longer one.
        status.ecn = _is_enabled(line, low);
    } else if (contains_any(low, {"timestamps", "時間戳"})) {
        status.timestamps = _is_enabled(line, low);
    } else if (contains_any(low, {"heuristics", "啟發式"})) {
        status.heuristics = _is_enabled(line, low);
    } else if (contains_any(low, {"fast open", "快速開啟"})) {
        read_fast_open(line, low, status);
    } else if (is_nonsack_line(low)) {
        status.nonsack = _is_enabled(line, low);
    } else if (is_max_syn_line(line, low)) {
        read_max_syn(line, status);
    } else if (is_congestion_line(low)) {
        read_congestion_provider(line, status);
    }
}

}  // namespace

netsh_status parse_netsh_global_status(std::string_view output) {
    netsh_status status;
    // When two lines match the same plain flag, such as rss, the later one overwrites the earlier.
    for (const auto& line : platform::split(output, '\n')) {
        read_line(platform::trim(line), status);
    }
    return status;
}

netsh_status read_netsh_global_status() {
    try {
        const auto result = platform::run_tool(platform::Tool::netsh, {"interface", "tcp", "show", "global"});
        // Output of a failed run is not parsed, so an error message cannot be mistaken for
        // settings.
        return result.succeeded() ? parse_netsh_global_status(result.out) : netsh_status();
    } catch (const platform::Error& error) {
        // Only a missing netsh counts as "nothing known"; other platform errors go on to the
        // caller.
        if (error.kind() != platform::Error::Kind::not_found) {
            throw;
        }
        return {};
    }
}

}  // namespace core
