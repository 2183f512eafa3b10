#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace shape {

// Look-ups in a table of enumerator names indexed by value.
template <typename Enum, size_t N>
std::optional<Enum> FindName(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return static_cast<Enum>(i);
    return std::nullopt;
}

template <size_t N>
std::optional<std::string_view> NameAt(const std::array<std::string_view, N>& names, size_t index)
{
    if (index < N)
        return names[index];
    return std::nullopt;
}

} // namespace shape
