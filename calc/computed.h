#pragma once

#include "calcfault.h"

#include <utility>
#include <variant>

// A figure, or the kind of fault that kept the formulas from giving it. A caller that must go
// on after a fault (print a message, show a notice) gets this back from the one computation
// that gives the figure, rather than computing once to learn of the fault and again for the
// figure.
template <typename T> class Computed
{
public:
    Computed(T value) : state_(std::move(value)) {}
    Computed(CalcFault::Kind fault) : state_(fault) {}

    bool ok() const { return state_.index() == 0; }
    // Only when ok().
    const T &value() const { return std::get<0>(state_); }
    // Only when not ok().
    CalcFault::Kind fault() const { return std::get<1>(state_); }

private:
    std::variant<T, CalcFault::Kind> state_;
};

// Runs compute, which gives a figure or throws CalcFault, and returns what it gave.
template <typename Compute> auto Computing(Compute &&compute) -> Computed<decltype(compute())>
{
    try {
        return std::forward<Compute>(compute)();
    } catch (const CalcFault &fault) {
        return fault.kind();
    }
}
