#pragma once

// Defined when the build runs under AddressSanitizer, where whole matches
// run tens of times slower and the long ones are cut short.
#if defined(__SANITIZE_ADDRESS__)
#define QUORBITAL_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORBITAL_UNDER_SANITIZER 1
#endif
#endif
