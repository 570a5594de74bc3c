#pragma once

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace brisolet {

inline double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// Processor time over all threads, in milliseconds. Unlike the wall clock it leaves out other programs' turns.
template <class Action>
double WorkOf(const Action& action) {
    const double before = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    action();
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - before;
}

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// One line for ratios.py.
inline void PrintFigure(const char* name, double value) {
    std::printf("figure %s %f\n", name, value);
}

/// The moment, on the clock that the parent process reads too, and the work done up to it.
inline void PrintFirstFrame() {
    PrintFigure("shown_at", Milliseconds(CLOCK_MONOTONIC));
    PrintFigure("start_work", Milliseconds(CLOCK_PROCESS_CPUTIME_ID));
}

}  // namespace brisolet
