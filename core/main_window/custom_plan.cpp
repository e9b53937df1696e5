#include "core/main_window/custom_plan.h"

#include <array>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/main_window/main_layout.h"
#include "core/profiles/dynamic_plan.h"
#include "core/profiles/profile_catalog.h"
#include "core/startup/language.h"
#include "platform/text.h"

namespace core {
namespace {

using namespace platform::forms;

constexpr const char* PING = "-CUSTOM_PING-";
constexpr const char* LOSS = "-CUSTOM_LOSS-";
constexpr const char* GOAL = "-CUSTOM_GOAL-";
constexpr const char* GENERATE_PLAN = "-GENERATE_PLAN-";

constexpr Font HEADING_FONT{"Helvetica", 16};

// Assumed when the user gives one ping and no range.
constexpr double DEFAULT_JITTER_MS = 5.0;

// An entry of a drop-down box, and what it stands for.
template <typename Meaning>
struct Choice {
    std::string_view text_key;
    Meaning meaning;
};

constexpr std::array<Choice<Goal>, 5> OPTIMIZATION_GOALS{{
    {"app.profiles.low_latency", Goal::low_latency},
    {"manual.custom_engine.goal_hitreg", Goal::hitreg_priority},
    {"app.profiles.stability", Goal::stability},
    {"app.profiles.kb_delay", Goal::kb_delay},
    {"app.profiles.recommended", Goal::balanced},
}};

// In percent.
constexpr std::array<Choice<double>, 5> LOSS_OPTIONS{{
    {"manual.custom_engine.loss_options.none", 0.0},
    {"manual.custom_engine.loss_options.very_low", 1.0},
    {"manual.custom_engine.loss_options.low", 2.5},
    {"manual.custom_engine.loss_options.medium", 5.0},
    {"manual.custom_engine.loss_options.high", 10.0},
}};

template <typename Choices>
ComboBox choice_box(const char* key, const Choices& choices, int width) {
    Texts entries;
    for (const auto& choice : choices) {
        entries.push_back(t(APP_LANG, choice.text_key));
    }
    return {.key = key,
            .entries = entries,
            .chosen = entries.front(),
            .size = {width, 1},
            .text_colour = "white",
            .background = INPUT_BG_COLOR};
}

template <typename Choices>
auto meaning_of(const std::string& chosen, const Choices& choices) {
    for (const auto& choice : choices) {
        if (t(APP_LANG, choice.text_key) == chosen) {
            return choice.meaning;
        }
    }
    throw std::invalid_argument("nothing is chosen");
}

Layout custom_layout() {
    const auto question = [](std::string_view text_key) {
        return Text{.text = t(APP_LANG, text_key), .size = {35, 1}};
    };
    return {
        {Text{.text = t(APP_LANG, "manual.custom_engine.title"), .font = HEADING_FONT}},
        {Text{.text = t(APP_LANG, "manual.custom_engine.prompt")}},
        {Separator{}},
        {question("manual.custom_engine.avg_ping"),
         Input{.key = PING, .text = "80", .size = {15, 1}, .text_colour = "white"}},
        {question("manual.custom_engine.packet_loss"), choice_box(LOSS, LOSS_OPTIONS, 20)},
        {question("manual.custom_engine.optimization_goal"), choice_box(GOAL, OPTIMIZATION_GOALS, 30)},
        {Separator{}},
        {Text{.text = t(APP_LANG, "manual.custom_engine.jitter_note"),
              .font = {"Helvetica", 9},
              .text_colour = "yellow"}},
        {Button{.caption = t(APP_LANG, "manual.custom_engine.btn_generate"), .key = GENERATE_PLAN, .is_default = true},
         Button{.caption = t(APP_LANG, "manual.custom_engine.btn_cancel")}},
    };
}

struct Latency {
    double ping_ms;
    double jitter_ms;
};

double milliseconds_in(const std::string& text) {
    if (const auto number = platform::parse_number(text)) {
        return *number;
    }
    throw std::invalid_argument("the ping is no number");
}

// "80", or a range such as "80-100" with its ends in either order.
Latency read_ping(const std::string& ping_input) {
    const auto ends = platform::split(ping_input, '-');
    if (ends.size() > 2) {
        throw std::invalid_argument("a range has two ends");
    }
    if (ends.size() < 2) {
        return {milliseconds_in(ping_input), DEFAULT_JITTER_MS};
    }
    const double first = milliseconds_in(ends.front());
    const double second = milliseconds_in(ends.back());
    return {(first + second) / 2, std::abs(first - second) / 2};
}

struct Plan {
    operations steps;
    std::string text;
};

// Throws `std::invalid_argument` for answers that cannot be read.
Plan make_plan(const std::string& guid, const Values& answers) {
    const auto latency = read_ping(answers.text(PING));
    const double loss_pct = meaning_of(answers.text(LOSS), LOSS_OPTIONS);
    const auto selected_goal_name = answers.text(GOAL);

    Plan plan{generate_dynamic_profile(guid, latency.ping_ms, latency.jitter_ms, loss_pct,
                                       meaning_of(selected_goal_name, OPTIMIZATION_GOALS))};
    const auto metrics =
        _t("manual.plan.metrics", fmt::arg("ping_ms", latency.ping_ms), fmt::arg("jitter_ms", latency.jitter_ms),
           fmt::arg("loss_pct", fmt::format("{:.1f}", loss_pct)));
    plan.text = fmt::format("{}\n{} {}\n{}\n\n", t(APP_LANG, "manual.plan.header"), t(APP_LANG, "manual.plan.goal"),
                            selected_goal_name, metrics);
    for (const auto& entry : plan.steps) {
        plan.text += "- " + entry.description + "\n";
    }
    return plan;
}

bool user_confirms(const Plan& plan) {
    const auto title = t(APP_LANG, "manual.plan.title");
    const auto apply = t(APP_LANG, "manual.plan.btn_apply");
    const Layout confirm_layout{
        {Text{.text = title, .font = HEADING_FONT}},
        {Text{.text = t(APP_LANG, "manual.plan.confirm_prompt")}},
        {TextPane{.text = plan.text, .size = {80, 20}, .font = {"Courier New", 10}, .read_only = true}},
        {Button{.caption = apply, .colours = {"white", "green"}, .is_default = true},
         Button{.caption = t(APP_LANG, "manual.plan.btn_return"), .colours = {"white", "red"}}},
    };
    Window confirm_window({.title = title, .modal = true}, confirm_layout);
    return confirm_window.read().key == apply;
}

void apply_plan(const Action& action, const Plan& plan) {
    show_busy_note({t(APP_LANG, "manual.status.applying")});
    const auto failures = _apply_settings(plan.steps);
    if (failures.empty()) {
        popup({t(APP_LANG, "manual.status.success")});
    } else {
        popup_scrolled({t(APP_LANG, "manual.status.error"), platform::join(failures, "\n")}, {90, 20});
    }
    action.settings.set_active_profile(CUSTOM_PROFILE);
    action.settings.save();
    refresh_and_show_status(action);
}

// True when a plan was applied.
bool offer_plan(const Action& action, const Values& answers) {
    try {
        const auto plan = make_plan(action.adapter.guid, answers);
        if (user_confirms(plan)) {
            apply_plan(action, plan);
            return true;
        }
    } catch (const std::invalid_argument&) {
        popup_error({t(APP_LANG, "manual.error.invalid_input.title"), t(APP_LANG, "manual.error.invalid_input.body")});
    } catch (const std::exception& error) {
        popup_error({t(APP_LANG, "manual.error.generic.title"),
                     _t("manual.error.generic.body", fmt::arg("error", error.what()))});
    }
    return false;
}

}  // namespace

void open_custom_plan_dialog(const Action& action) {
    Window custom_window({.title = t(APP_LANG, "manual.custom_engine.title"), .modal = true}, custom_layout());
    for (;;) {
        const auto event = custom_window.read();
        if (event.key != GENERATE_PLAN || offer_plan(action, event.values)) {
            return;
        }
    }
}

}  // namespace core
