#pragma once
// The build's version: the commit it was built from ("3280b38c1d2e", with
// "-dirty" when the tree had uncommitted changes), "unknown" outside git.
// A recording names it, and a replay by another build is refused.

namespace galleon {

const char* BuildVersion();

}  // namespace galleon
