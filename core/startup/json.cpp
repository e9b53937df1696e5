#include "core/startup/json.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace core {
namespace {

constexpr std::size_t MAX_DEPTH = 128;

// An object or a list whose end has not been read yet.
class OpenValue {
public:
    explicit OpenValue(bool is_object) : is_object_(is_object) {}

    // A repeated key keeps its first place and takes its last value.
    void select(const std::string& key) {
        selected_ = places_.try_emplace(key, values_.size()).first->second;
        values_.resize(places_.size());
    }

    void add(Json value) { (is_object_ ? values_[selected_] : values_.emplace_back()) = std::move(value); }

    Json close() && {
        if (!is_object_) {
            return std::move(values_);
        }
        std::vector<const std::string*> keys(places_.size());
        for (const auto& [key, place] : places_) {
            keys[place] = &key;
        }
        Json::object_t members;
        members.reserve(keys.size());
        for (std::size_t place = 0; place < keys.size(); ++place) {
            members.emplace_back(*keys[place], std::move(values_[place]));
        }
        return members;
    }

private:
    bool is_object_;
    Json::array_t values_;
    std::map<std::string, std::size_t> places_;
    std::size_t selected_ = 0;
};

// The library's own builder searches all of an object's members for each one that it adds, and copies them whenever the
// object grows. A megabyte of keys would keep it busy for ten seconds.
class Builder final : public nlohmann::json_sax<Json> {
public:
    explicit Builder(Json& result) : result_(result) {}

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return add(value); }
    bool string(string_t& value) override { return add(value); }
    bool binary(binary_t& value) override { return add(value); }
    bool start_object(std::size_t /*size*/) override { return open(true); }
    bool start_array(std::size_t /*size*/) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        open_.back().select(name);
        return true;
    }

    // The library quotes what it read last, which has any length and may stop in the middle of a character.
    bool parse_error(std::size_t /*position*/, const std::string& token, const Json::exception& error) override {
        throw std::invalid_argument(platform::replace_all(error.what(), "; last read: '" + token + "'", ""));
    }

private:
    bool open(bool is_object) {
        if (open_.size() == MAX_DEPTH) {
            throw std::invalid_argument("the JSON is nested too deeply");
        }
        open_.emplace_back(is_object);
        return true;
    }

    bool close() {
        auto value = std::move(open_.back()).close();
        open_.pop_back();
        return add(std::move(value));
    }

    bool add(Json value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else {
            open_.back().add(std::move(value));
        }
        return true;
    }

    Json& result_;
    std::vector<OpenValue> open_;
};

}  // namespace

Json parse_json(std::string_view text) {
    // The parser would take a NUL for the end of the text.
    if (text.find('\0') != std::string_view::npos || !platform::is_valid_utf8(text)) {
        throw std::invalid_argument("the content is not UTF-8 text");
    }
    Json result;
    Builder builder(result);
    Json::sax_parse(text, &builder);
    return result;
}

std::string dump_json(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> text_member(const Json& object, const std::string& key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) {
        return std::nullopt;
    }
    return member->get<std::string>();
}

}  // namespace core
