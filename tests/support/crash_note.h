// Makes a test program that crashes say what it was doing. Without it, a program that the system ends at once leaves
// nothing behind but its exit code.
#pragma once

#include <functional>
#include <string>

// From now on, an unhandled exception (an access violation, a trap of the checked build) or an abort prints the text
// that `describe` returns to stderr before the program ends. The latest call wins; `describe` runs on the thread that
// crashed and must not wait for other threads.
void DescribeCrashesWith(std::function<std::string()> describe);
