// The numbers that change a seeded run from the outside: its seed, and how long it goes on.
#pragma once

#include <cstddef>
#include <cstdlib>

// The value of the environment variable `name` as a number, or `fallback` where it is unset or empty.
inline size_t RunSetting(const char* name, size_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}
