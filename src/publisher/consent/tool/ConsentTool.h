#pragma once
// The support tool for consent files:
//   consent dump FILE   prints the file's record as one JSON object,
//                       {"applicableLaw":…,"consentStatus":…,"keys":[…],"values":[…]},
//                       null where the file holds none; 0, or 1 with the reason.
//   consent write FILE  writes a consent file from such an object read on the
//                       input (a missing member is null); the status must name
//                       a member, keys and values be of one length (or both
//                       null); 0, or 1 with the reason.
// args are the words after "consent". A wrong use prints the usage and gives 2.

#include <iosfwd>
#include <span>
#include <string>

namespace KeaSDK {

int RunConsentTool(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace KeaSDK
