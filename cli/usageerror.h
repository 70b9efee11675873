#pragma once

#include <stdexcept>
#include <string>

// A command line that cannot be carried out as given: one line on standard error, status 2.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const std::string &message) : std::runtime_error(message) {}
};
