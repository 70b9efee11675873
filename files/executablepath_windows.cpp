#include "programpath.h"
#include "windowspath.h"

#include <vector>

QByteArray ExecutablePath()
{
    // The path may be longer than MAX_PATH; the call says so by filling the whole buffer.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size())
            return PathBytes(buffer.data());
        buffer.resize(buffer.size() * 2);
    }
}
