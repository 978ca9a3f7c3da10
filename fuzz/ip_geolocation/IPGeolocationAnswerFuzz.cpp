// Fuzzes the IP-geolocation answer reader: any body must give a law or no
// answer, never crash, leak or run away. A law it gives goes to the log and
// into the consent file, so it must print, and come back whole from a
// record, and from an answer written anew.
//
//   cmake --preset fuzz && cmake --build --preset fuzz --target fuzz_ip_geolocation
//   build/fuzz/fuzz/ip_geolocation/fuzz_ip_geolocation -max_total_time=600 $(mktemp -d) \
//       fuzz/ip_geolocation/corpus

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/Log.h"
#include "publisher/consent/IPLocApplicableLaw.h"
#include "publisher/consent/SerializableConsentData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::optional<KeaSDK::IPLocApplicableLaw> answer = KeaSDK::ParseIPLocAnswer(body);
    if (!answer) {
        return 0;
    }
    (void)engine::Printable(answer->law);

    const KeaSDK::SerializableConsentData record{answer->law, "UNKNOWN", std::vector<std::string>{},
                                                 std::vector<bool>{}};
    const KeaSDK::ConsentRecordReading stored =
        KeaSDK::DecodeConsentRecord(KeaSDK::EncodeConsentRecord(record));
    if (!stored.record || stored.record->applicableLaw != answer->law) {
        std::abort();
    }
    const std::optional<KeaSDK::IPLocApplicableLaw> again =
        KeaSDK::ParseIPLocAnswer(nlohmann::json{{"law", answer->law}}.dump());
    if (!again || again->law != answer->law) {
        std::abort();
    }
    return 0;
}
