#pragma once
// For the libFuzzer targets: a broken invariant ends the run, so libFuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define OVER(podminka)                                                   \
    do {                                                                 \
        if (!(podminka)) {                                               \
            std::fprintf(stderr, "invariant broken: %s\n", #podminka); \
            std::abort();                                                \
        }                                                                \
    } while (0)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
