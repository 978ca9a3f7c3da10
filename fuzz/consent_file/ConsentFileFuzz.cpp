// Fuzzes the consent file reader: any bytes must read as a record or as no
// record, never crash, leak or run away; a record that reads must write back
// to bytes that read as the same record.
//
//   cmake --preset fuzz -B build/fuzz && cmake --build build/fuzz --target fuzz_consent_file
//   build/fuzz/fuzz/consent_file/fuzz_consent_file fuzz/consent_file/corpus

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "publisher/consent/SerializableConsentData.h"
#include "serial/NrbfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The generic reader alone, with its default limits.
    (void)engine::ReadNrbf(bytes);

    const KeaSDK::ConsentRecordReading reading = KeaSDK::DecodeConsentRecord(bytes);
    if (reading.record) {
        const KeaSDK::ConsentRecordReading again =
            KeaSDK::DecodeConsentRecord(KeaSDK::EncodeConsentRecord(*reading.record));
        if (!again.record || !(*again.record == *reading.record)) {
            std::abort();
        }
    }
    return 0;
}
