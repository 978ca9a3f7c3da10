#pragma once
// Reading an MS-NRBF binary object stream into an NrbfGraph, strictly.
//
// The whole stream must be one well-formed message: a stream header, the
// records of one object graph and a message end, with nothing after it.
// Every record type, length, count, string and reference is checked; a
// record the format defines but this reader does not take (method calls,
// classes without member types, Char and Decimal values, multi-dimensional
// arrays) fails the read like a damaged one. Nothing is allocated before the
// bytes that justify it have been seen.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "serial/NrbfGraph.h"

namespace engine {

struct NrbfLimits {
    size_t maxBytes = 1 << 20;    // a longer stream is refused unread
    int maxDepth = 32;            // objects written inside objects
    size_t maxObjects = 1 << 16;  // objects of the graph
};

struct NrbfReadResult {
    std::optional<NrbfGraph> graph;
    std::string error;  // why there is no graph: what was wrong, at which byte
};

NrbfReadResult ReadNrbf(std::string_view bytes, const NrbfLimits& limits = {});

}  // namespace engine
