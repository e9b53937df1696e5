#include "core/startup/json.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace core {
namespace {

TEST(ParseJson, BuildsWhatTheLibraryWould) {
    for (const auto* text : {
             R"({"z":1,"a":{"y":[],"b":{}},"z":[null,true,-1,18446744073709551615,2.0,"\u7db2",{"k":[[1]]}],"":0})",
             R"([["a",1],["b",2]])",
             "\xEF\xBB\xBF 7 ",
         }) {
        EXPECT_EQ(dump_json(parse_json(text)), Json::parse(text).dump());
    }
}

TEST(ParseJson, AComplaintCutsNoCharacterInTwo) {
    try {
        ADD_FAILURE() << parse_json("[網]");
    } catch (const std::invalid_argument& error) {
        EXPECT_TRUE(platform::is_valid_utf8(error.what())) << error.what();
    }
}

}  // namespace
}  // namespace core
