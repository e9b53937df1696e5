#include "platform/resolver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/error.h"

namespace platform {
namespace {

TEST(Resolver, GivesIpv4AddressesOnly) {
    EXPECT_THAT(resolve_ipv4("127.100.200.255"), testing::ElementsAre("127.100.200.255"));
    EXPECT_THAT(resolve_ipv4("localhost"),
                testing::AllOf(testing::Contains("127.0.0.1"), testing::Each(testing::StartsWith("127."))));
}

TEST(Resolver, RefusesWhatNamesNoIpv4Host) {
    using namespace std::string_literals;
    for (const auto& host : {""s, "localhost\0.example"s, "::1"s}) {
        EXPECT_THROW(resolve_ipv4(host), Error) << host;
    }
}

}  // namespace
}  // namespace platform
