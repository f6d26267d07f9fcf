#pragma once

// Whether this is the AddressSanitizer build, which runs the program about ten times slower.
#if defined(__SANITIZE_ADDRESS__)
#define PICK5_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PICK5_ADDRESS_SANITIZER 1
#endif
#endif

namespace test_support {

#ifdef PICK5_ADDRESS_SANITIZER
inline constexpr bool SanitizerBuild = true;
#else
inline constexpr bool SanitizerBuild = false;
#endif

// A long test's count of steps: in the sanitizer build a tenth, so that the test stays within
// its time there too (the sanitizers look for other faults than the count does).
constexpr int stepsForThisBuild(int steps) {
  return SanitizerBuild ? steps / 10 : steps;
}

}  // namespace test_support
