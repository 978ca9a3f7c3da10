/*
 * Checks how the body of a geolocation answer is parsed into a law and how the request address is
 * built from an endpoint, both without any network traffic.
 */
#include "publisher/consent/IPGeolocationRequest.h"

#include <gtest/gtest.h>

using namespace KeaSDK;

namespace {

TEST(IPGeolocationRequestTest, Answer_IsAJsonObjectWithATextLaw) {
    struct Case {
        const char* body;
        std::optional<std::string> law;
    };
    // An empty law still counts as an answer, while a number, a member name in another case or
    // text after the object gives none.
    const Case cases[] = {
        {R"({"law":"GDPR"})", "GDPR"},
        {R"({"ip":"1.2.3.4","law":"CCPA","country":"US"})", "CCPA"},
        {R"({"law":""})", ""},
        {R"({"law":3})", std::nullopt},
        {R"({"Law":"GDPR"})", std::nullopt},
        {R"(["GDPR"])", std::nullopt},
        {R"("GDPR")", std::nullopt},
        {"GDPR", std::nullopt},
        {"", std::nullopt},
        {R"({"law":"GDPR"} trailing)", std::nullopt},
        {"{\"law\":\"\xC3\x28\"}", std::nullopt},  // not UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::optional<IPLocApplicableLaw> answer = ParseIPLocAnswer(c.body);
        // Presence is compared first and ends the test on a mismatch, because the expected law may
        // be dereferenced below only when it holds a value.
        ASSERT_EQ(answer.has_value(), c.law.has_value());
        if (answer) {
            EXPECT_EQ(answer->law, *c.law);
        }
    }
}

// Trailing slashes are dropped, however many, before iploc/ is joined on, and a path such as /v2
// is kept.
TEST(IPGeolocationRequestTest, RequestAddress_IsTheEndpointsIplocPath) {
    EXPECT_EQ(IPGeolocationRequest::RequestAddress("https://geo.example"), "https://geo.example/iploc/");
    EXPECT_EQ(IPGeolocationRequest::RequestAddress("https://geo.example//"), "https://geo.example/iploc/");
    EXPECT_EQ(IPGeolocationRequest::RequestAddress("https://geo.example/v2"),
              "https://geo.example/v2/iploc/");
}

}  // namespace
