#pragma once

#include <exception>

#include "core/startup/json.h"
#include "server/envelope.h"

// The routes' handlers. Each gets the request's parsed body, which is an empty object when there is none or it counts
// as false. An error that escapes one becomes the server's own answer, which is no envelope.
namespace server {

// These change no setting of the machine.
Response api_status(const core::Json& body);
Response api_lang(const core::Json& body);
Response api_interfaces(const core::Json& body);
Response api_check_status(const core::Json& body);
Response api_get_user_settings(const core::Json& body);
Response api_save_user_settings(const core::Json& body);
Response api_i18n(const core::Json& body);

// These do, and take seconds.
Response api_apply_profile(const core::Json& body);
Response api_apply_sliders(const core::Json& body);
Response api_reset_settings(const core::Json& body);
Response api_customize(const core::Json& body);
Response api_use_settings(const core::Json& body);
Response api_detect_mtu(const core::Json& body);

inline Response missing_guid() {
    return _err("Missing guid");
}

// Answers with the data that `steps` give, or with the text of their error.
template <typename Steps>
Response data_or_error(Steps steps) {
    try {
        return _ok(steps());
    } catch (const std::exception& error) {
        return _err(error.what(), Status::internal_error);
    }
}

}  // namespace server
